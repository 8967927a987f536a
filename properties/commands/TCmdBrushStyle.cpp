/*
 * Changes the fill style of rectangle, ellipse and polygon items; Read and Apply reach the brush
 * each kind keeps through Brush, and Apply repaints the item.
 */
#include "properties/commands/TCmdBrushStyle.h"

#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"

TCmdBrushStyle::TCmdBrushStyle(QList<TGraphicsItem*> const& items, int style)
    : TCmdProperty(Qt::BrushStyle(style))
{
    TakeTopLevel(items, {Selvane::ItemRect, Selvane::ItemEllipse, Selvane::ItemPolygon});
}

QBrush& TCmdBrushStyle::Brush(TGraphicsItem* item)
{
    // The cast rests on the constructor's filter: any type reaching here that is not a polygon is
    // a rectangle or an ellipse.
    if (item->type() == Selvane::ItemPolygon)
        return static_cast<TGraphicsPolygonItem*>(item)->brush;
    return static_cast<TGraphicsRectItem*>(item)->brush;
}

Qt::BrushStyle TCmdBrushStyle::Read(TGraphicsItem* item)
{
    return Brush(item).style();
}

void TCmdBrushStyle::Apply(TGraphicsItem* item, Qt::BrushStyle style)
{
    Brush(item).setStyle(style);
    item->update();
}
