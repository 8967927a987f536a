// The table that ties the type id of an item record to its class: how to create the item and how
// to read and write its class block. Each item class joins it from its own source file:
//     static const bool registered = TGraphicsItemRecord::Register<TGraphicsLineItem>(Selvane::ItemLine);
// Ids that never joined have no class block: reading them marks the stream ReadCorruptData.
#pragma once

#include "graphics/GraphicsExport.h"

#include <QDataStream>

#include <initializer_list>

class QGraphicsItem;
class TGraphicsItem;

class GRAPHICS_EXPORT TGraphicsItemRecord
{
public:
    using Create = TGraphicsItem* (*)();
    using ReadBlock = void (*)(QDataStream&, TGraphicsItem*);
    using WriteBlock = void (*)(QDataStream&, TGraphicsItem*);

    struct Entry {
        Create create = nullptr;
        ReadBlock read = nullptr;
        WriteBlock write = nullptr;
    };

    TGraphicsItemRecord() = delete;

    // False when the id is taken already (the first class keeps it).
    static bool Register(int type, Entry const& entry);
    // The usual entry: T(nullptr) creates the item, the block operators of T (or of the nearest
    // base that has them) read and write the class block.
    template <class T>
    static bool Register(int type)
    {
        Entry entry;
        entry.create = []() -> TGraphicsItem* { return new T(nullptr); };
        entry.read = [](QDataStream& s, TGraphicsItem* item) { s >> static_cast<T*>(item); };
        entry.write = [](QDataStream& s, TGraphicsItem* item) { s << static_cast<T*>(item); };
        return Register(type, entry);
    }
    // Null for an id without a class block.
    static Entry const* Find(int type);

    // For the block readers: true when every value read is a finite number; otherwise the stream
    // is marked ReadCorruptData. False also when the stream has failed already.
    static bool CheckFinite(QDataStream& s, std::initializer_list<double> values);
};
