/*
 * Implements schematic ports, grounds and supplies. Each has an outline chosen from a table of
 * nine symbols, a hidden zero-length pin at the origin that joins a wire end, and a name text that
 * holds the net name. The name sits a set gap past the outline along the symbol's direction. It is
 * placed again on rotation, mirroring or renaming, unless it was moved away from that spot.
 * Connect and Disconnect either search the scene or the pin's link and return (section, end code)
 * pairs, or replay pairs they are given. The XML and stream forms save the symbol, position,
 * rotation and name.
 */
#include "graphics/schematic/TGraphicsPortItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsSectionItem.h"
#include "graphics/schematic/TLinkList.h"
#include "graphics/schematic/TMirrorTurn.h"
#include "graphics/schematic/TSymbolNameText.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <initializer_list>


[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsPortItem>(Selvane::ItemPort);

namespace {

// Scene units per millimetre; the outline table is in mm and is scaled by this.
const double mm = 11.811023622047244;
// 0.35 mm: the outline's stroke and the pick room around it.
const double strokeWidth = 4.133858267716535;
// Gap between the origin and the near edge of the name: 6 mm for ports and grounds, 8.5 mm for
// supplies, whose outlines reach further.
const double nameGap = 70.86614173228347;
const double supplyNameGap = 100.39370078740157;
// Wire ends closer than this (sum of both axis distances) meet the port.
const double touch = 0.1;

// One drawing step; any op other than 'M' is drawn as a line.
struct Step {
    char op; // 'L' line to, 'M' move to
    double x;
    double y;
};

// value is the symbol code stored on the item; word is its XML name.
struct Symbol {
    int value;
    char const* word;
    std::initializer_list<Step> steps;
};

// Outlines in mm, x along the symbol, y down; the path starts at the origin.
const Symbol symbols[] = {
    {TGraphicsPortItem::SymbolP1, "p1", {{'L', 2, 0}, {'L', 2, -1}, {'L', 5, 0}, {'L', 2, 1}, {'L', 2, 0}}},
    {TGraphicsPortItem::SymbolP2, "p2", {{'L', 5, 0}, {'M', 2, -1.5}, {'L', 5, 0}, {'L', 2, 1.5}}},
    {TGraphicsPortItem::SymbolP3, "p3", {{'L', 5, 0}, {'M', 5, -2.5}, {'L', 5, 2.5}}},
    {TGraphicsPortItem::SymbolG1, "g1",
     {{'L', 2.5, 0}, {'M', 2.5, -2.5}, {'L', 2.5, 2.5}, {'M', 3.5, -1.5}, {'L', 3.5, 1.5}, {'M', 4.5, -0.5}, {'L', 4.5, 0.5}}},
    {TGraphicsPortItem::SymbolG2, "g2", {{'L', 2.5, 0}, {'M', 2.5, -2.5}, {'L', 2.5, 2.5}, {'L', 5, 0}, {'L', 2.5, -2.5}}},
    {TGraphicsPortItem::SymbolG3, "g3",
     {{'L', 2.5, 0}, {'M', 2.5, -2.5}, {'L', 2.5, 2.5}, {'L', 4, 1.5}, {'M', 2.5, 0}, {'L', 4, -1}, {'M', 2.5, -2.5}, {'L', 4, -3.5}}},
    {TGraphicsPortItem::SymbolS1, "s1", {{'L', 2.5, -1.25}, {'L', 7.5, -1.25}, {'L', 7.5, 1.25}, {'L', 2.5, 1.25}, {'L', 0, 0}}},
    {TGraphicsPortItem::SymbolS3, "s3",
     {{'L', 2.5, -1.25}, {'L', 5, -1.25}, {'L', 7.5, 0}, {'L', 5, 1.25}, {'L', 2.5, 1.25}, {'L', 0, 0}}},
    {TGraphicsPortItem::SymbolS2, "s2",
     {{'L', 0, -1.25}, {'L', 5, -1.25}, {'L', 7.5, 0}, {'L', 5, 1.25}, {'L', 0, 1.25}, {'L', 0, 0}}},
};

// The order in which the reader compares the words.
char const* const readOrder[] = {"p1", "p2", "p3", "g1", "g2", "g3", "s1", "s2", "s3"};

Symbol const* FindSymbol(int value)
{
    // A linear search; an unknown code gives null, so ToXml leaves out sym.
    for (Symbol const& s : symbols)
        if (s.value == value)
            return &s;
    return nullptr;
}

// The outline of each of the nine symbols, made once: every port of a symbol shares it.
QPainterPath SymbolPath(int value)
{
    // Outlines are built in table order, so a symbol's outline is found by its index in symbols,
    // not by its value.
    static const QVector<QPainterPath> outlines = [] {
        QVector<QPainterPath> made;
        for (Symbol const& symbol : symbols) {
            QPainterPath outline;
            for (Step const& step : symbol.steps) {
                const QPointF p(step.x * mm, step.y * mm);
                if (step.op == 'M')
                    outline.moveTo(p);
                else
                    outline.lineTo(p);
            }
            made << outline;
        }
        return made;
    }();
    Symbol const* found = FindSymbol(value);
    // An unknown code gives an empty path: nothing is drawn, and the shape is only the margins.
    return found ? outlines.at(int(found - symbols)) : QPainterPath();
}

Symbol const* FindWord(QStringRef const& word)
{
    // Matches the word against readOrder, then looks the symbol up by word, so "s2" yields
    // SymbolS2 although s3 comes before it in the table. An empty or unknown word gives null.
    for (char const* w : readOrder)
        if (word == QLatin1String(w))
            for (Symbol const& s : symbols)
                if (qstrcmp(s.word, w) == 0)
                    return &s;
    return nullptr;
}

} // namespace

TGraphicsPortItem::TGraphicsPortItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent)
{
    // New ports start as SymbolS3. The name text exists before UpdateNamePos, which reads its box.
    SetLayer(Selvane::SchPort);
    SetPenWidth(PortWidth);
    CreatePin();
    SetPortSymbol(SymbolS3);
    nameText = TSymbolNameText::Create(this, Selvane::SchPortName);
    UpdateNamePos();
    nameVisible = true;
    // Geometry change notifications are needed for itemChange to see rotations.
    setFlag(ItemSendsGeometryChanges, true);
    SetSingleFlag(FlagClassA, true);
    SetSingleFlag(FlagClassB, true);
}

