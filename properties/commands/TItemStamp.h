// A number that names one scene item for the life of the process: given when first asked for, kept
// in the item's data, never given twice. A freed item's address comes back with the next item made;
// its number never does, so commands that outlive items tell them apart by it.
#pragma once

#include "properties/PropertiesExport.h"

#include <QList>
#include <QVector>

class QGraphicsItem;

namespace TItemStamp {

// The item's number, given now when it has none.
PROPERTIES_EXPORT quint64 Of(QGraphicsItem* item);
// The item's number; 0 when it was never given one, as for every item made since it was asked.
PROPERTIES_EXPORT quint64 Peek(QGraphicsItem const* item);

// The numbers of the items, in order.
template <class T>
QVector<quint64> Of(QList<T*> const& items)
{
    QVector<quint64> stamps;
    stamps.reserve(items.size());
    for (T* item : items)
        stamps << Of(item);
    return stamps;
}

} // namespace TItemStamp
