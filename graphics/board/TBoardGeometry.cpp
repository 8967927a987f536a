/*
 * Divides copper circles into an even number of chords and builds arcs and closed rings from that
 * division, plus the pick margin and three-decimal millimetre text.
 */
#include "graphics/board/TBoardGeometry.h"

#include "workspace/TWorkspace.h"

#include <QString>

#include <cmath>

int TBoardGeometry::CircleSteps(double radius)
{
    // One more 0.4 mm of chord for each millimetre of radius beyond the first half millimetre.
    const double whole = std::trunc(radius / mm - 0.5);
    // Example: radius 11.811 (1 mm) gives whole 0, k 1 and ratio 0.2, so about 15.6 chords,
    // rounded to 16; a 1.5 mm radius gives k 2, ratio about 0.267 and 12.
    const double k = (std::isfinite(whole) && whole > 0 ? whole : 0) + 1;
    const double ratio = k * halfChord / radius;
    // A radius under one half chord, a zero radius or a negative one ends here with the minimum of
    // 6.
    if (!std::isfinite(ratio) || ratio > 1 || ratio <= 0)
        return 6;
    const double count = 360.0 / (2.0 * std::asin(ratio) * degreesPerRadian);
    // Far finer than any drawing needs; keeps the count an int.
    const double n = std::floor(qMin(count, 100000.0) + 0.5);
    if (n <= 5)
        return 6;
    const int steps = int(n);
    return steps % 2 ? steps + 1 : steps;
}

QPolygonF TBoardGeometry::Arc(QPointF const& centre, double radius, double from, double sweep)
{
    const int steps = CircleSteps(radius);
    const double step = 360.0 / steps;
    // The sweep is rounded to whole steps; with 16 steps, Circle passes 337.5 degrees, giving 15
    // steps and 16 corners before the first is repeated.
    const int count = int(std::lround(std::fabs(sweep) / step));
    QPolygonF points;
    points.reserve(count + 1);
    double angle = from;
    for (int i = 0; i <= count; ++i) {
        const double a = angle / degreesPerRadian;
        points << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
        angle += sweep < 0 ? -step : step;
    }
    return points;
}

QPolygonF TBoardGeometry::Circle(QPointF const& centre, double radius, bool reversed)
{
    const double last = 360.0 - 360.0 / CircleSteps(radius);
    QPolygonF ring = reversed ? Arc(centre, radius, 360.0, -last) : Arc(centre, radius, 0.0, last);
    ring << ring.first();
    return ring;
}

double TBoardGeometry::PickMargin(TWorkspace const* workspace)
{
    if (!workspace)
        return 0;
    return workspace->scale > 0 ? 5.0 / workspace->scale : 5.0;
}

QString TBoardGeometry::Mm3(double v)
{
    return QString::number(v / mm, 'f', 3);
}
