/*
 * Implements the bus entry, a diagonal stroke from its origin on a bus section to (WireEnd,
 * WireEnd), where the free end of a net wire joins it. The entry holds two links it does not own,
 * bus and wire. Each setter first makes the former partner drop the entry, so each side has at
 * most one partner. Connect with an empty list finds the touching sections on the scene and
 * returns the changes as item/code pairs. Disconnect undoes such a list in reverse, and Connect
 * replays it. Drawing marks a free bus end with a filled dot and a free wire end with an open
 * square.
 */
#include "graphics/schematic/TGraphicsBusEntryItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsSectionItem.h"
#include "graphics/schematic/TLinkList.h"
#include "graphics/schematic/TMirrorTurn.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPathStroker>


// Ties the type id Selvane::ItemBusEntry to this class in the item record when the program starts.
[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsBusEntryItem>(Selvane::ItemBusEntry);

namespace {

// Wire ends closer than this (sum of both axis distances) meet the entry.
const double touch = 0.1;
// 0.5 mm: the room around the stroke, and half the side of the open wire-end square.
const double halfMm = 5.905511811023622;
// The full side of the open wire-end square, twice halfMm.
const double oneMm = 11.811023622047244;
// Radius of the dot at a free bus end (1.05 mm across) and of its highlight (0.77 mm across).
const double dotRadius = 6.200787401574803;
const double highlightDotRadius = 4.547244094488189;

TGraphicsBusItem* AsBus(TGraphicsItem* item)
{
    // A null item or any type other than ItemBus gives null, so callers can test and cast in one
    // step.
    return item && item->type() == Selvane::ItemBus ? static_cast<TGraphicsBusItem*>(item) : nullptr;
}

} // namespace

TGraphicsBusEntryItem::TGraphicsBusEntryItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent)
{
    // Every entry is drawn at EntryWidth, and operator>> puts this width back after reading a pen
    // block.
    SetPenWidth(EntryWidth);
    SetLayer(Selvane::SchBusEntry);
}

TGraphicsBusEntryItem::TGraphicsBusEntryItem(TGraphicsBusEntryItem const& other)
    : TGraphicsPenItem(other)
{
}

TGraphicsBusEntryItem::~TGraphicsBusEntryItem()
{
    // Both sides of every link go, including a section end that points here.
    if (TGraphicsBusItem* b = bus) {
        // The link is cleared before the partner is told, so a partner that calls back into this
        // entry finds it already unlinked.
        bus = nullptr;
        // DelLinkedBusEntry drops the entry from the bus's list, and ClearLink clears any end of
        // the bus section that points here.
        b->DelLinkedBusEntry(this);
        b->ClearLink(this);
    }
    if (TGraphicsSectionItem* w = wire) {
        wire = nullptr;
        w->ClearLink(this);
        // The wire repaints now that its end is no longer joined.
        w->update();
    }
}

TGraphicsItem* TGraphicsBusEntryItem::CreateCopy()
{
    return new TGraphicsBusEntryItem(*this);
}

QRectF TGraphicsBusEntryItem::boundingRect() const
{
    // Covers the stroke from (0,0) to (WireEnd, WireEnd) plus halfMm on every side, so the
    // wire-end square at WireEnd ± halfMm fits exactly; the side is 29.53 + 2 × 5.91 ≈ 41.34.
    return QRectF(-halfMm, -halfMm, WireEnd + 2 * halfMm, WireEnd + 2 * halfMm);
}

QPainterPath TGraphicsBusEntryItem::shape() const
{
    QPainterPath path;
    // The rectangle runs from x = halfMm to halfMm + WireEnd and from y = 0 to WireEnd + halfMm.
    // It does not follow the diagonal, and it is the shape that Connect's collidesWithItem test
    // uses.
    path.addRect(QRectF(halfMm, 0, WireEnd, WireEnd + halfMm));
    return path;
}

QPainterPath TGraphicsBusEntryItem::shapeExact(double clearance) const
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(WireEnd, WireEnd);
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    // The stroke is widened by the clearance on each side, and its square caps reach past both
    // ends; with width 4.13, clearance 0 gives a band 4.13 wide and clearance 1 gives 6.13.
    stroker.setWidth(2 * clearance + width);
    // The outline is returned in scene coordinates, so callers can compare it with scene points
    // such as Connect's bus end.
    return sceneTransform().map(stroker.createStroke(path));
}

void TGraphicsBusEntryItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(QLine(0, 0, 29, 29));
    // A filled dot at the origin shows that no bus holds the entry.
    if (!bus) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(pen.color());
        painter->drawEllipse(QRectF(-dotRadius, -dotRadius, 2 * dotRadius, 2 * dotRadius));
    }
    // An open square centred on the wire end shows that no wire meets it.
    if (!wire) {
        // A temporary entry outlines the square in the highlight colour, but only when a workspace
        // supplies the palette.
        const QColor colour = IsFlag(FlagTemp) && workspace ? workspace->colors[TWorkspace::ColorHighlighted] : pen.color();
        painter->setPen(QPen(QBrush(colour), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // The background fill hides what lies under the square; without a workspace it falls back
        // to white.
        painter->setBrush(workspace ? workspace->colors[TWorkspace::ColorBackground] : QColor(Qt::white));
        painter->drawRect(QRectF(WireEnd - halfMm, WireEnd - halfMm, oneMm, oneMm));
    }
    // The brush is emptied so later drawing with this painter is not filled.
    painter->setBrush(Qt::NoBrush);
}

void TGraphicsBusEntryItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    // The dashed overlay is drawn only when the entry is both selected and highlighted and a
    // workspace gives the colour.
    if (!IsFlag(FlagSelected) || !IsFlag(FlagHighlighted) || !workspace)
        return;
    const QColor highlight = workspace->colors[TWorkspace::ColorHighlighted];
    // The item's own pen is restyled for the overlay, then set to solid with round caps
    // afterwards.
    pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setColor(highlight);
    painter->setPen(pen);
    painter->drawLine(QLine(0, 0, 29, 29));
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    if (!bus) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(highlight);
        // A smaller dot in the highlight colour sits on the free-bus dot that Draw painted.
        painter->drawEllipse(QRectF(-highlightDotRadius, -highlightDotRadius, 2 * highlightDotRadius, 2 * highlightDotRadius));
        painter->setBrush(Qt::NoBrush);
    }
}

void TGraphicsBusEntryItem::SetMirrorH(bool on)
{
    // The base mirror flag is recorded only when TMirrorTurn reports that it turned the entry.
    if (TMirrorTurn::TurnH(this, on))
        TGraphicsItem::SetMirrorH(on);
}

void TGraphicsBusEntryItem::SetMirrorV(bool on)
{
    if (TMirrorTurn::TurnV(this, on))
        TGraphicsItem::SetMirrorV(on);
}

void TGraphicsBusEntryItem::UpdateMirror()
{
}

void TGraphicsBusEntryItem::Move(QPointF const& delta)
{
    // The wire moves before the entry's own position changes; a selected wire is skipped, because
    // the editor moves it too.
    if (wire && !wire->IsFlag(FlagSelected))
        wire->Move(delta);
    TGraphicsItem::Move(delta);
    ControlPos();
}

QPointF TGraphicsBusEntryItem::ControlPos()
{
    // The control point is the entry's origin, the end that sits on the bus.
    return QPointF(0, 0);
}

QString TGraphicsBusEntryItem::Net() const
{
    // The entry has no net of its own: it reports its wire's net, or an empty string when it is
    // free.
    return wire ? wire->Net() : QString();
}

void TGraphicsBusEntryItem::ChangeNet(QString const& name, QColor const& colour)
{
    // Renaming is handed to the wire; a free entry ignores it.
    if (wire)
        wire->ChangeNet(name, colour);
}

QString TGraphicsBusEntryItem::ToXml()
{
    QString xml = QStringLiteral("<entry") + PointToXml(pos(), QString());
    // rot is written only when the rotation is nonzero.
    if (const int r = RotationInt())
        xml += IntToXml(QStringLiteral("rot"), r);
    return xml;
}

bool TGraphicsBusEntryItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    setPos(XmlPoint(list, ""));
    const int r = XmlInt(list, "rot");
    // Only a positive rotation is applied; zero or negative leaves the current rotation.
    if (r > 0)
        setRotation(r);
    return true;
}

bool TGraphicsBusEntryItem::AddSectionLink(TGraphicsSectionItem* section)
{
    // A bus-layer section that is not of type ItemBus is refused with false, and the links stay
    // unchanged.
    if (section->layer == Selvane::SchBus) {
        TGraphicsBusItem* b = AsBus(section);
        if (!b)
            return false;
        // Each side holds one partner: a bus or wire claimed before lets go of the entry.
        if (bus && bus != b)
            bus->ClearLink(this);
        SetBus(b);
    } else if (section->layer == Selvane::SchNet) {
        // A different former wire is made to drop the entry before the new one is stored; the same
        // wire is kept as it is.
        ReleaseWire(section);
        wire = section;
    } else {
        return false;
    }
    update();
    return true;
}

