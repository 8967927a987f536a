// Sets the clearance of pours to the board border and refills them.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPourSetting.h"

class PROPERTIES_EXPORT TCmdPourClBorder
    : public TCmdPourSetting<TCmdPourClBorder, double, &TGraphicsPourItem::toBorder, TCmdMerge::PourClBorder>
{
public:
    TCmdPourClBorder(QList<TGraphicsPourItem*> const& pours, double mm);
};
