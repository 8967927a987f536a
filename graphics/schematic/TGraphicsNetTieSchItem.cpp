/*
 * Implements the net tie symbol: a pen item with two short pins at x = ±pinX that point outward
 * and cannot be selected or moved on their own, plus a name text that the destructor deletes. The
 * symbol kind picks the drawing in Draw and where UpdateNamePos puts the name. Connect and
 * Disconnect join the pins' free ends to net wire section ends and return each change as a (pin,
 * section, end code) triple. Passing such a list back applies or undoes exactly those triples. The
 * tie is stored both as an XML element and as a data stream block that follows the pen block.
 */
#include "graphics/schematic/TGraphicsNetTieSchItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsSectionItem.h"
#include "graphics/schematic/TLinkList.h"
#include "graphics/schematic/TSymbolNameText.h"

#include <QDataStream>
#include <QPainter>


// Registers the tie under its type code when the program's statics are set up.
[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsNetTieSchItem>(Selvane::ItemNetTieSch);

namespace {

// 5 mm: the pins' body ends; 7.5 mm: their free ends and the half width of the box.
const double pinX = 59.05511811023622;
const double halfWidth = 88.58267716535434;
// 3 mm above the line: the name of a tie drawn as a line.
const double nameAbove = 35.43307086614173;
// Draw writes this into the pen before every drawing, so the outline ignores the pen's stored
// width.
const double drawnWidth = 4.133858267716535;
// Wire ends closer than this (sum of both axis distances) meet a pin's free end.
const double touch = 0.01;

} // namespace

TGraphicsNetTieSchItem::TGraphicsNetTieSchItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent)
{
    SetLayer(Selvane::SchNetTie);
    SetPenWidth(TieWidth);
    // Pins are made before anything reads pin1 or pin2; UpdateNamePos and Connect dereference both
    // without a null check.
    CreatePins();
    symbol = 0;
    update();
    nameText = TSymbolNameText::Create(this, Selvane::SchNetTieName);
    TSymbolNameText::SetText(nameText, QStringLiteral("NetTie"));
    nameText->SetTFlag(FlagClassB, true);
    SetSingleFlag(FlagClassB, true);
    nameVisible = true;
    cid = 0;
}

TGraphicsNetTieSchItem::TGraphicsNetTieSchItem(TGraphicsNetTieSchItem const& other)
    : TGraphicsPenItem(nullptr)
{
    pin1 = static_cast<TGraphicsPinItem*>(other.pin1->CreateCopy());
    pin2 = static_cast<TGraphicsPinItem*>(other.pin2->CreateCopy());
    // Each copied pin is reparented to this tie, and its number is then placed again under the new
    // parent.
    for (TGraphicsPinItem* pin : {pin1, pin2}) {
        pin->setParentItem(this);
        pin->UpdateNumberPos();
    }
    nameText = TSymbolNameText::Copy(other.nameText, this);
    CopyBaseParam(const_cast<TGraphicsNetTieSchItem*>(&other));
    symbol = other.symbol;
    update();
    SetName(other.Name());
    SetNameVisible(other.nameVisible);
    nameText->setRotation(other.nameText->rotation());
    nameText->setPos(other.nameText->pos());
    SetSingleFlag(FlagClassB, true);
    cid = other.cid;
}

TGraphicsNetTieSchItem::~TGraphicsNetTieSchItem()
{
    delete nameText;
    nameText = nullptr;
}

TGraphicsPinItem* TGraphicsNetTieSchItem::CreatePin(QString const& number, double x, double rotation)
{
    // With rotation 180, the pin's local (length, 0) maps to (x - length, 0), so pin 1's free end
    // lies at -(pinX + length) in tie coordinates, and pin 2's at pinX + length.
    auto* pin = new TGraphicsPinItem(this);
    pin->SetName(QString());
    pin->SetNumber(number);
    pin->pinLength = TGraphicsPinItem::PinShort;
    // The path is rebuilt once the short length is set, so the drawn pin matches pinLength.
    pin->UpdatePath();
    pin->setFlag(ItemIsSelectable, false);
    pin->setFlag(ItemIsMovable, false);
    pin->SetSingleFlag(FlagInner, true);
    pin->setPos(x, 0);
    pin->setRotation(rotation);
    pin->UpdateNumberPos();
    return pin;
}

void TGraphicsNetTieSchItem::CreatePins()
{
    pin1 = CreatePin(QStringLiteral("1"), -pinX, 180);
    pin2 = CreatePin(QStringLiteral("2"), pinX, 0);
}

TGraphicsPinItem* TGraphicsNetTieSchItem::OwnPin(TGraphicsItem* item) const
{
    // Compares pointers only, so any item that is not one of these two pins yields null.
    return item && (item == pin1 || item == pin2) ? static_cast<TGraphicsPinItem*>(item) : nullptr;
}

