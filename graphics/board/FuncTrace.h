// Bend points of a two-leg trace between two points; a mix-in of the commands that route traces
// and the helper of the items that drag them.
#pragma once

#include "graphics/GraphicsExport.h"

#include <QPointF>

class GRAPHICS_EXPORT FuncTrace
{
public:
    // Corner of a right-angle path: with verticalFirst the leg from p1 is vertical.
    static QPointF MidPoint_0_90(QPointF const& p1, QPointF const& p2, bool verticalFirst);
    // Bend of a path with one 45-degree leg and one straight leg: with diagonalFirst the 45-degree
    // leg leaves p1, else it arrives at p2. Equal points give p2 or p1 respectively.
    static QPointF MidPoint_0_135(QPointF const& p1, QPointF const& p2, bool diagonalFirst);
};
