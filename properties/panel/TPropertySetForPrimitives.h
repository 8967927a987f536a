// The rows shown for selected drawing primitives (lines, rectangles, ellipses, polygons, arcs):
// line width and style, fill, layer, colour, the length of lines and the size of rectangles.
#pragma once

#include "properties/panel/TPropertySet.h"

#include <QColor>

class TPropertyColor;
class TPropertyEnum;
class TPropertyFloatSpin;
class TPropertyLayer;
class TPropertyPenStyle;
class TPropertySize;

class PROPERTIES_EXPORT TPropertySetForPrimitives : public TPropertySet
{
    Q_OBJECT
public:
    TPropertySetForPrimitives(QList<TGraphicsItem*> items, QList<Selvane::Layer> layers);

    // Millimetres, for every rectangle and ellipse; always a command, keeping each centre.
    void SetSize(double width, double height);

    QList<TGraphicsItem*> items;
    TPropertyFloatSpin* lineWidthRow = nullptr;
    TPropertyPenStyle* lineStyleRow = nullptr;
    TPropertyEnum* fillStyleRow = nullptr;
    TPropertyLayer* layerRow = nullptr;
    TPropertyColor* colorRow = nullptr;
    TPropertyFloatSpin* lineLengthRow = nullptr;
    TPropertySize* sizeRow = nullptr;

public slots:
    void slotSetLineWidth(qreal mm);
    void slotSetLineStyle(Qt::PenStyle style);
    void slotSetFillStyle(int style);
    void slotSetLayer(Selvane::Layer layer);
    void slotSetColor(QColor color);
    void slotLength(qreal mm);
    void SetW(qreal width);
    void SetH(qreal height);
};
