// Sets the clearance of pours to other pours and refills them.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPourSetting.h"

class PROPERTIES_EXPORT TCmdPourClPour
    : public TCmdPourSetting<TCmdPourClPour, double, &TGraphicsPourItem::toPour, TCmdMerge::PourClPour>
{
public:
    TCmdPourClPour(QList<TGraphicsPourItem*> const& pours, double mm);
};
