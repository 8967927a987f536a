// Arc of the ellipse inscribed in the rectangle of its base, given by start and span angles in
// 1/16 degree; built from three points, edited through three anchors on the arc, `arc` element.
#pragma once

#include "graphics/primitives/TGraphicsEllipseItem.h"

class GRAPHICS_EXPORT TGraphicsArcItem : public TGraphicsEllipseItem
{
public:
    explicit TGraphicsArcItem(QGraphicsItem* parent = nullptr);
    TGraphicsArcItem(TGraphicsArcItem const& other);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemArc; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void CreateAnchors() override;
    void MoveAnchor(int id, QPointF const& offset) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& g) override;
    void SnapToGrid() override;
    // Along the arc itself, not round the whole ellipse.
    QString Gerber(Selvane::Layer l) const override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    void SetStartAngle(double a);
    void SetSpanAngle(double a);
    // The circular arc from a through b to c (item coordinates). Three points on one line (or two
    // of them equal) make no arc: the item is left as it was and the result is false.
    bool UpdateArc(QPointF const& a, QPointF const& b, QPointF const& c);
    // The arc as scene points, from its start to its end.
    QPolygonF ToPolyline() const;
    // The point of anchor 1 (start), 2 (middle) or 3 (end), item coordinates.
    QPointF AnchorPoint(int id) const;

    double startAngle = 0;
    double spanAngle = 0;

private:
    // Room for the centre cross while selected: about 12 view pixels.
    double CrossSize() const;
    bool ShowsCross() const;
    void UpdateArcAnchors();
    QPainterPath ArcPath() const;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsArcItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsArcItem* item);
