// Axis-parallel rectangle in the item's own coordinates, drawn with the item's pen and an optional
// fill pattern; eight edit anchors, Gerber outline, `rect` element and stream block.
#pragma once

#include "graphics/primitives/TGraphicsPenItem.h"

#include <QBrush>

class GRAPHICS_EXPORT TGraphicsRectItem : public TGraphicsPenItem
{
public:
    explicit TGraphicsRectItem(QGraphicsItem* parent = nullptr);
    TGraphicsRectItem(TGraphicsRectItem const& other);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemRect; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    void CreateAnchors() override;
    void MoveAnchor(int id, QPointF const& offset) override;
    QPolygonF Geometry() override;
    void SetGeometry(QPolygonF const& g) override;
    void SnapToGrid() override;
    QString Aperture(Selvane::Layer l) const override;
    QString Gerber(Selvane::Layer l) const override;
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    void CopyBaseParam(TGraphicsItem* other);
    // Centres a rectangle of that size on the item's origin.
    void SetSize(float w, float h);
    // Corners in the parent's coordinates; the opposite corner keeps its place.
    void SetTopLeft(QPointF const& p);
    void SetBottomRight(QPointF const& p);
    // The four corners in the scene, grown by half the line width when filled.
    QPolygonF ScenePoints() const;
    void UpdateAnchors();

    QRectF rect;
    QBrush brush;

    // Fill styles a file may hold: none, solid and the patterns.
    static bool IsFillStyle(int style);

protected:
    // The rectangle's operations shared with the ellipse, which draws the inscribed figure.
    void DrawFigure(QPainter* painter, TypeColorMode mode, bool ellipse);
    void PaintFigure(QPainter* painter, bool ellipse);
    QString XmlLine(QString const& element);
    bool ReadXmlLine(QString& line);
    // Gerber lines through the given scene points: move to the first, draw to the others.
    QString GerberPath(QPolygonF const& points) const;
    // Five view pixels plus half the drawn pen width.
    double ShapeMargin() const;

private:
    QPointF AnchorPoint(int id) const;

    friend GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsRectItem* item);
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsRectItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsRectItem* item);
