// The links of an older binary sheet, rebuilt from its link vector.
#include "objects/project/TSchPage.h"

#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetLabelItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "objects/project/TLinkVectorReader.h"

namespace {

// Sorts a sheet's items by type, keeping within each kind the order they have in the given list.
// The link vector is read against these lists in that order, so a different item order pairs links
// with different items. Bus and net wires share one list, which the reader uses to turn a
// section's position into its item.
struct SheetLists {
    QList<TGraphicsSectionItem*> sections;
    QList<TGraphicsJunctionItem*> junctions;
    QList<TGraphicsPartItem*> parts;
    QList<TGraphicsPortItem*> ports;
    QList<TGraphicsBusEntryItem*> entries;
    QList<TGraphicsNetLabelItem*> labels;
    QList<TGraphicsNetTieSchItem*> ties;

    explicit SheetLists(QList<TGraphicsItem*> const& items)
    {
        for (TGraphicsItem* item : items) {
            // A null item is switched on 0 instead of being dereferenced, and types no case takes
            // are left out.
            switch (item ? item->type() : 0) {
            case Selvane::ItemBus:
            case Selvane::ItemNet:
                sections << static_cast<TGraphicsSectionItem*>(item);
                break;
            case Selvane::ItemJunction:
                junctions << static_cast<TGraphicsJunctionItem*>(item);
                break;
            case Selvane::ItemPart:
                parts << static_cast<TGraphicsPartItem*>(item);
                break;
            case Selvane::ItemPort:
                ports << static_cast<TGraphicsPortItem*>(item);
                break;
            case Selvane::ItemBusEntry:
                entries << static_cast<TGraphicsBusEntryItem*>(item);
                break;
            case Selvane::ItemNetLabel:
                labels << static_cast<TGraphicsNetLabelItem*>(item);
                break;
            case Selvane::ItemNetTieSch:
                ties << static_cast<TGraphicsNetTieSchItem*>(item);
                break;
            default:
                break;
            }
        }
    }
};

// A pin of a part or a net tie also takes its wire's colour; a port's pin does not.
bool LinkPin(TLinkVectorReader& reader, TGraphicsPinItem* pin, bool takeColour)
{
    TGraphicsSectionItem* section = nullptr;
    // A failed read makes the caller end its whole pass. A pin paired with no section keeps its
    // colour, as does one whose section has no valid alternate colour.
    if (!reader.Pair(pin, &section))
        return false;
    if (section && takeColour && section->altColor.isValid())
        pin->SetAltColor(section->altColor);
    return true;
}

bool LinkEntry(TLinkVectorReader& reader, TGraphicsBusEntryItem* entry)
{
    // The wire end is a net wire's: a bus joined there would hold an end the entry forgets.
    int busPosition = 0;
    // Pair is given no section slot and the net-wire type; Next then reads the position of the bus
    // section. Either read failing ends the pass.
    if (!reader.Pair(entry, nullptr, Selvane::ItemNet) || !reader.Next(busPosition))
        return false;
    TGraphicsSectionItem* section = reader.Section(busPosition);
    // A position that names no section, or names a net wire, leaves the entry's bus as it was; the
    // entry is still redrawn and the pass goes on.
    if (section && section->type() == Selvane::ItemBus) {
        auto* bus = static_cast<TGraphicsBusItem*>(section);
        // Only a move to a different bus unlinks the old one first, so the entry is never held by
        // two buses.
        if (entry->bus && entry->bus != bus)
            entry->UnlinkFromBus();
        entry->bus = bus;
        bus->AddLinkedBusEntry(entry);
    }
    entry->update();
    return true;
}

bool LinkLabel(TLinkVectorReader& reader, TGraphicsNetLabelItem* label)
{
    int position = 0;
    if (!reader.Next(position))
        return false;
    TGraphicsSectionItem* section = reader.Section(position);
    // A position naming no section or a bus still counts as read: the label keeps its wire and the
    // pass goes on.
    if (!section || section->type() != Selvane::ItemNet)
        return true;
    auto* wire = static_cast<TGraphicsNetItem*>(section);
    // A label moving to another wire leaves the old wire's label list first, so only one wire
    // holds it.
    if (label->wire && label->wire != wire)
        label->wire->DelNetLabel(label);
    label->wire = wire;
    wire->AddNetLabel(label);
    return true;
}

} // namespace

// An empty vector changes nothing. The groups are read in a fixed order: parts with their pins,
// ports, net ties, junctions, bus entries, net labels. Each is checked by Group against this
// sheet's count, and any false result returns at once, leaving the links already made in place and
// Chains unrun.
void TSchPage::ApplyLinks(QVector<int> const& vector, QList<TGraphicsItem*> const& list)
{
    if (vector.isEmpty())
        return;
    const SheetLists lists(list);
    TLinkVectorReader reader(vector, lists.sections);

    if (!reader.Group(lists.parts.size(), "Error (partCnt)"))
        return;
    for (TGraphicsPartItem* part : lists.parts) {
        const QList<TGraphicsPinItem*> pins = part->PinItems();
        // Each part's pins form a group of their own, checked against that part's pin count.
        if (!reader.Group(pins.size(), "Error (pinCnt)"))
            return;
        for (TGraphicsPinItem* pin : pins)
            if (!LinkPin(reader, pin, true))
                return;
    }

    if (!reader.Group(lists.ports.size(), "Error (portCnt)"))
        return;
    // A port's single pin is paired without taking the wire colour.
    for (TGraphicsPortItem* port : lists.ports)
        if (!LinkPin(reader, port->pin, false))
            return;

    if (!reader.Group(lists.ties.size(), "Error (tieCnt)"))
        return;
    // Each tie reads pin1 before pin2; pin2 is not read when pin1 fails.
    for (TGraphicsNetTieSchItem* tie : lists.ties)
        if (!LinkPin(reader, tie->pin1, true) || !LinkPin(reader, tie->pin2, true))
            return;

    // Joining an end records the section in the junction's list as well.
    if (!reader.Group(lists.junctions.size(), "Error (juncCnt)"))
        return;
    for (TGraphicsJunctionItem* junction : lists.junctions)
        if (!reader.Pairs(junction))
            return;

    if (!reader.Group(lists.entries.size(), "Error (beCnt)"))
        return;
    for (TGraphicsBusEntryItem* entry : lists.entries)
        if (!LinkEntry(reader, entry))
            return;

    if (!reader.Group(lists.labels.size(), "Error (lblCnt)"))
        return;
    for (TGraphicsNetLabelItem* label : lists.labels)
        if (!LinkLabel(reader, label))
            return;

    // Reached only when every group was read in full.
    reader.Chains();
}
