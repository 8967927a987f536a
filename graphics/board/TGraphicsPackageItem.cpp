/*
 * Turns a set of footprint drawings and pads into one board package. The drawings and pads become
 * its children, while the reference designator and value texts are held apart, linked back to it,
 * and moved, shown and saved through it. SetGraphicsItems installs the items and picks out the two
 * texts by their marker strings. RemoveGraphicsItems hands everything back and stores each text's
 * visibility, lock, place and angle so the next install restores them. Pads carry nets and links
 * to trace ends: Connect and Disconnect make and undo those links as replayable (pad, trace, end)
 * triples, and UpdateLayer flips children, labels and linked trace ends between the board sides.
 */
#include "graphics/board/TGraphicsPackageItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/schematic/TLinkTriples.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QDebug>
#include <QPainter>

#include <cmath>
#include <limits>

// The registration with TGraphicsItemRecord under Selvane::ItemPackage runs during static
// initialisation; the stored result only forces that call.
[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsPackageItem>(Selvane::ItemPackage);

namespace {

// A package's "<RefDes>" or "<Value>" drawing is written to Gerber only while the package shows it.
bool LabelShown(QGraphicsItem const* item, bool refDes)
{
    // Another item class that calls itself a package shows every label, as without this check.
    auto const* package = dynamic_cast<TGraphicsPackageItem const*>(item);
    if (!package)
        return true;
    // Otherwise the label counts as shown only if the package holds that text and the text is
    // visible.
    TGraphicsLinkedTextItem const* text = refDes ? package->refDesText : package->valueText;
    return text && text->isVisible();
}

// The comma expression installs LabelShown as TGraphicsTextItem's hook during static
// initialisation.
[[maybe_unused]] const bool labelHook = (TGraphicsTextItem::packageLabelShown = LabelShown, true);

// An angle brought into 0 <= a < 360; what is not a number becomes 0.
double NormalAngle(double a)
{
    // Examples: -90 gives 270 and 720 gives 0. The last check catches a tiny negative such as
    // -1e-14, which rounds to exactly 360 once 360 is added.
    if (!std::isfinite(a))
        return 0;
    a = std::fmod(a, 360.0);
    if (a < 0)
        a += 360;
    return a >= 360 ? 0 : a;
}

// The given triples whose section is a trace, handed to apply(pad, trace, second end).
template <class Apply>
QVector<TGraphicsItem*> ForEachTraceLink(QVector<TGraphicsItem*> const& links, QList<TGraphicsPadItem*> const& pads,
                                         Apply apply)
{
    // The callback answers false for a section that is not a trace and leaves it alone. A wire
    // section is handed on with the end flag that TLinkTriples::ForEach supplies.
    return TLinkTriples::ForEach(links, pads, [&apply](TGraphicsPadItem* pad, TGraphicsSectionItem* section, bool second) {
        if (section->type() != Selvane::ItemWire)
            return false;
        apply(pad, static_cast<TGraphicsWireItem*>(section), second);
        return true;
    });
}

bool IsZeroPoint(QPointF const& p)
{
    // A negative zero counts as zero.
    return p.x() == 0 && p.y() == 0;
}


} // namespace

TGraphicsPackageItem::TGraphicsPackageItem(QGraphicsItem* parent)
    : TGraphicsItem(parent)
{
    // A new package is a top-side package in class B. Its children keep their own opacity rather
    // than taking the package's.
    SetSingleFlag(FlagClassB, true);
    SetLayer(Selvane::TopPackage);
    setFlag(ItemDoesntPropagateOpacityToChildren);
    setFlag(ItemContainsChildrenInShape);
}

TGraphicsPackageItem::TGraphicsPackageItem(TGraphicsPackageItem const& other)
    : TGraphicsItem(nullptr)
{
    // CopyPackage leaves isNew and secondState alone, so the copy constructor copies them itself.
    CopyPackage(other);
    isNew = other.isNew;
    secondState = other.secondState;
}

TGraphicsPackageItem::~TGraphicsPackageItem()
{
    // The two texts are not children, so they are deleted here; the children go with the package.
    delete refDesText;
    refDesText = nullptr;
    delete valueText;
    valueText = nullptr;
}

void TGraphicsPackageItem::CopyPackage(TGraphicsPackageItem const& other)
{
    auto* source = const_cast<TGraphicsPackageItem*>(&other);
    TGraphicsItem::CopyBaseParam(source);
    // Each graphics child is duplicated through CreateCopy and parented to this package; a child
    // whose copy is null is left out.
    for (TGraphicsItem* child : other.GraphicsChildItems())
        if (TGraphicsItem* copy = child->CreateCopy())
            copy->setParentItem(this);
    auto copyText = [this](TGraphicsLinkedTextItem* text) -> TGraphicsLinkedTextItem* {
        if (!text)
            return nullptr;
        // Text copies stay unparented like the originals and point back to the new package.
        auto* copy = static_cast<TGraphicsLinkedTextItem*>(text->CreateCopy());
        copy->linkedItem = this;
        return copy;
    };
    refDesText = copyText(other.refDesText);
    valueText = copyText(other.valueText);
    bound = other.bound;
    componentId = other.componentId;
    packageName = other.packageName;
    keptLines = other.keptLines;
    keptAs = other.keptAs;
    // Locks, strings and visibility go through the setters, so the stored fields and the copied
    // texts agree, and a missing text copies as hidden. The texts take their places from their
    // copies; the stored places are not copied.
    SetRefDesLocked(other.refDesLocked);
    SetValueLocked(other.valueLocked);
    SetRefDes(other.refDes);
    SetValue(other.value);
    SetRefDesVisible(other.refDesText && other.refDesText->isVisible());
    SetValueVisible(other.valueText && other.valueText->isVisible());
    // The item flags are set again after the base copy.
    setFlag(ItemDoesntPropagateOpacityToChildren);
    setFlag(ItemContainsChildrenInShape);
    SetSingleFlag(FlagClassB, true);
}

TGraphicsItem* TGraphicsPackageItem::CreateCopy()
{
    return new TGraphicsPackageItem(*this);
}

// ---- items of the package ----

void TGraphicsPackageItem::SetGraphicsItems(QList<TGraphicsItem*> const& items, bool copy)
{
    // Copies are made first, so that the package may be given its own children.
    QList<TGraphicsItem*> taken;
    // Null entries are skipped. With copy set, the caller keeps its own items and the package owns
    // only the copies.
    for (TGraphicsItem* item : items) {
        TGraphicsItem* use = copy && item ? item->CreateCopy() : item;
        if (use)
            taken << use;
    }

    prepareGeometryChange();
    // Old children that are being installed again are only detached; every other child is deleted
    // along with its own children.
    for (QGraphicsItem* child : childItems()) {
        if (taken.contains(dynamic_cast<TGraphicsItem*>(child))) {
            child->setParentItem(nullptr);
            continue;
        }
        delete child;
    }
    // Old label texts are deleted unless they are being installed again. Both slots are then
    // emptied, so only texts in the new set can fill them.
    for (TGraphicsLinkedTextItem** text : {&refDesText, &valueText}) {
        if (*text && !taken.contains(*text))
            delete *text;
        *text = nullptr;
    }

    for (TGraphicsItem* item : taken) {
        // Installed items become inner parts: their class flags are cleared and they keep their
        // own opacity, whatever the package's is.
        item->SetTFlag(FlagInner, true);
        item->SetTFlag(FlagClassA, false);
        item->SetTFlag(FlagClassB, false);
        item->setFlag(ItemIgnoresParentOpacity);
        if (item->type() == Selvane::ItemLinkedText) {
            auto* text = static_cast<TGraphicsLinkedTextItem*>(item);
            text->SetTFlag(FlagHighlightable, true);
            text->SetTFlag(FlagClassB, true);
            text->linkedItem = this;
            // A text reading exactly <RefDes> becomes the designator, and any other linked text
            // becomes the value. Visibility and angle come from the stored state, and a negative
            // stored angle leaves the text's rotation as it came. Texts are not parented, so their
            // positions stay scene positions.
            const bool isRefDes = text->text == QLatin1String("<RefDes>");
            // Of several texts for one place the last wins; the others are not kept.
            TGraphicsLinkedTextItem*& slot = isRefDes ? refDesText : valueText;
            delete slot;
            slot = text;
            text->setVisible(isRefDes ? refDesVisible : valueVisible);
            const float angle = isRefDes ? storedRefDesAngle : storedValueAngle;
            if (angle >= 0)
                text->setRotation(angle);
            continue;
        }
        item->setParentItem(this);
        const int kind = item->type();
        // Among the children, only pins and pads answer to highlighting.
        item->SetSingleFlag(FlagHighlightable, kind == Selvane::ItemPin || kind == Selvane::ItemPad);
    }

    // Replaces the marker strings in the new texts with the stored designator and value.
    SetRefDes(refDes);
    SetValue(value);

    QPointF offset;
    if (copy) {
        // With copy, the children are shifted so the package origin sits at the centre of their
        // bounding box. Example: children at (10,20) with size 40x30 have centre (30,35), so bound
        // becomes (-20,-15) with size 40x30. Without copy, bound keeps its old value.
        bound = childrenBoundingRect();
        offset = QPointF(bound.x() + bound.width() * 0.5, bound.y() + bound.height() * 0.5);
        bound.translate(-offset);
        for (TGraphicsItem* child : GraphicsChildItems())
            child->setPos(child->pos() - offset);
    }
    auto place = [&offset](TGraphicsLinkedTextItem* text, QPointF const& stored) {
        if (!text)
            return;
        // A stored non-zero place wins. Otherwise the text is shifted along with the children, and
        // with no shift it stays where it is.
        if (!IsZeroPoint(stored))
            text->setPos(stored);
        else if (!IsZeroPoint(offset))
            text->setPos(text->pos() - offset);
    };
    place(refDesText, storedRefDesPos);
    place(valueText, storedValuePos);
}

QList<TGraphicsItem*> TGraphicsPackageItem::RemoveGraphicsItems()
{
    QList<TGraphicsItem*> result;
    // Children are detached, not deleted; the caller owns everything in the result, including the
    // two texts.
    for (TGraphicsItem* child : GraphicsChildItems()) {
        child->setParentItem(nullptr);
        result << child;
    }
    auto handBack = [&result](TGraphicsLinkedTextItem*& text, bool* visible, bool* locked, QPointF* pos, float* angle,
                              QString const& marker) {
        if (!text)
            return;
        result << text;
        *visible = text->isVisible();
        *locked = text->IsFlag(FlagLocked);
        *pos = text->pos();
        *angle = float(text->rotation());
        // The text's state has been saved into the stored fields. It no longer points at this
        // package and goes back to its marker string, so a later SetGraphicsItems recognises it.
        text->linkedItem = nullptr;
        text->text = marker;
        text->UpdatePath(false);
        text = nullptr;
    };
    handBack(refDesText, &refDesVisible, &refDesLocked, &storedRefDesPos, &storedRefDesAngle,
             QStringLiteral("<RefDes>"));
    handBack(valueText, &valueVisible, &valueLocked, &storedValuePos, &storedValueAngle, QStringLiteral("<Value>"));
    return result;
}

QList<TGraphicsPadItem*> TGraphicsPackageItem::PadItems(bool numberedOnly) const
{
    QList<TGraphicsPadItem*> result;
    for (QGraphicsItem* child : childItems()) {
        if (child->type() != Selvane::ItemPad)
            continue;
        auto* pad = static_cast<TGraphicsPadItem*>(child);
        // Only direct children of pad type are listed; an empty number counts as unnumbered.
        if (!numberedOnly || !pad->number.isEmpty())
            result << pad;
    }
    return result;
}

void TGraphicsPackageItem::Keep(QStringList const& lines)
{
    keptLines = lines;
    // ToXml gives the opening element without its closing bracket. It is kept so a later call can
    // tell whether anything ToXml writes has changed.
    keptAs = ToXml();
}

QStringList TGraphicsPackageItem::KeptLinesNow()
{
    if (keptLines.isEmpty())
        return keptLines;
    const QString opening = ToXml();
    // When the opening is unchanged, the kept lines come back verbatim; otherwise only the first
    // line is rewritten.
    if (opening == keptAs)
        return keptLines;
    QStringList lines = keptLines;
    // The element stays closed as it was: on its own line, or by the kept override lines.
    lines.first() = opening + (keptLines.first().endsWith(QLatin1String("/>")) ? QStringLiteral("/>") : QStringLiteral(">"));
    return lines;
}

TGraphicsPadItem* TGraphicsPackageItem::PadItem(QString const& number) const
{
    // The first match wins. An empty number finds the first unnumbered pad, which FromXml avoids
    // by skipping empty numbers.
    for (TGraphicsPadItem* pad : PadItems(false))
        if (pad->number == number)
            return pad;
    return nullptr;
}

void TGraphicsPackageItem::SetupPad(QString const& number, QSizeF const& size, float drill, unsigned char thermal,
                                    QString const& net, unsigned char shape)
{
    TGraphicsPadItem* pad = PadItem(number);
    if (!pad)
        return;
    // The shape first: sized under the library pad's shape, a round pad would lose the height of
    // its stored rectangle.
    if (shape >= TGraphicsPadItem::PadRound && shape <= TGraphicsPadItem::PadLong8)
        pad->SetPadShape(shape);
    // Both sizes are set together after any shape change. Drill, thermal and net follow without
    // range checks.
    pad->SetSize(size.width(), size.height());
    pad->drill = drill;
    pad->update();
    pad->thermal = thermal;
    pad->SetNet(net);
}

TGraphicsPadItem* TGraphicsPackageItem::SetPadNet(QString const& number, QString const& net)
{
    TGraphicsPadItem* pad = PadItem(number);
    if (pad)
        pad->SetNet(net);
    return pad;
}

void TGraphicsPackageItem::SetPadNets(QStringList const& list)
{
    const QList<TGraphicsPadItem*> pads = PadItems(true);
    // list alternates pad numbers separated by spaces with a net. Example: ["1 3", "GND", "2",
    // "VCC"] puts pads 1 and 3 on GND and pad 2 on VCC. A trailing entry without a net is ignored,
    // and for each number only the first matching pad is set.
    for (int i = 0; i + 1 < list.size(); i += 2) {
        const QString& net = list.at(i + 1);
        for (QString const& number : list.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            for (TGraphicsPadItem* pad : pads) {
                if (pad->number == number) {
                    pad->SetNet(net);
                    break;
                }
            }
        }
    }
}

void TGraphicsPackageItem::SetFontPadName(TFont const& font)
{
    // Fonts reach numbered pads only, while UpdatePadTextPos below covers every pad.
    for (TGraphicsPadItem* pad : PadItems(true)) {
        pad->nameFont = font;
        pad->UpdateTextPaths();
    }
}

void TGraphicsPackageItem::SetFontPadNumber(TFont const& font)
{
    for (TGraphicsPadItem* pad : PadItems(true)) {
        pad->numberFont = font;
        pad->UpdateTextPaths();
    }
}

void TGraphicsPackageItem::UpdatePadTextPos()
{
    for (TGraphicsPadItem* pad : PadItems(false))
        pad->UpdateTextPos();
}

// ---- reference designator and value ----

void TGraphicsPackageItem::SetRefDes(QString const& text)
{
    // The string is stored even without a text, so a text installed later by SetGraphicsItems gets
    // it.
    refDes = text;
    if (!refDesText)
        return;
    refDesText->text = text;
    refDesText->UpdatePath(false);
}

void TGraphicsPackageItem::SetValue(QString const& text)
{
    value = text;
    if (!valueText)
        return;
    valueText->text = text;
    valueText->UpdatePath(false);
}

void TGraphicsPackageItem::SetRefDesVisible(bool on)
{
    // The flag is kept for texts installed later, and SetTemp falls back to it.
    refDesVisible = on;
    if (refDesText)
        refDesText->setVisible(on);
}

void TGraphicsPackageItem::SetValueVisible(bool on)
{
    valueVisible = on;
    if (valueText)
        valueText->setVisible(on);
}

QPointF TGraphicsPackageItem::RefDesPos() const
{
    return refDesText ? refDesText->pos() : QPointF();
}

QPointF TGraphicsPackageItem::ValuePos() const
{
    return valueText ? valueText->pos() : QPointF();
}

void TGraphicsPackageItem::SetTextPos(TGraphicsLinkedTextItem* text, QPointF* stored, QPointF const& p)
{
    *stored = p;
    // The place is stored even without a text, so SetGraphicsItems can put a later text there.
    // TextsToXml reads the live text's place, not the stored one.
    if (text)
        text->setPos(p);
}

void TGraphicsPackageItem::SetRefDesPos(QPointF const& p)
{
    SetTextPos(refDesText, &storedRefDesPos, p);
}

void TGraphicsPackageItem::SetValuePos(QPointF const& p)
{
    SetTextPos(valueText, &storedValuePos, p);
}

double TGraphicsPackageItem::TextAngle(TGraphicsLinkedTextItem const* text)
{
    // Without a text the angle reads 0, whatever was stored.
    return text ? NormalAngle(text->rotation()) : 0;
}

double TGraphicsPackageItem::RefDesAngle() const
{
    return TextAngle(refDesText);
}

double TGraphicsPackageItem::ValueAngle() const
{
    return TextAngle(valueText);
}

void TGraphicsPackageItem::SetTextAngle(TGraphicsLinkedTextItem* text, float* stored, double a)
{
    // The angle is normalised before it is stored, so an angle stored here is never negative.
    a = NormalAngle(a);
    *stored = float(a);
    if (text)
        text->setRotation(a);
}

void TGraphicsPackageItem::SetRefDesAngle(double a)
{
    SetTextAngle(refDesText, &storedRefDesAngle, a);
}

void TGraphicsPackageItem::SetValueAngle(double a)
{
    SetTextAngle(valueText, &storedValueAngle, a);
}

void TGraphicsPackageItem::SetFontRefDes(TFont const& font)
{
    if (!refDesText)
        return;
    // Only the font and vector members are taken from the given font.
    refDesText->font.font = font.font;
    refDesText->font.vector = font.vector;
    refDesText->UpdatePath(false);
}

void TGraphicsPackageItem::SetFontValue(TFont const& font)
{
    if (!valueText)
        return;
    valueText->font.font = font.font;
    valueText->font.vector = font.vector;
    valueText->UpdatePath(false);
}

void TGraphicsPackageItem::ApplyTextLock(TGraphicsLinkedTextItem* text, bool locked)
{
    if (text)
        text->SetSingleFlag(FlagLocked, locked);
}

void TGraphicsPackageItem::SetRefDesLocked(bool on)
{
    refDesLocked = on;
    ApplyTextLock(refDesText, on);
}

void TGraphicsPackageItem::SetValueLocked(bool on)
{
    valueLocked = on;
    ApplyTextLock(valueText, on);
}

void TGraphicsPackageItem::setEnabled(bool on)
{
    // Only highlightability changes, for the package and its labels; QGraphicsItem's enabled state
    // is not touched.
    SetSingleFlag(FlagHighlightable, on);
    if (refDesText)
        refDesText->SetSingleFlag(FlagHighlightable, on);
    if (valueText)
        valueText->SetSingleFlag(FlagHighlightable, on);
}

void TGraphicsPackageItem::AutoPlacementRefDesAndValue()
{
    // r is the bound in scene coordinates. Since y grows downward, its top edge is r.y().
    const QRectF r = mapRectToScene(bound);
    bool topClear = true;
    bool bottomClear = true;
    bool rightClear = true;
    for (TGraphicsPadItem* pad : PadItems(true)) {
        const QRectF p = pad->mapRectToScene(pad->boundingRect());
        // A numbered pad within PlacementMargin of an edge marks that side as not clear; one such
        // pad is enough.
        if (p.top() - r.y() < PlacementMargin)
            topClear = false;
        if (r.y() + r.height() - p.bottom() < PlacementMargin)
            bottomClear = false;
        if (r.x() + r.width() - p.right() < PlacementMargin)
            rightClear = false;
    }
    PlaceTexts(topClear, bottomClear, rightClear, false);
}

void TGraphicsPackageItem::PlaceTexts(bool topClear, bool bottomClear, bool rightClear, bool part)
{
    const QRectF r = mapRectToScene(bound);
    const double x = r.x();
    const double y = r.y();
    const double w = r.width();
    const double h = r.height();
    if (refDesText && !refDesLocked) {
        // Example with part false, r at (0,0) with size 100x50 and text height 10: with the top
        // clear, the designator goes to (50,-10). With the top blocked, it goes 10 units right of
        // the bound, at (110,0) if the right is clear and at (110,-10) otherwise. Locked labels
        // are not moved.
        const double th = float(refDesText->bound.height());
        if (topClear)
            refDesText->setPos(x + w / 2, part ? y : y - th);
        else if (part)
            refDesText->setPos(x + w + 10, rightClear ? y + th : y);
        else
            refDesText->setPos(x + w + 10, rightClear ? y : y - th);
    }
    if (valueText && !valueLocked) {
        const double th = float(valueText->bound.height());
        // The value goes centred below when the bottom is clear, and 10 units to the right
        // otherwise. It moves up under the designator only when the top is blocked and the right
        // is clear. Otherwise it sits at the bound's bottom edge, for example (50,50) in the
        // example above.
        const double vx = bottomClear ? x + w / 2 : x + w + 10;
        double vy;
        if (!topClear && rightClear)
            vy = part ? y + 2 * th : y + th + sceneUnitsPerMm;
        else
            vy = part ? y + h + th : y + h;
        valueText->setPos(vx, vy);
    }
}

// ---- geometry and side ----

QRectF TGraphicsPackageItem::boundingRect() const
{
    return bound;
}

QPainterPath TGraphicsPackageItem::shape() const
{
    // Picking and the collision search in Connect use the whole stored bound, not the drawings.
    QPainterPath path;
    path.addRect(bound);
    return path;
}

QPainterPath TGraphicsPackageItem::shapeExact(double) const
{
    QPainterPath path;
    // Only the pads make up the exact shape; the other drawings do not count.
    for (TGraphicsPadItem* pad : PadItems(false))
        path = path.united(pad->shapeExact(0));
    return path;
}

QPainterPath TGraphicsPackageItem::Courtyard() const
{
    QPainterPath result;
    bool lineMet = false;
    for (TGraphicsItem* child : GraphicsChildItems()) {
        if (child->layer != Selvane::TopCourtyard && child->layer != Selvane::BotCourtyard)
            continue;
        QPainterPath path;
        switch (child->type()) {
        case Selvane::ItemLine:
            // A line item's own coordinates start at its origin and end at point2.
            path.moveTo(0, 0);
            path.lineTo(static_cast<TGraphicsLineItem*>(child)->point2);
            lineMet = true;
            break;
        case Selvane::ItemRect:
            path.addRect(static_cast<TGraphicsRectItem*>(child)->rect);
            break;
        case Selvane::ItemEllipse:
            path.addEllipse(static_cast<TGraphicsRectItem*>(child)->rect);
            break;
        case Selvane::ItemPolygon:
            path.addPolygon(static_cast<TGraphicsPolygonItem*>(child)->points);
            break;
        default:
            break;
        }
        if (!path.isEmpty())
            result.addPath(child->mapToScene(path));
    }
    // Lines enclose no area, so once any line is met the whole courtyard becomes the bounding box
    // of everything gathered, in scene coordinates.
    if (lineMet) {
        const QRectF box = result.boundingRect();
        result = QPainterPath();
        result.addRect(box);
    }
    return result;
}

void TGraphicsPackageItem::UpdateLayer()
{
    // The label texts are not children, so their layers are updated explicitly.
    TGraphicsItem::UpdateLayer();
    if (refDesText)
        refDesText->UpdateLayer();
    if (valueText)
        valueText->UpdateLayer();

    Selvane::Layer padSide;
    Selvane::Layer oldSilk;
    if (layer == Selvane::TopPackage) {
        padSide = Selvane::Top;
        oldSilk = Selvane::BotSilk;
    } else if (layer == Selvane::BotPackage) {
        padSide = Selvane::Bottom;
        oldSilk = Selvane::TopSilk;
    } else {
        // Only the two package layers have a side; any other layer stops here.
        return;
    }
    const bool bottom = layer == Selvane::BotPackage;
    // The RefDes text tells the side the package was laid out for, as long as it stands on a layer
    // of the workspace (only then can it change sides). Without one the mirror of the package
    // tells it, so that a flip runs once per change either way.
    const bool textTells = refDesText && refDesText->layerObject;
    const bool due = textTells ? refDesText->layer == oldSilk : IsFlag(FlagMirrorH) != bottom;
    if (!due)
        return;
    for (TGraphicsItem* child : GraphicsChildItems()) {
        if (child->type() == Selvane::ItemPad) {
            auto* pad = static_cast<TGraphicsPadItem*>(child);
            // SMD pads are moved to the new copper side, and through-hole pads keep theirs. Every
            // child, pads included, then has ToInverseLayer applied.
            if (pad->IsSMD())
                pad->SetPadSide(padSide);
        }
        child->ToInverseLayer();
    }
    // The base setter is called because this class's own SetMirrorH ignores requests.
    TGraphicsItem::SetMirrorH(bottom);
    for (TGraphicsLinkedTextItem* text : {refDesText, valueText}) {
        if (!text)
            continue;
        text->ToInverseLayer();
        text->SetMirrorH(bottom);
    }
    // The mirror moves the pads: the ends of the traces still linked to them follow, so that no
    // link joins points apart and the flip back restores them exactly.
    for (TGraphicsPadItem* pad : PadItems(false)) {
        const QPointF p = pad->scenePos();
        for (TGraphicsWireItem* wire : pad->linkedWires) {
            if (wire->link1 == pad)
                wire->SetPoint1(p);
            else if (wire->link2 == pad)
                wire->SetPoint2(p);
        }
    }
    UpdateRatsPos();
}

// Mirror requests from outside are ignored; the mirror follows only from the side change in
// UpdateLayer.
void TGraphicsPackageItem::SetMirrorH(bool)
{
}

void TGraphicsPackageItem::SetMirrorV(bool)
{
}

void TGraphicsPackageItem::Move(QPointF const& offset)
{
    // Placed by hand: the board's packer leaves it where it is from now on.
    isNew = false;
    // The labels are not children, so unlocked ones are moved with the package, while locked ones
    // keep their scene place.
    if (refDesText && !refDesLocked)
        refDesText->Move(offset);
    if (valueText && !valueLocked)
        valueText->Move(offset);
    TGraphicsItem::Move(offset);
}

// ---- scene and display ----

void TGraphicsPackageItem::ToScene(TWorkspace* ws)
{
    // The texts join the workspace before the package and leave after it. FromScene also drops
    // every trace link of the numbered pads.
    if (refDesText)
        refDesText->ToScene(ws);
    if (valueText)
        valueText->ToScene(ws);
    TGraphicsItem::ToScene(ws);
}

void TGraphicsPackageItem::FromScene()
{
    TGraphicsItem::FromScene();
    if (refDesText)
        refDesText->FromScene();
    if (valueText)
        valueText->FromScene();
    UnlinkAll();
}

void TGraphicsPackageItem::SetTemp(bool on)
{
    SetTFlag(FlagTemp, on);
    // A temporary package hides both labels, and leaving that state restores the stored
    // visibility.
    if (refDesText)
        refDesText->setVisible(!on && refDesVisible);
    if (valueText)
        valueText->setVisible(!on && valueVisible);
}

void TGraphicsPackageItem::SetHighlighted(bool on)
{
    // A mark set on the package is cleared, with a repaint, whenever highlighting changes.
    if (IsFlag(FlagMarked)) {
        SetSingleFlag(FlagMarked, false);
        update();
    }
    TGraphicsItem::SetHighlighted(on);
    // Hidden labels are never highlighted, but they are always unhighlighted.
    for (TGraphicsLinkedTextItem* text : {refDesText, valueText})
        if (text && (!on || text->isVisible()))
            text->SetHighlighted(on);
}

void TGraphicsPackageItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    // The package itself draws only the dashed box of its bound, and only when marked; children
    // paint themselves.
    if (!IsFlag(FlagMarked) || !workspace)
        return;
    QPen pen(workspace->colors[TWorkspace::ColorHighlighted], 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bound);
}

