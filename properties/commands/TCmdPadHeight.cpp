/*
 * Read and Apply for pad height; the constructor keeps only pads from the given items.
 */
#include "properties/commands/TCmdPadHeight.h"

#include "properties/commands/TItemTypeFilter.h"
#include "workspace/TWorkspace.h"

// Millimetres turn into scene units, the unit that Read returns.
TCmdPadHeight::TCmdPadHeight(QList<TGraphicsItem*> const& items, double mm)
    : TCmdProperty(mm * TWorkspace::SceneUnitsPerMm)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPad});
}

double TCmdPadHeight::Read(TGraphicsPadItem* item)
{
    return item->rect.height();
}

void TCmdPadHeight::Apply(TGraphicsPadItem* item, double height)
{
    item->SetHeight(height);
}
