// Sets the smallest island area that pours keep; only the islands are picked again, since the
// fill itself does not depend on it.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class TGraphicsPourItem;

class PROPERTIES_EXPORT TCmdPourMinArea
    : public TCmdProperty<TCmdPourMinArea, TGraphicsPourItem, double, TCmdMerge::PourMinArea>
{
public:
    // The area in square millimetres, stored as given.
    TCmdPourMinArea(QList<TGraphicsPourItem*> const& pours, double area);

    static double Read(TGraphicsPourItem* pour);
    static void Apply(TGraphicsPourItem* pour, double area);
};
