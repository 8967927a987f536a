/*
 * Holds a group of fill lines and thermal spokes, grows a bounding box as lines arrive, and
 * answers whether a point or a line comes within a tolerance of any of its lines. Lines given to
 * AddLine are owned by the island and deleted with it. Unite moves another island's lines and
 * spokes across and leaves that island's lists empty, so its destructor deletes none of them a
 * second time. Counted line lengths add up in length, and Square turns that total into an area
 * using the line width.
 */
#include "graphics/board/TPourIsland.h"

#include "graphics/board/TPourLine.h"

#include <cmath>

namespace {

// Square millimetre in square scene units.
const float squareMm = 139.500279000558f;

// Returns a copy of each line moved by offset; the input is left as it is.
QVector<QLineF> Shifted(QVector<QLineF> const& lines, QPointF const& offset)
{
    QVector<QLineF> result;
    result.reserve(lines.size());
    for (QLineF const& l : lines)
        result << l.translated(offset);
    return result;
}

} // namespace

TPourIsland::TPourIsland() = default;

TPourIsland::~TPourIsland()
{
    // Deletes each owned line; after Unite the other island's list is empty, so lines it handed
    // over are deleted only once.
    while (!lines.isEmpty())
        delete lines.takeLast();
}

void TPourIsland::AddLine(TPourLine* line, bool count)
{
    lines << line;
    const float x1 = float(line->line.x1());
    const float y1 = float(line->line.y1());
    const float x2 = float(line->line.x2());
    const float y2 = float(line->line.y2());
    // The box starts inverted (min 999999, max -999999), so the first line sets it outright.
    minX = std::fmin(minX, std::fmin(x1, x2));
    maxX = std::fmax(maxX, std::fmax(x1, x2));
    minY = std::fmin(minY, std::fmin(y1, y2));
    maxY = std::fmax(maxY, std::fmax(y1, y2));
    if (!count)
        return;
    // Length takes the x extent, or the y extent when the line spans less than 0.1 in x: (0,0) to
    // (5,0) adds 5 and (2,0) to (2,3) adds 3, while a diagonal line adds only its x extent.
    const float dx = std::fabs(x1 - x2);
    length += dx >= 0.1f ? dx : std::fabs(y1 - y2);
}

void TPourIsland::Unite(TPourIsland* other)
{
    if (!other || other == this)
        return;
    // Each line is re-added with count on, so this island's box and length grow by it.
    for (TPourLine* line : other->lines)
        AddLine(line, true);
    thermalLines += other->thermalLines;
    // Clearing without deleting hands ownership over to this island.
    other->lines.clear();
    other->thermalLines.clear();
}

bool TPourIsland::Contains(QPointF const& p, float t) const
{
    if (lines.isEmpty())
        return false;
    // The box is widened by t plus 0.01, the same margin TPourLine::Contains uses, so it rejects
    // only points that no line could reach.
    const float x = t + 0.01f;
    const float px = float(p.x());
    const float py = float(p.y());
    if (px < minX - x || px > maxX + x || py < minY - x || py > maxY + x)
        return false;
    for (TPourLine const* line : lines)
        if (line->Contains(p, t))
            return true;
    return false;
}

bool TPourIsland::Contains(QLineF const& l, float t) const
{
    if (lines.isEmpty())
        return false;
    const float x = t + 0.01f;
    const float x1 = float(l.x1());
    const float y1 = float(l.y1());
    const float x2 = float(l.x2());
    const float y2 = float(l.y2());
    // Rejects only when both ends lie beyond the same side of the widened box; a line crossing the
    // box from outside goes on to the line tests.
    if ((x1 < minX - x && x2 < minX - x) || (x1 > maxX + x && x2 > maxX + x) || (y1 < minY - x && y2 < minY - x)
        || (y1 > maxY + x && y2 > maxY + x))
        return false;
    // The test runs both ways: an end of l near a line, or an end of a line near l. Two lines that
    // cross in their middles with all four ends far apart are not found.
    const TPourLine own(l);
    for (TPourLine const* s : lines) {
        if (s->Contains(l.p1(), t) || s->Contains(l.p2(), t))
            return true;
        if (own.Contains(s->line.p1(), t) || own.Contains(s->line.p2(), t))
            return true;
    }
    return false;
}

float TPourIsland::Square(float w) const
{
    // w times length is an area in square scene units; length 1000 and w 10 give 10000 / 139.5,
    // about 71.7 square millimetres.
    return w * length / squareMm;
}

bool TPourIsland::IsThermalConnect(QPointF const& p) const
{
    const float px = float(p.x());
    const float py = float(p.y());
    auto near = [&](QPointF const& q) {
        // Nearness is the sum of the x and y distances, a diamond rather than a circle, tested at
        // both ends and at the middle of each spoke.
        return std::fabs(float(q.x()) - px) + std::fabs(float(q.y()) - py) < 0.11811024f;
    };
    for (QLineF const& l : thermalLines)
        if (near(l.p1()) || near(l.p2()) || near(l.center()))
            return true;
    return false;
}

QVector<QLineF> TPourIsland::Lines(QPointF const& offset) const
{
    QVector<QLineF> result;
    result.reserve(lines.size());
    for (TPourLine const* line : lines)
        result << line->line.translated(offset);
    return result;
}

QVector<QLineF> TPourIsland::ThermalLines(QPointF const& offset) const
{
    return Shifted(thermalLines, offset);
}
