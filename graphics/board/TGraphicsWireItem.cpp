/*
 * A board trace held as one straight segment from the item origin to point2, which Polygon and the
 * label check treat as lying on the x axis, with net spread, drawing, anchors and file output.
 * Fragment walks outward from the trace through its run of sections, the junctions at the run ends
 * and the traces linked to vias and pads. UpdateNet and ChangeNet hand one net to every item
 * Fragment returns except pads. SetNet, UpdateNetPath and UpdateNetPathVisible run in that order
 * so the cached label follows net, width and zoom, and Draw and paint only read that cache.
 */
#include "graphics/board/TGraphicsWireItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/board/TBoardGeometry.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

// Registers the class with the item records under ItemWire; the static flag exists only so the
// call runs at static initialisation.
[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsWireItem>(Selvane::ItemWire);

namespace {

// Half of the 0.3 scene unit chord of the small circles of GetCirclePolygon.
constexpr double smallHalfChord = 0.15;

// Pads count because the pad derives from the via class; a null item gives false.
bool IsPadOrVia(TGraphicsItem const* item)
{
    return item && (item->type() == Selvane::ItemVia || item->type() == Selvane::ItemPad);
}

} // namespace

// New traces start on the top layer at the default 2 mm width, with end anchors enabled.
TGraphicsWireItem::TGraphicsWireItem(QGraphicsItem* parent)
    : TGraphicsSectionItem(parent)
{
    SetLayer(Selvane::Top);
    SetPenWidth(DefaultWidth);
    SetSingleFlag(FlagAnchors, true);
}

// The copy has no parent, and its label path is rebuilt because it depends on the net and width
// just copied.
TGraphicsWireItem::TGraphicsWireItem(TGraphicsWireItem const& other)
    : TGraphicsSectionItem(nullptr)
{
    TGraphicsSectionItem::CopyBaseParam(const_cast<TGraphicsWireItem*>(&other));
    UpdateNetPath();
    SetSingleFlag(FlagAnchors, true);
}

// Both lists are drained from the back. Each rat line gets whichever of its ends is this trace
// unlinked and set to null, so it keeps only its other item.
TGraphicsWireItem::~TGraphicsWireItem()
{
    for (QList<TGraphicsRatLineItem*>* list : {&ratLines, &ratLines2}) {
        while (!list->isEmpty()) {
            TGraphicsRatLineItem* rat = list->takeLast();
            if (rat->item1 == this) {
                rat->Unlink(this);
                rat->item1 = nullptr;
            } else if (rat->item2 == this) {
                rat->Unlink(this);
                rat->item2 = nullptr;
            }
        }
    }
}

TGraphicsItem* TGraphicsWireItem::CreateCopy()
{
    return new TGraphicsWireItem(*this);
}

// Removes from both lists, so the caller need not know which end list holds the rat line.
void TGraphicsWireItem::RemoveRatLine(TGraphicsRatLineItem* r)
{
    ratLines.removeOne(r);
    ratLines2.removeOne(r);
}

// ---- fragment and net ----

QList<TGraphicsItem*> TGraphicsWireItem::Fragment() const
{
    // result holds the fragment in discovery order without duplicates. junctions and vias also
    // serve as work queues that grow while they are scanned, and ends lists the run ends already
    // handled so no run is walked twice.
    QList<TGraphicsItem*> result;
    QList<TGraphicsJunctionItem*> junctions;
    QList<TGraphicsViaItem*> vias;
    QList<TGraphicsSectionItem*> ends;

    auto examine = [&](TGraphicsItem* x) {
        if (!x)
            return;
        if (x->type() == Selvane::ItemJunction) {
            auto* junction = dynamic_cast<TGraphicsJunctionItem*>(x);
            if (junction && !junctions.contains(junction)) {
                junctions << junction;
                result << junction;
            }
        } else if (auto* via = IsPadOrVia(x) ? dynamic_cast<TGraphicsViaItem*>(x) : nullptr) {
            if (!vias.contains(via)) {
                vias << via;
                result << via;
            }
        } else if (!result.contains(x)) {
            result << x;
        }
    };
    // Adds a whole run of sections, then examines the items beyond its first and last sections.
    auto handle = [&](TGraphicsSectionItem* s) {
        const QList<TGraphicsSectionItem*> run = s->Segment();
        for (TGraphicsSectionItem* section : run)
            if (!result.contains(section))
                result << section;
        ends << run.first();
        examine(run.first()->link1);
        if (!ends.contains(run.last()))
            ends << run.last();
        examine(run.last()->link2);
    };
    auto handleJunction = [&](TGraphicsJunctionItem* junction) {
        const QList<TGraphicsSectionItem*> linked = junction->linkedSections;
        for (TGraphicsSectionItem* section : linked)
            if (section && !ends.contains(section))
                handle(section);
    };

    // Example: trace A ends on via V, which also links trace B ending on junction J. A's run
    // queues V, V's loop handles B and queues J, and the loop from j0 visits J's sections. The
    // loop bounds reread the sizes, so items found on the way are handled too.
    handle(const_cast<TGraphicsWireItem*>(this));
    for (int i = 0; i < junctions.size(); ++i)
        handleJunction(junctions.at(i));
    for (int v = 0; v < vias.size(); ++v) {
        const int j0 = junctions.size();
        const QList<TGraphicsWireItem*> traces = vias.at(v)->linkedWires;
        for (TGraphicsWireItem* trace : traces)
            if (!ends.contains(trace))
                handle(trace);
        for (int j = j0; j < junctions.size(); ++j)
            handleJunction(junctions.at(j));
    }
    return result;
}

void TGraphicsWireItem::UpdateNet()
{
    const QList<TGraphicsItem*> fragment = Fragment();
    QString name;
    QColor colour;
    // The first pad in fragment order with a non-empty net wins. With none, name stays empty and
    // colour is the last pad's colour, or invalid if there is no pad, so the rest of the fragment
    // loses its net.
    for (TGraphicsItem* item : fragment) {
        if (item->type() != Selvane::ItemPad)
            continue;
        name = item->Net();
        colour = item->altColor;
        if (!name.isEmpty())
            break;
    }
    // Pads keep their own net; every other item, this trace included, is overwritten.
    for (TGraphicsItem* item : fragment) {
        if (item->type() == Selvane::ItemPad)
            continue;
        item->SetNet(name);
        item->SetAltColor(colour);
    }
}

void TGraphicsWireItem::ChangeNet(QString const& name, QColor const& colour)
{
    for (TGraphicsItem* item : Fragment()) {
        if (item->type() == Selvane::ItemPad)
            continue;
        item->SetNet(name);
        item->SetAltColor(colour);
    }
}

void TGraphicsWireItem::SetNet(QString const& name)
{
    net = name;
    UpdateNetPath();
}

// ---- net name along the trace ----

void TGraphicsWireItem::UpdateNetPath()
{
    // Nets starting with '@' get no label. A vector font builds a path of size 1.2 trace widths.
    // Otherwise the pixel size follows the width, capped at one million and skipped when it rounds
    // to zero: width 23.62 gives int(25.98) = 25 pixels.
    netPath = QPainterPath();
    if (!net.isEmpty() && !net.startsWith(QLatin1Char('@'))) {
        if (netFont.vector) {
            netPath = TGraphicsTextItem::CreateTextPath(net, netFont.font.family(), 1.2f * width, 0);
        } else if (width > 0) {
            const int pixels = int(qMin(double(width) * 1.1, 1.0e6));
            if (pixels > 0)
                netFont.font.setPixelSize(pixels);
        }
    }
    UpdateNetPathVisible();
}

void TGraphicsWireItem::UpdateNetPathVisible()
{
    // The label shows only when its width plus 20 fits in the length point2.x() and the trace is
    // wider than 8 at the current scale (width 23.62 at scale 0.5 gives 11.8). Angles 90 to 269
    // flip it so it does not read upside down.
    netTextVisible = false;
    if (!workspace || net.isEmpty() || net.startsWith(QLatin1Char('@')) || !(width > 0))
        return;
    const double textWidth = netFont.vector ? netPath.boundingRect().width() : netFont.TextWidth(net);
    if (textWidth + 20 > float(point2.x()))
        return;
    const int angle = Angle();
    netTextFlipped = angle >= 90 && angle <= 269;
    netTextVisible = width * workspace->scale > 8;
}

void TGraphicsWireItem::ScaleChanged()
{
    // Zooming changes the on-screen width, so visibility is checked again.
    TGraphicsSectionItem::ScaleChanged();
    UpdateNetPathVisible();
}

// ---- drawing ----

void TGraphicsWireItem::Draw(QPainter* painter, TypeColorMode mode)
{
    // Temporary traces draw with plain SourceOver and placed ones with compositionMode. A
    // zero-length trace draws as a point so it stays visible.
    const QColor c = ColorByMode(mode, QColor());
    pen.setStyle(Qt::SolidLine);
    pen.setColor(c);
    const bool floating = IsFlag(FlagTemp);
    painter->setCompositionMode(floating ? QPainter::CompositionMode_SourceOver
                                         : QPainter::CompositionMode(compositionMode));
    painter->setPen(pen);
    if (!point2.isNull())
        painter->drawLine(QPointF(0, 0), point2);
    else
        painter->drawPoint(point2);
    if (!netTextVisible || floating)
        return;
    // The label is drawn with SourceOver, so it is not combined with the copper beneath it.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->save();
    if (netFont.vector) {
        painter->setPen(QPen(QBrush(c), 0));
        painter->setBrush(Qt::NoBrush);
        painter->translate(point2 / 2);
        if (netTextFlipped)
            painter->rotate(180);
        painter->drawPath(netPath);
    } else {
        painter->setFont(netFont.font);
        painter->setPen(c);
        // Turning 180 degrees about point2 maps each point p to point2 − p, so the bounding
        // rectangle lands on itself and the centred text stays in place, turned over.
        if (netTextFlipped) {
            painter->translate(point2);
            painter->rotate(180);
        }
        painter->drawText(boundingRect(), Qt::AlignCenter, net);
    }
    painter->restore();
}

void TGraphicsWireItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, TypeColorMode(colorMode));
    if (!workspace || (!IsFlag(FlagSelected) && !IsFlag(FlagHighlighted)))
        return;
    // Dash lengths are counted in pen widths, so dividing by both width and scale keeps dashes
    // fixed on screen. Width 23.62 at scale 2 gives u = 0.254, and a 0.8u dash is 4.8 scene units,
    // or 9.6 on screen.
    const double u = (width > 1 ? 12.0 / width : 12.0) / (workspace->scale > 0 ? workspace->scale : 1.0);
    QPen overlay = pen;
    overlay.setDashPattern({0.8 * u, 1.2 * u});
    overlay.setCapStyle(Qt::FlatCap);
    // The selected and highlighted overlays start their dashes at different offsets.
    if (IsFlag(FlagSelected)) {
        overlay.setDashOffset(0.25 * u);
        overlay.setColor(workspace->colors[TWorkspace::ColorSelected]);
        painter->setPen(overlay);
        painter->drawLine(QPointF(0, 0), point2);
    }
    if (IsFlag(FlagHighlighted)) {
        overlay.setDashOffset(0);
        overlay.setColor(workspace->colors[TWorkspace::ColorHighlighted]);
        painter->setPen(overlay);
        painter->drawLine(QPointF(0, 0), point2);
    }
}

