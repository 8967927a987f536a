/*
 * Segment from the item's position to point2, held in item coordinates. The setters take scene
 * points: SetPoint1 moves the origin and keeps the far end fixed in the scene, and SetPoint2 maps
 * the far end in. Anchor 1 sits on the origin and moves with the item; anchor 2 is placed on
 * point2 and must be re-placed after each change. Geometry, XML and the stream all carry the two
 * ends.
 */
#include "graphics/primitives/TGraphicsLineItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/base/TSizePainter.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsLineItem>(Selvane::ItemLine);

TGraphicsLineItem::TGraphicsLineItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent)
{
    SetSingleFlag(FlagClassA, true);
    SetSingleFlag(FlagClassB, true);
}

TGraphicsLineItem::TGraphicsLineItem(TGraphicsLineItem const& other)
    : TGraphicsPenItem(nullptr)
{
    // The flags are set again after copying, as in the plain constructor.
    CopyBaseParam(const_cast<TGraphicsLineItem*>(&other));
    SetSingleFlag(FlagClassA, true);
    SetSingleFlag(FlagClassB, true);
}

void TGraphicsLineItem::CopyBaseParam(TGraphicsItem* other)
{
    TGraphicsPenItem::CopyBaseParam(other);
    // point2 is copied only from another line; any other source leaves it unchanged.
    if (auto* source = dynamic_cast<TGraphicsLineItem*>(other)) {
        prepareGeometryChange();
        point2 = source->point2;
    }
}

TGraphicsItem* TGraphicsLineItem::CreateCopy()
{
    return new TGraphicsLineItem(*this);
}

QRectF TGraphicsLineItem::boundingRect() const
{
    const QPointF g = BoundingGrowth();
    // The box between the two ends, grown on each side by BoundingGrowth.
    return QRectF(QPointF(0, 0), point2).normalized().adjusted(-g.x(), -g.y(), g.x(), g.y());
}

QPainterPath TGraphicsLineItem::SegmentStroke(double strokeWidth, Qt::PenCapStyle cap, Qt::PenJoinStyle join) const
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(point2);
    QPainterPathStroker stroker;
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    stroker.setWidth(strokeWidth);
    return stroker.createStroke(path);
}

QPainterPath TGraphicsLineItem::shape() const
{
    // Pen width plus the pick margin on both sides, with square caps, so the ends can also be
    // picked a little past the endpoints.
    return SegmentStroke(pen.widthF() + 2 * PickMargin(), Qt::SquareCap, Qt::BevelJoin);
}

QPainterPath TGraphicsLineItem::shapeExact(double d) const
{
    // Round caps at d plus half the pen width cover every point within d of the drawn line, mapped
    // into scene coordinates.
    return sceneTransform().map(SegmentStroke(2 * d + width, Qt::RoundCap, Qt::RoundJoin));
}

QPolygonF TGraphicsLineItem::Hull(float d) const
{
    return shapeExact(d).toFillPolygon();
}

void TGraphicsLineItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    // A zero-length line is drawn as a single point so it stays visible.
    if (point2.isNull())
        painter->drawPoint(QPointF(0, 0));
    else
        painter->drawLine(QPointF(0, 0), point2);
}

void TGraphicsLineItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    PaintHighlightDash(painter, [&] { painter->drawLine(QPointF(0, 0), point2); });
}

void TGraphicsLineItem::CreateAnchors()
{
    auto* first = new TGraphicsAnchorItem(1, false, false, this);
    first->ToScene(workspace);
    auto* second = new TGraphicsAnchorItem(2, false, false, this);
    second->ToScene(workspace);
    second->setPos(point2);
}

void TGraphicsLineItem::UpdateAnchor2()
{
    if (QGraphicsItem* anchor = Anchor(2))
        anchor->setPos(point2);
}

void TGraphicsLineItem::MoveAnchor(int id, QPointF const& offset)
{
    if (id == 1) {
        // The origin moves by the offset while the far end keeps its scene place. Anchor 2 is a
        // child that moved along with the item, so it is shifted back by the same offset.
        SetPoint1(pos() + offset);
        if (QGraphicsItem* anchor = Anchor(2))
            anchor->setPos(anchor->pos() - offset);
    } else if (id == 2) {
        SetPoint2(mapToScene(point2) + offset);
        if (QGraphicsItem* anchor = Anchor(2))
            anchor->setPos(anchor->pos() + offset);
    }
}

