/*
 * Picks the bend point of a two-leg trace from p1 to p2, either as a right-angle corner or with
 * one 45-degree leg.
 */
#include "graphics/board/FuncTrace.h"

#include <cmath>

QPointF FuncTrace::MidPoint_0_90(QPointF const& p1, QPointF const& p2, bool verticalFirst)
{
    return verticalFirst ? QPointF(p1.x(), p2.y()) : QPointF(p2.x(), p1.y());
}

QPointF FuncTrace::MidPoint_0_135(QPointF const& p1, QPointF const& p2, bool diagonalFirst)
{
    const double dx = p2.x() - p1.x();
    const double dy = p2.y() - p1.y();
    const double ax = std::fabs(dx);
    const double ay = std::fabs(dy);
    const double sx = dx > 0 ? 1 : -1;
    const double sy = dy > 0 ? 1 : -1;
    // Example: p1 (0,0) and p2 (10,4): diagonalFirst gives (4,4), a 45-degree leg then a
    // horizontal one; otherwise (6,0), horizontal then 45 degrees.
    if (ax > ay) {
        if (diagonalFirst)
            return QPointF(p1.x() + sx * ay, p2.y());
        return QPointF(p2.x() - sx * ay, p1.y());
    }
    if (diagonalFirst)
        return QPointF(p2.x(), p1.y() + sy * ax);
    return QPointF(p1.x(), p2.y() - sy * ax);
}