// ---- outlines ----

QPolygonF TGraphicsWireItem::Polygon(double d) const
{
    // The left half circle is centred on the origin from 90 degrees and the right one on
    // (point2.x, 0) from 270 degrees. Joined, they form the stadium: width 20 with d = 5 gives
    // radius 15. The first point is repeated to close the outline before it is mapped to the
    // scene.
    const double r = double(width / 2) + d;
    const QPointF second(point2.x(), 0);
    QPolygonF outline = TBoardGeometry::Arc(QPointF(0, 0), r, 90, 180) + TBoardGeometry::Arc(second, r, 270, 180);
    outline << outline.first();
    return sceneTransform().map(outline);
}

QPainterPath TGraphicsWireItem::shapeExact(double d) const
{
    QPainterPath path;
    path.addPolygon(Polygon(d));
    return path;
}

QPolygonF TGraphicsWireItem::GetCirclePolygon(double r) const
{
    // The count is 360 over the angle a 0.3 chord subtends at radius r, rounded, at least 6 and
    // made even. For r = 10, asin(0.015) is 0.859 degrees, doubled 1.719, giving 209.4, rounded to
    // 209 and raised to 210. Below r = 0.15 the asin is undefined and 6 points are used.
    int n = 6;
    if (r >= smallHalfChord) {
        const double count = 360.0 / (2.0 * std::asin(smallHalfChord / r) * TBoardGeometry::degreesPerRadian);
        n = int(std::floor(qMin(count, 100000.0) + 0.5));
        if (n < 6)
            n = 6;
        else if (n % 2)
            ++n;
    }
    QPolygonF circle;
    circle.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double a = i * (360.0 / n) / TBoardGeometry::degreesPerRadian;
        circle << QPointF(r * std::cos(a), r * std::sin(a));
    }
    return circle;
}