void TGraphicsBusEntryItem::RemoveSectionLink(TGraphicsSectionItem* section)
{
    // Nothing changes unless the section is the current partner on its layer.
    if (section->layer == Selvane::SchBus && bus == section)
        UnlinkFromBus();
    else if (section->layer == Selvane::SchNet && wire == section)
        UnlinkFromNet();
}

void TGraphicsBusEntryItem::ReplaceSectionLink(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection)
{
    // A split bus hands its entry on; every other replacement is of the wire.
    if (oldSection && oldSection == bus && AsBus(newSection))
        SetBus(AsBus(newSection));
    else {
        // When the wire held is not the one being replaced, it is released first so it keeps no
        // end here.
        if (wire != oldSection)
            ReleaseWire(newSection);
        wire = newSection;
    }
    update();
}

void TGraphicsBusEntryItem::UnlinkFromBus()
{
    if (!bus)
        return;
    // Only the bus's list is edited, and the repaint brings back the free-end dot; an entry that
    // is already free is left alone.
    bus->DelLinkedBusEntry(this);
    bus = nullptr;
    update();
}

void TGraphicsBusEntryItem::UnlinkFromNet()
{
    if (!wire)
        return;
    // The wire clears its end at the entry, and both items repaint so their open-end squares
    // return.
    wire->ClearLink(this);
    wire->update();
    wire = nullptr;
    update();
}

void TGraphicsBusEntryItem::SetBus(TGraphicsBusItem* b)
{
    // Returning on the same bus avoids relisting; a null b only takes the entry off the former
    // bus.
    if (bus == b)
        return;
    // One bus at a time: the former bus must not keep listing the entry.
    if (bus)
        bus->DelLinkedBusEntry(this);
    bus = b;
    if (bus)
        bus->AddLinkedBusEntry(this);
}

void TGraphicsBusEntryItem::ReleaseWire(TGraphicsSectionItem* next)
{
    // One wire at a time: the former wire must not keep an end at the entry.
    if (!wire || wire == next)
        return;
    wire->ClearLink(this);
    wire->update();
    wire = nullptr;
}

void TGraphicsBusEntryItem::SetWire(TGraphicsSectionItem* section, int end)
{
    ReleaseWire(section);
    wire = section;
    (end == LinkWireFirst ? section->link1 : section->link2) = this;
    section->update();
}

QVector<TGraphicsItem*> TGraphicsBusEntryItem::Connect(QVector<TGraphicsItem*> const& links)
{
    if (!links.isEmpty()) {
        // Each pair is an item, then a code wrapped by TLinkList. Pairs are applied in order, and
        // a trailing odd element is skipped, so a list of 5 applies the pairs at 0 and 2. The list
        // is returned as it was given.
        for (int i = 0; i + 1 < links.size(); i += 2) {
            TGraphicsItem* item = TLinkList::ItemOf(links[i]);
            const int code = TLinkList::CodeOf(links[i + 1]);
            // UnlinkBus is replayed only while the entry still holds that bus.
            if (code == UnlinkBus && AsBus(item)) {
                if (bus == item)
                    UnlinkFromBus();
            } else if (code == LinkBus && AsBus(item)) {
                SetBus(AsBus(item));
            } else if ((code == LinkWireFirst || code == LinkWireLast) && TGraphicsSectionItem::AsSection(item)) {
                SetWire(TGraphicsSectionItem::AsSection(item), code);
            }
            update();
        }
        return links;
    }

    QVector<TGraphicsItem*> result;
    // Without a list, links are found on the scene; an entry on no scene returns an empty list.
    if (!scene())
        return result;
    QList<TGraphicsItem*> candidates;
    // Net and bus items whose shapes meet the entry's shape become candidates, in descending
    // stacking order.
    for (QGraphicsItem* item : scene()->items(Qt::DescendingOrder))
        if ((item->type() == Selvane::ItemNet || item->type() == Selvane::ItemBus)
            && collidesWithItem(item, Qt::IntersectsItemShape))
            candidates << static_cast<TGraphicsItem*>(static_cast<TGraphicsSectionItem*>(item));

    // A bus that no longer touches the entry is unlinked first and recorded with UnlinkBus, so
    // Disconnect can relink it.
    if (bus && !candidates.contains(bus)) {
        result << bus << TLinkList::Code(UnlinkBus);
        UnlinkFromBus();
    }
    // Both ends are taken in scene coordinates, so the entry's rotation and position count.
    const QPointF wireEnd = mapToScene(QPointF(WireEnd, WireEnd));
    const QPointF busEnd = scenePos();
    for (TGraphicsItem* candidate : candidates) {
        auto* section = static_cast<TGraphicsSectionItem*>(candidate);
        if (candidate->type() == Selvane::ItemNet) {
            // A wire held before the loop, or one joined earlier in it, makes every later net
            // candidate be skipped.
            if (wire)
                continue;
            // A wire end joins only when it is free and closer than touch, and Point1 is tried
            // before Point2. Offsets of 0.03 and 0.05 sum to 0.08, which is under 0.1, so they
            // join.
            if (!section->link1 && TLinkList::Distance(section->Point1(), wireEnd) < touch) {
                SetWire(section, LinkWireFirst);
                result << section << TLinkList::Code(LinkWireFirst);
            } else if (!section->link2 && TLinkList::Distance(section->Point2(), wireEnd) < touch) {
                SetWire(section, LinkWireLast);
                result << section << TLinkList::Code(LinkWireLast);
            }
            update();
        } else if (!bus && section->shapeExact(0).contains(busEnd)) {
            SetBus(static_cast<TGraphicsBusItem*>(section));
            update();
            result << section << TLinkList::Code(LinkBus);
        }
    }
    return result;
}

