/*
 * Board via: a round land the size of rect, centred on the item's origin, spanning etch layers
 * fromLayer..toLayer, with an optional solder-mask ring maskClearance wider. UpdateColor takes the
 * colour from the first shown layer of the span and the mask colour from a shown mask layer, and
 * hides the item when it finds neither. Traces ending on the via are kept in linkedWires; each
 * trace's link1 or link2 says which of its ends is here. Moving the via drags those ends and the
 * joint with the next trace. Rat lines are kept in rats, and the destructor clears the links on
 * both sides.
 */
#include "graphics/board/TGraphicsViaItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/board/FuncTrace.h"
#include "graphics/board/TBoardGeometry.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>
#include <QSizeF>

#include <cmath>

// Registers the class under Selvane::ItemVia with TGraphicsItemRecord during static
// initialisation; only that side effect matters.
[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsViaItem>(Selvane::ItemVia);

namespace {

QColor Grey(QColor const& c)
{
    // The weights 11, 16 and 5 sum to 32, so >> 5 divides by 32. Example: pure red 255 gives 2805
    // >> 5 = 87.
    const int v = (11 * c.red() + 16 * c.green() + 5 * c.blue()) >> 5;
    return QColor(v, v, v, 255);
}

// The layer's check box when the layer is in the table, has a check box and is enabled and shown.
TLayerCheckBox* ShownLayer(TWorkspace const* workspace, int l)
{
    if (!workspace || !workspace->layerManager)
        return nullptr;
    // The nullptr default makes a layer missing from the table give null.
    TLayer* object = workspace->layerManager->layers.value(Selvane::Layer(l), nullptr);
    if (!object || !object->checkBox || !object->checkBox->isEnabled() || !object->checkBox->isChecked())
        return nullptr;
    return object->checkBox;
}

} // namespace

TGraphicsViaItem::TGraphicsViaItem(QGraphicsItem* parent)
    : TGraphicsItem(parent)
{
    layer = Selvane::Via;
    SetSize(DefaultSize, DefaultSize);
    // UpdateColor returns at once while the via has no workspace.
    UpdateColor();
    SetMaskClearance(DefaultMaskClearance);
}

TGraphicsViaItem::TGraphicsViaItem(TGraphicsViaItem const& other)
    : TGraphicsItem(nullptr)
{
    // The const_cast is there because CopyBaseParam takes a non-const pointer.
    CopyBaseParam(const_cast<TGraphicsViaItem*>(&other));
    fromLayer = other.fromLayer;
    drill = other.drill;
    toLayer = other.toLayer;
    update();
    // SetSize is used instead of copying rect so the geometry change is announced to the scene.
    SetSize(other.rect.width(), other.rect.height());
    thermal = other.thermal;
    maskEnabled = other.maskEnabled;
    UpdateColor();
    SetMaskClearance(other.maskClearance);
    viaFlag = other.viaFlag;
}

TGraphicsItem* TGraphicsViaItem::CreateCopy()
{
    return new TGraphicsViaItem(*this);
}

QRectF TGraphicsViaItem::boundingRect() const
{
    // The box always grows by the clearance, even when the mask is hidden, so the ring Draw may
    // paint stays inside it. Example: a 20-wide land with clearance 2 gives a 24-wide box.
    return rect.adjusted(-maskClearance, -maskClearance, maskClearance, maskClearance);
}

QPainterPath TGraphicsViaItem::shape() const
{
    // The pick area is a square around the land, grown by the pick margin, plus the clearance only
    // while the mask is shown.
    const double g = TBoardGeometry::PickMargin(workspace) + (maskShown ? maskClearance : 0);
    QPainterPath path;
    path.addRect(rect.adjusted(-g, -g, g, g));
    return path;
}

void TGraphicsViaItem::PaintSelection(QPainter* painter, QPainterPath const& outline)
{
    if (!IsFlag(FlagSelected) && !IsFlag(FlagHighlighted))
        return;
    if (IsFlag(FlagTemp) || !workspace)
        return;
    // When the via is both selected and highlighted, the highlighted colour wins.
    const QColor c = workspace->colors[IsFlag(FlagHighlighted) ? TWorkspace::ColorHighlighted : TWorkspace::ColorSelected];
    QBrush hatch(c, Qt::Dense4Pattern);
    // The inverted world transform, scaled by 5, keeps the hatch cells the same size on screen at
    // any zoom.
    QTransform t = painter->worldTransform().inverted();
    t.scale(5, 5);
    hatch.setTransform(t);
    painter->setPen(Qt::NoPen);
    painter->setBrush(hatch);
    painter->drawPath(outline);
}

void TGraphicsViaItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, TypeColorMode(colorMode));
    QPainterPath land;
    // The hatch covers only the land ellipse, not the mask ring.
    land.addEllipse(rect);
    PaintSelection(painter, land);
}

