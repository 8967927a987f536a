// Sets the fill priority of pours and refills them.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPourSetting.h"

class PROPERTIES_EXPORT TCmdPourPrio
    : public TCmdPourSetting<TCmdPourPrio, quint8, &TGraphicsPourItem::priority, TCmdMerge::PourPrio>
{
public:
    TCmdPourPrio(QList<TGraphicsPourItem*> const& pours, unsigned char priority);
};
