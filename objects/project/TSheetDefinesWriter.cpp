/*
 * Turns a sheet's items into definition lines in the group order the reader resolves them in:
 * parts and ties, ports, busses, entries, fragments, free items, then stamp and other primitives.
 * Sort first splits the items into lists by kind and fills the port and entry position maps; each
 * writer then numbers what it writes (partIndex, busJunctionIndex, busIndex), so later groups can
 * name earlier items by position, and the call order in Write cannot change. Lists and maps live
 * in the object and Write never clears them, so each call adds to what earlier calls left.
 */
#include "objects/project/TSheetDefinesWriter.h"

#include "objects/project/TDefinesPrimitive.h"

#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetLabelItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"

#include <QSet>

namespace {

// Written where a link names nothing numbered; the reader's Position fails on it, and being
// present it also stops the chaining that an absent attribute means.
QString const noLink = QStringLiteral("n");

bool IsPartOrTie(QGraphicsItem const* item)
{
    return item && (item->type() == Selvane::ItemPart || item->type() == Selvane::ItemNetTieSch);
}

// The link attribute as the wire writes it: a blank, the name and the quoted value.
QString LinkToXml(QString const& name, QString const& value)
{
    // The value is not escaped; the shown callers pass only "n" or a letter and a number.
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QLatin1Char('"');
}

} // namespace

TSheetDefinesWriter::TSheetDefinesWriter(TLibrary const* library, int format)
    : library(library)
    , format(format)
{
}

QStringList TSheetDefinesWriter::Write(QList<TGraphicsItem*> const& items)
{
    // Sort uses this flag to write each fragment once, so one left set by an earlier save would
    // drop a whole fragment.
    for (TGraphicsItem* item : items)
        if (item->type() == Selvane::ItemNet)
            item->SetSingleFlag(TGraphicsItem::FlagWritten, false);
    Sort(items);
    lines << QStringLiteral("<parts>");
    WriteParts();
    lines << QStringLiteral("</parts>") << QStringLiteral("<ports>");
    WritePorts();
    lines << QStringLiteral("</ports>");
    WriteBusses();
    WriteEntries();
    lines << QStringLiteral("<fragments>");
    for (QList<TGraphicsItem*> const& fragment : qAsConst(fragments))
        WriteFragment(fragment);
    lines << QStringLiteral("</fragments>");
    WriteFree();
    WriteStamp();
    return lines;
}

void TSheetDefinesWriter::Sort(QList<TGraphicsItem*> const& items)
{
    QSet<TGraphicsItem*> inBusList;
    for (TGraphicsItem* item : items) {
        switch (item->type()) {
        case Selvane::ItemPort:
            // Keyed by the port's pin, since wires link to pins, not ports.
            portIndex.insert(static_cast<TGraphicsPortItem*>(item)->pin, ports.size());
            ports << item;
            break;
        case Selvane::ItemPart:
            parts << static_cast<TGraphicsPartItem*>(item);
            break;
        case Selvane::ItemBusEntry:
            entryIndex.insert(item, entries.size());
            entries << item;
            break;
        case Selvane::ItemTag:
            tags << item;
            break;
        case Selvane::ItemNetTieSch:
            ties << item;
            break;
        case Selvane::ItemNet:
            // Every member of the fragment is marked, so the other wires of it are passed over
            // later.
            if (!item->IsFlag(TGraphicsItem::FlagWritten)) {
                const QList<TGraphicsItem*> fragment = static_cast<TGraphicsNetItem*>(item)->Fragment();
                for (TGraphicsItem* member : fragment)
                    member->SetSingleFlag(TGraphicsItem::FlagWritten, true);
                fragments << fragment;
            }
            break;
        case Selvane::ItemBus:
            // busList gathers each member of every bus fragment once, junctions and buses alike,
            // in fragment order.
            if (!inBusList.contains(item))
                for (TGraphicsItem* member : static_cast<TGraphicsBusItem*>(item)->Fragment())
                    if (!inBusList.contains(member)) {
                        inBusList.insert(member);
                        busList << member;
                    }
            break;
        // A junction or label is written with its fragment or wire; one without is kept apart.
        case Selvane::ItemJunction:
            if (static_cast<TGraphicsJunctionItem*>(item)->linkedSections.isEmpty())
                loose << item;
            break;
        case Selvane::ItemNetLabel:
            if (!static_cast<TGraphicsNetLabelItem*>(item)->wire)
                loose << item;
            break;
        default:
            // Items of other types on any other layer are not written.
            if (item->layer == Selvane::SchTitle)
                stamp << item;
            else if (item->layer == Selvane::SchPrimitive)
                other << item;
            break;
        }
    }
}

