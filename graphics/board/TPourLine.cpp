/*
 * Works out a fill line's bounding box and squared length once in the constructor, then tests in
 * single precision whether a point lies within t of the line.
 */
#include "graphics/board/TPourLine.h"

#include <cmath>

TPourLine::TPourLine(QLineF const& l)
    : line(l)
{
    const float x1 = float(l.x1());
    const float y1 = float(l.y1());
    const float x2 = float(l.x2());
    const float y2 = float(l.y2());
    minX = std::fmin(x1, x2);
    maxX = std::fmax(x1, x2);
    minY = std::fmin(y1, y2);
    maxY = std::fmax(y1, y2);
    squaredLength = (maxX - minX) * (maxX - minX) + (maxY - minY) * (maxY - minY);
}

bool TPourLine::Contains(QPointF const& p, float t) const
{
    const float e = t + 0.01f;
    const float px = float(p.x());
    const float py = float(p.y());
    // The box is widened by t plus 0.01, so a point just within t of an end still passes.
    if (px < minX - e || px > maxX + e || py < minY - e || py > maxY + e)
        return false;
    const float x1 = float(line.x1());
    const float y1 = float(line.y1());
    const float x2 = float(line.x2());
    const float y2 = float(line.y2());
    // On a near-horizontal line, a point at the line's y matches anywhere inside the widened box.
    // A point whose distance is within 0.01 of t plus 0.01 matches only when its x lies within the
    // line's span. Other distances go on to the segment test.
    if (std::fabs(y1 - y2) < 0.01f) {
        const float dy = std::fabs(y1 - py);
        if (dy < 0.01f)
            return true;
        if (std::fabs(dy - e) < 0.01f)
            return px >= minX && px <= maxX;
    }
    // The same two cases for a near-vertical line, with x and y swapped.
    if (std::fabs(x1 - x2) < 0.01f) {
        const float dx = std::fabs(x1 - px);
        if (dx < 0.01f)
            return true;
        if (std::fabs(dx - e) < 0.01f)
            return py >= minY && py <= maxY;
    }
    const float ex = x2 - x1;
    const float ey = y2 - y1;
    const float length2 = ex * ex + ey * ey;
    // A line of one sample point measures from that point.
    float u = length2 > 0 ? ((px - x1) * ex + (py - y1) * ey) / length2 : 0.0f;
    // u is p's projection as a fraction of the line, clamped to 0..1 so the nearest point stays on
    // the segment: for (0,0) to (10,0) and p at (15,3), u is 1.5, clamped to 1, so the nearest
    // point is (10,0) at squared distance 34.
    if (u < 0)
        u = 0;
    else if (u > 1)
        u = 1;
    const float cx = x1 + u * ex - px;
    const float cy = y1 + u * ey - py;
    // The comparison is strict, so a point exactly t away does not touch.
    return t * t > cx * cx + cy * cy;
}