void TGraphicsViaItem::Draw(QPainter* painter, TypeColorMode mode)
{
    const QColor c = ColorByMode(mode, QColor());
    painter->setPen(Qt::NoPen);
    painter->setBrush(c);
    // A temporary via is drawn with XOR, so drawing it twice at one spot restores the pixels. It
    // draws no hole and no mask.
    if (IsFlag(FlagTemp)) {
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter->drawEllipse(rect);
        return;
    }
    painter->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter->drawEllipse(rect);
    if (drill > 0) {
        // The hole is centred on the origin with radius drill/2, whatever the land size. Example:
        // drill 8 gives radius 4.
        painter->setBrush(c.lighter(150));
        painter->drawEllipse(QPointF(0, 0), drill / 2.0, drill / 2.0);
    }
    // The mask ring is drawn last, in the same OR mode as the land.
    if (maskShown) {
        painter->setBrush(maskColor);
        painter->drawEllipse(rect.adjusted(-maskClearance, -maskClearance, maskClearance, maskClearance));
    }
}

void TGraphicsViaItem::SetSize(double w, double h)
{
    prepareGeometryChange();
    // Centred on the origin. Example: w = 20 spans x from -10 to 10.
    rect = QRectF(-w / 2, -h / 2, w, h);
}

void TGraphicsViaItem::SetMaskClearance(float c)
{
    prepareGeometryChange();
    maskClearance = c;
}

QPainterPath TGraphicsViaItem::shapeExact(double d) const
{
    QPainterPath path;
    // Only the width sets the radius (half of it plus d); the height is ignored. The result is in
    // scene coordinates.
    path.addPolygon(TBoardGeometry::Circle(QPointF(0, 0), rect.width() / 2 + d, false));
    return sceneTransform().map(path);
}

QPolygonF TGraphicsViaItem::Hull(float d) const
{
    // Each side of the square of half-side r gets two corners at ±s, with s = octagonRatio·r. This
    // gives eight points, mapped to scene coordinates.
    const float r = float(rect.width()) / 2 + d;
    const float s = TBoardGeometry::octagonRatio * r;
    QPolygonF octagon;
    octagon << QPointF(-s, r) << QPointF(-r, s) << QPointF(-r, -s) << QPointF(-s, -r) << QPointF(s, -r)
            << QPointF(r, -s) << QPointF(r, s) << QPointF(s, r);
    return sceneTransform().map(octagon);
}

QVector<QPointF> TGraphicsViaItem::ThermalPoints(double gap, double length) const
{
    const double x0 = rect.x();
    const double y0 = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    const QTransform t = sceneTransform();
    // Gives four spokes as point pairs, right, left, top and bottom along the item's axes. Each
    // starts gap beyond the land edge and ends length further out. Example: w = 20, gap 2, length
    // 5 puts the right spoke from x = 12 to 17.
    return {t.map(QPointF(x0 + w + gap, 0)), t.map(QPointF(x0 + w + gap + length, 0)),
            t.map(QPointF(x0 - gap, 0)),     t.map(QPointF(x0 - gap - length, 0)),
            t.map(QPointF(0, y0 - gap)),     t.map(QPointF(0, y0 - gap - length)),
            t.map(QPointF(0, y0 + h + gap)), t.map(QPointF(0, y0 + h + gap + length))};
}

