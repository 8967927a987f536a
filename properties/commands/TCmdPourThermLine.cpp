/*
 * Converts the spoke width from millimetres into pour units, then takes every given pour.
 */
#include "properties/commands/TCmdPourThermLine.h"

TCmdPourThermLine::TCmdPourThermLine(QList<TGraphicsPourItem*> const& pours, double mm)
    : TCmdPourSetting(mm * TGraphicsPourItem::mm)
{
    TakeAll(pours);
}
