/*
 * Implements the open polyline. `points` are in item coordinates, and AddPoint and SetPoint keep
 * point 0 at the origin by moving the item's position instead. Each editing call runs
 * prepareGeometryChange before it changes `points`; MoveAnchor and SetGeometry also move the
 * anchor of the changed point. Geometry and XML use scene coordinates through ScenePoints, while
 * the stream block stores item coordinates after the pen block. Subclasses reuse XmlElement,
 * ReadXmlElement and EdgeStrokes.
 */
#include "graphics/primitives/TGraphicsPolylineItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/base/TStreamFunc.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsPolylineItem>(Selvane::ItemPolyline);

TGraphicsPolylineItem::TGraphicsPolylineItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent)
{
    SetSingleFlag(FlagClassB, true);
}

TGraphicsPolylineItem::TGraphicsPolylineItem(TGraphicsPolylineItem const& other)
    : TGraphicsPenItem(nullptr)
{
    // Runs this class's own CopyBaseParam, which copies the pen settings and then the points.
    CopyBaseParam(const_cast<TGraphicsPolylineItem*>(&other));
}

void TGraphicsPolylineItem::CopyBaseParam(TGraphicsItem* other)
{
    TGraphicsPenItem::CopyBaseParam(other);
    if (auto* source = dynamic_cast<TGraphicsPolylineItem*>(other)) {
        prepareGeometryChange();
        // The points are item coordinates, so the copy keeps the shape relative to its own
        // position.
        points = source->points;
    }
    // The flag is set even when `other` is not a polyline.
    SetSingleFlag(FlagClassB, true);
}

TGraphicsItem* TGraphicsPolylineItem::CreateCopy()
{
    return new TGraphicsPolylineItem(*this);
}

QRectF TGraphicsPolylineItem::boundingRect() const
{
    // Example: width 2 and margin 2.5 grow the box by 3.5 on every side.
    const double g = width / 2.0 + PickMargin();
    return points.boundingRect().adjusted(-g, -g, g, g);
}

QPainterPath TGraphicsPolylineItem::shape() const
{
    if (points.size() < 2)
        return QPainterPath();
    QPainterPath path;
    path.addPolygon(points);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * PickMargin() + width);
    // Square caps carry the pick zone past both ends. Bevel joins keep sharp corners from spiking
    // outward.
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    return stroker.createStroke(path);
}

QPainterPath TGraphicsPolylineItem::EdgeStrokes(double strokeWidth, bool closed) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(strokeWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPolygonF scene = ScenePoints();
    QPainterPath result;
    // Each edge is stroked on its own and united, so the round caps and joins merge into one
    // outline.
    auto addEdge = [&](QPointF const& a, QPointF const& b) {
        QPainterPath edge;
        edge.moveTo(a);
        edge.lineTo(b);
        result = result.united(stroker.createStroke(edge));
    };
    for (int i = 0; i + 1 < scene.size(); ++i)
        addEdge(scene.at(i), scene.at(i + 1));
    if (closed) {
        // The closing edge is skipped when the ends coincide within 1e-12. The check is done in
        // item coordinates, and the mapping to the scene keeps coincident points together.
        const QPointF first = points.first();
        const QPointF last = points.last();
        if (std::fabs(first.x() - last.x()) > 1e-12 || std::fabs(first.y() - last.y()) > 1e-12)
            addEdge(scene.last(), scene.first());
    }
    return result;
}

QPainterPath TGraphicsPolylineItem::shapeExact(double d) const
{
    if (points.size() < 2)
        return QPainterPath();
    // Open shape: no closing edge.
    return EdgeStrokes(2 * d + width, false);
}

void TGraphicsPolylineItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    painter->drawPolyline(points);
}

void TGraphicsPolylineItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    PaintHighlightDash(painter, [&] { painter->drawPolyline(points); });
}

void TGraphicsPolylineItem::CreateAnchors()
{
    for (int i = 0; i < points.size(); ++i) {
        auto* anchor = new TGraphicsAnchorItem(i, false, false, this);
        // Each anchor gets the workspace before it is placed, and its id is the point index.
        anchor->ToScene(workspace);
        anchor->setPos(points.at(i));
    }
}

void TGraphicsPolylineItem::MoveAnchor(int id, QPointF const& offset)
{
    // An out-of-range id is ignored. Moving point 0 shifts it off the origin, unlike SetPoint(0,
    // ...).
    if (id < 0 || id >= points.size())
        return;
    prepareGeometryChange();
    points[id] += offset;
    if (QGraphicsItem* anchor = Anchor(id))
        anchor->setPos(points.at(id));
}

void TGraphicsPolylineItem::AddPoint(QPointF const& p)
{
    prepareGeometryChange();
    // The first point sets the item position and is stored as the origin.
    if (points.isEmpty()) {
        setPos(p);
        points << QPointF(0, 0);
        return;
    }
    // Later points are mapped from the parent into item coordinates.
    points << mapFromParent(p);
}

void TGraphicsPolylineItem::SetPoint(int i, QPointF const& p)
{
    if (i < 0 || i >= points.size())
        return;
    prepareGeometryChange();
    const QPointF q = mapFromParent(p);
    // Example: item at (10,10) with points (0,0) and (5,0). SetPoint(0,(12,10)) gives q = (2,0),
    // moves pos to (12,10) and makes point 1 (3,0), so point 1 stays at (15,10) in the scene.
    if (i > 0) {
        points[i] = q;
        return;
    }
    // The origin follows point 0; the others keep their places.
    setPos(p);
    points[0] = QPointF(0, 0);
    for (int k = 1; k < points.size(); ++k)
        points[k] -= q;
}

