// The packages and board net ties an edit command keeps, found again at every run without taking an
// address for an identity: the very item while the board still shows it; once it is gone, as when
// synchronisation deletes a component's package and makes a new one, the item of the same component
// or net-tie id; otherwise none. Link triples taken from an item are given back to the same pads only.
#pragma once

#include "properties/PropertiesExport.h"

#include <QList>
#include <QVector>

class QGraphicsItem;
class QGraphicsScene;
class TGraphicsItem;

class PROPERTIES_EXPORT TKeptBoardItems
{
public:
    // Keeps a package or a board net tie; false for any other item, which is not kept.
    bool Add(TGraphicsItem* item);
    void RemoveAt(int index) { entries.removeAt(index); }

    // The kept items the scene shows now, index by index; null where one is gone and no item of
    // its id stands in for it. An item of id 0 belongs to no component and has no stand-in.
    QList<TGraphicsItem*> Find(QGraphicsScene const* scene);

    // Notes the pads of kept item `index`, whose link triples the caller records now.
    void NotePads(int index, TGraphicsItem* item);
    // Whether the item still has the pads noted last: only then do its recorded triples name them.
    bool SamePads(int index, TGraphicsItem* item) const;

    // Packages and board net ties are kept.
    static bool IsKept(QGraphicsItem const* item);
    // A package's component id, a tie's net-tie id; 0 is none.
    static unsigned short IdOf(TGraphicsItem const* item);

private:
    struct Entry {
        int type = 0;
        unsigned short id = 0; // component or net-tie id
        quint64 stamp = 0;
        QVector<quint64> pads;
    };

    static QVector<quint64> PadStamps(TGraphicsItem* item);

    QList<Entry> entries;
};
