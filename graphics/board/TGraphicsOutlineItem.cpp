/*
 * Keeps a board contour as a ring of nodes in item coordinates, each a corner or the middle node
 * of an arc, and rebuilds a QPainterPath from them through UpdatePath after edits. Corners are
 * joined by straight pieces, and each arc node gets a circular arc through it and its two
 * neighbours. The pick shape is that path widened by a band that depends on the workspace scale,
 * and ToPolygon flattens the path into the closed scene polygon that ItemsInside tests against.
 * While a node is dragged, MoveAnchor keeps up to two size rectangles, which are separate
 * top-level items, spanning the segments beside it. XML stores the nodes in scene coordinates and
 * the data stream stores them in item coordinates.
 */
#include "graphics/board/TGraphicsOutlineItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/board/TCmdOutlineAddNode.h"
#include "graphics/board/TCmdOutlineArcNode.h"
#include "graphics/board/TCmdOutlineDelNode.h"
#include "graphics/measure/TGraphicsRectSizeItem.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

// The registration with TGraphicsItemRecord under Selvane::ItemOutline runs during static
// initialisation; the stored result only forces that call.
[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsOutlineItem>(Selvane::ItemOutline);

namespace {

// 1000 mm: where the extent searches start.
const double farAway = 11811.023622047245;

} // namespace

TGraphicsOutlineItem::TGraphicsOutlineItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent)
{
    // A new outline starts on the Outline layer, although HasLayer below answers yes for every
    // layer.
    SetLayer(Selvane::Outline);
    SetPenWidth(0);
}

TGraphicsOutlineItem::TGraphicsOutlineItem(TGraphicsOutlineItem const& other)
    : TGraphicsPenItem(nullptr)
{
    // The base parameters come from the source through a const_cast. The path is not copied but
    // rebuilt from the nodes. Size rectangles and anchors are not carried over, so the copy's
    // rectangle pointers stay null.
    TGraphicsPenItem::CopyBaseParam(const_cast<TGraphicsOutlineItem*>(&other));
    nodes = other.nodes;
    UpdatePath();
}

TGraphicsOutlineItem::~TGraphicsOutlineItem()
{
    // The size rectangles are top-level items of their own; left behind they would outlive us.
    DeleteSizeRect(sizeRect1);
    DeleteSizeRect(sizeRect2);
}

TGraphicsItem* TGraphicsOutlineItem::CreateCopy()
{
    return new TGraphicsOutlineItem(*this);
}

// Node access ------------------------------------------------------------------------------------

QPointF TGraphicsOutlineItem::Point(int i) const
{
    // An index outside 0..size-1 gives QPointF(), the origin, instead of failing.
    return i >= 0 && i < nodes.size() ? nodes[i].point : QPointF();
}

bool TGraphicsOutlineItem::IsArcNode(int i) const
{
    return i >= 0 && i < nodes.size() && nodes[i].arc;
}

bool TGraphicsOutlineItem::IsCanArc(int i) const
{
    // A node may become an arc middle only when neither neighbour already is one, counting round
    // the ring: with 4 nodes, node 0 is checked against nodes 3 and 1. A lone node is its own
    // neighbour on both sides.
    const int n = nodes.size();
    if (i < 0 || i >= n)
        return false;
    const int previous = i == 0 ? n - 1 : i - 1;
    const int next = i == n - 1 ? 0 : i + 1;
    return !nodes[previous].arc && !nodes[next].arc;
}

void TGraphicsOutlineItem::AddPoint(QPointF const& scene)
{
    OutlinePointStruct node;
    // The scene point is stored in item coordinates, so moving the item later moves the node with
    // it.
    node.point = mapFromScene(scene);
    nodes.append(node);
    UpdatePath();
}

void TGraphicsOutlineItem::InsertPoint(int i, bool arc, QPointF const& point)
{
    // i may equal the node count, which appends. Unlike AddPoint, the point is taken as item
    // coordinates without mapping.
    if (i < 0 || i > nodes.size())
        return;
    OutlinePointStruct node;
    node.point = point;
    node.arc = arc;
    nodes.insert(i, node);
    UpdatePath();
}

