// One straight fill line of a copper pour, with its bounding box for quick rejection.
#pragma once

#include "graphics/GraphicsExport.h"

#include <QLineF>

class GRAPHICS_EXPORT TPourLine
{
public:
    explicit TPourLine(QLineF const& line);

    // Whether p touches the line within t (single precision, as the fill measures).
    bool Contains(QPointF const& p, float t) const;

    QLineF line;
    float minX;
    float maxX;
    float minY;
    float maxY;
    float squaredLength;
};
