/*
 * Sets the smallest island area kept by pours, stored without conversion; applying it collects the
 * lines again instead of refilling.
 */
#include "properties/commands/TCmdPourMinArea.h"

#include "graphics/board/TGraphicsPourItem.h"

TCmdPourMinArea::TCmdPourMinArea(QList<TGraphicsPourItem*> const& pours, double area)
    : TCmdProperty(area)
{
    TakeAll(pours);
}

double TCmdPourMinArea::Read(TGraphicsPourItem* pour)
{
    return pour->minArea;
}

void TCmdPourMinArea::Apply(TGraphicsPourItem* pour, double area)
{
    pour->minArea = area;
    pour->CollectLines();
}