void TGraphicsLineItem::SetMirrorH(bool)
{
    prepareGeometryChange();
    // E.g. pos (0,0) and point2 (10,5) become pos (10,0) and point2 (-10,5): the ends (0,0) and
    // (10,5) become (10,0) and (0,5) inside the same box.
    setPos(pos() + QPointF(point2.x(), 0));
    point2.setX(-point2.x());
    UpdateAnchor2();
}

void TGraphicsLineItem::SetMirrorV(bool)
{
    prepareGeometryChange();
    setPos(pos() + QPointF(0, point2.y()));
    point2.setY(-point2.y());
    UpdateAnchor2();
}

QPolygonF TGraphicsLineItem::Geometry()
{
    return QPolygonF() << mapToScene(QPointF(0, 0)) << mapToScene(point2);
}

void TGraphicsLineItem::SetGeometry(QPolygonF const& points)
{
    if (points.size() != 2)
        return;
    SetPoint1(points.first());
    SetPoint2(points.last());
    UpdateAnchor2();
}

void TGraphicsLineItem::SnapToGrid()
{
    if (!workspace)
        return;
    // Each end is snapped on its own, so length and direction can change.
    const QPointF a = workspace->SnapToGrid(pos(), 0);
    const QPointF b = workspace->SnapToGrid(mapToScene(point2), 0);
    SetPoint1(a);
    SetPoint2(b);
    UpdateAnchor2();
}

QString TGraphicsLineItem::ToXml()
{
    // End 1 is written as pos() and end 2 as the scene point of point2, followed by the pen's own
    // attributes.
    return QStringLiteral("<line") + PointToXml(pos(), QStringLiteral("1"))
         + PointToXml(mapToScene(point2), QStringLiteral("2")) + TGraphicsPenItem::ToXml() + QStringLiteral("/>");
}

bool TGraphicsLineItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    const QPointF first = XmlPoint(list, "1");
    const QPointF second = XmlPoint(list, "2");
    SetPoint1(first);
    SetPoint2(second);
    return FromXmlParams(list);
}

void TGraphicsLineItem::SetPoint1(QPointF const& p)
{
    prepareGeometryChange();
    // The far end is taken in scene coordinates before the move and mapped back afterwards, so it
    // stays put while the origin moves.
    const QPointF end = mapToScene(point2);
    setPos(p);
    point2 = mapFromScene(end);
    if (sizePainter) {
        sizePainter->rect.setTopLeft(point2);
        sizePainter->SetP1(QPointF(0, 0));
    }
}

void TGraphicsLineItem::SetPoint2(QPointF const& p)
{
    prepareGeometryChange();
    point2 = mapFromScene(p);
    if (sizePainter)
        sizePainter->SetP1(point2);
}

void TGraphicsLineItem::SetLength(float l)
{
    // A zero-length line has no direction to stretch along, so it is left as it is.
    if (point2.x() == 0 && point2.y() == 0)
        return;
    prepareGeometryChange();
    QLineF segment(QPointF(0, 0), point2);
    segment.setLength(l);
    point2 = segment.p2();
    UpdateAnchor2();
}

int TGraphicsLineItem::Angle() const
{
    if (point2.x() == 0 && point2.y() == 0)
        return 0;
    // Rounded to the nearest whole degree; e.g. 359.6 rounds to 360 and is folded to 0.
    const int degrees = int(std::floor(QLineF(QPointF(0, 0), point2).angle() + 0.5));
    return degrees >= 360 ? degrees - 360 : degrees;
}

QDataStream& operator<<(QDataStream& s, TGraphicsLineItem* item)
{
    s << static_cast<TGraphicsPenItem*>(item);
    s << item->pos();
    // The far end is written in scene coordinates, matching what SetPoint2 takes when the record
    // is read.
    s << item->mapToScene(item->point2);
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsLineItem* item)
{
    s >> static_cast<TGraphicsPenItem*>(item);
    QPointF first;
    QPointF second;
    s >> first >> second;
    // When any coordinate is not finite, the ends are left as they were; the pen part has already
    // been read.
    if (!TGraphicsItemRecord::CheckFinite(s, {first.x(), first.y(), second.x(), second.y()}))
        return s;
    item->SetPoint1(first);
    item->SetPoint2(second);
    return s;
}
