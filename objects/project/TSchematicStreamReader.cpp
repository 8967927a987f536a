/*
 * Reads a schematic from a QDataStream in a fixed order: description, page offset and cache map,
 * then the net table, the component table, the net classes, the sheets and, from version 7, the
 * ERC rules. Each reader fills an object that already exists and checks the stream status after
 * each record, ending a loop as soon as a read fails. The version comes from the schematic's
 * project format, so the project link must be set before any of this runs. Sheet items come from
 * the shared item-record reader, with a callback that reads the fields a part, port or net tie
 * adds after its record. Element counts go through TStreamFunc::ReadCount with the least number of
 * bytes one element takes, and record nesting is capped.
 */
#include "objects/project/TSchematicStreamReader.h"

#include "graphics/base/TGraphicsItem.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/base/TStreamFunc.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPart.h"
#include "objects/project/TBinaryRecordFunc.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TCmpModelItem.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"

#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QMetaType>

namespace {

// The net class the schematic always ends up with: it is added after reading when no stored class
// has this name.
QString const defaultClass = QStringLiteral("Default");
// Part records nest in component records; real files go one level deep. The limit keeps a
// damaged file from nesting records until the stack runs out.
int const maxRecordDepth = 8;

// Every reader tests this after a step; any status other than Ok, ReadPastEnd included, counts as
// failure.
bool Ok(QDataStream const& stream)
{
    return stream.status() == QDataStream::Ok;
}

// 0 when there is no schematic or project, so every version-gated field (from 4, from 7) is then
// skipped.
int Version(TSchematic const* schematic)
{
    return schematic && schematic->project ? schematic->project->format : 0;
}

// The net table holds names, colours and numbers. A value of another type (a list or a picture
// claiming millions of elements) is refused before it is read.
bool ReadCell(QDataStream& stream, QVariant& value)
{
    // Looking ahead needs a device that can peek; on a sequential device, or with no device, the
    // value goes to the generic QVariant reader below unchecked.
    QIODevice* device = stream.device();
    if (device && !device->isSequential()) {
        const QByteArray head = device->peek(4);
        if (head.size() == 4) {
            // The four bytes are the type id that QDataStream writes first for a QVariant, joined
            // big-endian as in its default byte order; peek consumes nothing, so every branch
            // still starts at the id.
            const quint32 type = (quint32(quint8(head[0])) << 24) | (quint32(quint8(head[1])) << 16)
                | (quint32(quint8(head[2])) << 8) | quint32(quint8(head[3]));
            switch (type) {
            case QMetaType::UnknownType:
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Double:
            case QMetaType::QString:
                break;
            // The type id and null flag are consumed by hand here so that ReadColour starts at the
            // colour's own bytes rather than going through Qt's QColor reader.
            case QMetaType::QColor: {
                // Its colour-model byte is checked: a model Qt does not know gives the net no colour.
                quint32 typeId = 0;
                qint8 isNull = 0;
                QColor colour;
                stream >> typeId >> isNull;
                TStreamFunc::ReadColour(stream, colour);
                value = QVariant(colour);
                return Ok(stream);
            }
            // A list, map, image or any other type marks the stream corrupt without reading a byte
            // of it, which also ends the row and the table loop.
            default:
                stream.setStatus(QDataStream::ReadCorruptData);
                return false;
            }
        }
    }
    // Also reached when fewer than four bytes remain; the generic read then fails by itself and
    // the status shows it.
    stream >> value;
    return Ok(stream);
}

bool ReadRow(QDataStream& stream, QVector<QVariant>& row)
{
    // A row comes back at least RowSize long: with 2 cells read and RowSize larger, the rest are
    // invalid QVariants; a longer row is kept whole.
    row.clear();
    qint32 count = 0;
    // A value takes at least its type and null flag.
    if (!TStreamFunc::ReadCount(stream, 5, count))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QVariant value;
        // A failed cell returns at once, and the table reader drops the part-filled row.
        if (!ReadCell(stream, value))
            return false;
        row << value;
    }
    // The table's views and editors read every position of a row.
    if (row.size() < TNetModel::RowSize)
        row.resize(TNetModel::RowSize);
    return true;
}

// The library part a part item shows: by part number less one for a component of several parts,
// by the number itself for a component of one.
TPart* LibraryPart(TSchPage const* page, TGraphicsPartItem const* part)
{
    TProject const* project = page->Project();
    TComponent* component =
        project && project->cacheLibrary ? project->cacheLibrary->FindComponent(part->componentName) : nullptr;
    if (!component)
        return nullptr;
    // Example: a component of 3 parts with partNumber 2 gives index 1; a component of 1 part with
    // partNumber 0 gives index 0; partNumber 0 on a component of several gives -1 and no part.
    const int index = component->parts.size() > 1 ? int(part->partNumber) - 1 : int(part->partNumber);
    return index >= 0 && index < component->parts.size() ? component->parts.at(index) : nullptr;
}