QList<Selvane::Layer> TGraphicsViaItem::EtchLayers() const
{
    QList<Selvane::Layer> result;
    // The list is empty without a layer manager, when either end is 0, or when the pair is
    // reversed.
    if (!workspace || !workspace->layerManager || fromLayer == 0 || toLayer == 0 || fromLayer > toLayer)
        return result;
    // Layers the manager lacks are skipped. The size test lets at most nine layers in.
    for (int l = fromLayer; l <= toLayer && result.size() <= 8; ++l)
        if (workspace->layerManager->HasLayer(Selvane::Layer(l)))
            result << Selvane::Layer(l);
    return result;
}

bool TGraphicsViaItem::HasLayer(Selvane::Layer l) const
{
    if (EtchLayers().contains(l))
        return true;
    if (!maskEnabled)
        return false;
    // Mask layers count only when the mask is enabled: the top mask when the span starts at Top,
    // the bottom mask when it ends at Bottom.
    return (l == Selvane::TopMask && fromLayer == Selvane::Top) || (l == Selvane::BotMask && toLayer == Selvane::Bottom);
}

QString TGraphicsViaItem::ViaGroup() const
{
    if (!workspace || !workspace->layerManager)
        return QStringLiteral("-");
    auto name = [this](int l) {
        TLayer* object = workspace->layerManager->layers.value(Selvane::Layer(l), nullptr);
        // A layer not in the table leaves its side of the '-' empty.
        return object ? object->name : QString();
    };
    return name(fromLayer) + QLatin1Char('-') + name(toLayer);
}

void TGraphicsViaItem::SetViaGroup(QString const& group)
{
    if (!workspace || !workspace->layerManager)
        return;
    // Only exactly two parts are accepted; anything else leaves the pair unchanged.
    const QStringList parts = group.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return;
    fromLayer = workspace->layerManager->LayerId(parts.at(0));
    toLayer = workspace->layerManager->LayerId(parts.at(1));
    UpdateColor();
}

QColor TGraphicsViaItem::LayerColour(QColor c) const
{
    if (IsFlag(FlagGrey))
        c = Grey(c);
    // Transparency is a percentage. Example: 50 gives 12750 / 100 = 127; qBound keeps the result
    // within 0..255.
    c.setAlpha(workspace ? qBound(0, workspace->transparency * 255 / 100, 255) : 255);
    return c;
}

bool TGraphicsViaItem::SetColorPath(Selvane::Layer l, QColor* colour, bool* shown) const
{
    TLayerCheckBox* box = ShownLayer(workspace, l);
    // Returns false for a hidden or unknown layer and leaves colour and shown untouched.
    if (!box)
        return false;
    if (colour)
        *colour = LayerColour(box->color);
    if (shown)
        *shown = true;
    return true;
}

void TGraphicsViaItem::UpdateColor()
{
    if (!workspace)
        return;
    color = QColor();
    // The first shown layer from fromLayer upwards supplies the colour. l > 0 stops the scan when
    // the span starts at 0. If no layer is shown, color stays invalid.
    for (int l = fromLayer; l <= toLayer && l > 0; ++l) {
        if (TLayerCheckBox* box = ShownLayer(workspace, l)) {
            color = box->color;
            color.setAlpha(qBound(0, workspace->transparency * 255 / 100, 255));
            break;
        }
    }
    // altColor replaces the layer colour, and greying applies, only when some layer of the span is
    // shown.
    if (color.isValid()) {
        if (altColor.isValid())
            color = altColor;
        if (IsFlag(FlagGrey))
            color = Grey(color);
    }
    maskShown = false;
    // The top mask is tried first; the bottom mask is tried only when the top is not shown. A
    // disabled mask keeps maskShown false.
    if (maskEnabled && !SetColorPath(Selvane::TopMask, &maskColor, &maskShown))
        SetColorPath(Selvane::BotMask, &maskColor, &maskShown);
    // The via is hidden when it has neither an etch colour nor a shown mask.
    setVisible(color.isValid() || maskShown);
    update();
}

void TGraphicsViaItem::SetNet(QString const& name)
{
    net = name;
}