// ---- anchors ----

void TGraphicsWireItem::CreateAnchors()
{
    // Temporary traces get no anchors. An end gets one only when it is free or joined to another
    // trace; ends on vias, pads or junctions get none.
    if (IsFlag(FlagTemp))
        return;
    auto freeOrTrace = [](TGraphicsItem* link) { return !link || link->type() == Selvane::ItemWire; };
    if (freeOrTrace(link1)) {
        auto* first = new TGraphicsAnchorItem(1, true, false, this);
        first->ToScene(workspace);
    }
    if (freeOrTrace(link2)) {
        auto* second = new TGraphicsAnchorItem(2, true, false, this);
        second->ToScene(workspace);
        second->setPos(point2);
    }
}

void TGraphicsWireItem::MoveAnchor(int id, QPointF const& offset)
{
    // Any id other than 1 moves the second end. The joined trace's matching end moves too, so the
    // chain stays connected.
    if (id == 1) {
        const QPointF p = Point1() + offset;
        SetPoint1(p);
        if (TGraphicsSectionItem* previous = link1 && link1->type() == Selvane::ItemWire ? AsSection(link1) : nullptr)
            previous->SetPoint2(p);
        return;
    }
    const QPointF p = Point2() + offset;
    SetPoint2(p);
    if (TGraphicsSectionItem* next = link2 && link2->type() == Selvane::ItemWire ? AsSection(link2) : nullptr)
        next->SetPoint1(p);
}

