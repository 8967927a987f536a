/*
 * Filters the component list by library id and search text, reaching each row's item through the
 * source's column 1, and sorts the remaining rows by their shown text in locale order.
 */
#include "objects/library/TLibCmpModelFilter.h"

#include "objects/library/TLibCmpModelItem.h"
#include "objects/library/TLibListModel.h"

TLibCmpModelFilter::TLibCmpModelFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool TLibCmpModelFilter::filterAcceptsRow(int sourceRow, QModelIndex const& sourceParent) const
{
    auto const* item = TLibListModelFunc::SourceItem<TLibCmpModelItem>(sourceModel(), sourceRow, sourceParent);
    return item && TLibListModelFunc::Accepts(item->id, item->displayName, item->Description(), filterText, libraryIds);
}

bool TLibCmpModelFilter::lessThan(QModelIndex const& left, QModelIndex const& right) const
{
    // Compares the display texts of the sort column as the user's locale orders them, not by raw
    // code point.
    return QString::localeAwareCompare(left.data().toString(), right.data().toString()) < 0;
}
