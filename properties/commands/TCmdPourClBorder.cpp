/*
 * Converts the clearance from millimetres into pour units, then takes every given pour.
 */
#include "properties/commands/TCmdPourClBorder.h"

TCmdPourClBorder::TCmdPourClBorder(QList<TGraphicsPourItem*> const& pours, double mm)
    : TCmdPourSetting(mm * TGraphicsPourItem::mm)
{
    TakeAll(pours);
}
