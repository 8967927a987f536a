/*
 * Converts millimetres to scene units once at construction; Read takes the rectangle's width in
 * those same units, and Apply goes through SetWidth.
 */
#include "properties/commands/TCmdPadWidth.h"

#include "properties/commands/TItemTypeFilter.h"
#include "workspace/TWorkspace.h"

TCmdPadWidth::TCmdPadWidth(QList<TGraphicsItem*> const& items, double mm)
    : TCmdProperty(mm * TWorkspace::SceneUnitsPerMm)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPad});
}

double TCmdPadWidth::Read(TGraphicsPadItem* item)
{
    return item->rect.width();
}

void TCmdPadWidth::Apply(TGraphicsPadItem* item, double width)
{
    item->SetWidth(width);
}
