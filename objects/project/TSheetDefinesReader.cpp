/*
 * Rebuilds a sheet's items from its definition lines in one pass. Read walks the lines with a
 * member index; each group reader consumes lines up to its closing tag, and an item's FromXml may
 * move the index on past its own child lines. Items gather in result in the order read, while
 * later lines name earlier items by position in partSlots, ports, busJunctions, buses and entries,
 * so a link resolves only against items already read. Parts whose library component or part is
 * absent keep their raw lines and get zero-length pins made when a wire names them; the missing
 * component names are collected once each.
 */
#include "objects/project/TSheetDefinesReader.h"

#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetLabelItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPart.h"
#include "objects/project/TDefinesPrimitive.h"

#include <QDebug>

namespace {

// Shorthand for the prefix test every branch uses.
auto const Begins = &TDefinesPrimitive::Begins;

} // namespace

// packageOf may be empty; parts then get no package name from it.
TSheetDefinesReader::TSheetDefinesReader(TLibrary const* library, int format, PackageOf packageOf)
    : library(library)
    , format(format)
    , packageOf(std::move(packageOf))
{
}

// Only ASCII digits pass, since QChar::isDigit also accepts digits of other scripts; signs and
// spaces fail too. "12" with count 12 gives -1, with count 13 gives 12; a number too large for int
// fails toInt and gives -1.
int TSheetDefinesReader::Position(QStringRef const& text, int count)
{
    if (text.isEmpty())
        return -1;
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 0x7f)
            return -1;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 && value < count ? value : -1;
}

void TSheetDefinesReader::Add(TGraphicsItem* item)
{
    result << item;
}

QList<TGraphicsItem*> TSheetDefinesReader::Read(QStringList const& definitionLines)
{
    // The line list is held only for the length of Read and dropped at its end.
    lines = &definitionLines;
    index = 0;
    // The index moves on before a line is handled, so each handler sees the line after its own;
    // ReadPart's first = index - 1 relies on this.
    while (index < lines->size()) {
        QString line = lines->at(index++);
        if (Begins(line, "<part "))
            ReadPart(line);
        else if (Begins(line, "<tie ")) {
            auto* tie = new TGraphicsNetTieSchItem(nullptr);
            tie->FromXml(line, *lines, index);
            Add(tie);
            // Ties share the slot list with parts, in line order, so an rpin id can name either.
            partSlots << tie;
        } else if (Begins(line, "<fragment") && !line.endsWith(QLatin1String("s>")))
            ReadFragment(line);
        else if (Begins(line, "<ports"))
            ReadPorts();
        else if (Begins(line, "<busses"))
            ReadBusses();
        else if (Begins(line, "<entries"))
            ReadEntries();
        else if (Begins(line, "<free>"))
            ReadFree();
        else if (TGraphicsItem* item = TDefinesPrimitive::Read(TDefinesPrimitive::Sheet, line, *lines, index, format))
            Add(item);
    }
    lines = nullptr;
    return result;
}

// A component the library lacks is cached as null too, so each name is looked up once.
TComponent* TSheetDefinesReader::Component(QString const& name)
{
    auto found = components.constFind(name);
    if (found != components.constEnd())
        return found.value();
    TComponent* component = library ? library->FindComponent(name) : nullptr;
    components.insert(name, component);
    return component;
}

void TSheetDefinesReader::ReadPart(QString& line)
{
    const int first = index - 1;
    const QList<QStringRef> params = XmlParams(&line);
    const QString name = XmlStr(params, "cmp");
    TComponent* component = Component(name);
    // A "num" of 0, negative or absent becomes 1; with 2 library parts, num 3 finds no part.
    const int number = qMax(1, XmlInt(params, "num"));
    TPart* libraryPart = component && number <= component->parts.size() ? component->parts.at(number - 1) : nullptr;

    auto* part = new TGraphicsPartItem(nullptr);
    part->componentName = name;
    // The library drawings go on before FromXml, so the part already has its pins when its own
    // line is applied.
    if (libraryPart)
        part->SetGraphicsItems(libraryPart->items, true);
    part->FromXml(line, *lines, index);
    if (libraryPart) {
        // componentId is known only once FromXml has run; an empty package name leaves the part's
        // own.
        const QString package = packageOf ? packageOf(part->componentId) : QString();
        if (!package.isEmpty())
            part->packageName = package;
    } else {
        // Without its library drawings the part keeps its lines, to write them back as they were.
        part->Keep(lines->mid(first, index - first));
        if (!missing.contains(name))
            missing << name;
        if (component)
            qWarning() << "Part missing from component of the library cache:" << name << "part" << number;
        else
            qWarning() << "Component missing from the library cache:" << name;
    }
    Add(part);
    // Every part gets a slot, with or without its library drawings.
    partSlots << part;
}

