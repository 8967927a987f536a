/*
 * Net tie placed on a board: two square SMD pads, numbered 1 and 2, at ±size on the x axis. A
 * copper bridge of the pen width joins them, a silk outline frames them, and a linked text names
 * them. The pads and outline are child items, but the name text has no parent. Construction, copy,
 * scene entry and exit, moves and destruction therefore each handle the text by hand, and it sits
 * in scene coordinates. Connect and Disconnect link traces whose ends lie on a pad centre and
 * return each change as a triple of pad, trace and end marker, which ApplyTriples replays to redo
 * or undo it. Geometry and SetGeometry carry the tie position and the joints where linked traces
 * meet further traces, in matching order.
 */
#include "graphics/board/TGraphicsNetTiePcbItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsPolylineItem.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

[[maybe_unused]] static const bool registered =
    TGraphicsItemRecord::Register<TGraphicsNetTiePcbItem>(Selvane::ItemNetTiePcb);

namespace {

// Margin added on each side of the pads in boundingRect.
const double oneMm = 11.811023622047244;

bool IsTrace(TGraphicsItem const* item)
{
    return item && item->type() == Selvane::ItemWire;
}

// The item at a trace's other end than the pad, and that end in the scene.
TGraphicsItem* OtherLink(TGraphicsWireItem const* w, TGraphicsItem const* pad, QPointF* end)
{
    // When the pad is not link1 it is taken to be link2, so the far end is Point1.
    if (w->link1 == pad) {
        *end = w->Point2();
        return w->link2;
    }
    *end = w->Point1();
    return w->link1;
}

} // namespace

TGraphicsNetTiePcbItem::TGraphicsNetTiePcbItem(QGraphicsItem* parent)
    : TGraphicsPenItem(parent)
{
    SetLayer(Selvane::Top);
    pad1 = CreatePad(QStringLiteral("1"));
    pad2 = CreatePad(QStringLiteral("2"));

    // The text has no parent item; it is linked back to the tie through linkedItem instead.
    nameText = new TGraphicsLinkedTextItem(TFont(QString()), nullptr);
    nameText->text = QStringLiteral("NetTie");
    nameText->UpdatePath(false);
    nameText->SetLayer(Selvane::TopSilk);
    nameText->linkedItem = this;
    nameText->SetTFlag(FlagInner, true);
    nameText->SetTFlag(FlagClassB, true);
    nameVisible = true;
    UpdateNamePos();

    // The outline must exist before the SetPadSize call below, which rebuilds its points and
    // places the name text.
    outline = new TGraphicsPolylineItem(this);
    outline->SetLayer(Selvane::TopSilk);
    outline->SetPenWidth(OutlineWidth);
    outline->SetSingleFlag(FlagHighlightable, false); // never highlighted

    isNew = true;
    cid = 0;
    SetPenWidth(DefaultWireWidth);
    SetPadSize(DefaultPadSize);
    nameLocked = false;
    nameText->SetTFlag(FlagLocked, false);
    SetSingleFlag(FlagClassB, true);
}

TGraphicsNetTiePcbItem::TGraphicsNetTiePcbItem(TGraphicsNetTiePcbItem const& other)
    : TGraphicsPenItem(nullptr)
{
    // Children are duplicated through CreateCopy and reparented to the new tie; the name text is
    // copied but left without a parent, like the original.
    outline = static_cast<TGraphicsPolylineItem*>(other.outline->CreateCopy());
    outline->setParentItem(this);
    nameText = static_cast<TGraphicsLinkedTextItem*>(other.nameText->CreateCopy());
    nameText->linkedItem = this;
    nameText->SetTFlag(FlagClassB, true);
    pad1 = static_cast<TGraphicsPadItem*>(other.pad1->CreateCopy());
    pad1->setParentItem(this);
    pad2 = static_cast<TGraphicsPadItem*>(other.pad2->CreateCopy());
    pad2->setParentItem(this);
    // SetPadSize redraws the copied outline and moves the name, so the name's rotation and
    // position are restored after it.
    SetPadSize(pad1->rect.width());
    TGraphicsPenItem::CopyBaseParam(const_cast<TGraphicsNetTiePcbItem*>(&other));
    SetName(other.Name());
    SetNameVisible(other.nameVisible);
    nameText->setRotation(other.nameText->rotation());
    nameText->setPos(other.nameText->pos());
    isNew = other.isNew;
    cid = other.cid;
    SetPenWidth(other.width);
    nameLocked = other.nameLocked;
    nameText->SetTFlag(FlagLocked, nameLocked);
    SetSingleFlag(FlagLocked, other.IsFlag(FlagLocked));
    SetSingleFlag(FlagClassB, true);
}