TGraphicsItem* TGraphicsNetTieSchItem::CreateCopy()
{
    return new TGraphicsNetTieSchItem(*this);
}

void TGraphicsNetTieSchItem::SetName(QString const& name)
{
    TSymbolNameText::SetText(nameText, name);
}

QString TGraphicsNetTieSchItem::Name() const
{
    return nameText->text;
}

void TGraphicsNetTieSchItem::SetNameVisible(bool on)
{
    nameVisible = on;
    nameText->setVisible(on);
}

void TGraphicsNetTieSchItem::UpdateNamePos()
{
    // A tie turned 90 or 270 degrees gives a nonzero remainder, so its name is turned 270 and
    // reads along it; at 0 or 180 the name stays level.
    nameText->setRotation(RotationInt() % 180 ? 270 : 0);
    // Kind 0 puts the name on the tie's origin. Other kinds put it 3 mm above the line in tie
    // coordinates, mapped to the scene, so it turns with the tie.
    nameText->setPos(symbol == 0 ? scenePos() : mapToScene(QPointF(0, -nameAbove)));
    pin1->UpdateNumberPos();
    pin2->UpdateNumberPos();
}

void TGraphicsNetTieSchItem::setEnabled(bool on)
{
    TSymbolNameText::SetEnabled(this, nameText, on);
}

void TGraphicsNetTieSchItem::SetHighlighted(bool on)
{
    TSymbolNameText::SetHighlighted(this, nameText, on);
}

void TGraphicsNetTieSchItem::ToScene(TWorkspace* ws)
{
    TGraphicsPenItem::ToScene(ws);
    TSymbolNameText::ToScene(nameText, ws, nameVisible);
}

void TGraphicsNetTieSchItem::FromScene()
{
    TGraphicsPenItem::FromScene();
    nameText->FromScene();
}

void TGraphicsNetTieSchItem::Move(QPointF const& delta)
{
    TGraphicsPenItem::Move(delta);
    // The name is placed in scene coordinates (see UpdateNamePos), so it gets the same delta
    // explicitly.
    nameText->Move(delta);
}

void TGraphicsNetTieSchItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    pen.setWidthF(drawnWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Kind 0 is the box. Kinds 1 and 2 draw the line between the pins; kind 1 adds a stroke from
    // its middle toward positive y.
    if (symbol == 0) {
        painter->drawRect(QRect(-59, -41, 118, 82));
    } else {
        painter->drawLine(QLine(-59, 0, 59, 0));
        if (symbol == 1)
            painter->drawLine(QLine(0, 0, 0, 29));
    }
}

void TGraphicsNetTieSchItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    // Unlike the port, highlighting wins over selection here.
    TypeColorMode mode = TypeColorMode(colorMode);
    if (IsFlag(FlagHighlighted))
        mode = ColorHighlighted;
    else if (IsFlag(FlagSelected))
        mode = ColorSelected;
    Draw(painter, mode);
    TSymbolNameText::PaintMark(this, painter, boundingRect());
}

QRectF TGraphicsNetTieSchItem::boundingRect() const
{
    // Spans ±halfWidth across to reach the pins' free ends and ±pinX vertically: about 177.2 by
    // 118.1 scene units.
    return QRectF(-halfWidth, -pinX, 2 * halfWidth, 2 * pinX);
}

QPainterPath TGraphicsNetTieSchItem::shape() const
{
    QPainterPath path;
    // The whole rectangle counts as shape, so a hit inside the unfilled box selects the tie, and
    // Connect's collision test sees every wire touching it.
    path.addRect(boundingRect());
    return path;
}

void TGraphicsNetTieSchItem::ApplyTriples(QVector<TGraphicsItem*> const& links, bool link)
{
    // Only complete groups of three are read. With 7 entries, i takes 0 and 3; entry 6 is left
    // over and ignored.
    for (int i = 0; i + 2 < links.size(); i += 3) {
        TGraphicsPinItem* pin = OwnPin(TLinkList::ItemOf(links[i]));
        TGraphicsSectionItem* section = TGraphicsSectionItem::AsSection(TLinkList::ItemOf(links[i + 1]));
        const int end = TLinkList::CodeOf(links[i + 2]);
        // A triple naming a foreign pin, a non-section item or an unknown end code is skipped, and
        // the rest still apply.
        if (!pin || !section || (end != LinkWireFirst && end != LinkWireLast))
            continue;
        if (link)
            TLinkList::LinkPin(pin, section, end);
        else
            TLinkList::UnlinkPin(pin, section, end);
    }
}