QString TGraphicsPackageItem::CreateTooltip() const
{
    const QString shown = refDesText ? refDesText->text : refDes;
    // Example: R1 and 10k give "R1 10k", and an empty designator gives the value alone.
    return shown.isEmpty() ? value : shown + QLatin1Char(' ') + value;
}

// ---- trace links ----

void TGraphicsPackageItem::UnlinkAll()
{
    for (TGraphicsPadItem* pad : PadItems(true)) {
        // A copy of each pad's list is walked, so the loop is not affected by changes that
        // UnlinkFrom makes to the pad's own list.
        const QList<TGraphicsWireItem*> wires = pad->linkedWires;
        for (TGraphicsWireItem* wire : wires)
            wire->UnlinkFrom(pad);
    }
}

QVector<TGraphicsItem*> TGraphicsPackageItem::Connect(QVector<TGraphicsItem*> const& links, bool smdOnly)
{
    if (!links.isEmpty()) {
        // With triples, each trace triple is replayed as given, without tolerance or layer checks,
        // and the pad's net is reapplied through ChangeNet.
        return ForEachTraceLink(links, PadItems(false), [](TGraphicsPadItem* pad, TGraphicsWireItem* wire, bool second) {
            pad->AddLinkedWire(wire);
            (second ? wire->link2 : wire->link1) = pad;
            pad->ChangeNet(pad->Net(), pad->altColor);
            pad->update();
            wire->update();
        });
    }

    QVector<TGraphicsItem*> result;
    QList<TGraphicsWireItem*> candidates;
    // Without triples, the candidates are the traces touching the package's shape, which is its
    // whole bound.
    for (QGraphicsItem* item : collidingItems(Qt::IntersectsItemShape))
        if (item->type() == Selvane::ItemWire)
            candidates << static_cast<TGraphicsWireItem*>(item);
    for (TGraphicsPadItem* pad : PadItems(false)) {
        if (smdOnly && !pad->IsSMD())
            continue;
        const QList<Selvane::Layer> etch = pad->EtchLayers();
        const QList<TGraphicsWireItem*> linked = pad->linkedWires;
        const QPointF p = pad->scenePos();
        for (TGraphicsWireItem* wire : candidates) {
            // A trace must lie on one of the pad's etch layers and must not be linked to the pad
            // yet. Its first end is linked if free and within LinkTolerance of the pad centre,
            // otherwise its second end under the same test. Each link is recorded as a triple, so
            // passing the result to Disconnect undoes exactly these links.
            if (!etch.contains(Selvane::Layer(wire->layer)) || linked.contains(wire))
                continue;
            bool second;
            if (!wire->link1 && TLinkTriples::Distance(wire->Point1(), p) < LinkTolerance) {
                wire->link1 = pad;
                second = false;
            } else if (!wire->link2 && TLinkTriples::Distance(wire->Point2(), p) < LinkTolerance) {
                wire->link2 = pad;
                second = true;
            } else {
                continue;
            }
            pad->AddLinkedWire(wire);
            result << pad << wire << TLinkTriples::End(second);
            pad->update();
            wire->update();
        }
        // Every visited pad gets its net reapplied, whether or not anything was linked.
        pad->ChangeNet(pad->Net(), pad->altColor);
    }
    return result;
}

