/*
 * Converts the clearance from millimetres into pour units, then takes every given pour.
 */
#include "properties/commands/TCmdPourClPour.h"

TCmdPourClPour::TCmdPourClPour(QList<TGraphicsPourItem*> const& pours, double mm)
    : TCmdPourSetting(mm * TGraphicsPourItem::mm)
{
    TakeAll(pours);
}
