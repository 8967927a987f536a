// Temporary dotted rectangle with two texts that show its width and height in millimetres; the
// board outline shows it while nodes are drawn or moved. Never stored.
#pragma once

#include "graphics/primitives/TGraphicsRectItem.h"

class TGraphicsTextItem;

class GRAPHICS_EXPORT TGraphicsRectSizeItem : public TGraphicsRectItem
{
public:
    explicit TGraphicsRectSizeItem(Selvane::Layer layer, QGraphicsItem* parent = nullptr);
    ~TGraphicsRectSizeItem() override;
    TGraphicsRectSizeItem(TGraphicsRectSizeItem const&) = delete;
    TGraphicsRectSizeItem& operator=(TGraphicsRectSizeItem const&) = delete;

    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemRectSize; }

    // The texts go on and off the workspace with the rectangle.
    void ToScene(TWorkspace* ws) override;
    void FromScene() override;

    // The far corner (scene point) with the texts updated; only on a workspace.
    void SetBottomRight(QPointF const& scene);

    // Owned; separate items, not children.
    TGraphicsTextItem* widthText = nullptr;
    TGraphicsTextItem* heightText = nullptr;
    // Text height in view points, from which the texts' pixel size follows the zoom.
    int textSize = 6;
    double lastZoom = 1.0;
    bool frame = true;
};
