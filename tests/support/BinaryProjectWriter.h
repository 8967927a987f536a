// A writer of the older binary project files, for the tests only (the suite itself never writes
// them): the project, schematic and board streams at a chosen version, with the link vectors
// computed from the links of the items, and the place of every count so that tests can damage it.
#pragma once

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetLabelItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "objects/library/TLibrary.h"
#include "objects/project/TLayerStack.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QMap>
#include <QVariant>
#include <QVector>

namespace BinaryProjectWriter {

// A stream into bytes that notes where each count stands (offset and size in bytes).
struct Writer {
    // The stream version is fixed at 17, so the bytes do not depend on the Qt default. `version`
    // is the file format version that the writers below test; it is not the stream's version.
    explicit Writer(int version)
        : version(version)
    {
        buffer.open(QIODevice::WriteOnly);
        out.setDevice(&buffer);
        out.setVersion(17);
    }
    // Count notes the offset before writing plus the size of T. A quint32 count written at offset
    // 40 is stored as (40, 4), telling a test which four bytes to overwrite.
    template <class T>
    void Count(T value)
    {
        counts << qMakePair(buffer.pos(), int(sizeof(T)));
        out << value;
    }
    // The reference points into the buffer and stays valid only while this writer lives.
    QByteArray const& Bytes() const { return buffer.data(); }

