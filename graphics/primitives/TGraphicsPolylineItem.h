// Open polyline of symbols, footprints, sheets and boards: points kept in item coordinates with the
// first at the origin, one anchor per point, point editing and simplification, `polyline` element.
#pragma once

#include "graphics/primitives/TGraphicsPenItem.h"

#include <QPolygonF>

class GRAPHICS_EXPORT TGraphicsPolylineItem : public TGraphicsPenItem
{
public:
    explicit TGraphicsPolylineItem(QGraphicsItem* parent = nullptr);
    TGraphicsPolylineItem(TGraphicsPolylineItem const& other);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemPolyline; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void CreateAnchors() override;
    void MoveAnchor(int id, QPointF const& offset) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& g) override;
    void SnapToGrid() override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    void CopyBaseParam(TGraphicsItem* other);

    // Points are given in the parent's coordinates (the scene for a top-level item).
    void AddPoint(QPointF const& p);
    void SetPoint(int i, QPointF const& p);
    void InsertPoint(int i, QPointF const& p);
    bool DeletePoint(int i);
    // Drops every middle point that continues the line of its neighbours.
    void OptimizePoints();
    QPolygonF ScenePoints() const;

    QPolygonF points;

protected:
    // The element with its point lines; `attributes` follow the pen fragment.
    QString XmlElement(QString const& element, QString const& attributes);
    // Reads the pen attributes from the opening line and the point lines up to the closing one.
    bool ReadXmlElement(QString& line, QStringList const& lines, int& index, QString const& closing);
    // One `point` line per point, in the scene, each ended by a line feed.
    QString PointLines() const;
    // Adds the points of the `point` lines from index on, up to the closing line; index is left
    // after the last line taken.
    void ReadPointLines(QStringList const& lines, int& index, QString const& closing);
    // Stroke of every edge, mapped to the scene; with `closed` also of the edge back to the first
    // point when that differs from the last.
    QPainterPath EdgeStrokes(double strokeWidth, bool closed) const;

    friend GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsPolylineItem* item);
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsPolylineItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsPolylineItem* item);
