// Sets the length of the lines of a selection, keeping each line's origin and direction.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class TGraphicsLineItem;

class PROPERTIES_EXPORT TCmdLineLength
    : public TCmdProperty<TCmdLineLength, TGraphicsLineItem, double, TCmdMerge::LineLength>
{
public:
    // The length in mm; held in scene units.
    TCmdLineLength(QList<TGraphicsItem*> const& items, double mm);

    static double Read(TGraphicsLineItem* line);
    static void Apply(TGraphicsLineItem* line, double length);
};
