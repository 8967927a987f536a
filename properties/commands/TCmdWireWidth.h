// Sets the width of board trace sections and sizes the junctions at their ends to the widest
// trace that meets there.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class TGraphicsWireItem;

class PROPERTIES_EXPORT TCmdWireWidth
    : public TCmdProperty<TCmdWireWidth, TGraphicsWireItem, double, TCmdMerge::WireWidth>
{
public:
    // The width in scene units.
    TCmdWireWidth(QList<TGraphicsWireItem*> const& sections, double width);

    static double Read(TGraphicsWireItem* section);
    static void Apply(TGraphicsWireItem* section, double width) { SetWireWidth(section, width); }
    static void SetWireWidth(TGraphicsWireItem* section, double width);
};
