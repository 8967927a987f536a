/*
 * Converts the line width from millimetres into pour units, then takes every given pour.
 */
#include "properties/commands/TCmdPourLineWidth.h"

TCmdPourLineWidth::TCmdPourLineWidth(QList<TGraphicsPourItem*> const& pours, double mm)
    : TCmdPourSetting(mm * TGraphicsPourItem::mm)
{
    TakeAll(pours);
}