QVector<TGraphicsItem*> TGraphicsPackageItem::Disconnect(QVector<TGraphicsItem*> const& links, bool smdOnly)
{
    if (!links.isEmpty()) {
        // Replaying triples removes the trace from the pad's list even when its end now names
        // another item.
        return ForEachTraceLink(links, PadItems(false), [](TGraphicsPadItem* pad, TGraphicsWireItem* wire, bool second) {
            pad->RemoveLinkedWire(wire);
            // Only the link that still names the pad is let go.
            TGraphicsItem*& end = second ? wire->link2 : wire->link1;
            if (end == pad)
                end = nullptr;
            pad->update();
            wire->UpdateNet();
        });
    }

    QVector<TGraphicsItem*> result;
    // Without triples, every trace of each visited pad is unlinked; giving the result back to
    // Connect restores the links.
    for (TGraphicsPadItem* pad : PadItems(false)) {
        if (smdOnly && !pad->IsSMD())
            continue;
        const QList<TGraphicsWireItem*> wires = pad->linkedWires;
        for (TGraphicsWireItem* wire : wires) {
            // A trace that names the pad at neither end gives no triple: the vector stays whole.
            if (wire->link1 == pad) {
                wire->link1 = nullptr;
                result << pad << wire << TLinkTriples::End(false);
            } else if (wire->link2 == pad) {
                wire->link2 = nullptr;
                result << pad << wire << TLinkTriples::End(true);
            }
            pad->RemoveLinkedWire(wire);
            pad->update();
            wire->UpdateNet();
        }
    }
    return result;
}

