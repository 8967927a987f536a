#include "properties/commands/TCmdRectSize.h"

#include "graphics/primitives/TGraphicsRectItem.h"

#include <cmath>

namespace {
// The length with the sign of the side it replaces, so that a rectangle drawn from right to left
// stays so; undo gives back a negative old side as it was.
double WithSignOf(double length, double side)
{
    return side < 0 ? -std::abs(length) : std::abs(length);
}
} // namespace

TCmdRectSize::TCmdRectSize(QList<TGraphicsRectItem*> const& items, double width, double height)
    : TCmdProperty(QSizeF(width, height))
{
    TakeAll(items);
}

QSizeF TCmdRectSize::Read(TGraphicsRectItem* item)
{
    return item->rect.size();
}

void TCmdRectSize::Apply(TGraphicsRectItem* item, QSizeF const& size)
{
    if (item->type() == Selvane::ItemHole) {
        item->SetSize(float(size.width()), float(size.height()));
        return;
    }
    QRectF const r = item->rect;
    double const w = WithSignOf(size.width(), r.width());
    double const h = WithSignOf(size.height(), r.height());
    double const dx = (w - r.width()) / 2;
    double const dy = (h - r.height()) / 2;
    QPointF const topLeft(r.x() - dx, r.y() - dy);
    // Both corners are mapped before the first setter moves the item; the setters take the
    // parent's coordinates.
    QPointF const first = item->mapToParent(topLeft);
    QPointF const second = item->mapToParent(topLeft + QPointF(w, h));
    item->SetTopLeft(first);
    item->SetBottomRight(second);
    item->UpdateAnchors();
}
