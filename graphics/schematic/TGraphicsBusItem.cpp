/*
 * Implements a bus section that registers under ItemBus and lists, without owning them, the
 * entries branching off it. On a move it splits the delta so joints with neighbouring buses stay
 * square. Entries leave the list through DelLinkedBusEntry. The destructor clears the bus pointer
 * of each entry still listed. Move passes the body's share of the delta to each unselected entry.
 */
#include "graphics/schematic/TGraphicsBusItem.h"

#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TSectionXml.h"

#include <QDataStream>

#include <cmath>

[[maybe_unused]] static const bool registered = TGraphicsItemRecord::Register<TGraphicsBusItem>(Selvane::ItemBus);

TGraphicsBusItem::TGraphicsBusItem(QGraphicsItem* parent)
    : TGraphicsSectionItem(parent)
{
    // The drawn pen follows at the next scale change.
    width = BusWidth;
    SetLayer(Selvane::SchBus);
}

TGraphicsBusItem::TGraphicsBusItem(TGraphicsBusItem const& other)
    : TGraphicsSectionItem(other)
{
    net.clear();
}

TGraphicsBusItem::~TGraphicsBusItem()
{
    while (!linkedBusEntries.isEmpty()) {
        TGraphicsBusEntryItem* entry = linkedBusEntries.takeLast();
        // Each entry loses its pointer directly, without any call back into the bus being
        // destroyed.
        entry->bus = nullptr;
        entry->update();
    }
}

TGraphicsItem* TGraphicsBusItem::CreateCopy()
{
    return new TGraphicsBusItem(*this);
}

void TGraphicsBusItem::Move(QPointF const& delta)
{
    const QPointF a = Point1();
    const QPointF b = Point2();
    // m moves the body, e the ends that are not joined to another bus.
    QPointF m = delta;
    QPointF e(0, 0);
    // Vertical means the ends differ in y by at least 0.01 and in x by less; horizontal is the
    // reverse. For (0,0)–(0,50) and a delta of (10,7), the body moves by (10,0) and the free ends
    // by (0,7).
    const bool vertical = std::abs(a.y() - b.y()) >= 0.01 && std::abs(a.x() - b.x()) < 0.01;
    const bool horizontal = std::abs(a.x() - b.x()) >= 0.01 && std::abs(a.y() - b.y()) < 0.01;
    if (vertical) {
        m = QPointF(delta.x(), 0);
        e = QPointF(0, delta.y());
    } else if (horizontal) {
        m = QPointF(0, delta.y());
        e = QPointF(delta.x(), 0);
    } else if (TGraphicsItem* n = link1 ? link1 : link2; n && n->type() == Selvane::ItemBus) {
        const int angle = static_cast<TGraphicsBusItem*>(n)->Angle();
        if (angle == 90 || angle == 270) {
            m = QPointF(0, delta.y());
            e = QPointF(delta.x(), 0);
        } else if (angle == 0 || angle == 180) {
            m = QPointF(delta.x(), 0);
            e = QPointF(0, delta.y());
        }
    }

    // An end is free when nothing is linked there or when the partner is selected and moving too.
    auto isFree = [](TGraphicsItem* link) { return !link || link->IsFlag(FlagSelected); };
    auto unselectedBus = [](TGraphicsItem* link) {
        return link && link->type() == Selvane::ItemBus && !link->IsFlag(FlagSelected)
                   ? static_cast<TGraphicsBusItem*>(link)
                   : nullptr;
    };
    // An end at a bus cross (or any item that is not a bus) stays at the cross, as wire ends do.
    const bool keep1 = !isFree(link1) && !unselectedBus(link1);
    const bool keep2 = !isFree(link2) && !unselectedBus(link2);

    // The touching end of an unselected neighbour bus follows the body move, and a free end slides
    // by e.
    if (TGraphicsBusItem* n = unselectedBus(link1))
        n->SetPoint2(a + m);
    else if (isFree(link1))
        SetPoint1(a + e);
    if (TGraphicsBusItem* n = unselectedBus(link2))
        n->SetPoint1(b + m);
    else if (isFree(link2))
        SetPoint2(b + e);
    // The whole section moves by m; any end held by another kind of partner is then put back at
    // its old point.
    TGraphicsItem::Move(m);
    if (keep1)
        SetPoint1(a);
    if (keep2)
        SetPoint2(b);

    // A marked entry counts as moving with its wire, so the wire's end follows it.
    const QList<TGraphicsBusEntryItem*> entries = linkedBusEntries;
    for (TGraphicsBusEntryItem* entry : entries) {
        if (entry->IsFlag(FlagSelected))
            continue;
        entry->setSelected(true);
        entry->Move(m);
        entry->setSelected(false);
    }
}

QString TGraphicsBusItem::ToXml()
{
    return TSectionXml::Open(this, QStringLiteral("bus"));
}

bool TGraphicsBusItem::FromXml(QString& line, QStringList const&, int&)
{
    TSectionXml::Read(this, line);
    return true;
}

void TGraphicsBusItem::AddLinkedBusEntry(TGraphicsBusEntryItem* entry)
{
    // Null and duplicate entries are ignored.
    if (entry && !linkedBusEntries.contains(entry))
        linkedBusEntries.append(entry);
}

bool TGraphicsBusItem::DelLinkedBusEntry(TGraphicsBusEntryItem* entry)
{
    // Returns whether the entry was listed.
    return linkedBusEntries.removeOne(entry);
}

QDataStream& operator<<(QDataStream& s, TGraphicsBusItem* item)
{
    s << static_cast<TGraphicsSectionItem*>(item);
    // The bus name follows the section block, in the same order that operator>> reads.
    s << item->net;
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsBusItem* item)
{
    s >> static_cast<TGraphicsSectionItem*>(item);
    QString name;
    s >> name;
    // The name is kept only when the read left the stream Ok.
    if (s.status() == QDataStream::Ok)
        item->net = name;
    return s;
}
