/*
 * Passes a package row when its library is among the chosen ids and its name or shown description
 * holds the search text.
 */
#include "objects/library/TLibPkgModelFilter.h"

#include "objects/library/TLibListModel.h"
#include "objects/library/TLibPkgModelItem.h"

TLibPkgModelFilter::TLibPkgModelFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool TLibPkgModelFilter::filterAcceptsRow(int sourceRow, QModelIndex const& sourceParent) const
{
    auto const* item = TLibListModelFunc::SourceItem<TLibPkgModelItem>(sourceModel(), sourceRow, sourceParent);
    return item && TLibListModelFunc::Accepts(item->id, item->name, item->Description(), filterText, libraryIds);
}