void TGraphicsOutlineItem::SetPoint(int i, QPointF const& scene)
{
    // The path is not rebuilt here; SetGeometry calls UpdatePath once after setting all nodes.
    if (i < 0 || i >= nodes.size())
        return;
    nodes[i].point = mapFromScene(scene);
}

void TGraphicsOutlineItem::SetLastPoint(QPointF const& scene)
{
    if (nodes.isEmpty())
        return;
    // Moves the end node that follows the cursor while drawing.
    nodes.last().point = mapFromScene(scene);
    UpdatePath();
}

void TGraphicsOutlineItem::SetPreLastPoint(QPointF const& scene)
{
    if (nodes.size() < 2)
        return;
    // The node before the moving end becomes the middle of an arc between its predecessor and the
    // end node.
    OutlinePointStruct& node = nodes[nodes.size() - 2];
    node.point = mapFromScene(scene);
    node.arc = true;
    UpdatePath();
}

void TGraphicsOutlineItem::SetArcNode(int i, bool arc)
{
    if (i < 0 || i >= nodes.size())
        return;
    nodes[i].arc = arc;
    UpdatePath();
}

void TGraphicsOutlineItem::DeletePoint(int i)
{
    if (i < 0 || i >= nodes.size())
        return;
    nodes.remove(i);
    UpdatePath();
}

QPointF TGraphicsOutlineItem::RemoveLastSegment()
{
    // Example: in [A, B, C] with C following the cursor, C loses any arc mark and B is removed,
    // giving [A, C]; A's scene point is returned as the place where drawing goes on. If A was
    // itself an arc middle it is removed too, leaving [C] and NoNodeLeft.
    if (nodes.size() < 2)
        return NoNodeLeft();
    nodes.last().arc = false;
    nodes.remove(nodes.size() - 2);
    if (nodes.size() == 1)
        return NoNodeLeft();
    if (nodes[nodes.size() - 2].arc) {
        nodes.remove(nodes.size() - 2);
        UpdatePath();
        if (nodes.size() == 1)
            return NoNodeLeft();
    } else {
        UpdatePath();
    }
    return mapToScene(nodes[nodes.size() - 2].point);
}

void TGraphicsOutlineItem::Optimize()
{
    // Only neighbours in list order are compared, so a last node equal to the first stays. The
    // path is not rebuilt.
    for (int i = 1; i < nodes.size();) {
        if (IsEqualPoints(nodes[i].point, nodes[i - 1].point))
            nodes.remove(i);
        else
            ++i;
    }
}

double TGraphicsOutlineItem::Width() const
{
    // Because the search starts from opposite far extremes, an empty ring gives largest minus
    // smallest below zero, and qMax turns that into 0.
    double largest = -farAway;
    double smallest = farAway;
    for (OutlinePointStruct const& node : nodes) {
        largest = qMax(largest, node.point.x());
        smallest = qMin(smallest, node.point.x());
    }
    return qMax(0.0, largest - smallest);
}

QPointF TGraphicsOutlineItem::BottomLeft() const
{
    // Takes the smallest x with the largest y, which is the lower-left corner since Qt's y grows
    // downward. With no nodes, the start corner itself is mapped and returned.
    QPointF corner(farAway, -farAway);
    for (OutlinePointStruct const& node : nodes) {
        corner.setX(qMin(corner.x(), node.point.x()));
        corner.setY(qMax(corner.y(), node.point.y()));
    }
    return mapToScene(corner);
}

// Path -------------------------------------------------------------------------------------------

