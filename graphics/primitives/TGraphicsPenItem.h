// Base of every item drawn with a pen of its own width and line style: keeps the drawn width on
// whole view pixels, writes the pen attributes and stream block, and may show a live size display.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QList>
#include <QPen>
#include <QStringRef>

#include <functional>

class TSizePainter;

class GRAPHICS_EXPORT TGraphicsPenItem : public TGraphicsItem
{
public:
    // 0.25 mm in scene units.
    static constexpr float DefaultWidth = 2.952756f;

    explicit TGraphicsPenItem(QGraphicsItem* parent = nullptr);
    TGraphicsPenItem(TGraphicsPenItem const& other);
    ~TGraphicsPenItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;

    TGraphicsItem* CreateCopy() override;
    double AnchorHint() override;
    void ScaleChanged() override;
    // Not an element: the pen's attribute fragment that the item classes append to their own.
    QString ToXml() override;

    void CopyBaseParam(TGraphicsItem* other);
    void SetPenWidth(float w);
    void PreparePainter(QPainter* painter, TypeColorMode mode);
    // Shows or drops the size display; a second call always drops it. Needs a workspace to show.
    void SetDrawSize(bool show, bool frame);
    QGraphicsItem* AnchorById(int id);
    // False for a negative width (the layer is set already then).
    bool FromXmlParams(QList<QStringRef> const& list);

    QPen pen;
    float width = 0;
    TSizePainter* sizePainter = nullptr;

protected:
    // A pen of round caps and joins in the width given. Items keep a prototype of it made once and
    // take it with SharePen, so that the many items drawn alike share one pen's data.
    static QPen RoundPen(float width);
    // Takes the prototype's data when the item's pen equals it; the item's pen stays as it was.
    void SharePen(QPen const& prototype);
    // Over a selected and highlighted item, draws its outline again dashed in the view's
    // highlight colour; `drawOutline` draws the outline with the painter's current pen.
    void PaintHighlightDash(QPainter* painter, std::function<void()> const& drawOutline);
    // Zoom of the workspace; 1 while detached.
    double Zoom() const;
    // Five view pixels in scene units; 0 while detached.
    double PickMargin() const;
    // How far the bounding rectangle reaches beyond the geometry, horizontally and vertically:
    // drawn pen width plus the pick margin, or the room of a size display's texts.
    QPointF BoundingGrowth() const;
};

GRAPHICS_EXPORT QDataStream& operator<<(QDataStream& s, TGraphicsPenItem* item);
GRAPHICS_EXPORT QDataStream& operator>>(QDataStream& s, TGraphicsPenItem* item);
