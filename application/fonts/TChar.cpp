/*
 * Keeps a glyph's width in step with its polylines and moves glyphs through a data stream: writing
 * sends counts and coordinates, reading appends polylines and ends by recomputing the width from
 * all of them.
 */
#include "application/fonts/TChar.h"

#include <QDataStream>

void TChar::UpdateWidth()
{
    // Single precision on purpose: widths are stored and compared as floats everywhere.
    float minX = 9999;
    float maxX = -9999;
    for (const QPolygonF& polyline : polylines) {
        for (const QPointF& point : polyline) {
            const float x = float(point.x());
            if (minX > x)
                minX = x;
            if (x > maxX)
                maxX = x;
        }
    }
    const float extent = maxX - minX;
    // With no points, as for no polylines or only empty ones, minX stays 9999 and maxX -9999, so
    // the extent is negative and the glyph gets 130.
    width = extent < 0 ? 130 : extent;
}

QDataStream& operator<<(QDataStream& stream, const TChar& glyph)
{
    stream << qint32(glyph.polylines.size());
    for (const QPolygonF& polyline : glyph.polylines) {
        stream << qint32(polyline.size());
        for (const QPointF& point : polyline)
            stream << point.x() << point.y();
    }
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TChar& glyph)
{
    qint32 count = 0;
    stream >> count;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 points = 0;
        stream >> points;
        QPolygonF polyline;
        for (qint32 j = 0; j < points && stream.status() == QDataStream::Ok; ++j) {
            double x = 0;
            double y = 0;
            stream >> x >> y;
            // A point cut short by the end of data is not kept, though its polyline still is.
            if (stream.status() == QDataStream::Ok)
                polyline.append(QPointF(x, y));
        }
        glyph.polylines.append(polyline);
    }
    glyph.UpdateWidth();
    return stream;
}
