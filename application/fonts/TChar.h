// One glyph of a vector font: open polylines in font units and the advance width taken
// from their horizontal extent.
#pragma once

#include "application/ApplicationExport.h"

#include <QPolygonF>
#include <QVector>

class QDataStream;

class APPLICATION_EXPORT TChar
{
public:
    TChar() = default;

    // Width from the points: the horizontal extent, or 130 for a glyph without points.
    void UpdateWidth();

    QVector<QPolygonF> polylines;
    float width = 130;
};

// Polyline count, then each polyline's point count and points (x, y as doubles).
APPLICATION_EXPORT QDataStream& operator<<(QDataStream& stream, const TChar& glyph);
// Appends the polylines read to those the glyph has and recomputes its width. Stops at the
// first read error, so a count larger than the data never allocates for the whole count.
APPLICATION_EXPORT QDataStream& operator>>(QDataStream& stream, TChar& glyph);
