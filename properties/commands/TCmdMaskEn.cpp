/*
 * Toggles the solder-mask flag of vias and pads.
 */
#include "properties/commands/TCmdMaskEn.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdMaskEn::TCmdMaskEn(QList<TGraphicsItem*> const& items, bool on)
    : TCmdProperty(on)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemVia, Selvane::ItemPad});
}

bool TCmdMaskEn::Read(TGraphicsViaItem* item)
{
    return item->maskEnabled;
}

void TCmdMaskEn::Apply(TGraphicsViaItem* item, bool on)
{
    item->maskEnabled = on;
    // The field is written directly, so the item's colour is refreshed here by hand.
    item->UpdateColor();
}
