// Switches pours between keeping only connected islands and keeping all, and refills them.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPourSetting.h"

class PROPERTIES_EXPORT TCmdPourOnlyConn
    : public TCmdPourSetting<TCmdPourOnlyConn, bool, &TGraphicsPourItem::onlyConnected, TCmdMerge::NoId>
{
public:
    TCmdPourOnlyConn(QList<TGraphicsPourItem*> const& pours, bool only);
};