void TGraphicsPolylineItem::InsertPoint(int i, QPointF const& p)
{
    // i == size appends.
    if (i < 0 || i > points.size())
        return;
    // A placeholder is inserted and SetPoint then places it. Inserting at 0 makes the new point
    // the origin.
    points.insert(i, QPointF(0, 0));
    SetPoint(i, p);
}

bool TGraphicsPolylineItem::DeletePoint(int i)
{
    prepareGeometryChange();
    if (i < 0 || i >= points.size())
        return false;
    // Removing point 0 leaves the new first point at its old offset, not at the origin.
    points.remove(i);
    return true;
}

void TGraphicsPolylineItem::OptimizePoints()
{
    if (points.size() < 3)
        return;
    prepareGeometryChange();
    int i = 0;
    // The test works on rounded copies, so the kept points are not altered. i is not advanced
    // after a removal, so the new triple at i is tested.
    while (i < points.size() - 2) {
        QPointF a = points.at(i);
        QPointF b = points.at(i + 1);
        QPointF c = points.at(i + 2);
        RoundPoint(&a);
        RoundPoint(&b);
        RoundPoint(&c);
        // Angles are truncated to whole degrees. Example: (0,0),(5,0),(10,0) gives 0 and 0, so
        // (5,0) goes. The fold-back (0,0),(5,0),(2,0) gives 0 and 180 and is also reduced.
        const int first = int(QLineF(a, b).angle());
        const int second = int(QLineF(b, c).angle());
        const bool sameX = a.x() == b.x() && b.x() == c.x();
        const bool sameY = a.y() == b.y() && b.y() == c.y();
        if (sameX || sameY || first == second || std::abs(first - second) == 180)
            points.remove(i + 1);
        else
            ++i;
    }
}

QPolygonF TGraphicsPolylineItem::ScenePoints() const
{
    return mapToScene(points);
}

QPolygonF TGraphicsPolylineItem::Geometry()
{
    return ScenePoints();
}

void TGraphicsPolylineItem::SetGeometry(QPolygonF const& g)
{
    // Only a list of the same length is applied.
    if (g.size() != points.size())
        return;
    prepareGeometryChange();
    for (int i = 0; i < g.size(); ++i) {
        // Index 0 comes first because it moves the origin and shifts the other points; the later
        // points are then set absolutely.
        SetPoint(i, g.at(i));
        // Anchor 0 sits at the origin, so it moves with the item.
        if (i > 0)
            if (QGraphicsItem* anchor = Anchor(i))
                anchor->setPos(mapFromParent(g.at(i)));
    }
}

void TGraphicsPolylineItem::SnapToGrid()
{
    if (!workspace)
        return;
    QPolygonF snapped = ScenePoints();
    for (QPointF& p : snapped)
        p = workspace->SnapToGrid(p, 0);
    SetGeometry(snapped);
}

QString TGraphicsPolylineItem::XmlElement(QString const& element, QString const& attributes)
{
    // The pen fragment comes before the element's own attributes.
    return QLatin1Char('<') + element + TGraphicsPenItem::ToXml() + attributes + QStringLiteral(">\n") + PointLines()
         + QStringLiteral("</") + element + QLatin1Char('>');
}

QString TGraphicsPolylineItem::PointLines() const
{
    QString xml;
    for (QPointF const& p : ScenePoints())
        xml += QStringLiteral("<point") + PointToXml(p, QString()) + QStringLiteral("/>\n");
    return xml;
}

void TGraphicsPolylineItem::ReadPointLines(QStringList const& lines, int& index, QString const& closing)
{
    // Lines that are neither a point nor the closing line are skipped. Reading stops after the
    // closing line or at the end of the list.
    while (index >= 0 && index < lines.size()) {
        QString next = lines.at(index++);
        if (next.startsWith(QLatin1String("<point")))
            AddPoint(XmlPoint(XmlParams(&next), nullptr));
        else if (next == closing)
            break;
    }
}

bool TGraphicsPolylineItem::ReadXmlElement(QString& line, QStringList const& lines, int& index,
                                           QString const& closing)
{
    // The points are read even when the pen attributes are refused, so index always moves past the
    // element.
    const bool result = FromXmlParams(XmlParams(&line));
    ReadPointLines(lines, index, closing);
    return result;
}

QString TGraphicsPolylineItem::ToXml()
{
    return XmlElement(QStringLiteral("polyline"), QString());
}

bool TGraphicsPolylineItem::FromXml(QString& line, QStringList const& lines, int& index)
{
    return ReadXmlElement(line, lines, index, QStringLiteral("</polyline>"));
}

QDataStream& operator<<(QDataStream& s, TGraphicsPolylineItem* item)
{
    s << static_cast<TGraphicsPenItem*>(item);
    // The point count comes first, then each point in item coordinates.
    s << qint32(item->points.size());
    for (QPointF const& p : item->points)
        s << p;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsPolylineItem* item)
{
    s >> static_cast<TGraphicsPenItem*>(item);
    qint32 count = 0;
    // The count is checked against the size of one point (two doubles). If ReadCount fails, the
    // read stops.
    if (!TStreamFunc::ReadCount(s, 2 * sizeof(double), count))
        return s;
    QPolygonF points;
    // Points are collected locally, so a failed read leaves the item unchanged.
    for (qint32 i = 0; i < count; ++i) {
        QPointF p;
        s >> p;
        if (!TGraphicsItemRecord::CheckFinite(s, {p.x(), p.y()}))
            return s;
        points << p;
    }
    item->prepareGeometryChange();
    item->points = points;
    item->update();
    return s;
}
