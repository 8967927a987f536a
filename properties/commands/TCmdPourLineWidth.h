// Sets the width of the fill lines of pours and refills them.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPourSetting.h"

class PROPERTIES_EXPORT TCmdPourLineWidth
    : public TCmdPourSetting<TCmdPourLineWidth, double, &TGraphicsPourItem::lineWidth, TCmdMerge::PourLineWidth>
{
public:
    TCmdPourLineWidth(QList<TGraphicsPourItem*> const& pours, double mm);
};
