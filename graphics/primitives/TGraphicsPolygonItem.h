// Closed polygon with an optional fill: the polyline's points, anchors and editing, drawn closed,
// `polygon` element. Base of the copper pour and the keepout.
#pragma once

#include "graphics/primitives/TGraphicsPolylineItem.h"

#include <QBrush>

class GRAPHICS_EXPORT TGraphicsPolygonItem : public TGraphicsPolylineItem
{
public:
    explicit TGraphicsPolygonItem(QGraphicsItem* parent = nullptr);
    TGraphicsPolygonItem(TGraphicsPolygonItem const& other);

    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemPolygon; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    QBrush brush;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsPolygonItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsPolygonItem* item);
