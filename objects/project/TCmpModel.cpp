/*
 * Implements a Qt tree model over a list of component records, each of which may hold child part
 * records: top-level rows come from records, and part rows hang under column 0 of their component.
 * Every model index carries its record pointer, and RecordOf and IndexOf convert between indexes
 * and records, so the editing methods can signal exactly the cells they change. AddComponent takes
 * an id from FreeId and a designator number from FreeRefNum before AddCmpModelItem inserts the
 * row. ToXml writes each record followed by its parts, and FromXml reads them back inside one
 * model reset, attaching indented part lines to the latest component line.
 */
#include "objects/project/TCmpModel.h"

#include "application/DiagnosticLog.h"
#include "objects/library/TComponent.h"
#include "objects/library/TPart.h"

#include <QBrush>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <limits>

namespace {

// This matches the five Column values, and columnCount returns it for every parent.
constexpr int columns = 5;
// This is 65535, the top for both ids and designator numbers. The searches count in int and
// compare against it, so running past the top yields 0 instead of wrapping.
constexpr unsigned short largestNumber = std::numeric_limits<unsigned short>::max();
// This joins the distinct part sheets into the component's page text: parts on "A", "B" and "A"
// give "A, B".
const QString pageSeparator = QStringLiteral(", ");

// The package as the table shows and counts it: the text before its first "@".
QString ShownPackage(QString const& package)
{
    // With no "@", indexOf gives -1 and left(-1) returns the whole string, so "SO8@1" and "SO8"
    // both show as "SO8".
    return package.left(package.indexOf(QLatin1Char('@')));
}

// Column 0 and 4 hand out the texts of all parts, or the record's own when it has none.
QStringList PartTexts(TCmpModelItem const* record, QString TCmpModelItem::*field)
{
    // The pointer-to-member lets one loop serve both the refDes and the page fields.
    QStringList texts;
    for (TCmpModelItem const* part : record->children)
        texts << part->*field;
    if (record->children.isEmpty())
        texts << record->*field;
    return texts;
}

} // namespace

TCmpModel::TCmpModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

TCmpModel::~TCmpModel()
{
    // Records already taken out by DelCmpModelItem are no longer in the list, so they are not
    // deleted here.
    qDeleteAll(records);
}

TCmpModel& TCmpModel::operator=(TCmpModel const& other)
{
    // Without this guard, qDeleteAll would free the source records before they were copied.
    if (this == &other)
        return *this;
    // The copies go in inside the reset: row signals within a reset would confuse the views.
    beginResetModel();
    lastId = other.lastId;
    qDeleteAll(records);
    records.clear();
    for (TCmpModelItem const* record : other.records) {
        // Each source record gets a new top-level record, so deleting this model's records never
        // frees the other model's pointers.
        auto* copy = new TCmpModelItem(nullptr);
        *copy = *record;
        records << copy;
    }
    endResetModel();
    return *this;
}

TCmpModelItem* TCmpModel::RecordOf(QModelIndex const& index) const
{
    // An index from another model carries a pointer this model must not cast, so it yields null
    // just like an invalid index.
    return index.isValid() && index.model() == this ? static_cast<TCmpModelItem*>(index.internalPointer())
                                                     : nullptr;
}

QModelIndex TCmpModel::IndexOf(TCmpModelItem* record, int column) const
{
    if (!record)
        return QModelIndex();
    // A part takes its row from its position within its parent. A part whose component is no
    // longer a row, or a top-level record missing from records, gets -1 and so an invalid index.
    const int row = record->parent ? (records.contains(record->parent) ? record->row() : -1)
                                   : records.indexOf(record);
    return row < 0 ? QModelIndex() : createIndex(row, column, record);
}

void TCmpModel::EmitCellChanged(TCmpModelItem* record, int column)
{
    // For a record that is not shown, nothing is emitted.
    const QModelIndex cell = IndexOf(record, column);
    if (cell.isValid())
        emit dataChanged(cell, cell);
}