void TGraphicsOutlineItem::AddArc(QPointF const& p, QPointF const& b, QPointF const& n)
{
    // The centre of the circle through p, b and n is where the perpendicular bisectors of p-b and
    // b-n cross. Example: p (0,0), b (1,1), n (2,0) give midpoints (0.5,0.5) and (1.5,0.5), and
    // the bisectors cross at (1,0), so r is 1.
    const QLineF l1(p, b);
    const QLineF l2(b, n);
    const QPointF m1 = (p + b) / 2;
    const QPointF m2 = (b + n) / 2;
    const QLineF bisector1(m1, m1 + QPointF(l1.dy(), -l1.dx()));
    const QLineF bisector2(m2, m2 + QPointF(l2.dy(), -l2.dx()));
    QPointF centre;
    const bool crossing = bisector1.intersects(bisector2, &centre) != QLineF::NoIntersection;
    // Parallel bisectors (three points in a line), a turn under half a degree or a non-finite
    // centre fall back to two straight pieces.
    if (!crossing || l1.angleTo(l2) < 0.5 || !std::isfinite(centre.x()) || !std::isfinite(centre.y())) {
        path.moveTo(p);
        path.lineTo(b);
        path.moveTo(b);
        path.lineTo(n);
        return;
    }
    const double r = QLineF(centre, p).length();
    const QRectF square(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // angleTo counts from 0 to 360 one way round. For a turn the other way, each sweep is made
    // negative by subtracting 360, so both halves run from p through b to n.
    const bool turnsRight = l2.angleTo(l1) < 180;
    auto arc = [&](QPointF const& from, QPointF const& to) {
        const QLineF start(centre, from);
        double sweep = start.angleTo(QLineF(centre, to));
        if (turnsRight)
            sweep -= 360;
        // Each half starts its own subpath. That is why shapes stroke the path and ToPolygon joins
        // the subpath polygons.
        path.moveTo(from);
        path.arcTo(square, start.angle(), sweep);
    };
    arc(p, b);
    arc(b, n);
}

void TGraphicsOutlineItem::UpdatePath()
{
    // This must come before the path changes, because boundingRect is derived from path.
    prepareGeometryChange();
    path = QPainterPath();
    const int n = nodes.size();
    if (n < 2)
        return;
    if (n == 2) {
        path.moveTo(nodes[0].point);
        path.lineTo(nodes[1].point);
        return;
    }
    // Each node draws the span to its successor, wrapping round to close the ring. A corner before
    // an arc node draws nothing, because that node's arc covers the span. Example: [A corner, B
    // arc, C corner] gives nothing at A, the arc A-B-C at B and the line C-A at C.
    for (int i = 0; i < n; ++i) {
        OutlinePointStruct const& previous = nodes[i == 0 ? n - 1 : i - 1];
        OutlinePointStruct const& node = nodes[i];
        OutlinePointStruct const& next = nodes[i == n - 1 ? 0 : i + 1];
        if (node.arc) {
            AddArc(previous.point, node.point, next.point);
        } else if (!next.arc) {
            path.moveTo(node.point);
            path.lineTo(next.point);
        }
    }
    path.setFillRule(Qt::WindingFill);
}

// Editing as an item -----------------------------------------------------------------------------

QPolygonF TGraphicsOutlineItem::Geometry()
{
    QPolygonF points;
    for (OutlinePointStruct const& node : nodes)
        points << mapToScene(node.point);
    return points;
}

void TGraphicsOutlineItem::SetGeometry(QPolygonF const& points)
{
    // A point count that differs from the node count is ignored entirely.
    if (points.size() != nodes.size())
        return;
    for (int i = 0; i < points.size(); ++i) {
        SetPoint(i, points[i]);
        // Anchors are children, so each one is placed at its node's item coordinates.
        if (QGraphicsItem* anchor = Anchor(i))
            anchor->setPos(nodes[i].point);
    }
    UpdatePath();
}

void TGraphicsOutlineItem::SnapToGrid()
{
    if (!workspace)
        return;
    QPolygonF points = Geometry();
    // Snapping happens node by node in scene coordinates, and the result goes back through
    // SetGeometry so the anchors follow.
    for (QPointF& p : points)
        p = workspace->SnapToGrid(p, 0);
    SetGeometry(points);
}

void TGraphicsOutlineItem::CreateAnchors()
{
    for (int i = 0; i < nodes.size(); ++i) {
        // Creates one anchor child per node; its id is the node index that MoveAnchor later
        // receives.
        auto* anchor = new TGraphicsAnchorItem(i, false, false, this);
        anchor->ToScene(workspace);
        anchor->setPos(nodes[i].point);
    }
}

void TGraphicsOutlineItem::MoveAnchor(int id, QPointF const& offset)
{
    const int n = nodes.size();
    if (id < 0 || id >= n)
        return;
    prepareGeometryChange();
    // offset is in item coordinates and is added to the node directly.
    nodes[id].point += offset;
    if (QGraphicsItem* anchor = Anchor(id))
        anchor->setPos(nodes[id].point);
    UpdatePath();
    const QPointF moved = nodes[id].point;
    const QPointF previous = nodes[id == 0 ? n - 1 : id - 1].point;
    const QPointF next = nodes[id == n - 1 ? 0 : id + 1].point;
    if (sizeRect1) {
        // Dragging an arc middle shows one rectangle around all three points of its arc and
        // removes the second rectangle. Dragging a corner shows previous-to-moved in the first
        // rectangle and moved-to-next in the second.
        if (nodes[id].arc) {
            const QPointF low(qMin(qMin(previous.x(), moved.x()), next.x()),
                              qMin(qMin(previous.y(), moved.y()), next.y()));
            const QPointF high(qMax(qMax(previous.x(), moved.x()), next.x()),
                               qMax(qMax(previous.y(), moved.y()), next.y()));
            sizeRect1->setPos(mapToScene(low));
            sizeRect1->SetBottomRight(mapToScene(high));
            DeleteSizeRect(sizeRect2);
            return;
        }
        sizeRect1->setPos(mapToScene(previous));
        sizeRect1->SetBottomRight(mapToScene(moved));
    }
    if (sizeRect2) {
        sizeRect2->setPos(mapToScene(moved));
        sizeRect2->SetBottomRight(mapToScene(next));
    }
}

bool TGraphicsOutlineItem::HasLayer(Selvane::Layer) const
{
    return true;
}

// Shapes and drawing -----------------------------------------------------------------------------

double TGraphicsOutlineItem::PickHalfWidth() const
{
    // Example: scale 2.5 gives 5 / 2.5 + 2 = 4 scene units. Without a workspace, or with a scale
    // of zero or less, only the fixed 2 is used.
    return workspace && workspace->scale > 0 ? 5.0 / workspace->scale + 2 : 2.0;
}

QPainterPath TGraphicsOutlineItem::shape() const
{
    const double h = PickHalfWidth();
    QPainterPathStroker stroker;
    stroker.setWidth(2 * h);
    // An empty path, as with fewer than two nodes, falls back to other shapes: one node gives a
    // small square of pick area, and no nodes give an empty shape and an empty bounding rectangle.
    if (!path.isEmpty())
        return stroker.createStroke(path);
    QPainterPath result;
    if (nodes.size() == 1) {
        const QPointF p = nodes[0].point;
        result.addRect(QRectF(p.x() - h, p.y() - h, 3 * h, 3 * h));
    } else if (nodes.size() == 2) {
        QPainterPath segment;
        segment.moveTo(nodes.first().point);
        segment.lineTo(nodes.last().point);
        result = stroker.createStroke(segment);
    }
    return result;
}

QRectF TGraphicsOutlineItem::boundingRect() const
{
    // Recomputed from the pick band on each call, so it includes the band's width.
    return shape().boundingRect();
}

QPainterPath TGraphicsOutlineItem::shapeExact(double d) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(d);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // d is the full stroke width, and the result is in scene coordinates rather than item
    // coordinates.
    return sceneTransform().map(stroker.createStroke(path));
}

