// Rat line of a board: a straight line on the Ratlines layer between two items of one net that
// copper does not join yet. Made and deleted by the board; never stored.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QPen>

class GRAPHICS_EXPORT TGraphicsRatLineItem : public TGraphicsItem
{
public:
    TGraphicsRatLineItem(TGraphicsItem* item1, TGraphicsItem* item2, QGraphicsItem* parent = nullptr);
    // Takes itself off the rat-line lists of both items.
    ~TGraphicsRatLineItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemRatLine; }

    QPainterPath shapeExact(double d) const override;
    void Draw(QPainter* painter, TypeColorMode mode) override;
    bool HasLayer(Selvane::Layer l) const override;
    void UpdateColor() override;
    QString Net() const override;

    // Both ends from the current scene points of the two items.
    void UpdatePoints();
    QPointF PointItem(TGraphicsItem* item) const;
    void MovePoint(TGraphicsItem* item, QPointF const& delta);
    bool HasItems(TGraphicsItem* a, TGraphicsItem* b) const;
    // One character: its code less 48 ("0".."9" give 0..9); any other text gives 0.
    void SetPriority(QString const& p);
    // Draws from c1 at the first end to c2 at the second; colour changes leave it so.
    void SetGradient(QColor const& c1, QColor const& c2);
    // Takes this rat line off the item's list (trace, via or pad).
    void Unlink(TGraphicsItem* item);

    TGraphicsItem* item1 = nullptr;
    TGraphicsItem* item2 = nullptr;
    QPointF point1;
    QPointF point2;
    QPen pen;
    bool gradient = false;
    int priority = 0;
};
