// Sets the clearance of pours to other copper and refills them.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPourSetting.h"

class PROPERTIES_EXPORT TCmdPourClEtch
    : public TCmdPourSetting<TCmdPourClEtch, double, &TGraphicsPourItem::toEtch, TCmdMerge::PourClEtch>
{
public:
    TCmdPourClEtch(QList<TGraphicsPourItem*> const& pours, double mm);
};
