// Straight line segment from the item's position to a second point: the line primitive of symbols,
// footprints, sheets and boards, and the base of wire, net and bus sections.
#pragma once

#include "graphics/primitives/TGraphicsPenItem.h"

class GRAPHICS_EXPORT TGraphicsLineItem : public TGraphicsPenItem
{
public:
    explicit TGraphicsLineItem(QGraphicsItem* parent = nullptr);
    TGraphicsLineItem(TGraphicsLineItem const& other);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemLine; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    QPolygonF Hull(float d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void CreateAnchors() override;
    void MoveAnchor(int id, QPointF const& offset) override;
    // Each call mirrors the segment inside its own box; the mirror flags stay as they are.
    void SetMirrorH(bool on) override;
    void SetMirrorV(bool on) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& points) override;
    void SnapToGrid() override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    void CopyBaseParam(TGraphicsItem* other);
    // Moves the first end to a scene point; the second end keeps its scene position.
    void SetPoint1(QPointF const& p);
    void SetPoint2(QPointF const& p);
    void SetLength(float l);
    // Direction in whole degrees 0..359, counter-clockwise on screen.
    int Angle() const;

    QPointF point2;

protected:
    // Puts anchor 2, when present, on the second end.
    void UpdateAnchor2();
    // The segment stroked in item coordinates.
    QPainterPath SegmentStroke(double strokeWidth, Qt::PenCapStyle cap, Qt::PenJoinStyle join) const;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsLineItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsLineItem* item);