QList<TGraphicsRatLineItem*> TGraphicsPackageItem::RatItems() const
{
    QList<TGraphicsRatLineItem*> result;
    for (TGraphicsPadItem* pad : PadItems(false))
        result += pad->rats;
    return result;
}

void TGraphicsPackageItem::UpdateRatsPos()
{
    for (TGraphicsRatLineItem* rat : RatItems())
        rat->UpdatePoints();
}

void TGraphicsPackageItem::ClearRats()
{
    for (TGraphicsPadItem* pad : PadItems(false))
        pad->ClearRats();
}

// ---- moves ----

QPolygonF TGraphicsPackageItem::Geometry()
{
    QPolygonF points;
    // The package origin comes first. Then, pad by pad, comes the far end of each linked trace
    // whose far end joins another trace; SetGeometry reads the points back in the same order.
    points << scenePos();
    for (TGraphicsPadItem* pad : PadItems(false)) {
        for (TGraphicsWireItem* wire : pad->linkedWires) {
            const bool first = wire->link1 == pad;
            TGraphicsItem* far = first ? wire->link2 : wire->link1;
            if (far && far->type() == Selvane::ItemWire)
                points << (first ? wire->Point2() : wire->Point1());
        }
    }
    return points;
}

void TGraphicsPackageItem::SetGeometry(QPolygonF const& points)
{
    if (points.isEmpty())
        return;
    Move(points.first() - scenePos());
    int next = 1;
    for (TGraphicsPadItem* pad : PadItems(false)) {
        // The pad's linked trace ends follow the moved package before the joints are set.
        pad->UpdateLinkedWiresGeometry();
        const QList<TGraphicsWireItem*> wires = pad->linkedWires;
        for (TGraphicsWireItem* wire : wires) {
            const bool first = wire->link1 == pad;
            TGraphicsItem* far = first ? wire->link2 : wire->link1;
            if (!far || far->type() != Selvane::ItemWire)
                continue;
            // Fewer points than joints leave the remaining joints where they are, and extra points
            // are ignored.
            if (next >= points.size())
                break;
            const QPointF p = points.at(next++);
            auto* farWire = static_cast<TGraphicsWireItem*>(far);
            if (first) {
                // The joint point is written to both traces that meet there.
                wire->SetPoint2(p);
                farWire->SetPoint1(p);
            } else {
                wire->SetPoint1(p);
                farWire->SetPoint2(p);
            }
        }
    }
    UpdateRatsPos();
}

