// Ellipse inscribed in the rectangle of its base: same geometry, anchors and snapping, its own
// drawing, shapes, Gerber outline, polygon approximation and `ellipse` element.
#pragma once

#include "graphics/primitives/TGraphicsRectItem.h"

class GRAPHICS_EXPORT TGraphicsEllipseItem : public TGraphicsRectItem
{
public:
    explicit TGraphicsEllipseItem(QGraphicsItem* parent = nullptr);
    TGraphicsEllipseItem(TGraphicsEllipseItem const& other);

    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemEllipse; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    // The ellipse's own outline, not its bounding rectangle.
    QString Gerber(Selvane::Layer l) const override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    // The outline as scene points, every second point of the flattened ellipse.
    QPolygonF ToPolygon() const;
};
