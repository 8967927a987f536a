#include "properties/commands/TCmdPenWidth.h"

#include "graphics/primitives/TGraphicsPenItem.h"
#include "properties/commands/TDrawnItemFilter.h"
#include "workspace/TWorkspace.h"

TCmdPenWidth::TCmdPenWidth(QList<TGraphicsItem*> const& items, double mm)
    : TCmdProperty(mm * TWorkspace::SceneUnitsPerMm)
{
    TakeIf(items, TDrawnItemFilter());
}

double TCmdPenWidth::Read(TGraphicsPenItem* item)
{
    // The stored width, not the drawn pen, which is cut to whole view pixels.
    return item->width;
}

void TCmdPenWidth::Apply(TGraphicsPenItem* item, double width)
{
    item->SetPenWidth(float(width));
}
