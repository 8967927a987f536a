// Switches the thermal reliefs of pours on or off and refills them.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPourSetting.h"

class PROPERTIES_EXPORT TCmdPourThermEn
    : public TCmdPourSetting<TCmdPourThermEn, bool, &TGraphicsPourItem::thermal, TCmdMerge::NoId>
{
public:
    TCmdPourThermEn(QList<TGraphicsPourItem*> const& pours, bool enabled);
};
