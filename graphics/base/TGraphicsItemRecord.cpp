#include "graphics/base/TGraphicsItemRecord.h"

#include "graphics/base/TGraphicsItem.h"
#include "graphics/base/TStreamFunc.h"

#include <QColor>
#include <QHash>
#include <QPointF>

#include <cmath>

namespace {

QHash<int, TGraphicsItemRecord::Entry>& Table()
{
    // Filled while the library loads, by the static registrations of the item classes.
    static QHash<int, TGraphicsItemRecord::Entry> table;
    return table;
}

// Items turn their rotation into whole degrees of an int, a pad adding its parent's: a turn beyond
// this, far past any real one, cannot be a real record.
constexpr double maxRotation = 1e9;

// The item whose class block is being written: a class that joined the table without a block
// operator of its own would otherwise fall back to the record writer and recurse.
TGraphicsItem* blockInProgress = nullptr;

} // namespace

bool TGraphicsItemRecord::Register(int type, Entry const& entry)
{
    if (!entry.create || !entry.read || !entry.write || Table().contains(type))
        return false;
    Table().insert(type, entry);
    return true;
}

TGraphicsItemRecord::Entry const* TGraphicsItemRecord::Find(int type)
{
    auto const& table = Table();
    auto it = table.constFind(type);
    return it == table.constEnd() ? nullptr : &it.value();
}

bool TGraphicsItemRecord::CheckFinite(QDataStream& s, std::initializer_list<double> values)
{
    if (s.status() != QDataStream::Ok)
        return false;
    for (double v : values) {
        if (!std::isfinite(v)) {
            s.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
    }
    return true;
}

QDataStream& operator<<(QDataStream& s, TGraphicsItem* item)
{
    if (!item || item == blockInProgress) {
        s.setStatus(QDataStream::WriteFailed);
        return s;
    }
    const qint32 type = item->type();
    s << type;
    TGraphicsItemRecord::Entry const* entry = TGraphicsItemRecord::Find(type);
    if (!entry)
        return s;
    TGraphicsItem* outer = blockInProgress;
    blockInProgress = item;
    entry->write(s, item);
    blockInProgress = outer;

    s << item->pos();
    s << qint16(item->layer);
    s << item->rotation();
    s << item->altColor;
    s << item->Net();
    s << qint16(item->flags & ~(TGraphicsItem::FlagSelected | TGraphicsItem::FlagHighlighted));
    return s;
}

QDataStream& operator>>(QDataStream& s, TGraphicsItem** item)
{
    qint32 type = 0;
    s >> type;
    if (s.status() != QDataStream::Ok)
        return s;
    TGraphicsItemRecord::Entry const* entry = TGraphicsItemRecord::Find(type);
    if (!entry) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    TGraphicsItem* created = entry->create();
    entry->read(s, created);

    QPointF position;
    qint16 layer = 0;
    double rotation = 0;
    QColor colour;
    QString net;
    qint16 flags = 0;
    s >> position >> layer >> rotation;
    // A colour of a model Qt does not know leaves the item its own default colour.
    const bool colourRead = TStreamFunc::ReadColour(s, colour);
    s >> net >> flags;
    // A record cut short or with impossible values gives no item rather than a half-read one.
    if (!TGraphicsItemRecord::CheckFinite(s, {position.x(), position.y(), rotation})) {
        delete created;
        return s;
    }
    if (std::fabs(rotation) > maxRotation) {
        s.setStatus(QDataStream::ReadCorruptData);
        delete created;
        return s;
    }

    created->setPos(position);
    const int layerValue = quint16(layer);
    if (layerValue <= Selvane::LayerLast)
        created->SetLayer(Selvane::Layer(layerValue));
    created->setRotation(rotation);
    if (colourRead)
        created->SetAltColor(colour);
    created->SetNet(net);
    created->flags = quint16(flags) & ~(TGraphicsItem::FlagSelected | TGraphicsItem::FlagHighlighted);
    created->UpdateMirror();
    if (item)
        *item = created;
    else
        delete created;
    return s;
}