QVector<TGraphicsItem*> TGraphicsBusEntryItem::Disconnect(QVector<TGraphicsItem*> const& links)
{
    if (!links.isEmpty()) {
        // Pairs are undone from the last full pair back to the first: for 5 elements i starts at
        // (2 − 1) × 2 = 2, then 0, and a single element gives −2, so nothing runs.
        for (int i = (links.size() / 2 - 1) * 2; i >= 0; i -= 2) {
            TGraphicsItem* item = TLinkList::ItemOf(links[i]);
            const int code = TLinkList::CodeOf(links[i + 1]);
            if (code == UnlinkBus && AsBus(item)) {
                // Each code is reversed: UnlinkBus relinks the bus, and LinkBus unlinks it only if
                // it is still held.
                SetBus(AsBus(item));
            } else if (code == LinkBus && AsBus(item)) {
                if (bus == item)
                    UnlinkFromBus();
            } else if ((code == LinkWireFirst || code == LinkWireLast) && TGraphicsSectionItem::AsSection(item)) {
                TGraphicsSectionItem* section = TGraphicsSectionItem::AsSection(item);
                if (wire == section)
                    wire = nullptr;
                // The end named by the code is cleared only while it still points at this entry.
                TGraphicsItem*& end = code == LinkWireFirst ? section->link1 : section->link2;
                if (end == this)
                    end = nullptr;
                section->update();
            }
            update();
        }
        return links;
    }

    // Without a list, the current links are removed and returned as pairs that Connect can replay
    // to restore them.
    QVector<TGraphicsItem*> result;
    if (TGraphicsSectionItem* w = wire) {
        // When neither end of the wire points here, wire is still cleared but nothing is recorded
        // for it.
        if (w->link1 == this) {
            result << w << TLinkList::Code(LinkWireFirst);
            w->link1 = nullptr;
        } else if (w->link2 == this) {
            result << w << TLinkList::Code(LinkWireLast);
            w->link2 = nullptr;
        }
        wire = nullptr;
        update();
        w->update();
    }
    if (bus) {
        result << bus << TLinkList::Code(LinkBus);
        UnlinkFromBus();
    }
    return result;
}

QDataStream& operator<<(QDataStream& s, TGraphicsBusEntryItem* item)
{
    // Only the pen-item block is written; bus and wire are not part of the stream.
    return s << static_cast<TGraphicsPenItem*>(item);
}

QDataStream& operator>>(QDataStream& s, TGraphicsBusEntryItem* item)
{
    s >> static_cast<TGraphicsPenItem*>(item);
    // The entry width is set back only after a read that leaves the stream Ok.
    if (s.status() == QDataStream::Ok)
        item->SetPenWidth(TGraphicsBusEntryItem::EntryWidth);
    return s;
}