TGraphicsNetTiePcbItem::~TGraphicsNetTiePcbItem()
{
    // The name text is not a child, so it is not deleted along with the tie. It is taken off the
    // scene and deleted here, while the pads and outline go with the tie as its children.
    if (nameText) {
        nameText->FromScene();
        delete nameText;
    }
}

TGraphicsItem* TGraphicsNetTiePcbItem::CreateCopy()
{
    return new TGraphicsNetTiePcbItem(*this);
}

TGraphicsPadItem* TGraphicsNetTiePcbItem::CreatePad(QString const& number)
{
    // Pads are fixed parts of the tie: they cannot be selected or moved on their own, and paste is
    // turned off.
    auto* pad = new TGraphicsPadItem(this);
    pad->name = QString();
    pad->number = number;
    pad->UpdateTextPaths();
    pad->SetPadShape(TGraphicsPadItem::PadRect);
    pad->SetTypeSMD(true);
    pad->pasteEnabled = false;
    pad->UpdateColor();
    pad->setFlag(ItemIsSelectable, false);
    pad->setFlag(ItemIsMovable, false);
    pad->SetSingleFlag(FlagInner, true);
    return pad;
}

QList<TGraphicsPadItem*> TGraphicsNetTiePcbItem::Pads() const
{
    QList<TGraphicsPadItem*> pads;
    // Collects the children of pad type, which here are pad1 and pad2.
    for (QGraphicsItem* child : childItems())
        if (child->type() == Selvane::ItemPad)
            pads << static_cast<TGraphicsPadItem*>(child);
    return pads;
}

bool TGraphicsNetTiePcbItem::IsOwnPad(TGraphicsItem* item) const
{
    // A null item is never an own pad.
    return item && (item == pad1 || item == pad2);
}

// Pads, name and outline -------------------------------------------------------------------------

double TGraphicsNetTiePcbItem::PadSize() const
{
    // Both pads are kept square and the same size, so pad1's width gives the size.
    return pad1->rect.width();
}

void TGraphicsNetTiePcbItem::SetPadSize(double s)
{
    pad1->SetSize(s, s);
    pad2->SetSize(s, s);
    // Pads sit at ±s with a one-pad gap between them: for s = 10 they span x from -15 to -5 and
    // from 5 to 15.
    pad1->setPos(-s, 0);
    pad2->setPos(s, 0);
    const QPointF at = scenePos();
    // The name text has no parent, so it is placed in scene coordinates, s above the tie.
    nameText->setPos(at.x(), at.y() - s);
    const double e = OutlineMargin;
    // The ring surrounds both pads at margin e. Its lower edge has a notch between the pads, from
    // x = -0.5s + e to 0.5s - e, raised to y = 0.5s. The first point is repeated to close the
    // ring.
    const QPolygonF ring({QPointF(-1.5 * s - e, -0.5 * s - e), QPointF(1.5 * s + e, -0.5 * s - e),
                          QPointF(1.5 * s + e, 0.5 * s + e), QPointF(0.5 * s - e, 0.5 * s + e),
                          QPointF(0.5 * s - e, 0.5 * s), QPointF(-0.5 * s + e, 0.5 * s),
                          QPointF(-0.5 * s + e, 0.5 * s + e), QPointF(-1.5 * s - e, 0.5 * s + e),
                          QPointF(-1.5 * s - e, -0.5 * s - e)});
    // Empties the outline point by point until DeletePoint reports that nothing is left.
    while (outline->DeletePoint(0)) {
    }
    for (QPointF const& p : ring)
        outline->AddPoint(p);
    update();
}

