/*
 * Sets the paste clearance of pads in scene units, converted from millimetres once.
 */
#include "properties/commands/TCmdPasteClearance.h"

#include "properties/commands/TItemTypeFilter.h"
#include "workspace/TWorkspace.h"

TCmdPasteClearance::TCmdPasteClearance(QList<TGraphicsItem*> const& items, double mm)
    : TCmdProperty(mm * TWorkspace::SceneUnitsPerMm)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPad});
}

double TCmdPasteClearance::Read(TGraphicsPadItem* item)
{
    return double(item->pasteClearance);
}

void TCmdPasteClearance::Apply(TGraphicsPadItem* item, double clearance)
{
    // Narrowed to float, so the new value may round; an old value read from the float goes back
    // exactly.
    item->SetPasteClearance(float(clearance));
}