bool ReadPartFields(QDataStream& stream, TSchPage const* page, TGraphicsPartItem* part, int version)
{
    if (TPart* libraryPart = LibraryPart(page, part)) {
        // The rotation is taken off while the library drawings are copied in and put back after,
        // so the drawings are set up on an unrotated part.
        const double rotation = part->rotation();
        part->setRotation(0);
        part->SetGraphicsItems(libraryPart->items, true);
        part->setRotation(rotation);
    }
    // The label text places follow the item record directly, before any pin data.
    if (!TBinaryRecordFunc::ReadTextPlaces(stream, part))
        return false;
    // Read only to stay aligned with the stream; both values are dropped.
    if (version >= 7) {
        bool refDesShown = false;
        bool valueShown = false;
        stream >> refDesShown >> valueShown; // the item record holds both already
    }
    // Files before version 4 have no mode byte; it stays 0 and SetupPinMode is not called.
    quint8 pinMode = 0;
    if (version >= 4)
        stream >> pinMode;
    quint16 pinCount = 0;
    stream >> pinCount;
    // Nothing is stored on the part until the mode and the count have read whole.
    if (!Ok(stream))
        return false;
    part->pinMode = pinMode;
    if (pinMode != 0)
        part->SetupPinMode();
    // Each pin record is checked before SetupPin, so a pin that fails to read is never applied.
    for (int i = 0; i < pinCount; ++i) {
        QString number;
        qint8 length = 0;
        qint8 style = 0;
        qint8 type = 0;
        QString net;
        stream >> number >> length >> style >> type >> net;
        if (!Ok(stream))
            return false;
        // The stream order is length, style, type, while SetupPin takes type before style; the
        // signed bytes pass as their bit pattern, so -1 becomes 255.
        part->SetupPin(number, quint8(length), quint8(type), quint8(style), net);
    }
    return true;
}

// The sheet's fields after an item record; false when they do not read whole.
bool ReadSheetFields(QDataStream& stream, TSchPage const* page, TGraphicsItem* item, int version)
{
    // Only parts, ports and net ties carry fields after their record; every other type reads
    // nothing more and succeeds.
    switch (item->type()) {
    case Selvane::ItemPart:
        return ReadPartFields(stream, page, static_cast<TGraphicsPartItem*>(item), version);
    case Selvane::ItemPort:
        return TBinaryRecordFunc::ReadNamePlace(stream, static_cast<TGraphicsPortItem*>(item)->nameText);
    case Selvane::ItemNetTieSch:
        return TBinaryRecordFunc::ReadNamePlace(stream, static_cast<TGraphicsNetTieSchItem*>(item)->nameText);
    default:
        return true;
    }
}

void ReadRecord(QDataStream& stream, TCmpModelItem* record, int depth)
{
    quint16 id = 0;
    QString component;
    QString package;
    QString prefix;
    quint16 number = 0;
    QString value;
    QString bom;
    QString note;
    QString description;
    QString page;
    quint8 swapLevel = 0;
    QString count;
    // All fields are read before any status check and stored whatever the status; the callers test
    // the stream afterwards.
    stream >> id >> component >> package >> prefix >> number >> value >> bom >> note >> description >> page
        >> swapLevel >> count;
    record->id = id;
    record->component = component;
    record->package = package;
    // The record itself gets suffix 0; its children get 1 up to partCount below.
    record->SetRefDes(prefix, number, 0);
    record->value = value;
    record->bom = bom;
    record->note = note;
    record->description = description;
    record->SetPage(page, 0);
    record->swapLevel = swapLevel;
    record->count = count;

    quint8 partCount = 0;
    stream >> partCount;
    // The cap is tested only when children follow, so a leaf record is still read at any depth.
    // With the top at depth 0, a record at depth 8 that claims parts fails the stream.
    if (partCount > 0 && depth >= maxRecordDepth) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // Each child is appended before it is read, so a child whose read fails stays in the tree; the
    // loop then stops and the status tells the caller.
    for (int k = 1; k <= partCount && Ok(stream); ++k) {
        TCmpModelItem* part = record->appendChild(new TCmpModelItem(record));
        ReadRecord(stream, part, depth + 1);
        // Set after the child's own read, replacing the suffix-0 refdes it gave itself with the
        // parent's prefix and number and the child's place k.
        part->SetRefDes(prefix, number, quint8(k));
    }
}

} // namespace