void TGraphicsNetTiePcbItem::SetName(QString const& name)
{
    nameText->text = name;
    nameText->UpdatePath(false);
}

QString TGraphicsNetTiePcbItem::Name() const
{
    return nameText->text;
}

void TGraphicsNetTiePcbItem::SetNameVisible(bool on)
{
    nameVisible = on;
    ApplyNameVisible();
}

void TGraphicsNetTiePcbItem::ApplyNameVisible()
{
    // A shown name follows its layer's visibility inside a workspace and is simply visible outside
    // one.
    if (!nameVisible)
        nameText->setVisible(false);
    else if (nameText->workspace)
        nameText->UpdateVisible();
    else
        nameText->setVisible(true);
}

void TGraphicsNetTiePcbItem::UpdateNamePos()
{
}

void TGraphicsNetTiePcbItem::UpdateRatsPos()
{
    // Recomputes the rat lines of both pads after the pads or their traces moved.
    for (TGraphicsPadItem* pad : {pad1, pad2})
        for (TGraphicsRatLineItem* rat : pad->rats)
            rat->UpdatePoints();
}

// Scene and layers -------------------------------------------------------------------------------

void TGraphicsNetTiePcbItem::ToScene(TWorkspace* ws)
{
    TGraphicsPenItem::ToScene(ws);
    // The name text is not a child, so it enters and leaves the scene alongside the tie.
    nameText->ToScene(ws);
    // Visibility is applied after the text has entered the workspace and can read its layer state.
    ApplyNameVisible();
}

void TGraphicsNetTiePcbItem::FromScene()
{
    TGraphicsPenItem::FromScene();
    nameText->FromScene();
}

void TGraphicsNetTiePcbItem::UpdateLayer()
{
    TGraphicsPenItem::UpdateLayer();
    // On the bottom layer the name is mirrored and the text and outline move to bottom silk; any
    // other layer uses top silk.
    const bool bottom = layer == Selvane::Bottom;
    nameText->SetMirrorH(bottom);
    const Selvane::Layer silk = bottom ? Selvane::BotSilk : Selvane::TopSilk;
    nameText->SetLayer(silk);
    outline->SetLayer(silk);
    // After the text took its layer, whose visibility it follows while the name is shown.
    ApplyNameVisible();
    // The pads follow the tie's copper side.
    pad1->SetPadSide(Selvane::Layer(layer));
    pad2->SetPadSide(Selvane::Layer(layer));
}

void TGraphicsNetTiePcbItem::SetHighlighted(bool on)
{
    // A marked tie, boxed in paint, loses its mark on any highlight change.
    if (IsFlag(FlagMarked)) {
        SetSingleFlag(FlagMarked, false);
        update();
    }
    TGraphicsPenItem::SetHighlighted(on);
    // A hidden name is never highlighted.
    if (!on)
        nameText->SetHighlighted(false);
    else if (nameText->isVisible())
        nameText->SetHighlighted(true);
}

void TGraphicsNetTiePcbItem::Move(QPointF const& delta)
{
    // The name is moved separately because it is not a child; a locked name stays in place.
    if (!nameLocked)
        nameText->Move(delta);
    TGraphicsPenItem::Move(delta);
    // Any move clears the new state that is saved as new="y".
    isNew = false;
}

// Drawing and shapes -----------------------------------------------------------------------------

QRectF TGraphicsNetTiePcbItem::boundingRect() const
{
    const QRectF r = pad1->boundingRect();
    const double w = r.width();
    // Spans three pad widths across plus oneMm on each side, in pad1's coordinates: a pad box of
    // (-5, -5, 10, 10) gives x from -15 - oneMm and a width of 30 + 2·oneMm.
    return QRectF(r.x() - w - oneMm, r.y() - oneMm, 3 * w + 2 * oneMm, r.height() + 2 * oneMm);
}

QPainterPath TGraphicsNetTiePcbItem::shape() const
{
    QPainterPath path;
    // Hit testing uses the whole bounding box.
    path.addRect(boundingRect());
    return path;
}