void TGraphicsOutlineItem::DrawGeometry(QPainter* painter)
{
    // One node is drawn as a dot and two as a single line, whatever the path holds.
    if (nodes.size() == 1)
        painter->drawPoint(nodes[0].point);
    else if (nodes.size() == 2)
        painter->drawLine(nodes[0].point, nodes[1].point);
    else
        painter->drawPath(path);
}

void TGraphicsOutlineItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    // Only the contour lines are drawn; the outline is not filled here.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setBrush(Qt::NoBrush);
    DrawGeometry(painter);
}

void TGraphicsOutlineItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    // The dashed overlay needs both the selected and the highlighted flag, plus a workspace for
    // its colour.
    if (!IsFlag(FlagSelected) || !IsFlag(FlagHighlighted) || !workspace)
        return;
    pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setColor(workspace->colors[TWorkspace::ColorHighlighted]);
    painter->setPen(pen);
    DrawGeometry(painter);
    // The member pen is left solid with round caps for later draws.
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
}

// Polygon and contents ---------------------------------------------------------------------------

QPolygonF TGraphicsOutlineItem::ToPolygon() const
{
    QPolygonF all;
    // The path holds one subpath per line and per arc half, in the ring order UpdatePath built
    // them, so their points are joined into one list.
    for (QPolygonF const& piece : path.toSubpathPolygons(QTransform()))
        all += piece;
    if (all.isEmpty())
        return QPolygonF();
    QPolygonF result;
    result << all[0];
    if (all.size() >= 3) {
        // A point whose summed x and y distance to the last kept point is 0.5 or less is dropped.
        // The final point is left out, because the first point is appended to close the polygon.
        // Example: pieces (0,0)-(10,0), (10,0)-(10,10), (10,10)-(0,0) give (0,0), (10,0), (10,10),
        // (0,0).
        for (int i = 1; i <= all.size() - 2; ++i) {
            const QPointF q = result.last();
            if (std::fabs(all[i].x() - q.x()) + std::fabs(all[i].y() - q.y()) > 0.5)
                result << all[i];
        }
    }
    // A single distinct point is not a contour, so the result is empty.
    if (result.size() <= 1)
        return QPolygonF();
    result << result.first();
    return sceneTransform().map(result);
}

