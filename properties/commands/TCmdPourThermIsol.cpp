/*
 * Converts the gap from millimetres into pour units, then takes every given pour.
 */
#include "properties/commands/TCmdPourThermIsol.h"

TCmdPourThermIsol::TCmdPourThermIsol(QList<TGraphicsPourItem*> const& pours, double mm)
    : TCmdPourSetting(mm * TGraphicsPourItem::mm)
{
    TakeAll(pours);
}
