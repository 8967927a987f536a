/*
 * Filters and orders the records of a TCmpModel for the component list. RecordOf turns an index
 * into its record, and only for an index of a TCmpModel. filterAcceptsRow tests the public fields
 * one after another and stops at the first that rejects the row. lessThan orders rows by
 * designator through CmpItemLessThan.
 */
#include "objects/project/TCmpModelFilter.h"

#include "objects/project/TCmpModel.h"

namespace {

TCmpModelItem* RecordOf(QModelIndex const& index)
{
    // An invalid index, or one from any model other than a TCmpModel, gives null rather than a
    // pointer of unknown type.
    return index.isValid() && qobject_cast<TCmpModel const*>(index.model())
               ? static_cast<TCmpModelItem*>(index.internalPointer())
               : nullptr;
}

} // namespace

TCmpModelFilter::TCmpModelFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool TCmpModelFilter::filterAcceptsRow(int sourceRow, QModelIndex const& sourceParent) const
{
    QAbstractItemModel const* source = sourceModel();
    TCmpModelItem const* record = source ? RecordOf(source->index(sourceRow, TCmpModel::ColCount, sourceParent))
                                         : nullptr;
    // Unplaced records (empty page) are hidden whatever the other settings say.
    if (!record || record->page.isEmpty())
        return false;
    if (!page.isEmpty() && record->page != page)
        return false;
    if (countedOnly && record->count.isEmpty())
        return false;
    if (!showParts && record->id == 0)
        return false;
    if (text.isEmpty())
        return true;
    // Only the fields are upper-cased, so a lower-case search text never matches.
    return record->refDes.toUpper().contains(text) || record->value.toUpper().contains(text);
}

bool TCmpModelFilter::lessThan(QModelIndex const& left, QModelIndex const& right) const
{
    TCmpModelItem* a = RecordOf(left);
    TCmpModelItem* b = RecordOf(right);
    // A row with no record is never less than another, so such rows keep no defined order.
    return a && b && CmpItemLessThan(a, b);
}
