/*
 * Implements a copper pour: a polygon outline filled with copper lines, along with thermal lines,
 * on one layer and net. Fill clears the previous result and runs a TPourFillRun on the item.
 * CollectLines then gathers the lines of every island big enough to keep, storing them relative to
 * the item position. The pour owns its islands and deletes them whenever it refills or is
 * destroyed. Draw paints the stored lines, and Lines, ThermalLines and FillPath give them in scene
 * coordinates. The XML and stream readers restore the settings; the stream reader refills once at
 * the end.
 */
#include "graphics/board/TGraphicsPourItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TPourFillRun.h"
#include "graphics/board/TPourIsland.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "workspace/TWorkspace.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainterPathStroker>

#include <cmath>

[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsPourItem>(Selvane::ItemPour);

namespace {

bool IsHatched(Qt::BrushStyle style)
{
    // Only these three styles are hatched, so only they store a line width in XML.
    return style == Qt::HorPattern || style == Qt::VerPattern || style == Qt::CrossPattern;
}

QVector<QLineF> MappedToScene(QGraphicsItem const* item, QVector<QLineF> const& lines)
{
    QVector<QLineF> result;
    result.reserve(lines.size());
    for (QLineF const& l : lines)
        result << QLineF(item->mapToScene(l.p1()), item->mapToScene(l.p2()));
    return result;
}

void AddStrokes(QPainterPath& path, QVector<QLineF> const& lines, double width)
{
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setWidth(width);
    for (QLineF const& l : lines) {
        QPainterPath segment;
        segment.moveTo(l.p1());
        segment.lineTo(l.p2());
        // Each segment is stroked on its own with round caps, so a line becomes the area that
        // copper of that width covers.
        path.addPath(stroker.createStroke(segment));
    }
}

} // namespace

TGraphicsPourItem::TGraphicsPourItem(QGraphicsItem* parent)
    : TGraphicsPolygonItem(parent)
{
    brush.setStyle(Qt::SolidPattern);
    width = 0; // the outline turns cosmetic at the pen's next scale change
}

TGraphicsPourItem::TGraphicsPourItem(TGraphicsPourItem const& other)
    : TGraphicsPolygonItem(nullptr)
{
    // The copy takes the settings and outline but none of the islands or lines, so it stays
    // unfilled until Fill runs.
    TGraphicsPolylineItem::CopyBaseParam(const_cast<TGraphicsPourItem*>(&other));
    points = other.points;
    toEtch = other.toEtch;
    toBorder = other.toBorder;
    toPour = other.toPour;
    brush.setStyle(other.brush.style());
    lineWidth = other.lineWidth;
    minArea = other.minArea;
    onlyConnected = other.onlyConnected;
    priority = other.priority;
    thermal = other.thermal;
    thermalLine = other.thermalLine;
    thermalIsolation = other.thermalIsolation;
    contour = other.contour;
    width = 0;
}

TGraphicsPourItem::~TGraphicsPourItem()
{
    while (!islands.isEmpty())
        delete islands.takeLast();
}

TGraphicsItem* TGraphicsPourItem::CreateCopy()
{
    return new TGraphicsPourItem(*this);
}

QString TGraphicsPourItem::Net() const
{
    return net;
}

void TGraphicsPourItem::SetNet(QString const& name)
{
    net = name;
    // Changing the net or the outline changes what the pour connects to and where it reaches, so
    // the pour refills immediately.
    Fill();
}

void TGraphicsPourItem::SetGeometry(QPolygonF const& g)
{
    TGraphicsPolylineItem::SetGeometry(g);
    Fill();
}

QString TGraphicsPourItem::CreateTooltip() const
{
    return QCoreApplication::translate("QObject", "Net: ") + net;
}

// Shapes and drawing -----------------------------------------------------------------------------

QPainterPath TGraphicsPourItem::ClosedOutline() const
{
    QPainterPath path;
    path.addPolygon(points);
    // Closing the subpath makes the stroke also cover the edge from the last point back to the
    // first.
    path.closeSubpath();
    return path;
}

QPainterPath TGraphicsPourItem::shape() const
{
    if (points.size() < 2)
        return QPainterPath();
    QPainterPathStroker stroker;
    // Selection hits a band of the pick margin on each side of the outline; the interior counts
    // only when the pour is filled and areaInShape is set.
    stroker.setWidth(2 * PickMargin() + width);
    QPainterPath path = stroker.createStroke(ClosedOutline());
    if (brush.style() != Qt::NoBrush && areaInShape)
        path.addPolygon(points);
    return path;
}

QPainterPath TGraphicsPourItem::shapeExact(double d) const
{
    if (points.size() < 3)
        return QPainterPath();
    QPainterPath area;
    area.addPolygon(points);
    if (d > 0) {
        QPainterPath edges;
        edges.addPolygon(points);
        const QPointF first = points.first();
        const QPointF last = points.last();
        // The closing edge is added only when the ends differ by more than 1e-12, so no
        // zero-length segment is stroked.
        if (std::fabs(first.x() - last.x()) > 1e-12 || std::fabs(first.y() - last.y()) > 1e-12)
            edges.lineTo(first);
        QPainterPathStroker stroker;
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setWidth(2 * d);
        // A round-joined stroke of width 2d united with the area grows the pour by d on every
        // side. A d of zero or less keeps the bare area, in scene coordinates.
        area = stroker.createStroke(edges).united(area);
    }
    return sceneTransform().map(area);
}

QPolygonF TGraphicsPourItem::Hull(float d) const
{
    // shapeExact is already in the scene, so it is flattened with an identity transform.
    return shapeExact(d).toFillPolygon(QTransform());
}

void TGraphicsPourItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    const QColor c = pen.color();
    if (!IsFlag(FlagTemp))
        painter->setCompositionMode(QPainter::CompositionMode(compositionMode));
    painter->setBrush(Qt::NoBrush);
    // Contour mode draws the outlines of the copper strokes with a hairline pen instead of filling
    // the lines at copper width.
    if (contour) {
        painter->setPen(QPen(QBrush(c, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        QPainterPath strokes;
        AddStrokes(strokes, fillLines, lineWidth);
        painter->drawPath(strokes);
        strokes = QPainterPath();
        AddStrokes(strokes, thermalLines, thermalLine);
        painter->drawPath(strokes);
    } else {
        QPen copper(QBrush(c, Qt::SolidPattern), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
        painter->setPen(copper);
        painter->drawLines(fillLines);
        copper.setWidthF(thermalLine);
        painter->setPen(copper);
        painter->drawLines(thermalLines);
    }
    // The outline is drawn normally whatever composition the fill used.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(pen);
    if (points.size() == 1)
        painter->drawPoints(points.constData(), 1);
    else if (points.size() == 2)
        painter->drawLine(points.first(), points.last());
    else
        painter->drawPolygon(points, Qt::OddEvenFill);
}

void TGraphicsPourItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    // The dashed highlight is drawn only when the pour is both selected and highlighted, and only
    // with a workspace that supplies the colour.
    if (!IsFlag(FlagSelected) || !IsFlag(FlagHighlighted) || !workspace)
        return;
    pen.setColor(workspace->colors[TWorkspace::ColorHighlighted]);
    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->drawPolygon(points, Qt::OddEvenFill);
    // Draw reuses the same pen, so its style is put back.
    pen.setStyle(Qt::SolidLine);
}

// Fill -------------------------------------------------------------------------------------------

void TGraphicsPourItem::ResetFill()
{
    fillLines.clear();
    thermalLines.clear();
    while (!islands.isEmpty())
        delete islands.takeLast();
    update(QRectF());
}

void TGraphicsPourItem::Fill()
{
    fillLines.clear();
    thermalLines.clear();
    while (!islands.isEmpty())
        delete islands.takeLast();
    // Without a workspace the old fill is dropped and nothing is repainted.
    if (!workspace)
        return;
    if (points.size() < 3 || brush.style() == Qt::NoBrush) {
        update(QRectF());
        return;
    }
    TPourFillRun run(this);
    run.Run();
    CollectLines();
}

void TGraphicsPourItem::CollectLines()
{
    fillLines.clear();
    thermalLines.clear();
    // Island lines are shifted by the negated position, so the stored lines are relative to the
    // item position; Lines and ThermalLines later map them into the scene.
    const QPointF offset = -pos();
    for (TPourIsland const* island : islands) {
        if (island->lines.isEmpty())
            continue;
        const float area = island->Square(float(lineWidth));
        // A minArea of 0 keeps every island. Otherwise the area measured for the line width must
        // reach it, and smaller islands lose their copper and thermal lines together.
        if (minArea == 0 || area >= minArea) {
            fillLines += island->Lines(offset);
            thermalLines += island->ThermalLines(offset);
        }
    }
    update(QRectF());
}

QVector<QLineF> TGraphicsPourItem::Lines() const
{
    return MappedToScene(this, fillLines);
}

QVector<QLineF> TGraphicsPourItem::ThermalLines() const
{
    return MappedToScene(this, thermalLines);
}

QPainterPath TGraphicsPourItem::FillPath() const
{
    QPainterPath path;
    AddStrokes(path, ThermalLines(), thermalLine);
    AddStrokes(path, Lines(), lineWidth);
    // Winding fill keeps overlapping strokes solid; odd-even filling would turn their overlaps
    // into holes.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QList<TGraphicsViaItem*> TGraphicsPourItem::IntersectedPadVias() const
{
    QList<TGraphicsViaItem*> result;
    // A pour without a net connects to nothing.
    if (net.isEmpty())
        return result;
    for (QGraphicsItem* q : collidingItems(Qt::IntersectsItemShape)) {
        if (q->type() != Selvane::ItemPad && q->type() != Selvane::ItemVia)
            continue;
        // The type check above limits the cast to pads and vias.
        auto* v = static_cast<TGraphicsViaItem*>(q);
        if (v->Net() == net)
            result << v;
    }
    return result;
}

bool TGraphicsPourItem::IsConnectedToPadVia(TGraphicsViaItem* v) const
{
    if (!v || !v->HasLayer(Selvane::Layer(layer)))
        return false;
    const QPointF c = v->scenePos();
    const float m = std::fmin(float(v->rect.width()), float(v->rect.height()));
    // The tolerance is half the line width plus the smaller side of the land. With a line width of
    // 10 and a 20 by 30 land it is 25.
    const float t = float(lineWidth / 2) + m;
    for (TPourIsland const* island : islands)
        if (island->IsThermalConnect(c) || island->Contains(c, t))
            return true;
    return false;
}

// Files ------------------------------------------------------------------------------------------

QString TGraphicsPourItem::ToXml()
{
    QString xml = QStringLiteral("<pour");
    switch (brush.style()) {
    case Qt::NoBrush:
        xml += StrToXml(QStringLiteral("fill"), QStringLiteral("no"));
        break;
    case Qt::HorPattern:
        xml += StrToXml(QStringLiteral("fill"), QStringLiteral("hor"));
        break;
    case Qt::VerPattern:
        xml += StrToXml(QStringLiteral("fill"), QStringLiteral("ver"));
        break;
    case Qt::CrossPattern:
        xml += StrToXml(QStringLiteral("fill"), QStringLiteral("cross"));
        break;
    // A solid fill is the default and writes no fill attribute.
    default:
        break;
    }
    xml += LayerToXml(Selvane::Layer(layer));
    xml += StrToXml(QStringLiteral("net"), net);
    xml += RealToXml(QStringLiteral("toetch"), toEtch, true);
    xml += RealToXml(QStringLiteral("toborder"), toBorder, true);
    xml += RealToXml(QStringLiteral("topour"), toPour, true);
    if (IsHatched(brush.style()))
        xml += RealToXml(QStringLiteral("line"), lineWidth, true);
    if (contour)
        xml += StrToXml(QStringLiteral("contour"), QStringLiteral("y"));
    if (onlyConnected)
        xml += StrToXml(QStringLiteral("connected"), QStringLiteral("y"));
    if (minArea > 0)
        xml += RealToXml(QStringLiteral("min"), minArea, false);
    if (priority != 0)
        xml += IntToXml(QStringLiteral("prio"), priority);
    if (thermal) {
        xml += RealToXml(QStringLiteral("tl"), thermalLine, true);
        xml += RealToXml(QStringLiteral("ti"), thermalIsolation, true);
    } else {
        // Thermal widths are written only while relief is on; "no" turns it off.
        xml += StrToXml(QStringLiteral("thermal"), QStringLiteral("no"));
    }
    return xml + QStringLiteral(">\n") + PointLines() + QStringLiteral("</pour>");
}

bool TGraphicsPourItem::FromXml(QString& line, QStringList const& lines, int& index)
{
    const QList<QStringRef> list = XmlParams(&line);
    const QStringRef fill = XmlStrRef(list, "fill");
    // A missing fill attribute keeps the current style, and a value is matched by its prefix.
    if (fill.startsWith(QLatin1String("no")))
        brush.setStyle(Qt::NoBrush);
    else if (fill.startsWith(QLatin1String("hor")))
        brush.setStyle(Qt::HorPattern);
    else if (fill.startsWith(QLatin1String("ver")))
        brush.setStyle(Qt::VerPattern);
    else if (fill.startsWith(QLatin1String("cross")))
        brush.setStyle(Qt::CrossPattern);
    layer = XmlLayer(list);
    net = XmlStr(list, "net");
    toEtch = XmlFloat(list, "toetch", true);
    toBorder = XmlFloat(list, "toborder", true);
    // Files written before the clearance to pour and the only-connected flag were stored keep
    // the values the pour has.
    if (!XmlStrRef(list, "topour").isNull())
        toPour = XmlFloat(list, "topour", true);
    if (!XmlStrRef(list, "connected").isNull())
        onlyConnected = XmlStrRef(list, "connected") == QLatin1String("y");
    const float w = XmlFloat(list, "line", true);
    // Widths, areas and thermal sizes are applied only when positive, so missing or zero values
    // keep the current settings.
    if (w > 0)
        lineWidth = w;
    contour = XmlStrRef(list, "contour") == QLatin1String("y");
    const float area = XmlFloat(list, "min", false);
    if (area > 0)
        minArea = area;
    const int prio = XmlInt(list, "prio");
    // Only a positive priority is applied, cut to its low byte.
    if (prio > 0)
        priority = quint8(prio & 0xFF);
    thermal = XmlStrRef(list, "thermal") != QLatin1String("no");
    if (thermal) {
        const float tl = XmlFloat(list, "tl", true);
        if (tl > 0)
            thermalLine = tl;
        const float ti = XmlFloat(list, "ti", true);
        if (ti > 0)
            thermalIsolation = ti;
    }
    // Reads the point lines up to the closing tag, moving index past them.
    ReadPointLines(lines, index, QStringLiteral("</pour>"));
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsPourItem* item)
{
    s << static_cast<TGraphicsPolygonItem*>(item);
    // The reader below expects exactly this order and these types.
    s << item->toEtch << item->toBorder << item->toPour << qint8(item->brush.style()) << item->lineWidth
      << item->minArea << item->onlyConnected << qint8(item->priority) << item->thermal << item->thermalLine
      << item->thermalIsolation;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsPourItem* item)
{
    s >> static_cast<TGraphicsPolygonItem*>(item);
    double toEtch = 0;
    double toBorder = 0;
    double toPour = 0;
    qint8 style = 0;
    double lineWidth = 0;
    double minArea = 0;
    bool onlyConnected = false;
    qint8 priority = 0;
    bool thermal = false;
    double thermalLine = 0;
    double thermalIsolation = 0;
    s >> toEtch >> toBorder >> toPour >> style >> lineWidth >> minArea >> onlyConnected >> priority >> thermal
        >> thermalLine >> thermalIsolation;
    if (!TGraphicsItemRecord::CheckFinite(s, {toEtch, toBorder, toPour, lineWidth, minArea, thermalLine,
                                              thermalIsolation}))
        return s;
    // An unknown fill style marks the stream as corrupt and leaves the item unchanged.
    if (!TGraphicsRectItem::IsFillStyle(quint8(style))) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    item->toEtch = toEtch;
    item->toBorder = toBorder;
    item->toPour = toPour;
    item->brush.setStyle(Qt::BrushStyle(quint8(style)));
    item->lineWidth = lineWidth;
    item->minArea = minArea;
    item->onlyConnected = onlyConnected;
    item->priority = quint8(priority);
    item->thermal = thermal;
    item->thermalLine = thermalLine;
    item->thermalIsolation = thermalIsolation;
    // One fill for all the settings gives what filling after each of them gives.
    item->Fill();
    return s;
}