QList<TGraphicsItem*> TGraphicsOutlineItem::ItemsInside() const
{
    QList<TGraphicsItem*> result;
    if (!workspace || !workspace->scene())
        return result;
    QPainterPath area;
    area.addPolygon(ToPolygon());
    for (QGraphicsItem* q : workspace->scene()->items(Qt::DescendingOrder)) {
        if (q == this)
            continue;
        const int t = q->type();
        // Anchors, junctions, rat lines and DRC marks never count as contents.
        if (t == Selvane::ItemAnchor || t == Selvane::ItemJunction || t == Selvane::ItemRatLine
            || t == Selvane::ItemDrc)
            continue;
        auto* item = dynamic_cast<TGraphicsItem*>(q);
        // The test is intersection with the filled polygon, so items crossing the edge count as
        // well as those wholly inside. The result follows the scene's descending stacking order.
        if (item && area.intersects(item->shapeExact(0)))
            result << item;
    }
    return result;
}

// Size rectangles --------------------------------------------------------------------------------

void TGraphicsOutlineItem::SetDrawSize(bool on, bool frame)
{
    // Only a call with on while no rectangle exists creates them. Any other call, including on
    // when they already exist, removes both.
    if (on && !sizeRect1) {
        auto make = [&]() {
            auto* rect = new TGraphicsRectSizeItem(Selvane::Outline, nullptr);
            rect->ToScene(workspace);
            rect->frame = frame;
            // A temporary outline gets only the first rectangle. Both start empty until MoveAnchor
            // sets their corners.
            rect->SetSize(0, 0);
            return rect;
        };
        sizeRect1 = make();
        if (!IsFlag(FlagTemp))
            sizeRect2 = make();
        return;
    }
    DeleteSizeRect(sizeRect1);
    DeleteSizeRect(sizeRect2);
}