QString TGraphicsViaItem::CreateTooltip() const
{
    QString text = QCoreApplication::translate("QObject", "Drill pair: ") + ViaGroup() + QLatin1Char('\n')
                 + QCoreApplication::translate("QObject", "Sections: ") + QString::number(linkedWires.size())
                 + QLatin1Char('\n');
    const QString n = Net();
    if (!n.isEmpty())
        text += QCoreApplication::translate("QObject", "Net: ") + n;
    return text;
}

QString TGraphicsViaItem::Aperture(Selvane::Layer) const
{
    // The negated test also turns away a NaN width, as well as zero or negative ones.
    if (!(rect.width() > 0))
        return QString();
    // Circular aperture; its diameter is formatted by Mm3.
    return QStringLiteral("C,") + TBoardGeometry::Mm3(rect.width());
}

QString TGraphicsViaItem::Gerber(Selvane::Layer) const
{
    // Flashes the D3 aperture at the via's scene position.
    return PointToGerber(scenePos()) + QStringLiteral("D3*\r\n");
}

QString TGraphicsViaItem::LayerLetter(int l)
{
    if (l == Selvane::Top)
        return QStringLiteral("t");
    if (l == Selvane::Bottom)
        return QStringLiteral("b");
    // Inner1..Inner6 give "1".."6"; any other layer gives an empty string.
    if (l >= Selvane::Inner1 && l <= Selvane::Inner6)
        return QString::number(l - Selvane::Inner1 + 1);
    return QString();
}

Selvane::Layer TGraphicsViaItem::LayerFromLetter(QChar c)
{
    if (c == QLatin1Char('t'))
        return Selvane::Top;
    if (c >= QLatin1Char('1') && c <= QLatin1Char('6'))
        return Selvane::Layer(Selvane::Inner1 + (c.unicode() - '1'));
    // Any other character, 'b' included, gives Bottom.
    return Selvane::Bottom;
}

QString TGraphicsViaItem::ToXml()
{
    QString xml = QStringLiteral("<via") + PointToXml(pos(), QString());
    // The smaller side is written, rounded through float.
    xml += RealToXml(QStringLiteral("diam"), double(float(qMin(rect.width(), rect.height()))), true);
    xml += RealToXml(QStringLiteral("drill"), drill, true);
    const QString pair = LayerLetter(fromLayer) + LayerLetter(toLayer);
    // The pair is written only when both letters exist and it is not the top-to-bottom default.
    // Example: Top to Inner2 gives "t2".
    if (pair.size() == 2 && pair != QLatin1String("tb"))
        xml += StrToXml(QStringLiteral("layers"), pair);
    if (thermal == ThermalByPour)
        xml += StrToXml(QStringLiteral("thermal"), QStringLiteral("a"));
    else if (thermal == ThermalAlways)
        xml += StrToXml(QStringLiteral("thermal"), QStringLiteral("y"));
    // The net is stored only for an unconnected via; a connected via takes its net from its first
    // trace.
    if (linkedWires.isEmpty() && !net.isEmpty())
        xml += StrToXml(QStringLiteral("net"), net);
    if (maskEnabled)
        xml += StrToXml(QStringLiteral("mask"), QStringLiteral("y"));
    return xml + QStringLiteral("/>");
}

bool TGraphicsViaItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    setPos(XmlPoint(list, ""));
    // "auto" clears viaFlag and keeps the current size.
    if (XmlStrRef(list, "diam") == QLatin1String("auto")) {
        viaFlag = false;
    } else {
        const float d = XmlFloat(list, "diam", true);
        SetSize(d, d);
    }
    drill = XmlFloat(list, "drill", true);
    update();
    const QStringRef layers = XmlStrRef(list, "layers");
    if (layers.size() == 2) {
        fromLayer = LayerFromLetter(layers.at(0));
        toLayer = LayerFromLetter(layers.at(1));
    }
    const QStringRef relief = XmlStrRef(list, "thermal");
    // Any other thermal value leaves thermal as it was.
    if (relief == QLatin1String("a"))
        thermal = ThermalByPour;
    else if (relief == QLatin1String("y"))
        thermal = ThermalAlways;
    net = XmlStr(list, "net");
    // Any non-empty mask value enables the mask.
    maskEnabled = !XmlStrRef(list, "mask").isEmpty();
    return true;
}

