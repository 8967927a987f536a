/*
 * One package row: Description falls back to the bracketed library name, and PackageData gives the
 * user-role list with the status as decimal text.
 */
#include "objects/library/TLibPkgModelItem.h"

#include "objects/library/TLibListModel.h"

TLibPkgModelItem::TLibPkgModelItem(TLibPkgModelItem* parent)
    : parent(parent)
{
}

TLibPkgModelItem::~TLibPkgModelItem()
{
    // A row owns its children; the list's root frees every row this way.
    qDeleteAll(children);
}

QString TLibPkgModelItem::Description() const
{
    return TLibListModelFunc::Description(description, libraryPath);
}

QStringList TLibPkgModelItem::PackageData() const
{
    return {name, description, QString::number(status)};
}

int TLibPkgModelItem::row() const
{
    return TLibListModelFunc::Row(this);
}

void TLibPkgModelItem::appendChild(TLibPkgModelItem* child)
{
    children.append(child);
}