TGraphicsPortItem::TGraphicsPortItem(TGraphicsPortItem const& other)
    : TGraphicsPenItem(nullptr)
{
    // A copy starts without a parent. The text's rotation and position are copied last, after
    // SetName, so a name the user moved keeps its place in the copy.
    SetPortSymbol(other.symbol);
    CreatePin();
    nameText = TSymbolNameText::Copy(other.nameText, this);
    setFlag(ItemSendsGeometryChanges, true);
    CopyBaseParam(const_cast<TGraphicsPortItem*>(&other));
    SetName(other.Net());
    SetNameVisible(other.nameVisible);
    nameText->SetRotationIfChanged(other.nameText->rotation());
    nameText->setPos(other.nameText->pos());
    SetSingleFlag(FlagClassA, true);
    SetSingleFlag(FlagClassB, true);
}

TGraphicsPortItem::~TGraphicsPortItem()
{
    delete nameText;
    nameText = nullptr;
}

void TGraphicsPortItem::CreatePin()
{
    pin = new TGraphicsPinItem(this);
    pin->SetName(QString());
    pin->SetNumber(QString());
    pin->SetNameVisible(false);
    pin->SetNumberVisible(false);
    // A zero-length pin with no texts that cannot be selected or moved on its own: it only gives
    // the port a connection point at its origin for wires to link to.
    pin->pinLength = TGraphicsPinItem::PinZero;
    pin->UpdatePath();
    pin->setFlag(ItemIsSelectable, false);
    pin->setFlag(ItemIsMovable, false);
}

TGraphicsItem* TGraphicsPortItem::CreateCopy()
{
    return new TGraphicsPortItem(*this);
}

void TGraphicsPortItem::SetPortSymbol(int s)
{
    prepareGeometryChange();
    symbol = s;
    path = SymbolPath(s);
}

int TGraphicsPortItem::PortType() const
{
    // Families by code range: below 10 are ports, below 20 grounds, and the rest supplies.
    if (symbol < 10)
        return FamilyPort;
    return symbol < 20 ? FamilyGround : FamilySupply;
}

QPointF TGraphicsPortItem::GetNamePos() const
{
    // Uses the name text's box in scene coordinates.
    const QRectF box = nameText->mapToScene(nameText->bound).boundingRect();
    const double w = box.width();
    const double h = box.height();
    // Codes from 20 up, the supplies, take the wider gap.
    const double d = symbol < 20 ? nameGap : supplyNameGap;
    const QPointF p = scenePos();
    // The name's centre lies the gap plus half its extent from the origin, along the symbol's
    // direction. Example: at rotation 0, a name 60 wide on a port goes to x + 30 + 70.87. Angles
    // other than 90, 180 and 270 use the 0 case.
    switch (RotationInt()) {
    case 90:
        return QPointF(p.x(), p.y() + h / 2 + d);
    case 180:
        return QPointF(p.x() - (w / 2 + d), p.y());
    case 270:
        return QPointF(p.x(), p.y() - (h / 2 + d));
    default:
        return QPointF(p.x() + w / 2 + d, p.y());
    }
}