void TGraphicsPackageItem::SnapToGrid()
{
    if (!workspace)
        return;
    const QPointF offset = workspace->OffsetToGrid(scenePos(), 0);
    // Only the origin is snapped; with a single point, no joint is touched.
    SetGeometry(QPolygonF() << scenePos() + offset);
}

// ---- stored forms ----

QString TGraphicsPackageItem::TextsToXml() const
{
    QString xml = StrToXml(QStringLiteral("refdes"), refDes) + PointToXml(RefDesPos(), QStringLiteral("r"));
    // Angles are written truncated to whole degrees and left out when that gives 0: 0.7 is dropped
    // and 90.5 is written as 90.
    if (const int a = int(RefDesAngle()))
        xml += IntToXml(QStringLiteral("rotr"), a);
    if (refDesLocked)
        xml += StrToXml(QStringLiteral("lockr"), QStringLiteral("y"));
    xml += StrToXml(QStringLiteral("value"), value) + PointToXml(ValuePos(), QStringLiteral("v"));
    if (const int a = int(ValueAngle()))
        xml += IntToXml(QStringLiteral("rotv"), a);
    if (valueLocked)
        xml += StrToXml(QStringLiteral("lockv"), QStringLiteral("y"));
    return xml;
}

QString TGraphicsPackageItem::ToXml()
{
    // Writes the opening element without its closing bracket: name, cid only when non-zero,
    // position, b for the bottom layer, a non-zero rotation, the new flag, then the label
    // attributes.
    QString xml = QStringLiteral("<package") + StrToXml(QStringLiteral("name"), packageName);
    if (componentId != 0)
        xml += IntToXml(QStringLiteral("cid"), componentId);
    xml += PointToXml(pos(), QString());
    if (layer == Selvane::BotPackage)
        xml += StrToXml(QStringLiteral("layer"), QStringLiteral("b"));
    if (const int rot = RotationInt())
        xml += IntToXml(QStringLiteral("rot"), rot);
    if (isNew)
        xml += StrToXml(QStringLiteral("new"), QStringLiteral("y"));
    return xml + TextsToXml();
}