QDataStream& operator>>(QDataStream& stream, TSchematic* schematic)
{
    QString description;
    quint16 pageOffset = 0;
    QMap<QString, QString> cache;
    // These three are held in locals and stored after the sheets are read, whatever the status by
    // then.
    stream >> description >> pageOffset >> cache;
    stream >> schematic->netModel >> schematic->cmpModel;

    quint8 classCount = 0;
    stream >> classCount;
    // Earlier classes go first, so the schematic ends with the stored ones and possibly Default.
    schematic->ClearNetClasses();
    bool hasDefault = false;
    for (int i = 0; i < classCount && Ok(stream); ++i) {
        auto* netClass = new TNetClass(QString());
        stream >> netClass;
        // A class that did not read whole is deleted, not added, and no further class is read.
        if (!Ok(stream)) {
            delete netClass;
            break;
        }
        hasDefault = hasDefault || netClass->name == defaultClass;
        schematic->AddNetClass(netClass);
    }
    // Added also after a failed read; a file with classes "Power" and "Signal" ends with three.
    if (!hasDefault)
        schematic->AddNetClass(new TNetClass(defaultClass));

    quint8 pageCount = 0;
    stream >> pageCount;
    QList<TSchPage*> pages;
    for (int i = 0; i < pageCount && Ok(stream); ++i) {
        // Made with the schematic first, so the sheet reader can take the version from
        // page->schematic.
        auto* page = new TSchPage(schematic, QString(), QSize(0, 0));
        pages << page; // kept even when it does not read whole, so that it is owned
        stream >> page;
    }

    schematic->description = description;
    schematic->pageOffset = pageOffset;
    schematic->cache = cache;
    // Receives every sheet made, the last one included even when its read failed.
    schematic->SetPages(pages);

    // The rules are read only while the stream is still good and stored only when whole; otherwise
    // rulesERC keeps its earlier value.
    if (Version(schematic) >= 7 && Ok(stream)) {
        QMap<QString, quint8> rules;
        stream >> rules;
        if (Ok(stream))
            schematic->rulesERC = rules;
    }
    schematic->UpdateFonts();
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TSchPage* page)
{
    QRectF frame;
    QString name;
    QString description;
    QVector<int> links;
    stream >> frame >> name >> description;
    // A link takes at least its four bytes.
    TStreamFunc::ReadContainer(stream, 4, links);
    const int version = Version(page->schematic);
    // The callback runs after each item record, so part, port and net-tie fields are read in place
    // between records.
    QList<TGraphicsItem*> items = TBinaryRecordFunc::ReadItems(
        stream, [&stream, page, version](TGraphicsItem* item) { return ReadSheetFields(stream, page, item, version); });

    // The frame is stored only when all four values pass CheckFinite; otherwise the page keeps the
    // rect it was made with.
    if (TGraphicsItemRecord::CheckFinite(stream, {frame.x(), frame.y(), frame.width(), frame.height()}))
        page->rect = frame;
    page->treeItem.setText(0, name);
    page->description = description;
    // Links and item defines are built from the read items before DeleteItems runs on the list, so
    // this order must stay.
    page->ApplyLinks(links, items);
    page->CreateItemDefines(items);
    TBinaryRecordFunc::DeleteItems(items);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TNetClass* netClass)
{
    quint8 version = 0;
    QString name;
    float width = 0;
    float clearance = 0;
    float drill = 0;
    // This version is the class record's own, not the project format.
    stream >> version >> name >> width >> clearance >> drill;
    // Records before version 2 have no default width field; defWidth then takes the drill value,
    // so drill 0.3 gives defWidth 0.3.
    float defWidth = drill;
    if (version > 1)
        stream >> defWidth;
    netClass->name = name;
    netClass->width = width;
    netClass->clearance = clearance;
    netClass->drill = drill;
    netClass->defWidth = defWidth;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TNetModel* netModel)
{
    QVector<QVector<QVariant>> rows;
    qint32 count = 0;
    // A row takes at least its count.
    if (TStreamFunc::ReadCount(stream, 4, count)) {
        for (qint32 i = 0; i < count; ++i) {
            QVector<QVariant> row;
            // A failed row ends the table; the rows before it are kept.
            if (!ReadRow(stream, row))
                break;
            rows << row;
        }
    }
    qint32 next = 0;
    stream >> next;
    netModel->SetNetModelData(rows);
    // The signed value is stored as its bit pattern: -1 becomes 4294967295.
    netModel->nextNet = quint32(next);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TCmpModel* cmpModel)
{
    quint16 count = 0;
    stream >> count;
    // The 16-bit count allows at most 65535 records.
    for (int i = 0; i < count && Ok(stream); ++i) {
        auto* record = new TCmpModelItem(nullptr);
        stream >> record;
        if (!Ok(stream)) {
            // A record that did not read whole is deleted rather than added, and reading stops.
            delete record;
            break;
        }
        cmpModel->AddCmpModelItem(record);
    }
    quint16 lastId = 0;
    stream >> lastId;
    cmpModel->lastId = lastId;
    // Runs after the last record and after a failed read alike.
    cmpModel->UpdateCount();
    return stream;
}


QDataStream& operator>>(QDataStream& stream, TCmpModelItem* record)
{
    // Nesting is counted from 0 here.
    ReadRecord(stream, record, 0);
    return stream;
}