TGraphicsPinItem* TSheetDefinesReader::StandInPin(TGraphicsPartItem* part, QString const& number)
{
    // Of no length, it joins at its own place.
    auto* pin = new TGraphicsPinItem(part);
    // The pin is parented to the part and registered with standIns for the later placing.
    pin->pinLength = TGraphicsPinItem::PinZero;
    pin->UpdatePath();
    pin->SetNumber(number);
    pin->SetNumberVisible(false);
    standIns.Add(pin);
    return pin;
}

void TSheetDefinesReader::ReadGroup(char const* end, std::function<void(QString&)> const& read)
{
    // When the end line never comes the group runs to the last line; the end line itself is
    // consumed.
    while (index < lines->size()) {
        QString line = lines->at(index++);
        if (Begins(line, end))
            return;
        read(line);
    }
}

void TSheetDefinesReader::ReadPorts()
{
    // Lines other than ports are skipped; the list order gives the numbers of 'p' links.
    ReadGroup("</ports", [this](QString& line) {
        if (!Begins(line, "<port "))
            return;
        auto* port = new TGraphicsPortItem(nullptr);
        port->FromXml(line, *lines, index);
        Add(port);
        ports << port;
    });
}

void TSheetDefinesReader::ReadBusses()
{
    // A bus whose last end has no link continues into the next bus line whose first end has none.
    TGraphicsBusItem* previous = nullptr;
    ReadGroup("</busses", [this, &previous](QString& line) {
        if (Begins(line, "<cross")) {
            auto* cross = new TGraphicsJunctionItem(nullptr);
            cross->SetLayer(Selvane::SchBus);
            cross->setFlag(QGraphicsItem::ItemHasNoContents);
            cross->FromXml(line, *lines, index);
            Add(cross);
            busJunctions << cross;
        } else if (Begins(line, "<bus ")) {
            auto* bus = new TGraphicsBusItem(nullptr);
            bus->FromXml(line, *lines, index);
            Add(bus);
            buses << bus;
            const QList<QStringRef> params = XmlParams(&line);
            const QStringRef link1 = XmlStrRef(params, "link1");
            const QStringRef link2 = XmlStrRef(params, "link2");
            // An absent attribute is told apart from a present one: with bus A lacking link2 and
            // bus B lacking link1, A's second point moves to B's position. A present value such as
            // "n" fails Position and links nothing.
            if (link1.isNull() && previous) {
                previous->SetPoint2(bus->pos());
                bus->LinkToFirst(previous);
            } else if (const int j = Position(link1, busJunctions.size()); j >= 0) {
                bus->LinkOnce(busJunctions.at(j), true);
            }
            // A cross that holds the first end already is no link of the last.
            if (const int j = Position(link2, busJunctions.size()); j >= 0)
                bus->LinkOnce(busJunctions.at(j), false);
            // Any written link2 breaks the chain, so only an open last end joins the next bus.
            previous = link2.isNull() ? bus : nullptr;
        }
    });
}

void TSheetDefinesReader::ReadEntries()
{
    ReadGroup("</entries", [this](QString& line) {
        if (!Begins(line, "<entry"))
            return;
        auto* entry = new TGraphicsBusEntryItem(nullptr);
        entry->FromXml(line, *lines, index);
        Add(entry);
        entries << entry;
        // Written from 1: 0, absent or beyond the buses read is no bus.
        const int k = Position(XmlStrRef(XmlParams(&line), "bus"), buses.size() + 1);
        if (k >= 1) {
            TGraphicsBusItem* bus = buses.at(k - 1);
            bus->AddLinkedBusEntry(entry);
            entry->bus = bus;
            entry->update();
        }
    });
}

TGraphicsItem* TSheetDefinesReader::WireTarget(QStringRef const& link, QList<TGraphicsPinItem*> const& pins,
                                               QList<TGraphicsJunctionItem*> const& junctions) const
{
    // The first character names the list and the rest the position; 'p' yields the port's pin
    // rather than the port. "r2" may give null when that rpin line named no pin.
    if (link.isEmpty())
        return nullptr;
    const QStringRef number = link.mid(1);
    switch (link.at(0).unicode()) {
    case 'r':
        if (const int k = Position(number, pins.size()); k >= 0)
            return pins.at(k);
        break;
    case 'p':
        if (const int k = Position(number, ports.size()); k >= 0)
            return ports.at(k)->pin;
        break;
    case 'b':
        if (const int k = Position(number, entries.size()); k >= 0)
            return entries.at(k);
        break;
    case 'j':
        if (const int k = Position(number, junctions.size()); k >= 0)
            return junctions.at(k);
        break;
    default:
        break;
    }
    return nullptr;
}

