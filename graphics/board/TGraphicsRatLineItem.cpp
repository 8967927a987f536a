/*
 * Keeps a rat line's two ends on the items it joins and draws a straight line between them.
 * UpdatePoints takes each end from PointItem: a trace gives its first or second point, and any
 * other item gives its scene position. MovePoint shifts the ends by a delta instead. Both this
 * destructor and the via's destructor take the line off the items' lists through Unlink.
 */
#include "graphics/board/TGraphicsRatLineItem.h"

#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

TGraphicsRatLineItem::TGraphicsRatLineItem(TGraphicsItem* first, TGraphicsItem* second, QGraphicsItem* parent)
    : TGraphicsItem(parent)
{
    flags = 0;
    setVisible(true);
    SetLayer(Selvane::Ratlines);
    item1 = first;
    item2 = second;
    // Width 0 is Qt's cosmetic pen: one device pixel wide at any zoom.
    pen.setWidth(0);
    gradient = false;
    UpdatePoints();
}

TGraphicsRatLineItem::~TGraphicsRatLineItem()
{
    Unlink(item1);
    Unlink(item2);
}

void TGraphicsRatLineItem::UpdatePoints()
{
    // A null item leaves that end where it already is.
    const QPointF p1 = item1 ? mapFromScene(PointItem(item1)) : point1;
    const QPointF p2 = item2 ? mapFromScene(PointItem(item2)) : point2;
    // Unmoved ends leave the scene's index alone: a board re-packed as it was touches every line.
    if (p1 == point1 && p2 == point2 && scene())
        return;
    prepareGeometryChange();
    point1 = p1;
    point2 = p2;
}

void TGraphicsRatLineItem::MovePoint(TGraphicsItem* item, QPointF const& delta)
{
    // boundingRect is built from the ends, so the scene is told before either end moves.
    prepareGeometryChange();
    if (item == item1)
        point1 += delta;
    if (item == item2)
        point2 += delta;
}

bool TGraphicsRatLineItem::HasItems(TGraphicsItem* a, TGraphicsItem* b) const
{
    return (a == item1 || a == item2) && (b == item1 || b == item2);
}

void TGraphicsRatLineItem::SetPriority(QString const& p)
{
    if (p.size() != 1) {
        priority = 0;
        return;
    }
    // Example: "7" gives 55 - 48 = 7.
    priority = int(qint8(p.at(0).toLatin1())) - 48;
}

void TGraphicsRatLineItem::SetGradient(QColor const& c1, QColor const& c2)
{
    // The gradient is fixed in item coordinates at the ends as they are now; it does not follow
    // later moves of the ends.
    QLinearGradient g(point1, point2);
    g.setColorAt(0, c1);
    g.setColorAt(1, c2);
    pen.setBrush(g);
    gradient = true;
    update();
}

void TGraphicsRatLineItem::UpdateColor()
{
    // While a gradient is set, the base recolouring is skipped so the gradient brush is kept.
    if (!gradient)
        TGraphicsItem::UpdateColor();
}

QString TGraphicsRatLineItem::Net() const
{
    QString n;
    if (item1)
        n = item1->Net();
    // The first item's net wins; the second item is asked only when the first is null or has an
    // empty net.
    if (n.isEmpty() && item2)
        n = item2->Net();
    return n;
}

bool TGraphicsRatLineItem::HasLayer(Selvane::Layer l) const
{
    if (item1 && item1->HasLayer(l))
        return true;
    return item2 && item2->HasLayer(l);
}

QRectF TGraphicsRatLineItem::boundingRect() const
{
    // normalized() keeps the size positive when the line runs left or up; a horizontal line gives
    // a box of zero height.
    return QRectF(point1, point2).normalized();
}

QPainterPath TGraphicsRatLineItem::shapeExact(double d) const
{
    QPainterPath line(point1);
    line.lineTo(point2);
    // For d > 0 the result is a band d wide, d/2 on each side of the line.
    if (d <= 0)
        return line;
    QPainterPathStroker stroker;
    stroker.setWidth(d);
    return stroker.createStroke(line);
}

void TGraphicsRatLineItem::Draw(QPainter* painter, TypeColorMode mode)
{
    if (!gradient)
        pen.setColor(ColorByMode(mode, QColor()));
    painter->setPen(pen);
    painter->drawLine(point1, point2);
}

void TGraphicsRatLineItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, ColorOwn);
}

QPointF TGraphicsRatLineItem::PointItem(TGraphicsItem* item) const
{
    if (!item)
        return QPointF();
    auto* wire = item->type() == Selvane::ItemWire ? dynamic_cast<TGraphicsWireItem*>(item) : nullptr;
    if (!wire)
        return item->scenePos();
    // The end used depends on whether the trace's ratLines lists this line: listed gives Point1,
    // otherwise Point2.
    return wire->ratLines.contains(const_cast<TGraphicsRatLineItem*>(this)) ? wire->Point1() : wire->Point2();
}

void TGraphicsRatLineItem::Unlink(TGraphicsItem* item)
{
    if (!item)
        return;
    // Items unlink their rat lines while they are destroyed: ask the type first, then cast.
    const int t = item->type();
    if (t == Selvane::ItemWire) {
        if (auto* wire = dynamic_cast<TGraphicsWireItem*>(item))
            wire->RemoveRatLine(this);
    } else if (t == Selvane::ItemVia || t == Selvane::ItemPad) {
        if (auto* via = dynamic_cast<TGraphicsViaItem*>(item))
            via->rats.removeOne(this);
    }
}