void TSheetDefinesWriter::AppendSplit(QString const& text, bool keepEmpty)
{
    // Primitives keep blank lines; part groups drop them.
    lines << text.split(QLatin1Char('\n'), keepEmpty ? Qt::KeepEmptyParts : Qt::SkipEmptyParts);
}

QHash<QString, TGraphicsPinItem*> const& TSheetDefinesWriter::LibraryPins(QString const& component)
{
    // One pin map per component name, cached; when numbers repeat the first pin wins, and a
    // missing component caches an empty map.
    auto found = libraryPins.find(component);
    if (found != libraryPins.end())
        return found.value();
    QHash<QString, TGraphicsPinItem*> pins;
    if (TComponent const* cmp = library ? library->FindComponent(component) : nullptr)
        for (TGraphicsPinItem* pin : cmp->GraphicsPinItems())
            if (!pins.contains(pin->Number()))
                pins.insert(pin->Number(), pin);
    return libraryPins.insert(component, pins).value();
}

QString TSheetDefinesWriter::PartGroup(TGraphicsPartItem* part)
{
    QStringList overrides;
    // Only pins that differ from the library pin of the same number in style or type are written;
    // pinStyle 0 becomes style="1".
    QHash<QString, TGraphicsPinItem*> const& reference = LibraryPins(part->componentName);
    for (TGraphicsPinItem* pin : part->PinItems()) {
        const QString number = pin->Number();
        TGraphicsPinItem* libraryPin = number.isEmpty() ? nullptr : reference.value(number);
        if (!libraryPin)
            continue;
        const bool style = pin->pinStyle != libraryPin->pinStyle;
        const bool type = pin->pinType != libraryPin->pinType;
        if (!style && !type)
            continue;
        // Stored plus one in a byte, so that 0 means "as the library pin".
        QString line = QStringLiteral("<pin") + StrToXml(QStringLiteral("num"), number);
        if (style)
            line += IntToXml(QStringLiteral("style"), quint8(pin->pinStyle + 1));
        if (type)
            line += IntToXml(QStringLiteral("type"), quint8(pin->pinType + 1));
        overrides << line + QStringLiteral("/>");
    }
    const QString open = part->ToXml();
    if (overrides.isEmpty())
        return open + QStringLiteral("/>");
    // A part without overrides is a single self-closed line; otherwise the group is split into
    // lines by AppendSplit.
    return open + QStringLiteral(">\n") + overrides.join(QLatin1Char('\n')) + QStringLiteral("\n</part>");
}

void TSheetDefinesWriter::WriteParts()
{
    for (TGraphicsPartItem* part : qAsConst(parts)) {
        // Parts and then ties share one numbering, as the reader's slot list does: 2 parts and 1
        // tie give the tie id 2.
        partIndex.insert(part, partIndex.size());
        if (!part->keptLines.isEmpty())
            lines << part->KeptLinesNow();
        else
            AppendSplit(PartGroup(part), false);
    }
    for (TGraphicsItem* tie : qAsConst(ties)) {
        partIndex.insert(tie, partIndex.size());
        lines << tie->ToXml();
    }
}

void TSheetDefinesWriter::WritePorts()
{
    for (TGraphicsItem* port : qAsConst(ports))
        lines << port->ToXml();
}