void TSheetDefinesReader::ReadFragment(QString& line)
{
    // The fragment's net is set on every wire and on every label attached to a wire within it.
    const QString net = XmlStr(XmlParams(&line), "net");
    // A pin line that names nothing keeps its place, so that later `r` links stay right.
    QList<TGraphicsPinItem*> pins;
    QList<TGraphicsJunctionItem*> junctions;
    TGraphicsNetItem* current = nullptr;
    TGraphicsNetItem* previous = nullptr;
    ReadGroup("</fragment", [&](QString& next) {
        if (Begins(next, "<rpin")) {
            const QList<QStringRef> params = XmlParams(&next);
            // An id beyond the slots, or not a number, gives no owner, and the pin slot stays
            // null.
            const int id = Position(XmlStrRef(params, "id"), partSlots.size());
            const QString number = XmlStr(params, "num");
            TGraphicsPinItem* pin = nullptr;
            TGraphicsItem* owner = id >= 0 ? partSlots.at(id) : nullptr;
            if (owner && owner->type() == Selvane::ItemPart) {
                auto* part = static_cast<TGraphicsPartItem*>(owner);
                pin = number.isEmpty() ? nullptr : part->PinItem(number);
                if (!pin && !number.isEmpty() && !part->keptLines.isEmpty())
                    pin = StandInPin(part, number);
            } else if (owner && owner->type() == Selvane::ItemNetTieSch) {
                auto* tie = static_cast<TGraphicsNetTieSchItem*>(owner);
                // A net tie answers only to "1" and "2".
                pin = number == QLatin1String("1") ? tie->pin1 : number == QLatin1String("2") ? tie->pin2 : nullptr;
            }
            pins << pin;
        } else if (Begins(next, "<junction ")) {
            auto* junction = new TGraphicsJunctionItem(nullptr);
            junction->SetLayer(Selvane::SchNet);
            junction->FromXml(next, *lines, index);
            Add(junction);
            junctions << junction;
        } else if (Begins(next, "<wire")) {
            auto* wire = new TGraphicsNetItem(nullptr);
            wire->FromXml(next, *lines, index);
            wire->SetNet(net);
            Add(wire);
            current = wire;
            const QList<QStringRef> params = XmlParams(&next);
            const QStringRef link1 = XmlStrRef(params, "link1");
            const QStringRef link2 = XmlStrRef(params, "link2");
            // With no first link the wire continues the previous open wire, whose second point
            // moves to this wire's position.
            if (link1.isNull()) {
                if (previous) {
                    previous->SetPoint2(wire->pos());
                    wire->LinkToFirst(previous);
                }
            } else {
                TGraphicsItem* target = WireTarget(link1, pins, junctions);
                // standIns gets the target and the wire end before the link is made.
                standIns.Place(target, wire->Point1());
                wire->LinkOnce(target, true);
            }
            // An item that holds the first end already is no link of the last.
            if (!link2.isNull()) {
                TGraphicsItem* target = WireTarget(link2, pins, junctions);
                standIns.Place(target, wire->Point2());
                wire->LinkOnce(target, false);
            }
            previous = link2.isNull() ? wire : nullptr;
        } else if (Begins(next, "<label") && current) {
            auto* label = new TGraphicsNetLabelItem(nullptr);
            label->FromXml(next, *lines, index);
            label->SetNet(net);
            label->wire = current;
            current->AddNetLabel(label);
            Add(label);
        }
    });
}

void TSheetDefinesReader::ReadFree()
{
    ReadGroup("</free", [this](QString& line) {
        // A free label takes its net from its own attribute, not from a fragment.
        if (Begins(line, "<junction ") || Begins(line, "<cross")) {
            auto* junction = new TGraphicsJunctionItem(nullptr);
            const bool bus = Begins(line, "<cross");
            junction->SetLayer(bus ? Selvane::SchBus : Selvane::SchNet);
            if (bus)
                junction->setFlag(QGraphicsItem::ItemHasNoContents);
            junction->FromXml(line, *lines, index);
            Add(junction);
        } else if (Begins(line, "<label")) {
            auto* label = new TGraphicsNetLabelItem(nullptr);
            label->FromXml(line, *lines, index);
            label->SetNet(XmlStr(XmlParams(&line), "net"));
            Add(label);
        }
    });
}
