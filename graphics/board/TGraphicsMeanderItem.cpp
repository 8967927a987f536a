/*
 * Meander trace item: a board wire whose copper is a polyline of bumps. UpdateMeander rebuilds it
 * from meanderWidth, meanderHeight, spacingFactor and the end point2, laid along the local x axis
 * from the origin. Every path that changes these values (copy, XML read, stream read) ends with
 * UpdateMeander, which also refreshes rect, the bounding and hit shape, and length. shapeExact and
 * Hull stroke the polyline for clearance, Gerber emits it as draw commands, and paint overlays
 * dashed copies when the item is selected or highlighted.
 */
#include "graphics/board/TGraphicsMeanderItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/board/TBoardGeometry.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsMeanderItem>(Selvane::ItemMeander);

TGraphicsMeanderItem::TGraphicsMeanderItem(QGraphicsItem* parent)
    : TGraphicsWireItem(parent)
{
}

TGraphicsMeanderItem::TGraphicsMeanderItem(TGraphicsMeanderItem const& other)
    : TGraphicsWireItem(nullptr)
{
    // The base wire parameters come from the other item; the polyline is not copied but rebuilt
    // from the copied meander parameters.
    TGraphicsSectionItem::CopyBaseParam(const_cast<TGraphicsMeanderItem*>(&other));
    meanderWidth = other.meanderWidth;
    meanderHeight = other.meanderHeight;
    spacingFactor = other.spacingFactor;
    flag = other.flag;
    UpdateMeander();
}

TGraphicsMeanderItem::~TGraphicsMeanderItem() = default;

TGraphicsItem* TGraphicsMeanderItem::CreateCopy()
{
    return new TGraphicsMeanderItem(*this);
}

void TGraphicsMeanderItem::UpdateMeander()
{
    prepareGeometryChange();
    points.resize(0);
    // s is the spacing and c the chamfer step; with a height each bump spans 6c, without one 4c.
    // Example: width 2, factor 1 and height 4 give s = 2, c ≈ 1.414 and a period of ≈ 8.49, so an
    // end at x = 20 fits trunc(20 / 8.49) = 2 bumps.
    const double s = meanderWidth * spacingFactor;
    const double c = s / 1.4142;
    const double H = meanderHeight;
    const double period = H != 0 ? 6 * c : 4 * c;
    // Only the x of the end is used, because the run is laid along the local x axis.
    const double L = point2.x();
    // Bumps of no width, or far too many of them, leave the run straight.
    const double bumps = period > 0 ? std::trunc(L / period) : 0;
    const int n = bumps >= 1 && bumps <= MaxBumps ? int(bumps) : 0;
    QPointF p(0, 0);
    points << p;
    length = 0;
    // With a height, each bump adds eight points: rises of c, H and c toward positive y, then the
    // same back down. It ends at the starting y, 6c further along.
    for (int k = 0; k < n; ++k) {
        const double x = p.x();
        const double y = p.y();
        // When H is 0 the second and third points coincide, so a flat bump advances only 4c.
        points << QPointF(x + c, y) << QPointF(x + 2 * c, y + c) << QPointF(x + 2 * c, y + c + H);
        if (H > 0)
            points << QPointF(x + 3 * c, y + 2 * c + H);
        const QPointF q = points.last();
        points << QPointF(q.x() + c, q.y()) << QPointF(q.x() + 2 * c, q.y() - c) << QPointF(q.x() + 2 * c, q.y() - c - H);
        if (H > 0)
            points << QPointF(q.x() + 3 * c, q.y() - 2 * c - H);
        p = points.last();
        // Per bump the path holds 2c of flats, 2s of chamfers and 2H of verticals, plus 2s more
        // for the extra chamfers when H > 0; in the example that is 2.83 + 4 + 8 + 4 ≈ 18.83.
        length += float(2 * c) + float(2 * s) + float(2 * H);
        if (H > 0)
            length += float(2 * s);
    }
    // The straight tail to the end completes the length: 20 - 12c ≈ 3.03 in the example.
    length += float(point2.x() - points.last().x());
    points << point2;
    const double W = meanderWidth;
    // Adds half the width of margin on each side. The height includes the bumps and both chamfers
    // only when bumps exist, giving 22 by 8.83 in the example.
    rect = QRectF(-W / 2, -W / 2, L + W, points.size() > 2 ? W + H + 2 * c : W);
}

QRectF TGraphicsMeanderItem::boundingRect() const
{
    return rect;
}

QPainterPath TGraphicsMeanderItem::shape() const
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath TGraphicsMeanderItem::shapeExact(double d) const
{
    // A polyline needs at least two points to be stroked.
    if (points.size() < 2)
        return QPainterPath();
    QPainterPath polyline;
    polyline.addPolygon(QPolygonF(points));
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroke width is the trace width plus the clearance on both sides; the stroke is then
    // mapped to the scene.
    stroker.setWidth(2 * d + width);
    return sceneTransform().map(stroker.createStroke(polyline));
}

QPolygonF TGraphicsMeanderItem::Hull(float d) const
{
    // Without a polyline, the plain wire's hull is used.
    if (points.size() < 2)
        return TGraphicsWireItem::Hull(d);
    return shapeExact(d).toFillPolygon(QTransform());
}

void TGraphicsMeanderItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    // Paints in Difference mode, so the colour shown depends on the pixels underneath.
    painter->setCompositionMode(QPainter::CompositionMode_Difference);
    pen.setStyle(Qt::SolidLine);
    pen.setColor(color);
    painter->setPen(pen);
    // An end at the origin has no run, so only a point is drawn.
    if (!point2.isNull())
        painter->drawPolyline(points.constData(), points.size());
    else
        painter->drawPoint(point2);
}

void TGraphicsMeanderItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, ColorOwn);
    if (!workspace || !(IsFlag(FlagSelected) || IsFlag(FlagHighlighted)))
        return;
    const double zoom = workspace->scale > 0 ? workspace->scale : 1.0;
    // Dash length shrinks with width and zoom: width 2 gives v = 4 at zoom 1 and v = 2 at zoom 2;
    // a zoom of zero or less counts as 1.
    const double v = (meanderWidth > 0 ? 8 / meanderWidth : 8) / zoom;
    if (IsFlag(FlagSelected)) {
        pen.setDashPattern({v, v});
        // The quarter offset shifts the selection dashes, so when both flags are set they do not
        // fall exactly on the highlight dashes.
        pen.setDashOffset(v / 4);
        pen.setCapStyle(Qt::FlatCap);
        pen.setColor(workspace->colors[TWorkspace::ColorSelected]);
        painter->setPen(pen);
        painter->drawPolyline(points.constData(), points.size());
        // Cap and offset are restored so later drawing with this pen is unaffected.
        pen.setCapStyle(Qt::RoundCap);
        pen.setDashOffset(0);
    }
    if (IsFlag(FlagHighlighted)) {
        pen.setDashPattern({v, v});
        pen.setCapStyle(Qt::FlatCap);
        pen.setColor(workspace->colors[TWorkspace::ColorHighlighted]);
        painter->setPen(pen);
        painter->drawPolyline(points.constData(), points.size());
        pen.setCapStyle(Qt::RoundCap);
    }
}

QString TGraphicsMeanderItem::Aperture(Selvane::Layer) const
{
    // There is no aperture for a width that is zero, negative or NaN.
    if (!(meanderWidth > 0))
        return QString();
    return QStringLiteral("C,") + TBoardGeometry::Mm3(meanderWidth);
}

QString TGraphicsMeanderItem::Gerber(Selvane::Layer l) const
{
    // The copper is the polyline: a move to its first point, then a draw through the others.
    if (points.size() < 2)
        return TGraphicsWireItem::Gerber(l);
    // Points are mapped to the scene first. D02 moves to the first point without drawing, and each
    // later D01 draws to the next point.
    QString text = PointToGerber(mapToScene(points.first())) + QStringLiteral("D02*\r\n");
    for (int k = 1; k < points.size(); ++k)
        text += PointToGerber(mapToScene(points[k])) + QStringLiteral("D01*\r\n");
    return text;
}

QString TGraphicsMeanderItem::ToXml()
{
    QString xml = TGraphicsWireItem::ToXml();
    // mw, mh and mk follow the wire's own attributes; mflag is written only when set.
    xml += RealToXml(QStringLiteral("mw"), meanderWidth, true);
    xml += RealToXml(QStringLiteral("mh"), meanderHeight, true);
    xml += RealToXml(QStringLiteral("mk"), spacingFactor, false);
    if (flag)
        xml += StrToXml(QStringLiteral("mflag"), QStringLiteral("y"));
    return xml;
}

bool TGraphicsMeanderItem::FromXml(QString& line, QStringList const& lines, int& index)
{
    const bool result = TGraphicsWireItem::FromXml(line, lines, index);
    const QList<QStringRef> list = XmlParams(&line);
    // Each parameter is replaced only when its attribute is present, so a missing one keeps its
    // current value; mflag, by contrast, is cleared when absent.
    if (!XmlStrRef(list, "mw").isNull())
        meanderWidth = XmlFloat(list, "mw", true);
    if (!XmlStrRef(list, "mh").isNull())
        meanderHeight = XmlFloat(list, "mh", true);
    if (!XmlStrRef(list, "mk").isNull())
        spacingFactor = XmlFloat(list, "mk", false);
    flag = XmlStrRef(list, "mflag") == QLatin1String("y");
    UpdateMeander();
    return result;
}

bool TGraphicsMeanderItem::IsMeanderXml(QString line)
{
    // A wire element counts as a meander only when it carries mw.
    return line.startsWith(QLatin1String("<wire")) && !XmlStrRef(XmlParams(&line), "mw").isNull();
}

QDataStream& operator<<(QDataStream& s, TGraphicsMeanderItem* item)
{
    s << static_cast<TGraphicsSectionItem*>(item);
    // The section base record comes first, then the four meander values in the order the reader
    // expects.
    s << item->meanderWidth << item->meanderHeight << item->spacingFactor << item->flag;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsMeanderItem* item)
{
    s >> static_cast<TGraphicsSectionItem*>(item);
    double w = 0;
    double h = 0;
    double k = 0;
    bool flag = false;
    s >> w >> h >> k >> flag;
    // Non-finite values stop the read before anything is assigned, so the previous meander stays.
    if (!TGraphicsItemRecord::CheckFinite(s, {w, h, k}))
        return s;
    item->meanderWidth = w;
    item->meanderHeight = h;
    item->spacingFactor = k;
    item->flag = flag;
    item->UpdateMeander();
    return s;
}
