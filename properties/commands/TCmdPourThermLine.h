// Sets the thermal spoke width of pours and refills them.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPourSetting.h"

class PROPERTIES_EXPORT TCmdPourThermLine
    : public TCmdPourSetting<TCmdPourThermLine, double, &TGraphicsPourItem::thermalLine, TCmdMerge::PourThermLine>
{
public:
    TCmdPourThermLine(QList<TGraphicsPourItem*> const& pours, double mm);
};