void TGraphicsPortItem::UpdateNamePos()
{
    // The name text is set back to rotation 0 before it is placed.
    nameText->SetRotationIfChanged(0);
    nameText->setPos(GetNamePos());
}

void TGraphicsPortItem::SetName(QString const& name)
{
    // Both spots are taken before the text changes. A name within 1 unit of its old automatic
    // place follows the new one; a moved name stays where it is.
    const QPointF old = nameText->scenePos();
    const QPointF automatic = GetNamePos();
    TSymbolNameText::SetText(nameText, name);
    if (TLinkList::Distance(old, automatic) < 1)
        UpdateNamePos();
}

void TGraphicsPortItem::SetNameVisible(bool on)
{
    nameVisible = on;
    nameText->setVisible(on);
}

void TGraphicsPortItem::UpdateMirror()
{
    UpdateNamePos();
}

void TGraphicsPortItem::SetMirrorH(bool on)
{
    if (TMirrorTurn::TurnH(this, on))
        TGraphicsItem::SetMirrorH(on);
}

void TGraphicsPortItem::SetMirrorV(bool on)
{
    if (TMirrorTurn::TurnV(this, on))
        TGraphicsItem::SetMirrorV(on);
}

QVariant TGraphicsPortItem::itemChange(GraphicsItemChange change, QVariant const& value)
{
    // Only rotations on a scene place the name again; a plain move shifts the name through Move.
    if (change == ItemRotationHasChanged && scene() && nameText)
        UpdateNamePos();
    return QGraphicsItem::itemChange(change, value);
}

QString TGraphicsPortItem::Net() const
{
    // The net is whatever the name text shows.
    return nameText->text;
}

void TGraphicsPortItem::ChangeNet(QString const& name, QColor const& colour)
{
    SetName(name);
    // The pin passes the name on to its linked section; an unlinked pin ignores it.
    pin->ChangeNet(name, colour);
}

void TGraphicsPortItem::setEnabled(bool on)
{
    TSymbolNameText::SetEnabled(this, nameText, on);
}

void TGraphicsPortItem::SetHighlighted(bool on)
{
    TSymbolNameText::SetHighlighted(this, nameText, on);
}

void TGraphicsPortItem::ToScene(TWorkspace* ws)
{
    TGraphicsPenItem::ToScene(ws);
    TSymbolNameText::ToScene(nameText, ws, nameVisible);
}

void TGraphicsPortItem::FromScene()
{
    TGraphicsPenItem::FromScene();
    nameText->FromScene();
}

void TGraphicsPortItem::Move(QPointF const& delta)
{
    TGraphicsPenItem::Move(delta);
    nameText->Move(delta);
}

void TGraphicsPortItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}

void TGraphicsPortItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    if (IsFlag(FlagSelected) && IsFlag(FlagHighlighted) && workspace) {
        pen.setStyle(Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
        pen.setColor(workspace->colors[TWorkspace::ColorHighlighted]);
        painter->setPen(pen);
        painter->drawPath(path);
        pen.setStyle(Qt::SolidLine);
        pen.setCapStyle(Qt::RoundCap);
    }
    TSymbolNameText::PaintMark(this, painter, boundingRect());
}

QPainterPath TGraphicsPortItem::shape() const
{
    // The pick margin is five view pixels, converted with the workspace scale, plus the stroke
    // width. At scale 2 it is 2.5 + 4.13 units; without a workspace only the stroke width remains.
    const double m = (workspace && workspace->scale > 0 ? 5.0 / workspace->scale : 0.0) + strokeWidth;
    QPainterPath result;
    result.addRect(path.boundingRect().adjusted(-m, -m, m, m));
    return result;
}

QRectF TGraphicsPortItem::boundingRect() const
{
    // Derived from shape, so the box follows the scale-dependent pick margin.
    return shape().boundingRect();
}

QPainterPath TGraphicsPortItem::shapeExact(double) const
{
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setWidth(strokeWidth);
    return sceneTransform().map(stroker.createStroke(path));
}

