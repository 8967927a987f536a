#include "properties/commands/TCmdBusEntryDisconnect.h"

#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TLinkList.h"

#include <QSet>

TCmdBusEntryDisconnect::TCmdBusEntryDisconnect(QList<TGraphicsItem*> const& items)
{
    for (TGraphicsItem* item : items) {
        if (!item || item->type() != Selvane::ItemBus)
            continue;
        auto* bus = static_cast<TGraphicsBusItem*>(item);
        for (TGraphicsBusEntryItem* entry : bus->linkedBusEntries) {
            entries << entry;
            buses << entry->bus;
            wires << entry->wire;
            firstEnds << (entry->wire && entry->wire->link1 == entry);
            if (!workspace)
                workspace = bus->workspace;
        }
    }
}

TCmdBusEntryDisconnect::~TCmdBusEntryDisconnect()
{
    // Undone (or never run), the entries are the sheet's; done, they are off the sheet and ours.
    // Their workspace is not asked: it may be gone with them, or a later command may hold them.
    // Entries of a bus shown nowhere never left a scene: the sheet's item list still holds them.
    if (!done || !workspace)
        return;
    // An entry recorded twice (its bus was listed twice) is still one entry.
    QSet<TGraphicsBusEntryItem*> deleted;
    for (TGraphicsBusEntryItem* entry : qAsConst(entries))
        if (!deleted.contains(entry)) {
            deleted.insert(entry);
            delete entry;
        }
}

void TCmdBusEntryDisconnect::redo()
{
    done = true;
    for (TGraphicsBusEntryItem* entry : qAsConst(entries)) {
        entry->UnlinkFromBus();
        entry->UnlinkFromNet();
        entry->FromScene();
    }
}

void TCmdBusEntryDisconnect::undo()
{
    done = false;
    for (int i = 0; i < entries.size(); ++i) {
        TGraphicsBusEntryItem* entry = entries.at(i);
        entry->ToScene(workspace);
        QVector<TGraphicsItem*> links;
        if (buses.at(i))
            links << buses.at(i) << TLinkList::Code(TGraphicsBusEntryItem::LinkBus);
        if (wires.at(i))
            links << wires.at(i)
                  << TLinkList::Code(firstEnds.at(i) ? TGraphicsBusEntryItem::LinkWireFirst
                                                     : TGraphicsBusEntryItem::LinkWireLast);
        // An empty list would link whatever touches the entry now.
        if (!links.isEmpty())
            entry->Connect(links);
    }
}

bool TCmdBusEntryDisconnect::mergeWith(QUndoCommand const* other)
{
    auto const* newer = dynamic_cast<TCmdBusEntryDisconnect const*>(other);
    return newer && newer != this
           && TCmdMerge::Accepts(TCmdMerge::RuleOf(id()), false, false, newer->entries.isEmpty());
}
