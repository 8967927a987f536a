// Sets the thermal isolation gap of pours and refills them.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPourSetting.h"

class PROPERTIES_EXPORT TCmdPourThermIsol
    : public TCmdPourSetting<TCmdPourThermIsol, double, &TGraphicsPourItem::thermalIsolation, TCmdMerge::PourThermIsol>
{
public:
    TCmdPourThermIsol(QList<TGraphicsPourItem*> const& pours, double mm);
};
