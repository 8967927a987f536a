// Edit handle of an item's editable point: a small square or circle, child of the item it edits,
// that keeps its size on screen by following the parent's pick tolerance.
#pragma once

#include "graphics/base/TGraphicsItem.h"

class GRAPHICS_EXPORT TGraphicsAnchorItem : public TGraphicsItem
{
public:
    // Side of a new anchor in scene units, until the first zoom update.
    static constexpr double DefaultSize = 15.0;

    TGraphicsAnchorItem(int id, bool circle, bool filled, TGraphicsItem* parent);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemAnchor; }

    void Draw(QPainter* painter, TypeColorMode mode) override;
    void ScaleChanged() override;

    void SetSize(double s);

    int id = 0;
    bool circle = false;
    bool filled = false;
    QRectF rect;
};
