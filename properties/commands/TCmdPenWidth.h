// Sets the line width of plain drawing items (lines, rectangles, ellipses, polylines, polygons,
// arcs) of a selection.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class TGraphicsPenItem;

class PROPERTIES_EXPORT TCmdPenWidth
    : public TCmdProperty<TCmdPenWidth, TGraphicsPenItem, double, TCmdMerge::PenWidth>
{
public:
    // The width in mm; held in scene units.
    TCmdPenWidth(QList<TGraphicsItem*> const& items, double mm);

    static double Read(TGraphicsPenItem* item);
    static void Apply(TGraphicsPenItem* item, double width);
};