QPainterPath TGraphicsNetTiePcbItem::shapeExact(double d) const
{
    // Only the bridge between the pad centres counts here. It is stroked to the pen width plus the
    // clearance on both sides, then mapped to the scene.
    QPainterPath bridge;
    bridge.moveTo(pad1->pos());
    bridge.lineTo(pad2->pos());
    QPainterPathStroker stroker;
    stroker.setWidth(2 * d + width);
    return sceneTransform().map(stroker.createStroke(bridge));
}

void TGraphicsNetTiePcbItem::Draw(QPainter* painter, TypeColorMode mode)
{
    PreparePainter(painter, mode);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(pad1->pos(), pad2->pos());
}

void TGraphicsNetTiePcbItem::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    Draw(painter, PaintMode());
    if (!workspace)
        return;
    const QColor highlight = workspace->colors[TWorkspace::ColorHighlighted];
    // The bridge is redrawn in the highlight colour only when the tie is both selected and
    // highlighted.
    if (IsFlag(FlagSelected) && IsFlag(FlagHighlighted)) {
        pen.setColor(highlight);
        painter->setPen(pen);
        painter->drawLine(pad1->pos(), pad2->pos());
    }
    if (IsFlag(FlagMarked)) {
        // A marked tie gets a dashed box, one unit wide, around its bounds.
        painter->setPen(QPen(QBrush(highlight, Qt::SolidPattern), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawRect(boundingRect());
    }
}

// Geometry ---------------------------------------------------------------------------------------

QPolygonF TGraphicsNetTiePcbItem::Geometry()
{
    QPolygonF points;
    // The first point is the tie's scene position; then, pad by pad, comes the far end of each
    // linked trace that continues into another trace.
    points << scenePos();
    for (TGraphicsPadItem* pad : Pads()) {
        for (TGraphicsWireItem* w : pad->linkedWires) {
            QPointF end;
            if (IsTrace(OtherLink(w, pad, &end)))
                points << end;
        }
    }
    return points;
}

void TGraphicsNetTiePcbItem::SetGeometry(QPolygonF const& points)
{
    if (points.isEmpty())
        return;
    int next = 0;
    // The first point moves the tie, and its name too unless the name is locked.
    Move(points[next++] - scenePos());
    for (TGraphicsPadItem* pad : Pads()) {
        // Linked traces follow the moved pad before their joints are set.
        pad->UpdateLinkedWiresGeometry();
        // Works on a copy of the list and skips traces with no trace beyond them, as Geometry
        // does, so each point lands on the same joint. When points run out, the remaining joints
        // are left where they are.
        for (TGraphicsWireItem* w : QList<TGraphicsWireItem*>(pad->linkedWires)) {
            QPointF end;
            TGraphicsItem* other = OtherLink(w, pad, &end);
            if (!IsTrace(other))
                continue;
            if (next >= points.size())
                break;
            const QPointF q = points[next++];
            auto* t = static_cast<TGraphicsWireItem*>(other);
            // The joint is w's far end together with the start or end of the next trace, so both
            // are moved to keep them joined.
            if (w->link1 == pad) {
                w->SetPoint2(q);
                t->SetPoint1(q);
            } else {
                w->SetPoint1(q);
                t->SetPoint2(q);
            }
        }
    }
    UpdateRatsPos();
}

void TGraphicsNetTiePcbItem::SnapToGrid()
{
    if (!workspace)
        return;
    for (TGraphicsPadItem* pad : Pads()) {
        // Only a numbered pad is snapped: the first one found decides, and the whole tie shifts by
        // that pad's grid offset.
        if (pad->number.isEmpty())
            continue;
        const QPointF offset = workspace->OffsetToGrid(pad->scenePos(), 0);
        // A single point moves the tie without touching any trace joints.
        SetGeometry(QPolygonF({scenePos() + offset}));
        return;
    }
}

// Connections ------------------------------------------------------------------------------------

QVector<TGraphicsItem*> TGraphicsNetTiePcbItem::ApplyTriples(QVector<TGraphicsItem*> const& links, bool link)
{
    QVector<TGraphicsItem*> done;
    // Walks complete triples only; a trailing one or two entries are ignored.
    for (int k = 0; k + 2 < links.size(); k += 3) {
        TGraphicsItem* item = links[k];
        TGraphicsItem* trace = links[k + 1];
        TGraphicsItem* end = links[k + 2];
        // Only this tie's pads, board traces and the two end markers make a triple.
        if (!IsOwnPad(item) || !IsTrace(trace) || (end != nullptr && end != LastEnd()))
            continue;
        auto* pad = static_cast<TGraphicsPadItem*>(item);
        auto* w = static_cast<TGraphicsWireItem*>(trace);
        // A null end means the trace's first link and the LastEnd marker its second; for example,
        // (pad1, w, nullptr) sets w->link1 to pad1.
        TGraphicsItem*& slot = end ? w->link2 : w->link1;
        if (link) {
            pad->AddLinkedWire(w);
            slot = pad;
            // Reapplies the pad's net so it takes on the newly joined trace.
            pad->ChangeNet(pad->Net(), pad->altColor);
        } else {
            pad->RemoveLinkedWire(w);
            // The link is cleared only if it still points at this pad.
            if (slot == pad)
                slot = nullptr;
        }
        pad->update();
        if (link)
            w->update();
        else
            w->UpdateNet();
        // Applied triples are returned in the same form so they can be replayed later.
        done << pad << w << end;
    }
    return done;
}

QVector<TGraphicsItem*> TGraphicsNetTiePcbItem::Connect(QVector<TGraphicsItem*> const& links)
{
    if (!links.isEmpty())
        return ApplyTriples(links, true);
    QVector<TGraphicsItem*> made;
    QList<TGraphicsWireItem*> candidates;
    // Without triples, the candidates are the wires whose shape meets the tie's shape.
    for (QGraphicsItem* q : collidingItems(Qt::IntersectsItemShape))
        if (q->type() == Selvane::ItemWire)
            candidates << static_cast<TGraphicsWireItem*>(q);
    auto near = [](QPointF const& a, QPointF const& b) {
        // Ends match when |dx| + |dy| < 0.01; an end 0.004 to the right of and 0.005 below a pad
        // centre counts.
        return std::fabs(a.x() - b.x()) + std::fabs(a.y() - b.y()) < 0.01;
    };
    for (TGraphicsPadItem* pad : Pads()) {
        const QList<Selvane::Layer> etch = pad->EtchLayers();
        const QList<TGraphicsWireItem*> linked = pad->linkedWires;
        const QPointF p = pad->scenePos();
        for (TGraphicsWireItem* w : candidates) {
            // A trace must lie on one of the pad's etch layers and must not be in the pad's list
            // as it stood before this pad's linking began.
            if (!etch.contains(Selvane::Layer(w->layer)) || linked.contains(w))
                continue;
            // A free first end is tried before a free second end, so a trace with both ends on one
            // pad gets only its first end linked.
            if (!w->link1 && near(w->Point1(), p)) {
                pad->AddLinkedWire(w);
                w->link1 = pad;
                made << pad << w << nullptr;
            } else if (!w->link2 && near(w->Point2(), p)) {
                pad->AddLinkedWire(w);
                w->link2 = pad;
                made << pad << w << LastEnd();
            } else {
                continue;
            }
            pad->update();
            w->update();
        }
        // Each pad's net is refreshed once after its traces are linked, even when none were.
        pad->ChangeNet(pad->Net(), pad->altColor);
    }
    return made;
}

QVector<TGraphicsItem*> TGraphicsNetTiePcbItem::Disconnect(QVector<TGraphicsItem*> const& links)
{
    // Triples from Connect undo exactly what it made; with none, every trace link of both pads is
    // dropped.
    if (!links.isEmpty())
        return ApplyTriples(links, false);
    QVector<TGraphicsItem*> undone;
    for (TGraphicsPadItem* pad : Pads()) {
        for (TGraphicsWireItem* w : QList<TGraphicsWireItem*>(pad->linkedWires)) {
            if (w->link1 == pad) {
                w->link1 = nullptr;
                undone << pad << w << nullptr;
            } else if (w->link2 == pad) {
                w->link2 = nullptr;
                undone << pad << w << LastEnd();
            }
            // A trace leaves the pad's list even when neither of its links names the pad, and no
            // triple is recorded for that case.
            pad->RemoveLinkedWire(w);
            pad->update();
            w->UpdateNet();
        }
    }
    return undone;
}

// Files ------------------------------------------------------------------------------------------

QString TGraphicsNetTiePcbItem::ToXml()
{
    // Writes one self-closing element: the position has no suffix and the name position has suffix
    // 1.
    QString xml = QStringLiteral("<tie") + IntToXml(QStringLiteral("cid"), cid) + PointToXml(pos(), QString());
    xml += RealToXml(QStringLiteral("pad"), PadSize(), true);
    xml += RealToXml(QStringLiteral("wire"), width, true);
    xml += StrToXml(QStringLiteral("name"), Name());
    xml += PointToXml(nameText->pos(), QStringLiteral("1"));
    // Rotations and flags are written only when they differ from their defaults.
    if (nameText->RotationInt() != 0)
        xml += IntToXml(QStringLiteral("nrot"), nameText->RotationInt());
    if (!nameVisible)
        xml += StrToXml(QStringLiteral("nvis"), QStringLiteral("n"));
    if (isNew)
        xml += StrToXml(QStringLiteral("new"), QStringLiteral("y"));
    if (RotationInt() != 0)
        xml += IntToXml(QStringLiteral("rot"), RotationInt());
    // Lock letters: t for the tie, n for its name.
    QString lock;
    if (IsFlag(FlagLocked))
        lock += QLatin1Char('t');
    if (nameLocked)
        lock += QLatin1Char('n');
    if (!lock.isEmpty())
        xml += StrToXml(QStringLiteral("lock"), lock);
    return xml + QStringLiteral("/>");
}

bool TGraphicsNetTiePcbItem::FromXml(QString& line, QStringList const&, int&)
{
    const QList<QStringRef> list = XmlParams(&line);
    cid = XmlInt(list, "cid");
    setPos(XmlPoint(list, ""));
    // Pad size is set before the name position because SetPadSize moves the name text; the stored
    // position then replaces that.
    SetPadSize(XmlFloat(list, "pad", true));
    SetPenWidth(XmlFloat(list, "wire", true));
    SetName(XmlStr(list, "name"));
    nameText->setPos(XmlPoint(list, "1"));
    // A zero rotation leaves the current rotation in place.
    if (const int r = XmlInt(list, "nrot"); r != 0)
        nameText->setRotation(r);
    SetNameVisible(XmlStrRef(list, "nvis") != QLatin1String("n"));
    isNew = XmlStrRef(list, "new") == QLatin1String("y");
    if (const int r = XmlInt(list, "rot"); r != 0)
        setRotation(r);
    const QStringRef lock = XmlStrRef(list, "lock");
    // Reading only sets locks and never clears them.
    if (lock.contains(QLatin1Char('t')))
        SetTFlag(FlagLocked, true);
    if (lock.contains(QLatin1Char('n'))) {
        nameLocked = true;
        nameText->SetTFlag(FlagLocked, true);
    }
    // The element is a single line, so lines and index are left alone and the result is always
    // true.
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsNetTiePcbItem* item)
{
    // Only the name, visibility, cid, pad size and wire width go into the stream; position,
    // rotation and locks do not.
    s << item->Name() << item->nameVisible << qint32(item->cid) << item->PadSize() << double(item->width);
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsNetTiePcbItem* item)
{
    QString name;
    bool visible = true;
    qint32 cid = 0;
    double padSize = 0;
    double wire = 0;
    s >> name >> visible >> cid >> padSize >> wire;
    // Non-finite sizes stop the read before anything is applied.
    if (!TGraphicsItemRecord::CheckFinite(s, {padSize, wire}))
        return s;
    item->SetName(name);
    item->SetNameVisible(visible);
    item->cid = cid;
    item->SetPadSize(padSize);
    // The wire width is narrowed to float for the pen.
    item->SetPenWidth(float(wire));
    return s;
}
