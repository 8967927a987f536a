/*
 * Models a footprint pad: a copper land of one of six shapes, either through-hole or single-layer
 * (SMD), with a solder-mask opening grown by a clearance and a paste opening shrunk by another.
 * SetPadShape is the hub. It fixes the height rule, centres the size rectangle on the origin, and
 * rebuilds the cached pad, mask and paste paths through CreatePath before it refreshes the texts.
 * UpdateColor picks which of the three outlines are visible on the workspace's layers; Draw and
 * paint then fill only those. The same CreatePath outlines feed hit shapes, Gerber apertures and
 * regions. XML and stream readers rebuild the pad through the same setters.
 */
#include "graphics/board/TGraphicsPadItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/board/TBoardGeometry.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>

#include <cmath>

[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsPadItem>(Selvane::ItemPad);

namespace {

// Octagon of a land: its width over the length of one side.
constexpr float octagonWidthPerSide = 2.4142f;
// Roundness of an obround land's ends, in percent of the half sides.
constexpr int obroundRoundness = 99;

// A pixel size from a real size: its whole part, 0 when not positive, bounded for absurd lands.
int PixelSize(double size)
{
    // Written as a negation so that NaN, zero and negative sizes all return 0; for example
    // PixelSize(3.7) gives 3 and PixelSize(-1) gives 0.
    if (!(size > 0))
        return 0;
    return int(std::trunc(qMin(size, 1.0e6)));
}

// Angle in whole degrees brought into 0..359.
int Normalised(int a)
{
    // The C++ remainder keeps the sign of a, so -30 becomes -30 here and 330 after the correction
    // below.
    a %= 360;
    return a < 0 ? a + 360 : a;
}

QPolygonF Reversed(QPolygonF const& points, bool reverse)
{
    // Reversing the vertex order keeps the winding of a polygon the same once a mirrored parent
    // has flipped it.
    if (!reverse)
        return points;
    QPolygonF result;
    result.reserve(points.size());
    for (int i = points.size() - 1; i >= 0; --i)
        result << points.at(i);
    return result;
}

} // namespace

TGraphicsPadItem::TGraphicsPadItem(QGraphicsItem* parent)
    : TGraphicsViaItem(parent)
{
    // A new pad is through-hole from Top to Bottom, with default drill, size and mask clearance,
    // and takes its thermal relief from the pour.
    layer = Selvane::Pad;
    fromLayer = Selvane::Top;
    toLayer = Selvane::Bottom;
    thermal = ThermalByPour;
    drill = DefaultPadDrill;
    maskEnabled = true;
    maskClearance = DefaultClearance;
    TGraphicsViaItem::SetSize(DefaultPadSize, DefaultPadSize);
    SetSingleFlag(FlagClassB, true);
}

TGraphicsPadItem::TGraphicsPadItem(TGraphicsPadItem const& other)
    : TGraphicsViaItem(nullptr)
{
    SetupFromCopy(other);
}

TGraphicsPadItem& TGraphicsPadItem::operator=(TGraphicsPadItem const& other)
{
    if (this != &other)
        SetupFromCopy(other);
    return *this;
}

void TGraphicsPadItem::SetupFromCopy(TGraphicsPadItem const& other)
{
    // The cached paths and the rectangle are replaced, so the scene must hear of the geometry
    // change before they are assigned.
    prepareGeometryChange();
    TGraphicsItem::CopyBaseParam(const_cast<TGraphicsPadItem*>(&other));
    rect = other.rect;
    drill = other.drill;
    fromLayer = other.fromLayer;
    toLayer = other.toLayer;
    thermal = other.thermal;
    maskEnabled = other.maskEnabled;
    maskClearance = other.maskClearance;
    maskShown = other.maskShown;
    viaFlag = other.viaFlag;
    net = other.net;
    // The cached outlines and text paths are copied as they are, so the copy draws at once without
    // rebuilding them.
    number = other.number;
    name = other.name;
    reservedByte = other.reservedByte;
    padShape = other.padShape;
    pasteEnabled = other.pasteEnabled;
    pasteClearance = other.pasteClearance;
    nameFont = other.nameFont;
    numberFont = other.numberFont;
    padPath = other.padPath;
    maskPath = other.maskPath;
    pastePath = other.pastePath;
    numberPath = other.numberPath;
    namePath = other.namePath;
    padShown = other.padShown;
    pasteShown = other.pasteShown;
    numberShown = other.numberShown;
    nameShown = other.nameShown;
    textAngle = other.textAngle;
    SetSingleFlag(FlagClassB, true);
}

TGraphicsItem* TGraphicsPadItem::CreateCopy()
{
    return new TGraphicsPadItem(*this);
}

TGraphicsItem* TGraphicsPadItem::ParentItem() const
{
    // The dynamic_cast yields null when the parent is absent or is not a TGraphicsItem.
    return dynamic_cast<TGraphicsItem*>(parentItem());
}

bool TGraphicsPadItem::Mirrored() const
{
    TGraphicsItem* parent = ParentItem();
    // Outlines and text depend on the parent's horizontal mirror, not on the pad's own flag.
    return parent && parent->IsFlag(FlagMirrorH);
}

// ---- size, shape and layers ----

void TGraphicsPadItem::SetPadShape(int s)
{
    prepareGeometryChange();
    padShape = s;
    // The width is kept; the height follows the shape. Round, square and octagon become w by w,
    // obround and long octagon become w by 2w, and only a rectangle keeps its height. For example,
    // w=20 and h=30 give 20x20 for an octagon, 20x40 for an obround and 20x30 for a rectangle.
    const double w = rect.width();
    double h = rect.height();
    if (s <= PadOctagon)
        h = w;
    else if (s != PadRect)
        h = 2 * w;
    rect = QRectF(-w / 2, -h / 2, w, h);
    padPath = CreatePath(rect, true);
    // The mask opening grows by the clearance on every side and the paste opening shrinks by its
    // own clearance; with w=20 and a clearance of 1 these give 22 and 18.
    maskPath = CreatePath(rect.adjusted(-maskClearance, -maskClearance, maskClearance, maskClearance), true);
    pastePath = CreatePath(rect.adjusted(pasteClearance, pasteClearance, -pasteClearance, -pasteClearance), true);
    UpdateTextPaths();
}

void TGraphicsPadItem::SetSize(double w, double h)
{
    prepareGeometryChange();
    rect = QRectF(-w / 2, -h / 2, w, h);
    // The shape is re-applied so that the height rule and all three outlines follow the new size.
    SetPadShape(padShape);
}

void TGraphicsPadItem::SetWidth(double w)
{
    // Passes the derived height directly, so the result matches what SetPadShape would impose
    // anyway.
    if (padShape == PadObround || padShape == PadLong8)
        SetSize(w, 2 * w);
    else if (padShape <= PadOctagon)
        SetSize(w, w);
    else
        SetSize(w, rect.height());
}

void TGraphicsPadItem::SetHeight(double h)
{
    // A round, square or octagonal land stays square, so a new height also becomes its width.
    if (padShape <= PadOctagon)
        SetSize(h, h);
    else
        SetSize(rect.width(), h);
}

void TGraphicsPadItem::SetMaskClearance(float m)
{
    prepareGeometryChange();
    maskClearance = m;
    // The paste path is left alone; only the mask opening depends on this clearance.
    maskPath = CreatePath(rect.adjusted(-m, -m, m, m), true);
}

void TGraphicsPadItem::SetPasteClearance(float p)
{
    pasteClearance = p;
    pastePath = CreatePath(rect.adjusted(p, p, -p, -p), true);
    update();
}

void TGraphicsPadItem::SetTypeSMD(bool smd)
{
    if (!smd) {
        fromLayer = Selvane::Top;
        toLayer = Selvane::Bottom;
    } else {
        TGraphicsItem* parent = ParentItem();
        // A single-layer pad sits on Bottom only under a bottom-side package; without a parent it
        // goes on Top.
        fromLayer = toLayer = parent && parent->layer == Selvane::BotPackage ? Selvane::Bottom : Selvane::Top;
    }
    UpdateColor();
}

void TGraphicsPadItem::SetPadSide(Selvane::Layer l)
{
    // A through-hole pad spans both sides, so a side can only be chosen for a single-layer pad.
    if (!IsSMD())
        return;
    fromLayer = toLayer = l;
    UpdateColor();
}

void TGraphicsPadItem::SetNumber(int n)
{
    number = n > 0 ? QString::number(n) : QString();
    UpdateTextPaths();
}

// ---- texts ----

void TGraphicsPadItem::UpdateTextPaths()
{
    // Fonts and visibility need the workspace scale, so nothing is built before the pad is in a
    // scene.
    if (!workspace)
        return;
    numberPath = QPainterPath();
    namePath = QPainterPath();
    numberShown = false;
    nameShown = false;
    const double w = rect.width();
    const double h = rect.height();
    // S is the shorter side and L the longer; both texts are sized from S, and only the name is
    // also fitted to L.
    const double S = w < h ? w : h;
    const double L = w < h ? h : w;
    if (!number.isEmpty()) {
        const double size = S * 0.5;
        if (PixelSize(size) > 0)
            numberFont.font.setPixelSize(PixelSize(size));
        // The number sits a quarter of the shorter side above the centre and the name the same
        // distance below it.
        numberPath = TGraphicsTextItem::CreateTextPath(number, numberFont.font.family(), float(size), 0).translated(0, -S * 0.25);
    }
    if (!name.isEmpty()) {
        double size = S * 0.5;
        if (PixelSize(size) > 0)
            nameFont.font.setPixelSize(PixelSize(size));
        const double tw = nameFont.TextWidth(name);
        // A name that measures nothing (no glyphs) keeps the height of half the shorter side.
        if (tw > 0 && std::isfinite(tw)) {
            // Gives the size at which the name, scaled in proportion, spans the longer side. The
            // name only ever shrinks: with S=10, L=20 and a measured width of 40, the size falls
            // from 5 to 2.5, while a width of 8 would leave it at 5.
            const double fit = size * L / tw;
            if (fit <= size)
                size = fit;
        }
        if (PixelSize(size) > 0)
            nameFont.font.setPixelSize(PixelSize(size));
        namePath = TGraphicsTextItem::CreateTextPath(name, nameFont.font.family(), float(size), 0).translated(0, S * 0.25);
    }
    UpdateTextPos();
    UpdateTextVisible();
}

void TGraphicsPadItem::UpdateTextPos()
{
    // The text angle is the sum of the pad's and the parent's rotations, each rounded to whole
    // degrees.
    textAngle = int(std::floor(rotation() + 0.5));
    if (QGraphicsItem* parent = parentItem())
        textAngle += int(std::floor(parent->rotation() + 0.5));
    const int rest = textAngle % 180;
    const double w = rect.width();
    const double h = rect.height();
    // Turns the text by 90 degrees so it runs along the longer side. A 20 wide by 30 tall pad at
    // rotation 0 gets textAngle 90; a negative angle leaves a negative remainder, which matches
    // neither case.
    if ((h > w && rest == 0) || (w > h && rest == 90))
        textAngle += 90;
}

void TGraphicsPadItem::UpdateTextVisible()
{
    if (!workspace) {
        numberShown = false;
        nameShown = false;
    } else {
        // Text is drawn only when it would be more than 5 screen pixels tall; for example, a 12 px
        // font at scale 0.5 gives 6 and is shown.
        numberShown = numberFont.font.pixelSize() * workspace->scale > 5;
        nameShown = nameFont.font.pixelSize() * workspace->scale > 5;
    }
    update();
}

void TGraphicsPadItem::UpdateMirror()
{
    UpdateTextPos();
}

void TGraphicsPadItem::ScaleChanged()
{
    UpdateTextVisible();
}

void TGraphicsPadItem::ToScene(TWorkspace* ws)
{
    TGraphicsViaItem::ToScene(ws);
    UpdateTextPaths();
}

// ---- queries ----

QRectF TGraphicsPadItem::boundingRect() const
{
    // The mask path grows the pad by the clearance, so it serves as the item's extent.
    return maskPath.boundingRect();
}

QPainterPath TGraphicsPadItem::shape() const
{
    // The pick area is always a rectangle, even for round pads. It is widened by the pick margin,
    // and also by the mask clearance while the mask is drawn.
    const double g = TBoardGeometry::PickMargin(workspace) + (maskShown ? maskClearance : 0);
    QPainterPath path;
    path.addRect(rect.adjusted(-g, -g, g, g));
    return path;
}

bool TGraphicsPadItem::HasLayer(Selvane::Layer l) const
{
    if (EtchLayers().contains(l))
        return true;
    // A through-hole pad (Top..Bottom) matches both mask layers; a single-layer pad matches only
    // the mask layer of its own side.
    if (maskEnabled && ((l == Selvane::TopMask && fromLayer == Selvane::Top) || (l == Selvane::BotMask && toLayer == Selvane::Bottom)))
        return true;
    if (pasteEnabled && ((l == Selvane::TopPaste && fromLayer == Selvane::Top) || (l == Selvane::BotPaste && toLayer == Selvane::Bottom)))
        return true;
    return false;
}

QString TGraphicsPadItem::CreateTooltip() const
{
    // "Sections" counts the wires linked to the pad.
    QString text = QCoreApplication::translate("QObject", "Sections: ") + QString::number(linkedWires.size()) + QLatin1Char('\n');
    if (!number.isEmpty())
        text += QCoreApplication::translate("QObject", "Number: ") + number + QLatin1Char('\n');
    if (!net.isEmpty())
        text += QCoreApplication::translate("QObject", "Net: ") + net;
    return text;
}

// ---- colours and drawing ----

void TGraphicsPadItem::UpdateColor()
{
    if (!workspace)
        return;
    int copper[8] = {0};
    int copperCount = 0;
    Selvane::Layer maskLayers[2] = {Selvane::LayerNone, Selvane::LayerNone};
    Selvane::Layer pasteLayers[2] = {Selvane::LayerNone, Selvane::LayerNone};
    // A through-hole pad is coloured from the first copper layer between Top and Bottom that
    // SetColorPath accepts; a single-layer pad is coloured from its own side only.
    if (!IsSMD()) {
        for (int l = Selvane::Top; l <= Selvane::Bottom; ++l)
            copper[copperCount++] = l;
        maskLayers[0] = Selvane::TopMask;
        maskLayers[1] = Selvane::BotMask;
        pasteLayers[0] = Selvane::TopPaste;
        pasteLayers[1] = Selvane::BotPaste;
    } else if (fromLayer == Selvane::Top) {
        copper[copperCount++] = Selvane::Top;
        maskLayers[0] = Selvane::TopMask;
        pasteLayers[0] = Selvane::TopPaste;
    } else if (fromLayer == Selvane::Bottom) {
        copper[copperCount++] = Selvane::Bottom;
        maskLayers[0] = Selvane::BotMask;
        pasteLayers[0] = Selvane::BotPaste;
    }
    if (copperCount > 0) {
        padShown = true;
        bool found = false;
        for (int i = 0; i < copperCount && !found; ++i)
            found = SetColorPath(Selvane::Layer(copper[i]), &color, &padShown);
        if (!found)
            padShown = false;
        else if (altColor.isValid()) {
            color = altColor;
            // Transparency is a percentage turned into alpha: 50 gives 127, and values outside
            // 0..255 are clamped.
            color.setAlpha(qBound(0, workspace->transparency * 255 / 100, 255));
        }
        maskShown = false;
        // Each list is checked in order and stops at the first layer that SetColorPath accepts, so
        // a through-hole pad takes its mask colour from the top layer when the top layer is
        // accepted.
        if (maskEnabled)
            for (Selvane::Layer l : maskLayers)
                if (l != Selvane::LayerNone && SetColorPath(l, &maskColor, &maskShown))
                    break;
        pasteShown = false;
        if (pasteEnabled)
            for (Selvane::Layer l : pasteLayers)
                if (l != Selvane::LayerNone && SetColorPath(l, &pasteColor, &pasteShown))
                    break;
    }
    if (workspace->layerManager) {
        if (TLayer* object = workspace->layerManager->layers.value(Selvane::PadNumber, nullptr); object && object->checkBox) {
            textColor = object->checkBox->color;
            textColor.setAlpha(qBound(0, workspace->transparency * 255 / 100, 255));
        }
    }
    // The item is hidden only when none of the pad, mask or paste outlines is drawn.
    setVisible(padShown || maskShown || pasteShown);
    update();
}

void TGraphicsPadItem::Draw(QPainter* painter, TypeColorMode mode)
{
    painter->setPen(Qt::NoPen);
    const QColor c = ColorByMode(mode, QColor());
    if (IsFlag(FlagTemp)) {
        // A temporary pad, such as one being dragged, is drawn with XOR so that drawing it again
        // erases it.
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter->fillPath(padPath, c);
        return;
    }
    // OR composition lets the overlapping mask, copper and paste fills combine instead of covering
    // one another.
    painter->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    if (maskShown)
        painter->fillPath(maskPath, ColorByMode(mode, maskColor));
    if (padShown)
        painter->fillPath(padPath, c);
    if (pasteShown)
        painter->fillPath(pastePath, ColorByMode(mode, pasteColor));
    if (!padShown)
        return;
    // The drill hole is shown as a lighter disc of the drill's diameter, centred on the pad.
    if (!IsSMD() && drill > 0) {
        painter->setBrush(c.lighter(150));
        painter->drawEllipse(QPointF(0, 0), drill / 2.0, drill / 2.0);
    }
    // A width of 0 makes the text pen cosmetic, one pixel wide at any zoom.
    const QPen textPen(QBrush(ColorByMode(mode, textColor)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const bool unmirror = Mirrored();
    for (int i = 0; i < 2; ++i) {
        QPainterPath const& text = i == 0 ? numberPath : namePath;
        if (!(i == 0 ? numberShown : nameShown))
            continue;
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setPen(textPen);
        painter->rotate(-textAngle);
        // Undoes the mirrored parent's flip so that the number and name still read the right way
        // round.
        if (unmirror)
            painter->scale(-1, 1);
        painter->drawPath(text);
        painter->restore();
    }
}

void TGraphicsPadItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, TypeColorMode(colorMode));
    // The selection follows the outermost outline that is shown: the mask, else the copper, else
    // the paste.
    if (maskShown)
        PaintSelection(painter, maskPath);
    else if (padShown)
        PaintSelection(painter, padPath);
    else if (pasteShown)
        PaintSelection(painter, pastePath);
}

// ---- mirroring and moving ----

void TGraphicsPadItem::SetMirrorH(bool on)
{
    if (IsFlag(FlagMirrorH) == on)
        return;
    // Mirroring in the vertical axis maps an angle r to 180 - r, kept in 0..359 by using 540 - r
    // above 180; 30 becomes 150 and 200 becomes 340. Pads at 90 or 270 map onto themselves and
    // return here.
    const int r = Normalised(int(std::floor(rotation() + 0.5)));
    const int turned = r <= 180 ? 180 - r : 540 - r;
    if (turned == r)
        return;
    setRotation(turned);
    TGraphicsItem::SetMirrorH(on);
}

void TGraphicsPadItem::SetMirrorV(bool on)
{
    if (IsFlag(FlagMirrorV) == on)
        return;
    const int r = Normalised(int(std::floor(rotation() + 0.5)));
    // Mirroring in the horizontal axis maps r to 360 - r; 30 becomes 330, and 180 maps onto
    // itself.
    const int turned = 360 - r;
    if (turned == r)
        return;
    setRotation(turned);
    TGraphicsItem::SetMirrorV(on);
}

void TGraphicsPadItem::Move(QPointF const& offset)
{
    // Only a pad that IsTopLevel accepts is moved by itself.
    if (IsTopLevel())
        TGraphicsItem::Move(offset);
}

// ---- outlines ----

QPainterPath TGraphicsPadItem::CreatePath(QRectF const& r, bool exact) const
{
    // A mirrored parent reverses the vertex order of each polygon so that the winding stays the
    // same in the scene.
    const bool mirrored = Mirrored();
    const double wr = r.width();
    const double hr = r.height();
    QPainterPath path;
    QPolygonF points;
    switch (padShape) {
    case PadRound:
        // Exact outlines use true curves. Polygons are used for margins and regions, where the
        // outline must be a vertex list.
        if (exact) {
            path.addEllipse(r);
            return path;
        }
        points = TBoardGeometry::Circle(QPointF(0, 0), wr / 2, mirrored);
        break;
    case PadSquare:
    case PadRect: {
        const QRectF n = r.normalized();
        if (!mirrored)
            points << n.topLeft() << n.topRight() << n.bottomRight() << n.bottomLeft() << n.topLeft();
        else
            points << n.bottomLeft() << n.bottomRight() << n.topRight() << n.topLeft() << n.bottomLeft();
        break;
    }
    case PadOctagon: {
        // a is half the width and b the half length of one side; for w=24, a=12 and b is about
        // 4.97.
        const float a = float(wr * 0.5);
        const float b = a / octagonWidthPerSide;
        points << QPointF(a, -b) << QPointF(b, -a) << QPointF(-b, -a) << QPointF(-a, -b) << QPointF(-a, b)
               << QPointF(-b, a) << QPointF(b, a) << QPointF(a, b) << QPointF(a, -b);
        points = Reversed(points, mirrored);
        break;
    }
    case PadObround: {
        if (exact) {
            // The percentage is 99 on the shorter side and scaled on the longer one, so both
            // corner radii match. For a 20 by 40 land, 99% of 10 is 9.9, and 49% of 20 is 9.8.
            if (wr <= hr)
                path.addRoundedRect(r, obroundRoundness, int(obroundRoundness * wr / hr), Qt::RelativeSize);
            else
                path.addRoundedRect(r, int(obroundRoundness * hr / wr), obroundRoundness, Qt::RelativeSize);
            return path;
        }
        // The two end arcs have a radius of half the width and are centred at plus and minus o on
        // the y axis.
        const double rho = wr / 2;
        const double o = rect.width() / 2;
        if (!mirrored)
            points = TBoardGeometry::Arc(QPointF(0, o), rho, 0, 180) + TBoardGeometry::Arc(QPointF(0, -o), rho, 180, 180);
        else
            points = TBoardGeometry::Arc(QPointF(0, -o), rho, 360, -180) + TBoardGeometry::Arc(QPointF(0, o), rho, 180, -180);
        break;
    }
    case PadLong8: {
        const float a = float(wr * 0.5);
        const float b = a / octagonWidthPerSide;
        // The long octagon spans 4a along x and 2a along y, with the same corner cut b as the
        // octagon.
        points << QPointF(2 * a, -b) << QPointF(a + b, -a) << QPointF(-a - b, -a) << QPointF(-2 * a, -b)
               << QPointF(-2 * a, b) << QPointF(-a - b, a) << QPointF(a + b, a) << QPointF(2 * a, b)
               << QPointF(2 * a, -b);
        points = Reversed(points, mirrored);
        break;
    }
    default:
        // An unknown shape gives an empty outline.
        return path;
    }
    path.addPolygon(points);
    return path;
}

QPainterPath TGraphicsPadItem::shapeExact(double d) const
{
    // Only a zero margin uses exact curves; a grown outline is built as a polygon. The result is
    // in scene coordinates.
    return sceneTransform().map(CreatePath(rect.adjusted(-d, -d, d, d), d == 0));
}

QPolygonF TGraphicsPadItem::Hull(float x) const
{
    // R is the half width grown by x. Round and octagonal pads share one eight-point hull whose
    // corners are cut at R times the octagon ratio.
    const float R = 0.5f * float(rect.width()) + x;
    const float s = R * TBoardGeometry::octagonRatio;
    QPolygonF points;
    switch (padShape) {
    case PadRound:
    case PadOctagon:
        points << QPointF(-s, R) << QPointF(-R, s) << QPointF(-R, -s) << QPointF(-s, -R) << QPointF(s, -R)
               << QPointF(R, -s) << QPointF(R, s) << QPointF(s, R);
        break;
    case PadSquare:
    case PadRect: {
        const float K = 0.5f * float(rect.height()) + x;
        points << QPointF(-R, K) << QPointF(-R, -K) << QPointF(R, -K) << QPointF(R, K);
        break;
    }
    case PadObround: {
        // An obround hull reaches T beyond the centre along y, which is the full width grown by x.
        const float T = float(rect.width()) + x;
        points << QPointF(-s, T) << QPointF(-R, R + s) << QPointF(-R, -(R + s)) << QPointF(-s, -T)
               << QPointF(s, -T) << QPointF(R, -(R + s)) << QPointF(R, R + s) << QPointF(s, T);
        break;
    }
    default:
        // An unknown shape returns an empty, unmapped polygon.
        return points;
    }
    return sceneTransform().map(points);
}

// ---- Gerber ----

QSizeF TGraphicsPadItem::LayerSize(Selvane::Layer l) const
{
    double w = rect.width();
    double h = rect.height();
    if (l == Selvane::TopPaste || l == Selvane::BotPaste) {
        // Paste shrinks and mask grows by twice the clearance on each axis. For a 20-wide pad with
        // clearance 1, this gives 18 and 22; copper layers keep 20.
        w -= 2.0 * pasteClearance;
        h -= 2.0 * pasteClearance;
    } else if (l == Selvane::TopMask || l == Selvane::BotMask) {
        w += 2.0 * maskClearance;
        h += 2.0 * maskClearance;
    }
    return QSizeF(w, h);
}

int TGraphicsPadItem::GerberAngle() const
{
    double sum = rotation();
    if (QGraphicsItem* parent = parentItem())
        sum += parent->rotation();
    // Rounded to whole degrees and reduced to 0..359. For example, 350 plus a parent's 20.4 gives
    // 10, and -30 gives 330.
    return Normalised(int(std::fmod(std::floor(sum + 0.5), 360.0)));
}

QString TGraphicsPadItem::Aperture(Selvane::Layer l) const
{
    const QSizeF size = LayerSize(l);
    const double W = size.width();
    const double H = size.height();
    // A negative test so that openings shrunk to zero or below, or NaN, give no aperture.
    if (!(W > 0) || !(H > 0))
        return QString();
    const int A = GerberAngle();
    const int q = A % 180;
    using G = TBoardGeometry;
    switch (padShape) {
    case PadRound:
        return QStringLiteral("C,") + G::Mm3(W);
    case PadSquare:
        // A square is written as a four-vertex polygon whose outer diameter is the diagonal
        // sqrt(2)·W, turned by the angle plus 45 degrees.
        return QStringLiteral("P,") + G::Mm3(std::sqrt(2 * W * W)) + QStringLiteral("X4X") + QString::number(A + 45);
    case PadObround:
    case PadRect: {
        const QString letter = padShape == PadRect ? QStringLiteral("R") : QStringLiteral("O");
        if (q == 0)
            return letter + QLatin1Char(',') + G::Mm3(W) + QLatin1Char('X') + G::Mm3(H);
        if (q == 90)
            return letter + QLatin1Char(',') + G::Mm3(H) + QLatin1Char('X') + G::Mm3(W);
        // No standard aperture turns an obround: the pad is written as a region of its outline.
        if (padShape == PadObround)
            return QStringLiteral("Region");
        // A rectangle at any other angle gets a named aperture carrying its size and its angle
        // modulo 180, written with three decimals.
        return QStringLiteral("_R") + G::Mm3(W) + QLatin1Char('X') + G::Mm3(H) + QLatin1Char('A')
             + QString::number(double(q), 'f', 3);
    }
    // An octagon has no standard aperture either.
    case PadOctagon:
    case PadLong8:
        return QStringLiteral("Region");
    default:
        return QString();
    }
}

QString TGraphicsPadItem::RegionGerber(QRectF const& r) const
{
    // The polygon outline, not the exact curves, is mapped to the scene; fewer than three vertices
    // give no region.
    const QPolygonF outline = sceneTransform().map(CreatePath(r, false).toFillPolygon());
    if (outline.size() < 3)
        return QString();
    // G36 opens the region, the first point is a D02 move, G01 sets linear segments and each later
    // vertex is drawn with D01; G37 closes the region.
    QString text = QStringLiteral("G36*\r\n") + PointToGerber(outline.first()) + QStringLiteral("D02*\r\nG01");
    for (int i = 1; i < outline.size(); ++i)
        text += PointToGerber(outline.at(i)) + QStringLiteral("D01*\r\n");
    // The loop is closed by repeating the first point when the outline does not end on it.
    if (outline.last() != outline.first())
        text += PointToGerber(outline.first()) + QStringLiteral("D01*\r\n");
    return text + QStringLiteral("G37*\r\n");
}

QString TGraphicsPadItem::Gerber(Selvane::Layer l) const
{
    const QSizeF size = LayerSize(l);
    if (!(size.width() > 0) || !(size.height() > 0))
        return QString();
    const int q = GerberAngle() % 180;
    const QString flash = TGraphicsViaItem::Gerber(l);
    // The opening is the layer's size (copper, grown mask or shrunk paste) centred on the origin,
    // as CreatePath expects.
    const QRectF opening(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    switch (padShape) {
    case PadRound:
    case PadSquare:
        // Round and square openings need no region, because the flash from the via base stands for
        // them.
        return flash;
    case PadOctagon:
        return RegionGerber(opening);
    case PadObround:
        return q == 0 || q == 90 ? flash : RegionGerber(opening);
    case PadRect:
        return q == 0 || q == 90 ? flash : QStringLiteral("Region");
    case PadLong8:
        return QStringLiteral("Region");
    default:
        return QString();
    }
}

// ---- XML and stream ----

QString TGraphicsPadItem::ShapeWord(int s)
{
    switch (s) {
    case PadSquare: return QStringLiteral("square");
    case PadOctagon: return QStringLiteral("octagon");
    case PadObround: return QStringLiteral("obround");
    case PadRect: return QStringLiteral("rect");
    case PadLong8: return QStringLiteral("long8");
    default: return QStringLiteral("round");
    }
}

int TGraphicsPadItem::ShapeFromWord(QStringRef const& word)
{
    // Scans every shape from 1 to 6 and compares its word; an unknown word falls back to round.
    for (int s = PadRound; s <= PadLong8; ++s)
        if (word == ShapeWord(s))
            return s;
    return PadRound;
}

QString TGraphicsPadItem::ToXml()
{
    QString xml = QStringLiteral("<pad") + StrToXml(QStringLiteral("num"), number) + PointToXml(pos(), QString());
    xml += StrToXml(QStringLiteral("shape"), ShapeWord(padShape));
    xml += RealToXml(QStringLiteral("w"), rect.width(), true);
    // Only a rectangle stores its height; the other shapes derive it from the width when read.
    if (padShape == PadRect)
        xml += RealToXml(QStringLiteral("h"), rect.height(), true);
    // A single-layer pad stores its side and a through-hole pad its drill; the reader uses a zero
    // drill to tell them apart.
    if (IsSMD())
        xml += LayerToXml(Selvane::Layer(fromLayer));
    else
        xml += RealToXml(QStringLiteral("drill"), drill, true);
    // Thermal relief taken from the pour is the default and writes no attribute.
    if (thermal == ThermalAlways)
        xml += StrToXml(QStringLiteral("thermal"), QStringLiteral("y"));
    else if (thermal == ThermalNever)
        xml += StrToXml(QStringLiteral("thermal"), QStringLiteral("n"));
    // Only the rotation modulo 180 is stored, and only when it is non-zero; 270 is written as 90
    // and 180 is not written.
    if (const int rot = RotationInt() % 180)
        xml += IntToXml(QStringLiteral("rot"), rot);
    if (!maskEnabled)
        xml += StrToXml(QStringLiteral("mask"), QStringLiteral("n"));
    if (!pasteEnabled)
        xml += StrToXml(QStringLiteral("paste"), QStringLiteral("n"));
    return xml + QStringLiteral("/>");
}

bool TGraphicsPadItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    number = XmlStr(list, "num");
    // SetTypeSMD below reads the parent's layer, and SetWidth rebuilds the outlines with the shape
    // read here, so the shape must be set first.
    setPos(XmlPoint(list, ""));
    padShape = ShapeFromWord(XmlStrRef(list, "shape"));
    const float w = XmlFloat(list, "w", true);
    const float h = XmlFloat(list, "h", true);
    // A rectangle's height is written whatever it is, zero too; other shapes take theirs from
    // the width.
    if (h != 0 || (padShape == PadRect && !XmlStrRef(list, "h").isNull()))
        SetHeight(h);
    // The width comes after the height because for a rectangle SetWidth keeps the current height;
    // for the other shapes it overwrites whatever SetHeight left.
    SetWidth(w);
    const float d = XmlFloat(list, "drill", true);
    // A zero or missing drill makes the pad single-layer; otherwise it is through-hole with that
    // drill.
    SetTypeSMD(d == 0);
    if (d != 0) {
        drill = d;
        update();
    } else {
        SetPadSide(XmlLayer(list));
    }
    // Without a thermal attribute the current setting is kept.
    const QStringRef relief = XmlStrRef(list, "thermal");
    if (relief == QLatin1String("n"))
        thermal = ThermalNever;
    else if (relief == QLatin1String("y"))
        thermal = ThermalAlways;
    if (const int rot = XmlInt(list, "rot"))
        setRotation(rot);
    // Mask and paste are on unless explicitly written as "n".
    maskEnabled = XmlStrRef(list, "mask") != QLatin1String("n");
    pasteEnabled = XmlStrRef(list, "paste") != QLatin1String("n");
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsPadItem* item)
{
    s << static_cast<TGraphicsViaItem*>(item);
    // These fields follow the via's record; the reader below expects exactly this order.
    s << item->number << qint8(item->padShape) << item->pasteEnabled << item->pasteClearance << item->reservedByte;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsPadItem* item)
{
    s >> static_cast<TGraphicsViaItem*>(item);
    QString number;
    quint8 padShape = 0;
    bool paste = true;
    float pasteClearance = 0;
    qint8 reserved = 0;
    // Values are read into locals so that a failed finiteness check returns with the item
    // unchanged.
    s >> number >> padShape >> paste >> pasteClearance >> reserved;
    if (!TGraphicsItemRecord::CheckFinite(s, {pasteClearance}))
        return s;
    item->number = number;
    item->UpdateTextPaths();
    item->SetPadShape(padShape);
    item->pasteEnabled = paste;
    item->UpdateColor();
    // Placed pads take their clearances from the board's design settings.
    item->SetPasteClearance(TGraphicsPadItem::DefaultClearance);
    item->reservedByte = reserved;
    return s;
}

QString TGraphicsPadItem::Net() const
{
    if (parentItem())
        return net;
    // A pad inside a parent keeps its own net; a free pad takes the net of its first linked wire,
    // or none when no wire is linked.
    return linkedWires.isEmpty() ? QString() : linkedWires.first()->Net();
}
