/*
 * Implements the schematic part: a package item whose pins are its child items of pin type,
 * gathered afresh on each call. Pins are looked up by their number text. A pin's free end, mapped
 * to the scene, is where a net wire section end attaches. Connect and Disconnect link or unlink
 * pins and section ends, either by matching free ends or by replaying a triple list, and return
 * the triples they applied. Geometry is the single position point; setting it moves the part and
 * drags each linked section end along. The part is stored as an XML element with optional pin
 * lines and as a data stream block.
 */
#include "graphics/schematic/TGraphicsPartItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsSectionItem.h"
#include "graphics/schematic/TLinkTriples.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QDebug>

#include <cmath>
#include <limits>

// Registers the part under its type code when the program's statics are set up.
[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsPartItem>(Selvane::ItemPart);

namespace {


} // namespace

TGraphicsPartItem::TGraphicsPartItem(QGraphicsItem* parent)
    : TGraphicsPackageItem(parent)
{
    valueVisible = true;
    isNew = false;
    SetLayer(Selvane::SchPart);
    SetSingleFlag(FlagClassA, true);
}

TGraphicsPartItem::TGraphicsPartItem(TGraphicsPartItem const& other)
    : TGraphicsPackageItem(nullptr)
{
    // The package is copied first; the fields below then override or add to what it set.
    CopyPackage(other);
    componentName = other.componentName;
    SetSingleFlag(FlagLocked, other.IsFlag(FlagLocked));
    SetRefDesAngle(other.RefDesAngle());
    SetRefDesPos(other.RefDesPos());
    SetValueAngle(other.ValueAngle());
    SetValuePos(other.ValuePos());
    partNumber = other.partNumber;
    // Runs after partNumber is set, so the shown text gets the copy's part number suffix.
    SetRefDes(refDes);
    swapLevel = other.swapLevel;
    pinMode = other.pinMode;
    SetSingleFlag(FlagClassA, true);
    // A copy carries class B as well as class A; the plain constructor sets only class A.
    SetSingleFlag(FlagClassB, true);
}

TGraphicsItem* TGraphicsPartItem::CreateCopy()
{
    return new TGraphicsPartItem(*this);
}

void TGraphicsPartItem::SetRefDes(QString const& text)
{
    refDes = text;
    if (!refDesText)
        return;
    // Only the shown text gets the suffix. For example, "U1" with part number 2 shows "U1.2"; with
    // part number 0 it shows "U1". refDes keeps the bare text.
    refDesText->text = partNumber ? text + QLatin1Char('.') + QString::number(partNumber) : text;
    refDesText->UpdatePath(false);
}

// ---- pins ----

QList<TGraphicsPinItem*> TGraphicsPartItem::PinItems() const
{
    QList<TGraphicsPinItem*> result;
    // Only direct children of pin type, in child order.
    for (QGraphicsItem* child : childItems())
        if (child->type() == Selvane::ItemPin)
            result << static_cast<TGraphicsPinItem*>(child);
    return result;
}

TGraphicsPinItem* TGraphicsPartItem::PinItem(QString const& number) const
{
    // Gives the first pin whose number text matches. Pins without a number text never match, and
    // no match gives null.
    for (TGraphicsPinItem* pin : PinItems())
        if (pin->numberText && pin->numberText->text == number)
            return pin;
    return nullptr;
}

void TGraphicsPartItem::SetupPin(QString const& number, unsigned char lengthCode, unsigned char type,
                                 unsigned char style, QString const& net)
{
    TGraphicsPinItem* pin = PinItem(number);
    // An unknown number changes nothing.
    if (!pin)
        return;
    pin->pinLength = lengthCode;
    // The path is rebuilt after the length and again after the style; the number is then placed
    // against the final path.
    pin->UpdatePath();
    pin->pinStyle = style;
    pin->UpdatePath();
    pin->UpdateNumberPos();
    pin->pinType = type;
    pin->update();
    // The net is set last, after the pin's look is settled.
    pin->SetNet(net);
}

TGraphicsPinItem* TGraphicsPartItem::SetPinNet(QString const& number, QString const& net)
{
    // Returns the pin or null, so the caller can tell whether the number exists.
    TGraphicsPinItem* pin = PinItem(number);
    if (pin)
        pin->SetNet(net);
    return pin;
}

QStringList TGraphicsPartItem::PinNets() const
{
    QStringList result;
    // Gives a flat list of number and net pairs, such as ["1", "GND", "2", "VCC"]; pins with no
    // number or an empty one are left out.
    for (TGraphicsPinItem* pin : PinItems()) {
        if (!pin->numberText || pin->numberText->text.isEmpty())
            continue;
        result << pin->numberText->text << pin->Net();
    }
    return result;
}

void TGraphicsPartItem::SetupPinMode()
{
    for (TGraphicsPinItem* pin : PinItems()) {
        // PinsNames shows names only, PinsNumbers shows numbers only, PinsBoth shows both; any
        // other mode, such as PinsHidden, hides both.
        pin->SetNameVisible(pinMode == PinsNames || pinMode == PinsBoth);
        pin->SetNumberVisible(pinMode == PinsNumbers || pinMode == PinsBoth);
    }
}

void TGraphicsPartItem::SetPinFonts(TFont const& nameFont, TFont const& numberFont)
{
    TGraphicsPinItem::SetFonts(PinItems(), nameFont, numberFont);
}

void TGraphicsPartItem::UpdatePinTextPos()
{
    for (TGraphicsPinItem* pin : PinItems())
        pin->PlaceTexts();
}

QPointF TGraphicsPartItem::ConnectionPoint(TGraphicsPinItem const* pin)
{
    // The pin body runs along its own x axis, so (length, 0) is its free end. Connect tests this
    // point and SetGeometry moves wire ends to it.
    return pin->mapToScene(QPointF(pin->length, 0));
}

// ---- placement and geometry ----

QPointF TGraphicsPartItem::TopLeft() const
{
    // For a rotated part this is the corner of the box around the mapped bound.
    return mapRectToScene(bound).topLeft();
}

void TGraphicsPartItem::AutoPlacementRefDesAndValue()
{
    // A side is clear only if no pin's free end lies within PlacementMargin inside that edge; an
    // end beyond the edge also counts. For example, with the top at y = 100, an end at y = 100 +
    // PlacementMargin/2 blocks the top. The left side is not tested.
    const QRectF r = mapRectToScene(bound);
    bool topClear = true;
    bool bottomClear = true;
    bool rightClear = true;
    for (TGraphicsPinItem* pin : PinItems()) {
        const QPointF q = ConnectionPoint(pin);
        if (q.y() - r.y() < PlacementMargin)
            topClear = false;
        if (r.y() + r.height() - q.y() < PlacementMargin)
            bottomClear = false;
        if (r.x() + r.width() - q.x() < PlacementMargin)
            rightClear = false;
    }
    PlaceTexts(topClear, bottomClear, rightClear, true);
}

void TGraphicsPartItem::Move(QPointF const& offset)
{
    TGraphicsPackageItem::Move(offset);
}

QPolygonF TGraphicsPartItem::Geometry()
{
    return QPolygonF() << pos();
}

void TGraphicsPartItem::SetGeometry(QPolygonF const& points)
{
    // Only a one-point list is taken, matching Geometry; any other size is ignored.
    if (points.size() != 1)
        return;
    // For example, moving from (10, 10) to (30, 10) gives an offset of (20, 0).
    const QPointF offset = points.first() - pos();
    if (!offset.isNull())
        Move(offset);
    // This runs even with no offset, so it also brings linked wire ends back onto the pins.
    for (TGraphicsPinItem* pin : PinItems()) {
        TGraphicsSectionItem* section = pin->linkedSection;
        if (!section)
            continue;
        const QPointF q = ConnectionPoint(pin);
        // A section whose first end holds the pin gets its Point1 moved; any other linked section
        // gets Point2.
        if (section->link1 == pin)
            section->SetPoint1(q);
        else
            section->SetPoint2(q);
    }
}

void TGraphicsPartItem::SnapToGrid()
{
    if (!workspace)
        return;
    const QList<TGraphicsPinItem*> pins = PinItems();
    if (pins.isEmpty())
        return;
    // The grid offset is taken from the first pin's position, so pins rather than the part origin
    // land on the grid.
    const QPointF offset = workspace->OffsetToGrid(pins.first()->scenePos(), 0);
    // Offsets whose summed size is 0.01 or less are ignored. For example, (0.004, 0.003) sums to
    // 0.007 and leaves the part in place.
    if (std::fabs(offset.x()) + std::fabs(offset.y()) > 0.01)
        SetGeometry(QPolygonF() << scenePos() + offset);
}

// ---- mirroring and scene ----

void TGraphicsPartItem::SetMirrorH(bool on)
{
    TGraphicsItem::SetMirrorH(on);
}

void TGraphicsPartItem::SetMirrorV(bool on)
{
    TGraphicsItem::SetMirrorV(on);
}

void TGraphicsPartItem::UpdateMirror()
{
    // Pins redo their own mirroring; text children take the part's two mirror flags directly.
    TGraphicsItem::UpdateMirror();
    for (TGraphicsItem* child : GraphicsChildItems()) {
        if (child->type() == Selvane::ItemPin) {
            child->UpdateMirror();
        } else if (child->type() == Selvane::ItemText) {
            child->SetMirrorH(IsFlag(FlagMirrorH));
            child->SetMirrorV(IsFlag(FlagMirrorV));
        }
    }
}

void TGraphicsPartItem::ToScene(TWorkspace* ws)
{
    TGraphicsPackageItem::ToScene(ws);
    for (TGraphicsItem* child : GraphicsChildItems()) {
        if (child->type() == Selvane::ItemPin) {
            // Once the package is in the scene, each pin refreshes which of its name and number
            // show, and text children get the part's mirror flags.
            static_cast<TGraphicsPinItem*>(child)->UpdateNameAndNumVisible();
        } else if (child->type() == Selvane::ItemText) {
            child->SetMirrorH(IsFlag(FlagMirrorH));
            child->SetMirrorV(IsFlag(FlagMirrorV));
        }
    }
}

QString TGraphicsPartItem::CreateTooltip() const
{
    return QString();
}

// ---- net wire links ----

QVector<TGraphicsItem*> TGraphicsPartItem::Connect(QVector<TGraphicsItem*> const& links)
{
    const QList<TGraphicsPinItem*> pins = PinItems();
    if (!links.isEmpty()) {
        // Sets both sides of each triple that ForEach passes on, using link2 when the triple names
        // the second end.
        return TLinkTriples::ForEach(links, pins, [](TGraphicsPinItem* pin, TGraphicsSectionItem* section, bool second) {
            pin->linkedSection = section;
            (second ? section->link2 : section->link1) = pin;
            pin->update();
            section->update();
            return true;
        });
    }

    QVector<TGraphicsItem*> result;
    QList<TGraphicsSectionItem*> candidates;
    // Candidates are net wires that touch the part's shape.
    for (QGraphicsItem* item : collidingItems(Qt::IntersectsItemShape))
        if (item->type() == Selvane::ItemNet)
            candidates << static_cast<TGraphicsSectionItem*>(static_cast<TGraphicsItem*>(item));
    for (TGraphicsPinItem* pin : pins) {
        // A pin that already has a section keeps it.
        if (pin->linkedSection)
            continue;
        const QPointF q = ConnectionPoint(pin);
        for (TGraphicsSectionItem* section : candidates) {
            bool second;
            // Only a free end within LinkTolerance is taken, the first end before the second. The
            // end is written at once, so a later pin at the same point cannot claim the same end.
            if (!section->link1 && TLinkTriples::Distance(section->Point1(), q) < LinkTolerance) {
                section->link1 = pin;
                second = false;
            } else if (!section->link2 && TLinkTriples::Distance(section->Point2(), q) < LinkTolerance) {
                section->link2 = pin;
                second = true;
            } else {
                continue;
            }
            pin->linkedSection = section;
            pin->update();
            section->update();
            result << pin << section << TLinkTriples::End(second);
            // A pin takes at most one section: the first candidate that matches.
            break;
        }
    }
    return result;
}

QVector<TGraphicsItem*> TGraphicsPartItem::Disconnect(QVector<TGraphicsItem*> const& links)
{
    const QList<TGraphicsPinItem*> pins = PinItems();
    if (!links.isEmpty()) {
        return TLinkTriples::ForEach(links, pins, [](TGraphicsPinItem* pin, TGraphicsSectionItem* section, bool second) {
            // Each side is cleared only if it still points at the other, so a link made since the
            // triple was recorded stays.
            if (pin->linkedSection == section)
                pin->linkedSection = nullptr;
            TGraphicsItem*& end = second ? section->link2 : section->link1;
            if (end == pin)
                end = nullptr;
            pin->update();
            section->update();
            return true;
        });
    }

    QVector<TGraphicsItem*> result;
    for (TGraphicsPinItem* pin : pins) {
        TGraphicsSectionItem* section = pin->linkedSection;
        if (!section)
            continue;
        // A section that names the pin at neither end gives no triple: the vector stays whole.
        if (section->link1 == pin) {
            section->link1 = nullptr;
            result << pin << section << TLinkTriples::End(false);
        } else if (section->link2 == pin) {
            section->link2 = nullptr;
            result << pin << section << TLinkTriples::End(true);
        }
        // The pin is cleared even when the section named it at neither end.
        pin->linkedSection = nullptr;
        pin->update();
        section->update();
    }
    return result;
}

// ---- stored forms ----

QString TGraphicsPartItem::ToXml()
{
    // Component name, number and position are always written. Part number, swap level and pin mode
    // are written only when nonzero; mirror is written as "h", "v" or "hv". TextsToXml appends the
    // rest.
    QString xml = QStringLiteral("<part") + StrToXml(QStringLiteral("cmp"), componentName)
                + IntToXml(QStringLiteral("cid"), componentId) + PointToXml(pos(), QString());
    if (partNumber)
        xml += IntToXml(QStringLiteral("num"), partNumber);
    if (swapLevel)
        xml += IntToXml(QStringLiteral("swap"), swapLevel);
    if (pinMode)
        xml += IntToXml(QStringLiteral("pins"), pinMode);
    if (IsFlag(FlagMirrorH) || IsFlag(FlagMirrorV)) {
        QString mirror;
        if (IsFlag(FlagMirrorH))
            mirror += QLatin1Char('h');
        if (IsFlag(FlagMirrorV))
            mirror += QLatin1Char('v');
        xml += StrToXml(QStringLiteral("mirror"), mirror);
    }
    if (const int rot = RotationInt())
        xml += IntToXml(QStringLiteral("rot"), rot);
    return xml + TextsToXml();
}

bool TGraphicsPartItem::FromXml(QString& line, QStringList const& lines, int& index)
{
    const QList<QStringRef> list = XmlParams(&line);
    // Only 1 to 65535 is taken. 0 means no number and is passed over silently; any other value,
    // such as 70000, is warned about, and componentId keeps its value.
    if (const int cid = XmlInt(list, "cid"); cid > 0 && cid <= std::numeric_limits<quint16>::max())
        componentId = quint16(cid);
    else if (cid != 0)
        qWarning().noquote() << "Part component id out of range, not taken:" << cid;
    setPos(XmlPoint(list, nullptr));
    // Only the low byte is kept, so num=257 gives part number 1.
    partNumber = quint8(XmlInt(list, "num") & 0xFF);
    if (const int swap = XmlInt(list, "swap"); swap > 0)
        swapLevel = quint8(swap);
    if (const int mode = XmlInt(list, "pins"); mode >= PinsHidden && mode <= PinsBoth)
        pinMode = quint8(mode);
    // The mirror flags are only ever switched on here, never off.
    const QStringRef mirror = XmlStrRef(list, "mirror");
    if (mirror.contains(QLatin1Char('h')))
        SetMirrorH(true);
    if (mirror.contains(QLatin1Char('v')))
        SetMirrorV(true);
    if (const int rot = XmlInt(list, "rot"))
        setRotation(rot);
    SetRefDesAngle(XmlInt(list, "rotr"));
    SetRefDesPos(XmlPoint(list, "r"));
    SetRefDes(XmlStr(list, "refdes"));
    // Locked only when the attribute is exactly "y".
    refDesLocked = XmlStrRef(list, "lockr") == QLatin1String("y");
    SetValueAngle(XmlInt(list, "rotv"));
    SetValuePos(XmlPoint(list, "v"));
    SetValue(XmlStr(list, "value"));
    valueLocked = XmlStrRef(list, "lockv") == QLatin1String("y");

    // A self-closed element has no pin lines.
    if (line.endsWith(QLatin1String("/>")))
        return true;
    // Reads the following lines from index on, moving index past each line it reads, the closing
    // tag included. It stops at the first line that is not a pin line and reports whether that
    // line closes the part; running out of lines gives true.
    while (index >= 0 && index < lines.size()) {
        QString next = lines.at(index++);
        if (!next.startsWith(QLatin1String("<pin")))
            return next.startsWith(QLatin1String("</part>"));
        const QList<QStringRef> pinList = XmlParams(&next);
        const QString number = XmlStr(pinList, "num");
        // Pin lines with an empty or unknown number are skipped.
        TGraphicsPinItem* pin = number.isEmpty() ? nullptr : PinItem(number);
        if (!pin)
            continue;
        // Stored as the code plus one, in a byte: 0 keeps the library pin's value.
        if (const int style = XmlInt(pinList, "style") & 0xFF) {
            pin->pinStyle = style - 1;
            pin->UpdatePath();
            pin->UpdateNumberPos();
        }
        // Uses the same code-plus-one rule as the style: 0 keeps the library pin's type.
        if (const int type = XmlInt(pinList, "type") & 0xFF) {
            pin->pinType = type - 1;
            pin->update();
        }
    }
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsPartItem* item)
{
    // Written after the package block in this order: name, part number, swap level; operator>>
    // reads them in the same order.
    s << static_cast<TGraphicsPackageItem*>(item) << item->componentName << qint8(item->partNumber)
      << qint8(item->swapLevel);
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsPartItem* item)
{
    s >> static_cast<TGraphicsPackageItem*>(item);
    QString componentName;
    qint8 partNumber = 0;
    qint8 swapLevel = 0;
    s >> componentName >> partNumber >> swapLevel;
    // If the read fails, none of the part's own fields change.
    if (s.status() != QDataStream::Ok)
        return s;
    item->componentName = componentName;
    item->partNumber = quint8(partNumber);
    item->swapLevel = quint8(swapLevel);
    // Rebuilds the shown reference so it carries the part number just read.
    item->SetRefDes(item->refDes);
    return s;
}

bool PartsLessThan(TGraphicsPartItem* a, TGraphicsPartItem* b)
{
    // The reference is compared character by character, so "U10" sorts before "U2". Equal
    // references fall back to part number, so U1.1 sorts before U1.2.
    const int order = QString::compare(a->refDes, b->refDes, Qt::CaseSensitive);
    if (order != 0)
        return order < 0;
    return a->partNumber < b->partNumber;
}
