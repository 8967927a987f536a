// Design-rule violation marker on the DRC layer: a shape drawn with a screen-fixed cross hatch,
// made by the editor's rule check and never stored.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QVector>

class GRAPHICS_EXPORT TGraphicsDrcItem : public TGraphicsItem
{
public:
    // The item sits at the centre of the path's bounding rectangle.
    explicit TGraphicsDrcItem(QPainterPath const& path);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
    int type() const override { return Selvane::ItemDrc; }

    void Draw(QPainter* painter, TypeColorMode mode) override;
    // Markers are never transparent.
    void UpdateColor() override;

    // Kept for the editor's own use; empty here.
    QVector<qint64> entries;
    QPainterPath path;
    QRectF rect;
};
