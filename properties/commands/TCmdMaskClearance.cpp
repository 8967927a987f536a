/*
 * Sets the solder-mask clearance of vias and pads, converting millimetres to scene units once at
 * construction. Read widens the stored float and Apply narrows it back.
 */
#include "properties/commands/TCmdMaskClearance.h"

#include "properties/commands/TItemTypeFilter.h"
#include "workspace/TWorkspace.h"

TCmdMaskClearance::TCmdMaskClearance(QList<TGraphicsItem*> const& items, double mm)
    : TCmdProperty(mm * TWorkspace::SceneUnitsPerMm)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemVia, Selvane::ItemPad});
}

double TCmdMaskClearance::Read(TGraphicsViaItem* item)
{
    return double(item->maskClearance);
}

void TCmdMaskClearance::Apply(TGraphicsViaItem* item, double clearance)
{
    item->SetMaskClearance(float(clearance));
}