void TGraphicsViaItem::ClearRats()
{
    // Each rat line takes itself off this list as it goes.
    const QList<TGraphicsRatLineItem*> doomed = rats;
    // The list is cleared before deleting, so each rat line's removeOne finds nothing here.
    rats.clear();
    qDeleteAll(doomed);
}

QDataStream& operator<<(QDataStream& s, TGraphicsViaItem* item)
{
    // The reader takes the fields back in this same order.
    s << item->rect.size() << item->drill << qint16(item->fromLayer) << qint16(item->toLayer)
      << qint16(item->thermal) << item->maskEnabled << item->maskClearance << item->viaFlag;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsViaItem* item)
{
    QSizeF size;
    float drill = 0;
    qint16 from = 0;
    qint16 to = 0;
    // Written as qint16 and read as quint16; both are 16 bits, so the stream stays aligned.
    quint16 thermal = 0;
    bool mask = false;
    float clearance = 0;
    bool flag = true;
    s >> size >> drill >> from >> to >> thermal >> mask >> clearance >> flag;
    // When CheckFinite rejects the values, the item is left unchanged.
    if (!TGraphicsItemRecord::CheckFinite(s, {size.width(), size.height(), drill, clearance}))
        return s;
    item->SetSize(size.width(), size.height());
    item->drill = drill;
    item->update();
    item->fromLayer = from;
    item->toLayer = to;
    item->thermal = thermal;
    item->maskEnabled = mask;
    // Colours are recomputed only after the layer span and mask flag are set.
    item->UpdateColor();
    // Clearances come from the board's design settings, as for a via read from its XML line.
    item->SetMaskClearance(TGraphicsViaItem::DefaultMaskClearance);
    item->viaFlag = flag;
    return s;
}

TGraphicsViaItem::~TGraphicsViaItem()
{
    // Clears whichever end of each trace points here, so no trace keeps a pointer to this via.
    while (!linkedWires.isEmpty()) {
        TGraphicsWireItem* wire = linkedWires.takeLast();
        if (wire->link1 == this)
            wire->link1 = nullptr;
        if (wire->link2 == this)
            wire->link2 = nullptr;
    }
    while (!rats.isEmpty()) {
        TGraphicsRatLineItem* rat = rats.takeLast();
        // Clearing the rat's end pointer makes that rat line's own destructor skip this via later.
        if (rat->item1 == this) {
            rat->Unlink(this);
            rat->item1 = nullptr;
        } else if (rat->item2 == this) {
            rat->Unlink(this);
            rat->item2 = nullptr;
        }
    }
}

// ---- linked traces ----

bool TGraphicsViaItem::AddSectionLink(TGraphicsSectionItem* section)
{
    // A section that is not a trace is refused with false.
    auto* wire = dynamic_cast<TGraphicsWireItem*>(section);
    if (!wire)
        return false;
    AddLinkedWire(wire);
    return true;
}

void TGraphicsViaItem::RemoveSectionLink(TGraphicsSectionItem* section)
{
    // Compared as sections: a trace being destroyed is a section by now.
    for (int i = 0; i < linkedWires.size(); ++i) {
        if (static_cast<TGraphicsSectionItem*>(linkedWires.at(i)) == section) {
            linkedWires.removeAt(i);
            return;
        }
    }
}

void TGraphicsViaItem::ReplaceSectionLink(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection)
{
    RemoveSectionLink(oldSection);
    // A failed cast gives null, and AddLinkedWire ignores null.
    AddLinkedWire(dynamic_cast<TGraphicsWireItem*>(newSection));
}

void TGraphicsViaItem::AddLinkedWire(TGraphicsWireItem* wire)
{
    // A trace is listed once at most.
    if (wire && !linkedWires.contains(wire))
        linkedWires.append(wire);
}

void TGraphicsViaItem::RemoveLinkedWire(TGraphicsWireItem* wire)
{
    linkedWires.removeOne(wire);
}