bool TGraphicsPackageItem::FromXml(QString& line, QStringList const& lines, int& index)
{
    const QList<QStringRef> list = XmlParams(&line);
    // Ids from 1 to 65535 are taken. 0 means none and is passed over silently; any other value is
    // warned about and ignored.
    if (const int cid = XmlInt(list, "cid"); cid > 0 && cid <= std::numeric_limits<quint16>::max())
        componentId = quint16(cid);
    else if (cid != 0)
        qWarning().noquote() << "Package component id out of range, not taken:" << cid;
    setPos(XmlPoint(list, nullptr));
    // Any value means the bottom; the flip runs when the package enters a scene.
    if (!XmlStrRef(list, "layer").isEmpty())
        layer = Selvane::BotPackage;
    if (const int rot = XmlInt(list, "rot"))
        setRotation(rot);
    isNew = XmlStrRef(list, "new") == QLatin1String("y");
    // The label setters store strings, places, angles and locks even before the texts exist, for
    // SetGraphicsItems to apply.
    SetRefDes(XmlStr(list, "refdes"));
    SetRefDesPos(XmlPoint(list, "r"));
    SetRefDesAngle(XmlInt(list, "rotr"));
    SetRefDesLocked(XmlStrRef(list, "lockr") == QLatin1String("y"));
    SetValue(XmlStr(list, "value"));
    SetValuePos(XmlPoint(list, "v"));
    SetValueAngle(XmlInt(list, "rotv"));
    SetValueLocked(XmlStrRef(list, "lockv") == QLatin1String("y"));

    // A self-closed element has no pad lines.
    if (line.endsWith(QLatin1String("/>")))
        return true;
    while (index >= 0 && index < lines.size()) {
        QString next = lines.at(index++);
        // Pad override lines are read until the first other line, and the result says whether that
        // line was the closing tag. Running out of lines still returns true.
        if (!next.startsWith(QLatin1String("<pad")))
            return next.startsWith(QLatin1String("</package>"));
        const QList<QStringRef> pad = XmlParams(&next);
        const QString number = XmlStr(pad, "num");
        TGraphicsPadItem* item = number.isEmpty() ? nullptr : PadItem(number);
        // Lines without a number, or for an unknown pad, are skipped.
        if (!item)
            continue;
        // The shape before the sizes, which follow the shape's height rule (see SetupPad).
        if (const int shape = XmlInt(pad, "shape"); shape >= TGraphicsPadItem::PadRound && shape <= TGraphicsPadItem::PadLong8)
            item->SetPadShape(shape);
        // Only positive sizes and drills replace the pad's values. Thermal 1 to 3 is stored as 0
        // to 2, and the net is always set from the line.
        if (const float w = XmlFloat(pad, "width", true); w > 0)
            item->SetWidth(w);
        if (const float h = XmlFloat(pad, "height", true); h > 0)
            item->SetHeight(h);
        if (const float d = XmlFloat(pad, "drill", true); d > 0) {
            item->drill = d;
            item->update();
        }
        if (const int thermal = XmlInt(pad, "thermal"); thermal >= 1 && thermal <= 3)
            item->thermal = thermal - 1;
        item->SetNet(XmlStr(pad, "net"));
    }
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsPackageItem* item)
{
    // The component id goes out as signed 16 bits and is cast back after reading, so the bits
    // survive: 40000 is written as -25536 and comes back as 40000. Visibility is taken from the
    // texts, and is false without one.
    s << qint16(item->componentId) << item->refDes << item->value << item->packageName
      << bool(item->refDesText && item->refDesText->isVisible()) << bool(item->valueText && item->valueText->isVisible())
      << item->refDesLocked << item->valueLocked << item->isNew << item->secondState;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsPackageItem* item)
{
    qint16 componentId = 0;
    QString refDes;
    QString value;
    QString packageName;
    bool refDesVisible = false;
    bool valueVisible = false;
    bool refDesLocked = false;
    bool valueLocked = false;
    bool isNew = false;
    bool secondState = false;
    s >> componentId >> refDes >> value >> packageName >> refDesVisible >> valueVisible >> refDesLocked >> valueLocked
      >> isNew >> secondState;
    // All fields are read before any is applied, so a failed read leaves the package untouched.
    if (s.status() != QDataStream::Ok)
        return s;
    item->SetRefDes(refDes);
    item->SetValue(value);
    item->componentId = quint16(componentId);
    item->packageName = packageName;
    item->SetRefDesVisible(refDesVisible);
    item->SetValueVisible(valueVisible);
    item->SetRefDesLocked(refDesLocked);
    item->SetValueLocked(valueLocked);
    // A package read from the older form has been placed already.
    item->isNew = false;
    item->secondState = secondState;
    return s;
}

bool PackagesLessThan(TGraphicsPackageItem* a, TGraphicsPackageItem* b)
{
    // Uses plain case-sensitive string order, so R10 sorts before R2.
    return QString::compare(a->refDes, b->refDes, Qt::CaseSensitive) < 0;
}
