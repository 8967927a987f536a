// Dimension on the Dimension layer: a measured line between two points with arrowheads and
// optional extension lines; horizontal or aligned. Stored in item records and as a board line.
#pragma once

#include "graphics/primitives/TGraphicsPenItem.h"

class GRAPHICS_EXPORT TGraphicsDimensionItem : public TGraphicsPenItem
{
public:
    // Mode 1 keeps the line horizontal; any other value aligns it with its two points.
    static constexpr int ModeHorizontal = 1;

    explicit TGraphicsDimensionItem(QGraphicsItem* parent = nullptr);
    TGraphicsDimensionItem(TGraphicsDimensionItem const& other);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemDimension; }

    TGraphicsItem* CreateCopy() override;
    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    // A dimension has no anchors.
    void CreateAnchors() override;
    void MoveAnchor(int id, QPointF const& offset) override;
    // One closed line with what the item record holds: place and turn, mode, both ends, both
    // extensions, arrow and second size, and the pen.
    QString ToXml() override;
    bool FromXml(QString& line, QStringList const& lines, int& index) override;

    void CopyBaseParam(TGraphicsItem* other);
    // The first end, then the second end as the pointer moves (scene points).
    void SetPoint0(QPointF const& scene);
    void SetPoint1(QPointF const& scene);

    int mode = ModeHorizontal;
    QPointF pointA;
    QPointF pointB;
    double extension1 = 0;
    double extension2 = 0;
    double arrow = sceneUnitsPerMm;
    double secondSize = 2 * sceneUnitsPerMm;
    QString text;

private:
    // The measured band (-w / 2, -arrow / 2, w, arrow).
    QRectF Band() const;
    // Places the item on the middle of the line p -> q, turned along it, ends at -+half its length.
    void PlaceOn(QPointF const& p, QPointF const& q);

    friend GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsDimensionItem* item);
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsDimensionItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsDimensionItem* item);