QVector<TGraphicsItem*> TGraphicsPortItem::Connect(QVector<TGraphicsItem*> const& links)
{
    // Replay: links holds (section, end code) pairs. Each valid wire end is linked to the pin
    // again, and the list is returned unchanged as its own record.
    if (!links.isEmpty()) {
        for (int i = 0; i + 1 < links.size(); i += 2) {
            TGraphicsSectionItem* section = TGraphicsSectionItem::AsSection(TLinkList::ItemOf(links[i]));
            const int end = TLinkList::CodeOf(links[i + 1]);
            if (section && (end == LinkWireFirst || end == LinkWireLast))
                TLinkList::LinkPin(pin, section, end);
        }
        return links;
    }

    QVector<TGraphicsItem*> result;
    // Nothing is done for a pin that is already joined or for a port that is not on a scene.
    if (pin->linkedSection || !scene())
        return result;
    const QPointF p = scenePos();
    // Topmost items come first. A net section counts when it touches the port's shape and one of
    // its free ends lies within touch of the origin. Only the first match is linked, and its pair
    // is returned so that Disconnect can replay it.
    for (QGraphicsItem* item : scene()->items(Qt::DescendingOrder)) {
        if (item->type() != Selvane::ItemNet || !collidesWithItem(item, Qt::IntersectsItemShape))
            continue;
        auto* section = static_cast<TGraphicsSectionItem*>(static_cast<TGraphicsItem*>(item));
        int end = -1;
        if (!section->link1 && TLinkList::Distance(section->Point1(), p) < touch)
            end = LinkWireFirst;
        else if (!section->link2 && TLinkList::Distance(section->Point2(), p) < touch)
            end = LinkWireLast;
        if (end < 0)
            continue;
        TLinkList::LinkPin(pin, section, end);
        result << section << TLinkList::Code(end);
        break;
    }
    return result;
}

QVector<TGraphicsItem*> TGraphicsPortItem::Disconnect(QVector<TGraphicsItem*> const& links)
{
    if (!links.isEmpty()) {
        // Pairs are undone from last to first. The start index skips an unpaired trailing entry: a
        // size of 5 starts at 2.
        for (int i = (links.size() / 2 - 1) * 2; i >= 0; i -= 2) {
            TGraphicsSectionItem* section = TGraphicsSectionItem::AsSection(TLinkList::ItemOf(links[i]));
            const int end = TLinkList::CodeOf(links[i + 1]);
            if (section && (end == LinkWireFirst || end == LinkWireLast))
                TLinkList::UnlinkPin(pin, section, end);
        }
        return links;
    }

    QVector<TGraphicsItem*> result;
    // Without a list, the pin's own link is undone. The section end that holds the pin is cleared,
    // the pin forgets the section, and the pair is returned for Connect to replay.
    TGraphicsSectionItem* section = pin->linkedSection;
    if (!section)
        return result;
    result << section;
    if (section->link1 == pin) {
        section->link1 = nullptr;
        result << TLinkList::Code(LinkWireFirst);
    } else if (section->link2 == pin) {
        section->link2 = nullptr;
        result << TLinkList::Code(LinkWireLast);
    }
    pin->linkedSection = nullptr;
    pin->update();
    section->update();
    return result;
}

QString TGraphicsPortItem::ToXml()
{
    QString xml = QStringLiteral("<port");
    // An unknown code writes no sym, and FromXml then keeps the symbol it already has.
    if (Symbol const* found = FindSymbol(symbol))
        xml += StrToXml(QStringLiteral("sym"), QString::fromLatin1(found->word));
    xml += PointToXml(pos(), QString());
    if (const int r = RotationInt())
        xml += IntToXml(QStringLiteral("rot"), r);
    return xml + TSymbolNameText::ToXml(nameText, nameVisible) + QStringLiteral("/>");
}

bool TGraphicsPortItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    // A missing or unknown sym keeps the current symbol.
    if (Symbol const* found = FindWord(XmlStrRef(list, "sym")))
        SetPortSymbol(found->value);
    // Position and rotation are set before the name, so SetName compares the name against the
    // automatic spot for them.
    setPos(XmlPoint(list, ""));
    if (const int r = XmlInt(list, "rot"))
        setRotation(r);
    SetName(XmlStr(list, "name"));
    SetNameVisible(TSymbolNameText::FromXml(nameText, list));
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsPortItem* item)
{
    s << static_cast<TGraphicsPenItem*>(item);
    // The field order must match operator>>, which reads the symbol, name, visibility and net.
    s << qint8(item->symbol) << item->Net() << item->nameVisible << item->Net();
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsPortItem* item)
{
    s >> static_cast<TGraphicsPenItem*>(item);
    qint8 symbol = 0;
    QString name;
    bool visible = true;
    QString net;
    s >> symbol >> name >> visible >> net;
    // Values are applied only after a clean read.
    if (s.status() != QDataStream::Ok)
        return s;
    item->SetPortSymbol(quint8(symbol));
    item->SetName(name);
    item->SetNameVisible(visible);
    item->SetNet(net);
    return s;
}