    int version;
    QBuffer buffer;
    QDataStream out;
    // Offset and size of each count, in the order written.
    QList<QPair<qint64, int>> counts;
    // Where the first item record of the last sheet or board begins.
    qint64 firstItem = -1;
};

// A 32-bit count, recorded through Count, is followed by each element written with its own stream
// operator.
template <class T>
void WriteList(Writer& w, T const& list)
{
    w.Count(quint32(list.size()));
    for (auto const& value : list)
        w.out << value;
}

// The count comes first. The entries are then written from the largest key down, by stepping back
// from constEnd until constBegin is reached.
template <class K, class V>
void WriteMap(Writer& w, QMap<K, V> const& map)
{
    w.Count(quint32(map.size()));
    for (auto it = map.constEnd(); it != map.constBegin();) {
        --it;
        w.out << it.key() << it.value();
    }
}

// ---- link vectors computed from the links the items hold

template <class T>
QList<T*> OfType(QList<TGraphicsItem*> const& items, std::initializer_list<int> types)
{
    // Items keep their order in `items`. The static_cast relies on the type() check just before
    // it.
    QList<T*> list;
    for (TGraphicsItem* item : items)
        for (int type : types)
            if (item->type() == type)
                list << static_cast<T*>(item);
    return list;
}

// Two numbers are appended: the section's index in `sections`, and which end of it meets `at`. The
// end is 1 when the section's link1 is `at`, otherwise 2. A section at index 3 whose link1 is the
// pin gives 3, 1. A missing or null section gives -1, 2.
inline void PairOf(QVector<int>& v, QList<TGraphicsSectionItem*> const& sections, TGraphicsSectionItem* section,
                   TGraphicsItem* at)
{
    const int position = sections.indexOf(section);
    v << position << (position >= 0 && section->link1 == at ? 1 : 2);
}

// A pair (a, b) is a section whose link2 is section b, where b's link1 points back at a. Sections
// 0 and 1 linked that way give 1, 0, 1: the pair count, then the flattened indices. The
// dynamic_cast turns a link2 that is not a section into null, which indexOf does not find.
inline void ChainsOf(QVector<int>& v, QList<TGraphicsSectionItem*> const& sections)
{
    QVector<int> pairs;
    for (int a = 0; a < sections.size(); ++a) {
        const int b = sections.indexOf(dynamic_cast<TGraphicsSectionItem*>(sections.at(a)->link2));
        if (b >= 0 && sections.at(b)->link1 == sections.at(a))
            pairs << a << b;
    }
    v << pairs.size() / 2 << pairs;
}

// The vector lists groups in a fixed order: parts (pin count, then a pair per pin), ports, net
// ties (two pins each with no count), junctions, bus entries (wire pair plus bus index), labels,
// and last the section chains. Section indices count buses and nets in item order.
inline QVector<int> SheetLinks(QList<TGraphicsItem*> const& items)
{
    const auto sections = OfType<TGraphicsSectionItem>(items, {Selvane::ItemBus, Selvane::ItemNet});
    QVector<int> v;
    const auto parts = OfType<TGraphicsPartItem>(items, {Selvane::ItemPart});
    v << parts.size();
    for (TGraphicsPartItem* part : parts) {
        v << part->PinItems().size();
        for (TGraphicsPinItem* pin : part->PinItems())
            PairOf(v, sections, pin->linkedSection, pin);
    }
    const auto ports = OfType<TGraphicsPortItem>(items, {Selvane::ItemPort});
    v << ports.size();
    for (TGraphicsPortItem* port : ports)
        PairOf(v, sections, port->pin->linkedSection, port->pin);
    const auto ties = OfType<TGraphicsNetTieSchItem>(items, {Selvane::ItemNetTieSch});
    v << ties.size();
    for (TGraphicsNetTieSchItem* tie : ties)
        for (TGraphicsPinItem* pin : {tie->pin1, tie->pin2})
            PairOf(v, sections, pin->linkedSection, pin);
    const auto junctions = OfType<TGraphicsJunctionItem>(items, {Selvane::ItemJunction});
    v << junctions.size();
    for (TGraphicsJunctionItem* junction : junctions) {
        v << junction->linkedSections.size();
        for (TGraphicsSectionItem* section : junction->linkedSections)
            PairOf(v, sections, section, junction);
    }
    const auto entries = OfType<TGraphicsBusEntryItem>(items, {Selvane::ItemBusEntry});
    v << entries.size();
    for (TGraphicsBusEntryItem* entry : entries) {
        PairOf(v, sections, entry->wire, entry);
        v << sections.indexOf(entry->bus);
    }
    const auto labels = OfType<TGraphicsNetLabelItem>(items, {Selvane::ItemNetLabel});
    v << labels.size();
    for (TGraphicsNetLabelItem* label : labels)
        v << sections.indexOf(label->wire);
    ChainsOf(v, sections);
    return v;
}

// The via's wire count comes first, then one index-and-end pair for each wire.
inline void WireEndsOf(QVector<int>& v, QList<TGraphicsSectionItem*> const& traces, TGraphicsViaItem* via)
{
    v << via->linkedWires.size();
    for (TGraphicsWireItem* wire : via->linkedWires)
        PairOf(v, traces, wire, via);
}

// The pads of packages come first. The via list also takes items of pad type. Each board net tie
// writes 2 followed by the wire ends of both pads.
inline QVector<int> BoardLinks(QList<TGraphicsItem*> const& items)
{
    const auto traces = OfType<TGraphicsSectionItem>(items, {Selvane::ItemWire});
    QVector<int> v;
    const auto packages = OfType<TGraphicsPackageItem>(items, {Selvane::ItemPackage});
    v << packages.size();
    for (TGraphicsPackageItem* package : packages) {
        v << package->PadItems(true).size();
        for (TGraphicsPadItem* pad : package->PadItems(true))
            WireEndsOf(v, traces, pad);
    }
    const auto vias = OfType<TGraphicsViaItem>(items, {Selvane::ItemVia, Selvane::ItemPad});
    v << vias.size();
    for (TGraphicsViaItem* via : vias)
        WireEndsOf(v, traces, via);
    const auto junctions = OfType<TGraphicsJunctionItem>(items, {Selvane::ItemJunction});
    v << junctions.size();
    for (TGraphicsJunctionItem* junction : junctions) {
        v << junction->linkedSections.size();
        for (TGraphicsSectionItem* section : junction->linkedSections)
            PairOf(v, traces, section, junction);
    }
    ChainsOf(v, traces);
    const auto ties = OfType<TGraphicsNetTiePcbItem>(items, {Selvane::ItemNetTiePcb});
    v << ties.size();
    for (TGraphicsNetTiePcbItem* tie : ties) {
        v << 2;
        WireEndsOf(v, traces, tie->pad1);
        WireEndsOf(v, traces, tie->pad2);
    }
    return v;
}

// ---- records

inline void WritePlace(Writer& w, QPointF const& position, double angle)
{
    // A point and an angle, written with no count, so no offset is noted for them.
    w.out << position << angle;
}

// The item's own stream operator writes first, then the extra data for its type. Part visibility
// flags appear only from version 7, and pin mode only from version 4. Each pin is written with
// 8-bit length, style and type.
inline void WriteSheetItem(Writer& w, TGraphicsItem* item)
{
    w.out << item;
    if (item->type() == Selvane::ItemPart) {
        auto* part = static_cast<TGraphicsPartItem*>(item);
        WritePlace(w, part->RefDesPos(), part->RefDesAngle());
        WritePlace(w, part->ValuePos(), part->ValueAngle());
        if (w.version >= 7)
            w.out << part->refDesVisible << part->valueVisible;
        if (w.version >= 4)
            w.out << part->pinMode;
        const QList<TGraphicsPinItem*> pins = part->PinItems();
        w.Count(quint16(pins.size()));
        for (TGraphicsPinItem* pin : pins)
            w.out << pin->Number() << qint8(pin->pinLength) << qint8(pin->pinStyle) << qint8(pin->pinType)
                  << pin->Net();
    } else if (item->type() == Selvane::ItemPort) {
        auto* port = static_cast<TGraphicsPortItem*>(item);
        WritePlace(w, port->nameText->pos(), port->nameText->rotation());
    } else if (item->type() == Selvane::ItemNetTieSch) {
        auto* tie = static_cast<TGraphicsNetTieSchItem*>(item);
        WritePlace(w, tie->nameText->pos(), tie->nameText->rotation());
    }
}

struct Sheet {
    QRectF frame;
    QString name;
    QString description;
    QList<TGraphicsItem*> items; // not owned
};

// firstItem is noted after the item count, so it points at the first item record, or at whatever
// follows when the sheet is empty.
inline void WriteSheet(Writer& w, Sheet const& sheet, QVector<int> const& links)
{
    w.out << sheet.frame << sheet.name << sheet.description;
    WriteList(w, links);
    w.Count(quint32(sheet.items.size()));
    w.firstItem = w.buffer.pos();
    for (TGraphicsItem* item : sheet.items)
        WriteSheetItem(w, item);
}

// With version 2, the default width is written after the drill; version 1 stops at the drill.
struct NetClass {
    quint8 version = 2;
    QString name;
    float width = 0.25f;
    float clearance = 0.2f;
    float drill = 0.4f;
    float defWidth = 0.3f;
};

// `parts` nests components of the same shape and is written recursively.
struct Component {
    quint16 id = 0;
    QString component;
    QString package;
    QString prefix;
    quint16 number = 0;
    QString value;
    QString page;
    QString count;
    QList<Component> parts;
};

// The fixed bom, note and description strings and the zero byte fill fields that the tests do not
// vary. The part count is a signed 8-bit value.
inline void WriteComponent(Writer& w, Component const& c)
{
    w.out << c.id << c.component << c.package << c.prefix << c.number << c.value << QString("bom") << QString("note")
          << QString("description") << c.page << qint8(0) << c.count;
    w.Count(qint8(c.parts.size()));
    for (Component const& part : c.parts)
        WriteComponent(w, part);
}

struct Schematic {
    QString description = QStringLiteral("binary schematic");
    quint16 pageOffset = 100;
    QMap<QString, QString> cache;
    QVector<QVector<QVariant>> netRows;
    qint32 nextNet = 7;
    QList<Component> components;
    quint16 lastId = 0;
    QList<NetClass> classes;
    QList<Sheet> sheets;
    QMap<QString, quint8> rules;
};

// The schematic file; a sheet's links are computed from its items unless `links` gives them.
inline void WriteSchematic(Writer& w, Schematic const& s, QList<QVector<int>> const& links = {})
{
    // The order is header, description, page offset, cache map, net rows, next net, components,
    // last id, net classes, sheets, then the rules map from version 7. Sheets beyond the size of
    // `links` get links computed from their items.
    w.out << QString("Selvane schematic file") << s.description << s.pageOffset;
    WriteMap(w, s.cache);
    w.Count(quint32(s.netRows.size()));
    for (QVector<QVariant> const& row : s.netRows)
        WriteList(w, row);
    w.out << s.nextNet;
    w.Count(qint16(s.components.size()));
    for (Component const& c : s.components)
        WriteComponent(w, c);
    w.out << s.lastId;
    w.Count(qint8(s.classes.size()));
    for (NetClass const& c : s.classes) {
        w.out << c.version << c.name << c.width << c.clearance << c.drill;
        if (c.version > 1)
            w.out << c.defWidth;
    }
    w.Count(qint8(s.sheets.size()));
    for (int i = 0; i < s.sheets.size(); ++i)
        WriteSheet(w, s.sheets.at(i), i < links.size() ? links.at(i) : SheetLinks(s.sheets.at(i).items));
    if (w.version >= 7)
        WriteMap(w, s.rules);
}

// Pads are written before the reference and value places, the reverse of parts, where places come
// before pins. Pad shape is gated at version 7, and the net tie's isNew flag at version 5.
inline void WriteBoardItem(Writer& w, TGraphicsItem* item)
{
    w.out << item;
    if (item->type() == Selvane::ItemPackage) {
        auto* package = static_cast<TGraphicsPackageItem*>(item);
        const QList<TGraphicsPadItem*> pads = package->PadItems(true);
        w.Count(quint16(pads.size()));
        for (TGraphicsPadItem* pad : pads) {
            w.out << pad->number << pad->rect.size() << pad->drill << quint8(pad->thermal) << pad->net;
            if (w.version >= 7)
                w.out << quint8(pad->padShape);
        }
        WritePlace(w, package->RefDesPos(), package->RefDesAngle());
        WritePlace(w, package->ValuePos(), package->ValueAngle());
    } else if (item->type() == Selvane::ItemNetTiePcb) {
        auto* tie = static_cast<TGraphicsNetTiePcbItem*>(item);
        WritePlace(w, tie->nameText->pos(), tie->nameText->rotation());
        if (w.version >= 5)
            w.out << tie->isNew;
    }
}

struct Board {
    QString name = QStringLiteral("Board name");
    QString description = QStringLiteral("binary board");
    TLayerStack stack;
    QList<TGraphicsItem*> items; // not owned
    QMap<QString, float> rules{{"CWW", 0.5f}};
    float mask = 7.0f;
    float paste = 3.0f;
    QVector<bool> visible{true, false, true};
    QVector<bool> selection{false, true};
};

// A null `links` means the links are computed from the items. From version 7, rules, mask, paste
// and the two flag lists sit between the links and the item count.
inline void WriteBoard(Writer& w, Board const& b, QVector<int> const* links = nullptr)
{
    w.out << QString("Selvane PCB file") << b.name << b.description;
    w.out << b.stack.name << b.stack.description << b.stack.etchCount << b.stack.rowWidth;
    WriteList(w, b.stack.rows);
    WriteList(w, b.stack.viaNames);
    WriteList(w, b.stack.viaPositions);
    WriteList(w, b.stack.viaEnabled);
    WriteList(w, links ? *links : BoardLinks(b.items));
    if (w.version >= 7) {
        WriteMap(w, b.rules);
        w.out << b.mask << b.paste;
        WriteList(w, b.visible);
        WriteList(w, b.selection);
    }
    w.Count(quint32(b.items.size()));
    w.firstItem = w.buffer.pos();
    for (TGraphicsItem* item : b.items)
        WriteBoardItem(w, item);
}

// The project file with the given library cache.
inline QByteArray ProjectFile(qint8 version, TLibrary& library, QString const& description = "binary notes")
{
    // This is a separate stream with no Writer, so no count offsets are noted. After the header,
    // version 1 and below write the library before the tags. Versions 2 to 5 write the tags first.
    // Later versions add a second map between the tags and the library.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(17);
    stream << QString("Selvane project file") << version << description << qint8(1);
    const QMap<QString, QString> tags{{"Author", "Ann"}};
    if (version <= 1) {
        library.SaveToStream(stream);
        stream << tags;
    } else if (version <= 5) {
        stream << tags;
        library.SaveToStream(stream);
    } else {
        stream << tags << QMap<QString, QString>{{"PinNum", "Vector, Simple, 3"}};
        library.SaveToStream(stream);
    }
    return bytes;
}

} // namespace BinaryProjectWriter