void TGraphicsViaItem::ReplaceLinkedWire(TGraphicsWireItem* old, TGraphicsWireItem* wire)
{
    linkedWires.removeOne(old);
    AddLinkedWire(wire);
}

bool TGraphicsViaItem::AtFirstEnd(TGraphicsWireItem* wire) const
{
    // link1 == this means the trace's first point sits on the via.
    return wire->link1 == this;
}

QPointF TGraphicsViaItem::FarEnd(TGraphicsWireItem* wire) const
{
    return AtFirstEnd(wire) ? wire->Point2() : wire->Point1();
}

TGraphicsWireItem* TGraphicsViaItem::FarLink(TGraphicsWireItem* wire) const
{
    TGraphicsItem* far = AtFirstEnd(wire) ? wire->link2 : wire->link1;
    // The far end counts only when it links to another trace.
    return far && far->type() == Selvane::ItemWire ? dynamic_cast<TGraphicsWireItem*>(far) : nullptr;
}

void TGraphicsViaItem::UpdateLinkedWiresGeometry()
{
    const QPointF p = scenePos();
    const QList<TGraphicsWireItem*> wires = linkedWires;
    for (TGraphicsWireItem* wire : wires) {
        // The angle is read before the ends move: 45 modulo 90 means the trace runs diagonally.
        const bool diagonal = wire->Angle() % 90 == 45;
        const bool first = AtFirstEnd(wire);
        if (first)
            wire->SetPoint1(p);
        else
            wire->SetPoint2(p);
        TGraphicsWireItem* next = FarLink(wire);
        if (!next)
            continue;
        const QPointF q = first ? next->Point2() : next->Point1();
        // q is the next trace's far end. The bend m between p and q becomes the shared joint of
        // both traces.
        const QPointF m = FuncTrace::MidPoint_0_135(p, q, diagonal);
        if (first) {
            wire->SetPoint2(m);
            next->SetPoint1(m);
        } else {
            wire->SetPoint1(m);
            next->SetPoint2(m);
        }
    }
}

QPolygonF TGraphicsViaItem::Geometry()
{
    QPolygonF points;
    // The via position comes first, then one joint per trace whose far end links to a trace, in
    // linkedWires order; SetGeometry reads them back in that order.
    points << scenePos();
    for (TGraphicsWireItem* wire : linkedWires)
        if (FarLink(wire))
            points << FarEnd(wire);
    return points;
}

void TGraphicsViaItem::SetGeometry(QPolygonF const& points)
{
    if (points.isEmpty())
        return;
    // The scene point is converted to parent coordinates when the via has a parent.
    setPos(parentItem() ? parentItem()->mapFromScene(points.first()) : points.first());
    // Joints are first recomputed, then overwritten by the given points in Geometry's order.
    // Traces left over once the points run out keep their recomputed joints.
    UpdateLinkedWiresGeometry();
    int next = 1;
    const QList<TGraphicsWireItem*> wires = linkedWires;
    for (TGraphicsWireItem* wire : wires) {
        TGraphicsWireItem* other = FarLink(wire);
        if (!other)
            continue;
        if (next >= points.size())
            break;
        const QPointF joint = points.at(next++);
        if (AtFirstEnd(wire)) {
            wire->SetPoint2(joint);
            other->SetPoint1(joint);
        } else {
            wire->SetPoint1(joint);
            other->SetPoint2(joint);
        }
    }
}

void TGraphicsViaItem::SnapToGrid()
{
    if (workspace)
        SetGeometry(QPolygonF() << workspace->SnapToGrid(scenePos(), 0));
}

QString TGraphicsViaItem::Net() const
{
    return linkedWires.isEmpty() ? net : linkedWires.first()->Net();
}

void TGraphicsViaItem::ChangeNet(QString const& name, QColor const& colour)
{
    // The via's own net field is not set here; the name goes to the first linked trace, and the
    // rat lines take the new colour.
    SetAltColor(colour);
    if (!linkedWires.isEmpty())
        linkedWires.first()->ChangeNet(name, colour);
    for (TGraphicsRatLineItem* rat : rats)
        rat->SetAltColor(colour);
}