QModelIndex TCmpModel::index(int row, int column, QModelIndex const& parent) const
{
    // hasIndex checks against rowCount and columnCount, so a parent at any column other than 0 has
    // no rows. The at() calls below therefore stay in range and RecordOf(parent) is not null.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    if (!parent.isValid())
        return createIndex(row, column, records.at(row));
    return createIndex(row, column, RecordOf(parent)->children.at(row));
}

QModelIndex TCmpModel::parent(QModelIndex const& index) const
{
    TCmpModelItem const* record = RecordOf(index);
    // A part's parent is always column 0 of its component row, matching rowCount, which gives
    // children only there.
    return record && record->parent ? IndexOf(record->parent, ColRefDes) : QModelIndex();
}

int TCmpModel::rowCount(QModelIndex const& parent) const
{
    if (!parent.isValid())
        return records.size();
    if (parent.column() != ColRefDes)
        return 0;
    TCmpModelItem const* record = RecordOf(parent);
    return record ? record->children.size() : 0;
}

int TCmpModel::columnCount(QModelIndex const&) const
{
    return columns;
}

QVariant TCmpModel::data(QModelIndex const& index, int role) const
{
    TCmpModelItem const* record = RecordOf(index);
    if (!record)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ColRefDes:
            return record->refDes;
        case ColCount:
            return record->count;
        case ColValue:
            return record->value;
        case ColPackage:
            // The display shows the package cut at "@", while UserRole below hands out the full
            // text.
            return ShownPackage(record->package);
        case ColPage:
            return record->page;
        default:
            return QVariant();
        }
    case Qt::ToolTipRole:
        return record->description;
    case Qt::ForegroundRole:
        // Part rows hold their library part name in Value, and the gray sets it apart from a
        // component's value.
        return column == ColValue && record->parent ? QVariant(QBrush(Qt::gray)) : QVariant();
    case Qt::UserRole:
        if (column == ColRefDes)
            return PartTexts(record, &TCmpModelItem::refDes);
        if (column == ColPackage)
            return record->package;
        if (column == ColPage)
            return PartTexts(record, &TCmpModelItem::page);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant TCmpModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColRefDes:
        return tr("RefDes");
    case ColCount:
        return tr("Num");
    case ColValue:
        return tr("Value");
    case ColPackage:
        return tr("Package");
    case ColPage:
        return tr("Page");
    default:
        return QVariant();
    }
}

Qt::ItemFlags TCmpModel::flags(QModelIndex const& index) const
{
    // Valid cells get the default flags, selectable and enabled, so nothing is editable in place.
    return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
}

TCmpModelItem* TCmpModel::CmpModelItem(unsigned short id) const
{
    // This is a linear search over top-level records only; part records are never matched.
    for (TCmpModelItem* record : records)
        if (record->id == id)
            return record;
    return nullptr;
}

QString TCmpModel::PartPage(unsigned short id, unsigned char level) const
{
    TCmpModelItem const* record = CmpModelItem(id);
    return record ? record->Page(level) : QString();
}

void TCmpModel::SetComponentRefDes(unsigned short id, QString const& text)
{
    TCmpModelItem* record = CmpModelItem(id);
    if (!record)
        return;
    record->SetRefDes(text);
    EmitCellChanged(record, ColRefDes);
    // The part rows show the component's designator too.
    if (!record->children.isEmpty()) {
        const QModelIndex parent = IndexOf(record, ColRefDes);
        // This spans column 0 of every part row: with 3 parts, rows 0 to 2 under the component.
        emit dataChanged(index(0, ColRefDes, parent), index(record->children.size() - 1, ColRefDes, parent));
    }
}

