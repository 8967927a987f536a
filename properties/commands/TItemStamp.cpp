#include "properties/commands/TItemStamp.h"

#include <QGraphicsItem>
#include <QVariant>

namespace {

// The item data key of the numbers; nothing else keeps data under it.
constexpr int stampKey = 0x5E1A;

// Items are made and edited on the GUI thread only, so a plain counter serves.
quint64 lastStamp = 0;

} // namespace

namespace TItemStamp {

quint64 Of(QGraphicsItem* item)
{
    if (!item)
        return 0;
    quint64 stamp = Peek(item);
    if (stamp == 0) {
        stamp = ++lastStamp;
        item->setData(stampKey, stamp);
    }
    return stamp;
}

quint64 Peek(QGraphicsItem const* item)
{
    return item ? item->data(stampKey).toULongLong() : 0;
}

} // namespace TItemStamp