void TGraphicsOutlineItem::DeleteSizeRect(TGraphicsRectSizeItem*& rect)
{
    if (!rect)
        return;
    // The rectangle is taken out of the workspace before deletion. The pointer is passed by
    // reference, so the caller's member becomes null and a second call does nothing.
    rect->FromScene();
    delete rect;
    rect = nullptr;
}

// Commands ---------------------------------------------------------------------------------------

TUndoCommand* TGraphicsOutlineItem::CmdInsertPoint(QPointF const& scene)
{
    const QPointF p = mapFromScene(scene);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * PickHalfWidth());
    // The pieces of the pick shape are tested in turn, each widened again by the pick band. The
    // first piece that contains the point gives the insert index k + 1; if none does, the result
    // is null.
    const QList<QPolygonF> pieces = shape().toSubpathPolygons(QTransform());
    for (int k = 0; k < pieces.size(); ++k) {
        QPainterPath piece;
        piece.addPolygon(pieces[k]);
        if (stroker.createStroke(piece).contains(p))
            return new TCmdOutlineAddNode(this, scene, k + 1);
    }
    return nullptr;
}

TUndoCommand* TGraphicsOutlineItem::CmdDeletePoint(int i)
{
    // An index outside the nodes gives no command.
    if (i < 0 || i >= nodes.size())
        return nullptr;
    return new TCmdOutlineDelNode(this, i);
}

TUndoCommand* TGraphicsOutlineItem::CmdChangeArcPoint(int i)
{
    // There is no range check here; the index goes to the command as given.
    return new TCmdOutlineArcNode(this, i);
}

// Files ------------------------------------------------------------------------------------------

QString TGraphicsOutlineItem::ToXml()
{
    QString xml = QStringLiteral("<outline>\n");
    for (OutlinePointStruct const& node : nodes) {
        // Points are written in scene coordinates, and the arc attribute appears only for arc
        // nodes.
        xml += QStringLiteral("<point") + PointToXml(mapToScene(node.point), QString());
        if (node.arc)
            xml += StrToXml(QStringLiteral("arc"), QStringLiteral("y"));
        xml += QStringLiteral("/>\n");
    }
    return xml + QStringLiteral("</outline>");
}

bool TGraphicsOutlineItem::FromXml(QString&, QStringList const& lines, int& index)
{
    // The opening line passed in is not read. The lines after it are read until </outline> or the
    // end, skipping anything that is not a point. Nodes are appended to any already held, and
    // mapFromScene needs the item's position to be set first.
    while (index >= 0 && index < lines.size()) {
        QString line = lines[index++];
        if (line.startsWith(QLatin1String("</outline>")))
            break;
        if (!line.startsWith(QLatin1String("<point")))
            continue;
        const QList<QStringRef> list = XmlParams(&line);
        OutlinePointStruct node;
        node.point = mapFromScene(XmlPoint(list, ""));
        node.arc = XmlStrRef(list, "arc") == QLatin1String("y");
        nodes.append(node);
    }
    UpdatePath();
    // Always reports success, even when no point was found.
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsOutlineItem* item)
{
    // The count is written as a signed 16-bit value and read back as unsigned. Coordinates stay in
    // item coordinates.
    s << qint16(item->nodes.size());
    for (OutlinePointStruct const& node : item->nodes)
        s << node.point << node.arc;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsOutlineItem* item)
{
    quint16 count = 0;
    s >> count;
    // Nodes are gathered aside and replace the item's nodes only when the whole read succeeded.
    // When CheckFinite rejects a coordinate, the function returns early and leaves the item's
    // nodes as they were.
    QVector<OutlinePointStruct> nodes;
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        OutlinePointStruct node;
        s >> node.point >> node.arc;
        if (!TGraphicsItemRecord::CheckFinite(s, {node.point.x(), node.point.y()}))
            return s;
        nodes.append(node);
    }
    if (s.status() != QDataStream::Ok)
        return s;
    item->nodes = nodes;
    item->UpdatePath();
    return s;
}
