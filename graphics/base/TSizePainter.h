// Live size display of an item being drawn: a dotted frame and the width and height of the span
// from its start corner to a moving point, written in millimetres beside it.
#pragma once

#include "graphics/GraphicsExport.h"

#include <QPainterPath>
#include <QPen>
#include <QRectF>

class QPainter;

class GRAPHICS_EXPORT TSizePainter
{
public:
    explicit TSizePainter(QColor const& colour);

    // Measures from the start corner (rect's origin) to p1, item coordinates, and rebuilds the texts.
    void SetP1(QPointF const& p1);
    void Draw(QPainter* painter);

    QPen pen;
    QPainterPath widthText;
    QPainterPath heightText;
    QRectF rect;
    bool frame = false;
    double gap = 0;
    // Room the height text takes beside the span, and the width text above or below it.
    double heightTextRoom = 0;
    double widthTextRoom = 0;
    double zoom = 1.0;
    int textPixels = 25;
    double stroke = 0;

private:
    QPainterPath TextPath(QString const& text, double size) const;
};
