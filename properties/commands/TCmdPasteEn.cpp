/*
 * Switches the paste stencil flag of pads, then calls UpdateColor so the drawing follows the flag.
 */
#include "properties/commands/TCmdPasteEn.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdPasteEn::TCmdPasteEn(QList<TGraphicsItem*> const& items, bool on)
    : TCmdProperty(on)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPad});
}

bool TCmdPasteEn::Read(TGraphicsPadItem* item)
{
    return item->pasteEnabled;
}

void TCmdPasteEn::Apply(TGraphicsPadItem* item, bool on)
{
    item->pasteEnabled = on;
    item->UpdateColor();
}