QString TSheetDefinesWriter::BusLink(QString const& name, TGraphicsItem* item) const
{
    // A bus-to-bus joint writes no attribute, so the reader chains the two; a junction outside the
    // bus list writes "n".
    if (item && item->type() == Selvane::ItemBus)
        return QString();
    const int position = busJunctionIndex.value(item, -1);
    return position < 0 ? LinkToXml(name, noLink) : IntToXml(name, position);
}

void TSheetDefinesWriter::WriteBusses()
{
    if (busList.isEmpty())
        return;
    lines << QStringLiteral("<busses>");
    // Crosses are written and numbered before any bus line names them.
    for (TGraphicsItem* item : qAsConst(busList))
        if (item->type() == Selvane::ItemJunction) {
            busJunctionIndex.insert(item, busJunctionIndex.size());
            lines << item->ToXml();
        }
    QList<TGraphicsItem*> buses;
    for (TGraphicsItem* item : qAsConst(busList))
        if (item->type() == Selvane::ItemBus) {
            auto* bus = static_cast<TGraphicsBusItem*>(item);
            busIndex.insert(bus, buses.size());
            buses << bus;
            lines << bus->ToXml() + BusLink(QStringLiteral("link1"), bus->link1)
                         + BusLink(QStringLiteral("link2"), bus->link2) + QStringLiteral("/>");
        }
    busList = buses;
    lines << QStringLiteral("</busses>");
}

void TSheetDefinesWriter::WriteEntries()
{
    if (entries.isEmpty())
        return;
    lines << QStringLiteral("<entries>");
    for (TGraphicsItem* item : qAsConst(entries)) {
        auto* entry = static_cast<TGraphicsBusEntryItem*>(item);
        QString line = entry->ToXml();
        const int bus = busIndex.value(entry->bus, -1);
        // Written from 1; an entry without a bus, or whose bus was not written, gets no attribute
        // and reads back with no bus.
        if (entry->bus && bus >= 0)
            line += IntToXml(QStringLiteral("bus"), bus + 1);
        lines << line + QStringLiteral("/>");
    }
    lines << QStringLiteral("</entries>");
}

QString TSheetDefinesWriter::WireLink(QString const& name, TGraphicsItem* item, QHash<TGraphicsItem*, int> const& pins,
                                      QHash<TGraphicsItem*, int> const& junctions) const
{
    if (!item)
        return LinkToXml(name, noLink);
    QChar kind;
    int position = -1;
    // Wire to wire writes nothing, so the reader chains them; a pin on a part or tie takes 'r' and
    // its fragment pin number, a port pin 'p', so a junction third in the fragment gives "j2". Any
    // other target, or one without a number, writes "n".
    switch (item->type()) {
    case Selvane::ItemNet:
        return QString(); // the next wire's first end names the joint
    case Selvane::ItemPin: {
        QGraphicsItem* parent = item->parentItem();
        if (IsPartOrTie(parent)) {
            kind = QLatin1Char('r');
            position = pins.value(item, -1);
        } else if (parent && parent->type() == Selvane::ItemPort) {
            kind = QLatin1Char('p');
            position = portIndex.value(item, -1);
        }
        break;
    }
    case Selvane::ItemBusEntry:
        kind = QLatin1Char('b');
        position = entryIndex.value(item, -1);
        break;
    case Selvane::ItemJunction:
        kind = QLatin1Char('j');
        position = junctions.value(item, -1);
        break;
    default:
        break;
    }
    return LinkToXml(name, position < 0 ? noLink : kind + QString::number(position));
}

