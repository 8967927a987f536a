/*
 * Records packages and board net ties by type, component or net-tie id, and stamp, then matches
 * them against a scene in Find. The first pass matches by stamp; the second pass gives each entry
 * whose id is not 0 an unclaimed item of the same type and id, which then takes over the entry.
 * Pad stamps noted by NotePads let SamePads tell whether a found item still has the pads whose
 * triples were recorded.
 */
#include "properties/commands/TKeptBoardItems.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "properties/commands/TItemStamp.h"

#include <QGraphicsScene>
#include <QHash>
#include <QSet>

bool TKeptBoardItems::IsKept(QGraphicsItem const* item)
{
    // IsKept also guards the casts in IdOf and PadStamps, which treat anything that is not a
    // package as a net tie.
    return item->type() == Selvane::ItemPackage || item->type() == Selvane::ItemNetTiePcb;
}

unsigned short TKeptBoardItems::IdOf(TGraphicsItem const* item)
{
    if (item->type() == Selvane::ItemPackage)
        return static_cast<TGraphicsPackageItem const*>(item)->componentId;
    // The net-tie id is narrowed to unsigned short so it compares like a component id.
    return static_cast<unsigned short>(static_cast<TGraphicsNetTiePcbItem const*>(item)->cid);
}

QVector<quint64> TKeptBoardItems::PadStamps(TGraphicsItem* item)
{
    if (item->type() == Selvane::ItemPackage)
        return TItemStamp::Of(static_cast<TGraphicsPackageItem*>(item)->PadItems(false));
    auto* tie = static_cast<TGraphicsNetTiePcbItem*>(item);
    return TItemStamp::Of(QList<TGraphicsPadItem*>{tie->pad1, tie->pad2});
}

bool TKeptBoardItems::Add(TGraphicsItem* item)
{
    if (!item || !IsKept(item))
        return false;
    Entry entry;
    entry.type = item->type();
    entry.id = IdOf(item);
    // Of stamps the item now if it has no stamp yet, so Find can recognise it later through Peek.
    entry.stamp = TItemStamp::Of(item);
    entries << entry;
    return true;
}

QList<TGraphicsItem*> TKeptBoardItems::Find(QGraphicsScene const* scene)
{
    QList<TGraphicsItem*> found;
    // One null per entry, so indexes line up with entries even when there is no scene.
    for (int i = 0; i < entries.size(); ++i)
        found << nullptr;
    if (!scene)
        return found;
    QList<TGraphicsItem*> shown;
    QHash<quint64, TGraphicsItem*> byStamp;
    for (QGraphicsItem* item : scene->items()) {
        if (!IsKept(item))
            continue;
        auto* kept = static_cast<TGraphicsItem*>(item);
        shown << kept;
        // Items that were never stamped peek as 0 and are left out, so they can match only by id.
        if (const quint64 stamp = TItemStamp::Peek(kept))
            byStamp.insert(stamp, kept);
    }
    // The very items first, so that a stand-in is never an item that another entry still has.
    QSet<TGraphicsItem*> taken;
    for (int i = 0; i < entries.size(); ++i) {
        TGraphicsItem* item = byStamp.value(entries.at(i).stamp);
        if (item && !taken.contains(item)) {
            found[i] = item;
            taken.insert(item);
        }
    }
    for (int i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (found.at(i) || entry.id == 0)
            continue;
        for (TGraphicsItem* item : qAsConst(shown))
            if (item->type() == entry.type && IdOf(item) == entry.id && !taken.contains(item)) {
                // From now on this is the kept item; the triples noted from the one it replaces
                // name pads it does not have.
                found[i] = item;
                taken.insert(item);
                // Example: the entry for component 7 lost its package; the new package of
                // component 7 is taken, and its stamp replaces the old one, so the next Find
                // matches it in the first pass.
                entry.stamp = TItemStamp::Of(item);
                break;
            }
    }
    return found;
}

void TKeptBoardItems::NotePads(int index, TGraphicsItem* item)
{
    if (index >= 0 && index < entries.size() && item)
        entries[index].pads = PadStamps(item);
}

bool TKeptBoardItems::SamePads(int index, TGraphicsItem* item) const
{
    if (index < 0 || index >= entries.size() || !item)
        return false;
    // The pad stamps must match in count and in order.
    return entries.at(index).pads == PadStamps(item);
}