QString TCmpModel::SetPartPage(unsigned short id, unsigned char level, QString const& page)
{
    TCmpModelItem* record = CmpModelItem(id);
    // For an unknown id, nothing is stored and the given page comes back unchanged.
    if (!record)
        return page;
    if (level == 0) {
        record->page = page;
        EmitCellChanged(record, ColPage);
        return page;
    }
    // Level n addresses the part at index n-1. value() returns null when out of range, so level 5
    // on a two-part component changes no part but still rebuilds the page text.
    if (TCmpModelItem* part = record->children.value(level - 1, nullptr)) {
        part->page = page;
        EmitCellChanged(part, ColPage);
    }
    QStringList pages;
    // The list keeps first-seen order and drops empty and repeated sheets: parts on "A", "", "A"
    // and "C" give "A, C".
    for (TCmpModelItem const* part : qAsConst(record->children))
        if (!part->page.isEmpty() && !pages.contains(part->page))
            pages << part->page;
    record->page = pages.join(pageSeparator);
    EmitCellChanged(record, ColPage);
    return record->page;
}

void TCmpModel::RenamePage(QString const& oldName, QString const& newName)
{
    for (TCmpModelItem* record : qAsConst(records))
        record->RenamePage(oldName, newName);
    if (records.isEmpty())
        return;
    // A dataChanged range must share one parent, so top rows are signalled in one span and each
    // component's parts in a separate one.
    emit dataChanged(index(0, ColPage), index(records.size() - 1, ColPage));
    for (int row = 0; row < records.size(); ++row)
        if (const int parts = records.at(row)->children.size()) {
            const QModelIndex parent = index(row, ColRefDes);
            emit dataChanged(index(0, ColPage, parent), index(parts - 1, ColPage, parent));
        }
}

unsigned short TCmpModel::FreeRefNum(QString const& prefix, unsigned short start) const
{
    QSet<int> taken;
    for (TCmpModelItem const* record : records)
        if (record->prefix == prefix && !record->page.isEmpty() && record->number > start)
            taken.insert(record->number);
    // Example: start 0 with 1, 2 and 4 taken gives 3. Start 65535 gives 65536, which is above the
    // top, so the result is 0.
    int candidate = start + 1;
    while (taken.contains(candidate))
        ++candidate;
    return candidate > largestNumber ? 0 : static_cast<unsigned short>(candidate);
}

unsigned short TCmpModel::FreeId() const
{
    QSet<unsigned short> taken;
    for (TCmpModelItem const* record : records)
        taken.insert(record->id);
    // Ids go on from the last one given out, so that a deleted component's id, which its package on
    // the board may still carry, comes back only once the top is reached; 0 means "no component".
    for (int id = lastId + 1; id <= largestNumber; ++id)
        if (!taken.contains(static_cast<unsigned short>(id)))
            return static_cast<unsigned short>(id);
    for (int id = 1; id <= lastId; ++id)
        if (!taken.contains(static_cast<unsigned short>(id)))
            return static_cast<unsigned short>(id);
    return 0;
}

QString TCmpModel::ErrorString() const
{
    return errorString;
}

TCmpModelItem* TCmpModel::AddComponent(TComponent* component, QString const& package, unsigned short* newId,
                                       unsigned short start)
{
    // The error is cleared first so that ErrorString reflects this call only. A null component
    // returns null with an empty error.
    errorString.clear();
    if (!component)
        return nullptr;
    const unsigned short id = FreeId();
    if (id == 0) {
        errorString = tr("The component cannot be added: all %1 component ids are in use.").arg(largestNumber);
        return nullptr;
    }
    auto* record = new TCmpModelItem(nullptr);
    // Only components with more than one part get child records; a single-part component is one
    // row without children.
    if (component->parts.size() > 1) {
        for (TPart const* libraryPart : qAsConst(component->parts)) {
            TCmpModelItem* part = record->appendChild(new TCmpModelItem(record));
            part->value = libraryPart->Name();
            part->swapLevel = static_cast<unsigned char>(libraryPart->SwapLevel());
        }
    }
    const QString prefix = component->refDes;
    // The number is taken before the record is inserted, so the new record cannot block itself; a
    // 0 result is still passed on.
    const unsigned short number = FreeRefNum(prefix, start);
    // Updating lastId here makes the next FreeId search start above this id.
    record->id = lastId = id;
    if (newId)
        *newId = record->id;
    record->value = component->value;
    record->description = component->description;
    record->component = component->Name();
    record->package = package;
    record->SetRefDes(prefix, number, 0);
    // The row is inserted only after every field is set, so views never see a half-filled record.
    AddCmpModelItem(record);
    qCDebug(lcDiagnostic).noquote() << "Add component to model:" << record->refDes;
    return record;
}