QVector<TGraphicsItem*> TGraphicsNetTieSchItem::Connect(QVector<TGraphicsItem*> const& links)
{
    if (!links.isEmpty()) {
        ApplyTriples(links, true);
        // The same list is returned, so the caller can keep it for the opposite operation.
        return links;
    }

    QVector<TGraphicsItem*> result;
    // Without a scene there is nothing to collide with, so nothing is linked.
    if (!scene())
        return result;
    QList<TGraphicsSectionItem*> candidates;
    for (QGraphicsItem* item : collidingItems(Qt::IntersectsItemShape))
        if (item->type() == Selvane::ItemNet)
            candidates << static_cast<TGraphicsSectionItem*>(static_cast<TGraphicsItem*>(item));
    for (TGraphicsPinItem* pin : {pin1, pin2}) {
        // A pin that already has a section keeps it.
        if (pin->linkedSection)
            continue;
        // The pin's free end in scene coordinates, which is the point a wire end must meet.
        const QPointF t = pin->mapToScene(QPointF(pin->length, 0));
        for (TGraphicsSectionItem* section : candidates) {
            int end = -1;
            // Only a free end can take the pin, and the first end is tried before the second.
            if (!section->link1 && TLinkList::Distance(section->Point1(), t) < touch)
                end = LinkWireFirst;
            else if (!section->link2 && TLinkList::Distance(section->Point2(), t) < touch)
                end = LinkWireLast;
            if (end < 0)
                continue;
            TLinkList::LinkPin(pin, section, end);
            // Recorded in the form ApplyTriples reads, so Disconnect can later undo exactly this
            // link.
            result << pin << section << TLinkList::Code(end);
            // A pin takes at most one section: the first candidate that matches.
            break;
        }
    }
    return result;
}

QVector<TGraphicsItem*> TGraphicsNetTieSchItem::Disconnect(QVector<TGraphicsItem*> const& links)
{
    if (!links.isEmpty()) {
        ApplyTriples(links, false);
        return links;
    }

    QVector<TGraphicsItem*> result;
    for (TGraphicsPinItem* pin : {pin1, pin2}) {
        TGraphicsSectionItem* section = pin->linkedSection;
        if (!section)
            continue;
        int end = -1;
        if (section->link1 == pin)
            end = LinkWireFirst;
        else if (section->link2 == pin)
            end = LinkWireLast;
        // A triple is recorded only for a link both sides held, so the list stays in threes.
        if (end >= 0) {
            result << pin << section << TLinkList::Code(end);
            TLinkList::UnlinkPin(pin, section, end);
        } else {
            // The pin alone is cleared, with no triple, because the section does not name it at
            // either end.
            pin->linkedSection = nullptr;
            pin->update();
        }
    }
    return result;
}

QString TGraphicsNetTieSchItem::ToXml()
{
    // The component number and position are always written. The symbol kind and rotation are
    // written only when nonzero, and the name attributes come last.
    QString xml = QStringLiteral("<tie") + IntToXml(QStringLiteral("cid"), cid) + PointToXml(pos(), QString());
    if (symbol != 0)
        xml += IntToXml(QStringLiteral("symbol"), symbol);
    if (const int r = RotationInt())
        xml += IntToXml(QStringLiteral("rot"), r);
    return xml + TSymbolNameText::ToXml(nameText, nameVisible) + QStringLiteral("/>");
}

bool TGraphicsNetTieSchItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    cid = XmlInt(list, "cid");
    setPos(XmlPoint(list, ""));
    const int kind = XmlInt(list, "symbol");
    // Only 1 or 2 are taken; an absent attribute (read as 0) or any other value leaves the current
    // kind. For example, symbol=5 keeps it.
    if (kind == 1 || kind == 2)
        symbol = kind;
    if (const int r = XmlInt(list, "rot"))
        setRotation(r);
    SetName(XmlStr(list, "name"));
    // Visibility comes from TSymbolNameText's reading of the same attribute list.
    SetNameVisible(TSymbolNameText::FromXml(nameText, list));
    // Repaints so the chosen kind's drawing shows.
    update();
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsNetTieSchItem* item)
{
    s << static_cast<TGraphicsPenItem*>(item);
    // Field order after the pen block: kind as qint8, name, visibility, then cid as qint32;
    // operator>> reads them in this order.
    s << qint8(item->symbol) << item->Name() << item->nameVisible << qint32(item->cid);
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsNetTieSchItem* item)
{
    s >> static_cast<TGraphicsPenItem*>(item);
    qint8 symbol = 0;
    QString name;
    bool visible = true;
    qint32 cid = 0;
    s >> symbol >> name >> visible >> cid;
    // If the read fails, none of the tie's own fields change; only what the pen block already set
    // has been applied.
    if (s.status() != QDataStream::Ok)
        return s;
    item->symbol = quint8(symbol);
    item->update();
    item->SetName(name);
    item->SetNameVisible(visible);
    item->cid = cid;
    return s;
}