// ---- texts, Gerber and XML ----

QString TGraphicsWireItem::CreateTooltip() const
{
    // The width is shown in millimetres to six significant digits, followed by the net and layer
    // when known.
    QString text = QCoreApplication::translate("QObject", "Width: ")
                 + QString::number(width / TBoardGeometry::mm, 'g', 6)
                 + QCoreApplication::translate("QObject", " mm");
    if (!net.isEmpty())
        text += QLatin1Char('\n') + QCoreApplication::translate("QObject", "Net: ") + net;
    if (layerObject)
        text += QLatin1Char('\n') + QCoreApplication::translate("QObject", "Layer: ") + layerObject->name;
    return text;
}

QString TGraphicsWireItem::Aperture(Selvane::Layer) const
{
    // A zero, negative or NaN width gives no aperture; otherwise the aperture is a circle of the
    // width in millimetres.
    if (!(width > 0))
        return QString();
    return QStringLiteral("C,") + TBoardGeometry::Mm3(width);
}

QString TGraphicsWireItem::Gerber(Selvane::Layer) const
{
    // A move (D02) to the first end, then a draw (D01) to the second with the current aperture;
    // lines end in CRLF.
    return PointToGerber(Point1()) + QStringLiteral("D02*\r\n") + PointToGerber(Point2()) + QStringLiteral("D01*\r\n");
}

QString TGraphicsWireItem::ToXml()
{
    QString xml = QStringLiteral("<wire") + PointToXml(Point1(), QStringLiteral("1"));
    // The next trace starts where this one ends; the board reader joins them again.
    if (!link2 || link2->type() != Selvane::ItemWire)
        xml += PointToXml(Point2(), QStringLiteral("2"));
    xml += RealToXml(QStringLiteral("width"), width, true);
    xml += LayerToXml(Selvane::Layer(layer));
    return xml;
}

bool TGraphicsWireItem::FromXml(QString& line, QStringList const&, int&)
{
    // The ends come from attributes "1" and "2"; the base parser reads the rest and its result is
    // returned.
    const QList<QStringRef> list = XmlParams(&line);
    SetPoint1(XmlPoint(list, "1"));
    SetPoint2(XmlPoint(list, "2"));
    return FromXmlParams(list);
}