void TCmpModel::UpdateCount()
{
    // Per (value, shown package): the first placed record and how many placed records share them.
    QMap<QPair<QString, QString>, QPair<TCmpModelItem*, int>> groups;
    for (TCmpModelItem* record : qAsConst(records)) {
        // Every count is cleared first, so records that are not the first of their group show an
        // empty Num.
        record->count.clear();
        if (record->page.isEmpty() || record->package.isEmpty())
            continue;
        // The key uses the shown package, so "SO8@1" and "SO8@2" count together. Three placed 10k
        // resistors in "0603" make the first one show "3" and the others nothing.
        QPair<TCmpModelItem*, int>& group = groups[qMakePair(record->value, ShownPackage(record->package))];
        if (!group.first)
            group.first = record;
        ++group.second;
    }
    for (QPair<TCmpModelItem*, int> const& group : qAsConst(groups))
        group.first->count = QString::number(group.second);
    if (!records.isEmpty())
        emit dataChanged(index(0, ColCount), index(records.size() - 1, ColCount));
}

void TCmpModel::AddCmpModelItem(TCmpModelItem* record)
{
    // Null and repeated records are ignored, so no record is listed, and later deleted, twice.
    if (!record || records.contains(record))
        return;
    const int row = records.size();
    beginInsertRows(QModelIndex(), row, row);
    records << record;
    endInsertRows();
}

void TCmpModel::DelCmpModelItem(TCmpModelItem* record)
{
    // The record is only unlisted, not deleted; the caller owns it from here on.
    const int row = records.indexOf(record);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    records.removeAt(row);
    endRemoveRows();
}

void TCmpModel::ToXml(QTextStream& stream)
{
    // Saving lastId lets ids continue above it after the file is reloaded.
    stream << "<cmpmodel" << IntToXml(QStringLiteral("cmpid"), lastId) << ">\n";
    for (TCmpModelItem* record : qAsConst(records)) {
        // Writing each component directly before its parts is what lets FromXml attach part lines
        // to the latest component.
        record->ToXml(stream);
        for (TCmpModelItem* part : qAsConst(record->children))
            part->ToXml(stream);
    }
    stream << "</cmpmodel>\n";
}

bool TCmpModel::FromXml(QString& line, QTextStream* stream)
{
    const int id = XmlInt(XmlParams(&line), "cmpid");
    // A value of 0 leaves lastId as it is without a warning; any other out-of-range value is
    // reported and ignored.
    if (id > 0 && id <= largestNumber)
        lastId = static_cast<unsigned short>(id);
    else if (id != 0)
        qWarning().noquote() << "Last component id out of range, not taken:" << id;
    // With no stream, only the attribute is taken and no records are read.
    if (!stream)
        return true;
    // Views see one reset rather than rows appearing behind their back.
    beginResetModel();
    TCmpModelItem* latest = nullptr;
    while (!stream->atEnd()) {
        QString recordLine = stream->readLine();
        // A component line starts with "<cmi" at column 0, and a part line with the same tag
        // indented by two spaces.
        if (recordLine.startsWith(QLatin1String("<cmi"))) {
            latest = new TCmpModelItem(nullptr);
            latest->FromXml(recordLine, stream);
            records << latest;
        } else if (recordLine.startsWith(QLatin1String("  <cmi"))) {
            // A part line before any component line has no component to join.
            if (latest)
                latest->appendChild(new TCmpModelItem(latest))->FromXml(recordLine, stream);
        } else {
            // Any other line, such as the closing tag, ends the element; that line has already
            // been consumed.
            break;
        }
    }
    endResetModel();
    return true;
}