void TSheetDefinesWriter::WriteFragment(QList<TGraphicsItem*> const& fragment)
{
    QList<TGraphicsPinItem*> pins;
    QList<TGraphicsItem*> junctions;
    QList<TGraphicsNetItem*> wires;
    QHash<TGraphicsItem*, int> pinIndex;
    QHash<TGraphicsItem*, int> junctionIndex;
    QString net;
    // The net comes from the first wire that has one, else from a port pin met before any wire
    // name.
    for (TGraphicsItem* item : fragment) {
        switch (item->type()) {
        case Selvane::ItemJunction:
            junctionIndex.insert(item, junctions.size());
            junctions << item;
            break;
        case Selvane::ItemNet:
            wires << static_cast<TGraphicsNetItem*>(item);
            if (net.isEmpty())
                net = item->Net();
            break;
        case Selvane::ItemPin:
            if (IsPartOrTie(item->parentItem())) {
                pinIndex.insert(item, pins.size());
                pins << static_cast<TGraphicsPinItem*>(item);
            } else if (item->parentItem() && item->parentItem()->type() == Selvane::ItemPort && net.isEmpty()) {
                net = static_cast<TGraphicsPortItem*>(item->parentItem())->Net();
            }
            break;
        default:
            break;
        }
    }
    // The name goes through the attribute writer like every value, so a double quote cannot end it.
    lines << QStringLiteral("<fragment") + (net.isEmpty() ? QString() : StrToXml(QStringLiteral("net"), net))
                 + QLatin1Char('>');
    for (TGraphicsPinItem* pin : qAsConst(pins)) {
        // The id is the part or tie position given in WriteParts; a pin whose owner has none gets
        // no rpin line.
        const int id = partIndex.value(dynamic_cast<TGraphicsItem*>(pin->parentItem()), -1);
        if (id >= 0)
            lines << QStringLiteral("<rpin") + IntToXml(QStringLiteral("id"), id)
                         + StrToXml(QStringLiteral("num"), pin->Number()) + QStringLiteral("/>");
    }
    // Junctions come before wires so that 'j' numbers are defined before use.
    for (TGraphicsItem* junction : qAsConst(junctions))
        lines << junction->ToXml();
    for (TGraphicsNetItem* wire : qAsConst(wires)) {
        lines << wire->ToXml() + WireLink(QStringLiteral("link1"), wire->link1, pinIndex, junctionIndex)
                     + WireLink(QStringLiteral("link2"), wire->link2, pinIndex, junctionIndex) + QStringLiteral("/>");
        // Labels follow their wire, and the reader attaches each to the latest wire.
        for (TGraphicsNetLabelItem* label : qAsConst(wire->netLabels))
            lines << label->ToXml();
    }
    lines << QStringLiteral("</fragment>");
}

// Junctions on no section and labels on no wire: a group that earlier files simply lack.
void TSheetDefinesWriter::WriteFree()
{
    // No group is written when there is nothing loose.
    if (loose.isEmpty())
        return;
    lines << QStringLiteral("<free>");
    for (TGraphicsItem* item : qAsConst(loose)) {
        QString line = item->ToXml();
        if (item->type() == Selvane::ItemNetLabel) {
            line.chop(2); // its own line ends in "/>"; a free label carries its text itself
            line += StrToXml(QStringLiteral("net"), item->Net()) + QStringLiteral("/>");
        }
        lines << line;
    }
    lines << QStringLiteral("</free>");
}

void TSheetDefinesWriter::WriteStamp()
{
    // Tags write themselves; stamp primitives go through TDefinesPrimitive with the writer's
    // format.
    if (!tags.isEmpty() || !stamp.isEmpty()) {
        lines << QStringLiteral("<stamp>");
        for (TGraphicsItem* tag : qAsConst(tags))
            lines << tag->ToXml();
        for (TGraphicsItem* item : qAsConst(stamp))
            AppendSplit(TDefinesPrimitive::Write(item, format), true);
        lines << QStringLiteral("</stamp>");
    }
    // Primitives on the SchPrimitive layer get their own group, written only when there are any.
    if (!other.isEmpty()) {
        lines << QStringLiteral("<other>");
        for (TGraphicsItem* item : qAsConst(other))
            AppendSplit(TDefinesPrimitive::Write(item, format), true);
        lines << QStringLiteral("</other>");
    }
}
