/*
 * Arc of the base rectangle's ellipse, kept as start and span angles in 1/16 degree; both angles 0
 * mean the whole ellipse when drawing, stroking and flattening. UpdateArc fits a circle through
 * three points, moves the item's origin to the centre and makes the rectangle a square.
 * AnchorPoint and MoveAnchor read those points back and refit them through the three anchors.
 * ToPolyline flattens the arc for hit shapes and Gerber output. ToXml writes corners and angles
 * relative to the scene turn and mirror, and FromXml rebuilds them; the stream operators append
 * both angles after the rectangle's record.
 */
#include "graphics/primitives/TGraphicsArcItem.h"

#include "application/DiagnosticLog.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <utility>

[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsArcItem>(Selvane::ItemArc);

namespace {

// Angles below this (degrees) are written as 0.
const double angleEpsilon = 0.01;

// Three points whose turn has a smaller sine count as one line.
const double collinearSine = 1e-9;

// A start angle in degrees brought into 0 to 360 (360 itself stays).
double FoldedStart(double s)
{
    // Examples: -30 gives fmod -30, then 330; 720 gives fmod 0 with s positive, so 360; 0.005
    // gives 0.
    if (std::fabs(s) < angleEpsilon)
        return 0;
    const double r = std::fmod(s, 360.0);
    if (r < 0)
        return r + 360.0;
    return r == 0 && s > 0 ? 360.0 : r;
}

// True when the angle (degrees) is a whole quarter turn, which the corner points alone describe.
bool IsQuarterTurn(double degrees)
{
    // E.g. 180 and -90 pass; 45 and 90.5 do not.
    return std::fabs(degrees - 90.0 * std::round(degrees / 90.0)) < 1e-9;
}

} // namespace

TGraphicsArcItem::TGraphicsArcItem(QGraphicsItem* parent)
    : TGraphicsEllipseItem(parent)
{
}

TGraphicsArcItem::TGraphicsArcItem(TGraphicsArcItem const& other)
    : TGraphicsEllipseItem(nullptr)
{
    // Only the rectangle's part is copied by the base; the angles follow through the setters.
    TGraphicsRectItem::CopyBaseParam(const_cast<TGraphicsArcItem*>(&other));
    SetStartAngle(other.startAngle);
    SetSpanAngle(other.spanAngle);
}

TGraphicsItem* TGraphicsArcItem::CreateCopy()
{
    return new TGraphicsArcItem(*this);
}

void TGraphicsArcItem::SetStartAngle(double a)
{
    // Geometry is not prepared here: the bounding box comes from the rectangle alone, so only a
    // repaint is needed.
    startAngle = a;
    update();
}

void TGraphicsArcItem::SetSpanAngle(double a)
{
    spanAngle = a;
    update();
}

bool TGraphicsArcItem::ShowsCross() const
{
    return IsFlag(FlagSelected) && IsTopLevel() && workspace;
}

double TGraphicsArcItem::CrossSize() const
{
    return sceneUnitsPerMm / Zoom();
}

QRectF TGraphicsArcItem::boundingRect() const
{
    QRectF r = TGraphicsRectItem::boundingRect();
    if (!ShowsCross())
        return r;
    const double c = CrossSize();
    // A flat or very thin arc is widened by the cross size on both sides along that axis, so the
    // cross drawn at the origin stays inside the repainted area.
    if (r.width() < c)
        r.adjust(-c, 0, c, 0);
    if (r.height() < c)
        r.adjust(0, -c, 0, c);
    return r;
}

QPainterPath TGraphicsArcItem::ArcPath() const
{
    // Both angles 0 stand for the whole ellipse, as drawn.
    const double sweep = startAngle == 0 && spanAngle == 0 ? 360.0 : spanAngle / 16;
    const QRectF r = rect.normalized();
    QPainterPath path;
    // Moving onto the arc first keeps a line from the origin out of the path, which would
    // otherwise widen the stroked pick area.
    path.arcMoveTo(r, startAngle / 16);
    path.arcTo(r, startAngle / 16, sweep);
    return path;
}

QPainterPath TGraphicsArcItem::shape() const
{
    const double m = ShapeMargin();
    QPainterPath path;
    // A temporary arc, while being drawn, is picked anywhere in its margin-grown rectangle rather
    // than along a thin stroke.
    if (IsFlag(FlagTemp)) {
        path.addRect(rect.normalized().adjusted(-m, -m, m, m));
        return path;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(2 * m);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    return stroker.createStroke(ArcPath());
}

QPainterPath TGraphicsArcItem::shapeExact(double d) const
{
    const QPolygonF polyline = ToPolyline();
    if (polyline.size() < 2)
        return QPainterPath();
    QPainterPathStroker stroker;
    // Each polyline edge is stroked with round caps to d plus half the pen width, and the strokes
    // are united; fewer than two points give an empty shape.
    stroker.setWidth(2 * (d + width / 2.0));
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath result;
    for (int i = 0; i + 1 < polyline.size(); ++i) {
        QPainterPath edge;
        edge.moveTo(polyline.at(i));
        edge.lineTo(polyline.at(i + 1));
        result = result.united(stroker.createStroke(edge));
    }
    return result;
}

void TGraphicsArcItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    painter->setBrush(brush);
    if (startAngle != 0 || spanAngle != 0)
        painter->drawArc(rect, int(startAngle), int(spanAngle));
    else
        painter->drawEllipse(rect);
}

void TGraphicsArcItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    if (!workspace)
        return;
    if (IsFlag(FlagSelected) && IsFlag(FlagHighlighted)) {
        const Qt::PenStyle style = pen.style();
        // The member pen is switched to a dashed highlight pen for the overlay and its style put
        // back afterwards; its colour is left as the highlight colour.
        pen.setStyle(Qt::DashLine);
        pen.setColor(workspace->colors[TWorkspace::ColorHighlighted]);
        painter->setPen(pen);
        if (startAngle != 0 || spanAngle != 0)
            painter->drawArc(rect, int(startAngle), int(spanAngle));
        else
            painter->drawEllipse(rect);
        pen.setStyle(style);
    }
    if (!ShowsCross())
        return;
    QPen cross(workspace->colors[TWorkspace::ColorSelected], 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(cross);
    // The cross sits on the item origin, which UpdateArc places at the arc's centre; its
    // half-length is truncated to whole units.
    const int k = int(CrossSize());
    painter->drawLine(QPoint(-k, -k), QPoint(k, k));
    painter->drawLine(QPoint(k, -k), QPoint(-k, k));
}

QPointF TGraphicsArcItem::AnchorPoint(int id) const
{
    const QPointF centre(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2);
    // Radius is half the rectangle's width, so the points lie on the drawn arc only when the
    // rectangle is square, as UpdateArc leaves it. E.g. start 0 and span 1440 put anchor 1 at the
    // right middle, anchor 2 at 45 degrees and anchor 3 at the top.
    QLineF radius(centre, QPointF(rect.x() + rect.width(), rect.y() + rect.height() / 2));
    double angle = startAngle;
    if (id == 2)
        angle = startAngle + spanAngle / 2;
    else if (id == 3)
        angle = startAngle + spanAngle;
    radius.setAngle(angle / 16);
    return radius.p2();
}

void TGraphicsArcItem::CreateAnchors()
{
    // All three anchors are unfilled squares, placed on the start, middle and end of the arc.
    for (int id = 1; id <= 3; ++id) {
        auto* anchor = new TGraphicsAnchorItem(id, false, false, this);
        anchor->ToScene(workspace);
        anchor->setPos(AnchorPoint(id));
    }
}

void TGraphicsArcItem::UpdateArcAnchors()
{
    for (int id = 1; id <= 3; ++id)
        if (QGraphicsItem* anchor = Anchor(id))
            anchor->setPos(AnchorPoint(id));
}

void TGraphicsArcItem::MoveAnchor(int id, QPointF const& d)
{
    // All three points are taken before any change, so the moved anchor alone shifts and the arc
    // is refitted through it and the other two.
    const QPointF p1 = AnchorPoint(1);
    const QPointF p2 = AnchorPoint(2);
    const QPointF p3 = AnchorPoint(3);
    switch (id) {
    case 1: UpdateArc(p1 + d, p2, p3); break;
    case 2: UpdateArc(p1, p2 + d, p3); break;
    case 3: UpdateArc(p1, p2, p3 + d); break;
    case 4: {
        // A circle centred on the rectangle's centre, with its radius reaching the moved middle
        // point.
        const double r = QLineF(rect.center(), p2 + d).length();
        SetSize(float(2 * r), float(2 * r));
        break;
    }
    // An unknown id leaves the item and its anchors untouched.
    default: return;
    }
    // Runs even when UpdateArc refused the points, putting the anchors back on the unchanged arc.
    UpdateArcAnchors();
    update();
}

bool TGraphicsArcItem::UpdateArc(QPointF const& a, QPointF const& b, QPointF const& c)
{
    const QPointF ab = b - a;
    const QPointF bc = c - b;
    const QPointF ac = c - a;
    // Points on one line (or two of them equal) have no circle; nearly so, one whose radius is
    // beyond any drawing: both are refused rather than giving a line through infinity.
    const double lengths = std::hypot(ab.x(), ab.y()) * std::hypot(ac.x(), ac.y());
    // The cross product equals the two lengths times the sine of the turn at a; it is compared
    // with 1e-9 of their product, so the test does not depend on scale.
    const double cross = ab.x() * ac.y() - ab.y() * ac.x();
    if (!(lengths > 0) || !std::isfinite(lengths) || std::fabs(cross) <= collinearSine * lengths) {
        qCDebug(lcDiagnostic) << "No intersect";
        return false;
    }
    const QPointF abMiddle = a + ab / 2;
    const QPointF bcMiddle = b + bc / 2;
    // Perpendicular bisectors of ab and bc, built by turning each chord a quarter turn; the
    // circle's centre is where they meet.
    const QLineF abBisector(abMiddle, abMiddle + QPointF(ab.y(), -ab.x()));
    const QLineF bcBisector(bcMiddle, bcMiddle + QPointF(bc.y(), -bc.x()));
    QPointF m;
    if (abBisector.intersects(bcBisector, &m) == QLineF::NoIntersection || !std::isfinite(m.x())
        || !std::isfinite(m.y())) {
        qCDebug(lcDiagnostic) << "No intersect";
        return false;
    }
    const double r = QLineF(m, a).length();
    if (!std::isfinite(r) || r <= 0) {
        qCDebug(lcDiagnostic) << "No intersect";
        return false;
    }
    prepareGeometryChange();
    // Example: a (0,0), b (1,1), c (2,0) give centre m (1,0) and r 1, so the rectangle becomes
    // (-1,-1,2,2).
    rect = QRectF(-r, -r, 2 * r, 2 * r);
    // The centre becomes the origin; mapped so that a turned or mirrored arc stays in place.
    setPos(mapToParent(m));
    // In the example, m to a points at 180 degrees, so the start is 2880, and the turn on to c is
    // 180, so the span is 2880. It runs counter-clockwise on screen through the lower point b,
    // since y grows downwards.
    startAngle = 16 * QLineF(m, a).angle();
    spanAngle = 16 * QLineF(m, a).angleTo(QLineF(m, c));
    // In the example, b to c lies at 45 degrees and a to b at 315, so the turn is 270; no full
    // circle of 5760 is taken off, and the span stays positive.
    if (QLineF(b, c).angleTo(QLineF(a, b)) < 180)
        spanAngle -= 5760; // a -> b -> c turns clockwise on the screen
    return true;
}

QPolygonF TGraphicsArcItem::ToPolyline() const
{
    // An empty rectangle has no arc, so no points.
    if (rect.width() == 0 && rect.height() == 0)
        return QPolygonF();
    const double sweep = startAngle == 0 && spanAngle == 0 ? 360.0 : spanAngle / 16;
    QPainterPath path;
    path.arcTo(rect.normalized(), startAngle / 16, sweep);
    const QList<QPolygonF> polygons = path.toSubpathPolygons(QTransform());
    if (polygons.isEmpty())
        return QPolygonF();
    QPolygonF points = polygons.first();
    // The path begins with a line from the origin, which is no part of the arc.
    if (points.size() >= 2)
        points.removeFirst();
    // Every second point is kept to thin the arc, except when exactly three remain. E.g. 7 points
    // keep indices 0, 2, 4, 6; 6 points keep 0, 2, 4 and then the last one, index 5.
    if (points.size() != 3) {
        QPolygonF even;
        for (int i = 0; i < points.size(); i += 2)
            even << points.at(i);
        // The end of the arc stays whatever the count.
        if (points.size() % 2 == 0)
            even << points.last();
        points = even;
    }
    return mapToScene(points);
}

QPolygonF TGraphicsArcItem::Geometry()
{
    // One point only: the item's scene position, which is the circle's centre after UpdateArc.
    return QPolygonF() << scenePos();
}

void TGraphicsArcItem::SetGeometry(QPolygonF const& g)
{
    // Any other number of points is ignored.
    if (g.size() == 1)
        setPos(g.first());
}

void TGraphicsArcItem::SnapToGrid()
{
    // Only the origin is snapped, so the whole arc moves with it and its size is unchanged.
    if (workspace)
        setPos(workspace->SnapToGrid(scenePos(), 0));
}

QString TGraphicsArcItem::Gerber(Selvane::Layer) const
{
    // A zero or negative pen width gives no output.
    if (width <= 0)
        return QString();
    return GerberPath(ToPolyline());
}

QString TGraphicsArcItem::ToXml()
{
    // The scene transform as a turn, after a mirror across the item's x axis when it mirrors.
    const QTransform t = sceneTransform();
    const QPointF axis = t.map(QPointF(1, 0)) - t.map(QPointF(0, 0));
    // Direction of the scene image of the item's x axis, brought into 0 to 360. E.g. a 90 degree
    // rotation maps (1,0) to (0,1), giving 90.
    double turn = std::atan2(axis.y(), axis.x()) * 180.0 / M_PI;
    if (turn < 0)
        turn += 360.0;
    const bool mirrored = t.determinant() < 0;
    // A mirrored arc is the same ellipse run the other way from the reflected start.
    const double start = (mirrored ? -startAngle : startAngle) / 16;
    const double span = (mirrored ? -spanAngle : spanAngle) / 16;

    // Corners of the unmirrored rectangle about the scene centre: for quarter turns the box the
    // ellipse stands in, else the turned rectangle, as the reader rebuilds them.
    const QPointF centre = mapToScene(rect.center());
    double w = std::fabs(rect.width());
    double h = std::fabs(rect.height());
    QTransform box;
    // For an odd quarter turn the box stands upright with its sides swapped: width 10 and height 4
    // turned by 90 give corners 4 wide and 10 tall.
    if (!IsQuarterTurn(turn))
        box.rotate(turn);
    else if (int(std::round(turn / 90.0)) % 2 == 1)
        std::swap(w, h);
    const QPointF half(w / 2, h / 2);
    QString xml = QStringLiteral("<arc") + PointToXml(centre - box.map(half), QStringLiteral("1"))
                + PointToXml(centre + box.map(half), QStringLiteral("2"))
                + RealToXml(QStringLiteral("start"), FoldedStart(start - turn), false)
                + RealToXml(QStringLiteral("span"), std::fabs(span) < angleEpsilon ? 0.0 : span, false);
    // Corner points and angles describe the arc for quarter turns; any other turn goes with it.
    if (!IsQuarterTurn(turn))
        xml += RealToXml(QStringLiteral("rot"), turn, false);
    return xml + TGraphicsPenItem::ToXml() + QStringLiteral("/>");
}

bool TGraphicsArcItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    const QPointF p1 = XmlPoint(list, "1");
    const QPointF p2 = XmlPoint(list, "2");
    bool turned = false;
    const double turn = XmlStrRef(list, "rot").toDouble(&turned);
    // A missing, unreadable, non-finite or zero rot is read as no turn, so the corners are taken
    // as an upright box.
    turned = turned && std::isfinite(turn) && turn != 0;

    // The item's origin is set to the midpoint of the two corners.
    setPos((p2.x() - p1.x()) * 0.5 + p1.x(), (p2.y() - p1.y()) * 0.5 + p1.y());
    QPointF extent = p2 - p1;
    if (turned) {
        // The corners are those of the turned rectangle: turn their offset back.
        setRotation(turn);
        // E.g. a 10 by 4 box turned by 90 is written with an offset of about (-4, 10) between its
        // corners; turning that back by -90 gives (10, 4) again.
        extent = QTransform().rotate(-turn).map(extent);
    }
    SetSize(float(std::fabs(extent.x())), float(std::fabs(extent.y())));
    if (turned) {
        // Turned arcs add the turn back to the start angle read from the file, then scale to 1/16
        // degree.
        startAngle = (double(XmlFloat(list, "start", false)) + turn) * 16;
        SetSpanAngle(double(XmlFloat(list, "span", false)) * 16);
    } else {
        startAngle = XmlFloat(list, "start", false) * 16.0f;
        SetSpanAngle(XmlFloat(list, "span", false) * 16.0f);
    }
    return FromXmlParams(list);
}

QDataStream& operator<<(QDataStream& s, TGraphicsArcItem* item)
{
    // The rectangle's record comes first, followed by both angles, and the reader takes them in
    // that same order.
    s << static_cast<TGraphicsRectItem*>(item);
    s << item->startAngle << item->spanAngle;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsArcItem* item)
{
    s >> static_cast<TGraphicsRectItem*>(item);
    double start = 0;
    double span = 0;
    s >> start >> span;
    // When either angle is not finite, the item keeps the angles it had; the rectangle part has
    // already been read.
    if (!TGraphicsItemRecord::CheckFinite(s, {start, span}))
        return s;
    item->SetStartAngle(start);
    item->SetSpanAngle(span);
    return s;
}
