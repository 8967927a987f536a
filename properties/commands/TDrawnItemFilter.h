// Accepts the plain drawing items at the top level of a scene (lines, rectangles, ellipses,
// polylines, polygons and arcs): what the line and layer commands take from a selection.
#pragma once

#include "graphics/base/TGraphicsItem.h"

class TDrawnItemFilter
{
public:
    bool operator()(TGraphicsItem* item) const
    {
        if (!item->IsTopLevel())
            return false;
        switch (item->type()) {
        case Selvane::ItemLine:
        case Selvane::ItemRect:
        case Selvane::ItemEllipse:
        case Selvane::ItemPolyline:
        case Selvane::ItemPolygon:
        case Selvane::ItemArc:
            return true;
        default:
            return false;
        }
    }
};
