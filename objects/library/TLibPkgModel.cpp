/*
 * Package list model: rows appended by the folder model's scan, shown through the shared
 * three-column row and header helpers of the list base.
 */
#include "objects/library/TLibPkgModel.h"

TLibPkgModel::TLibPkgModel(QObject* parent)
    : TLibListModel<TLibPkgModelItem>(parent)
{
    ResetModel();
}

void TLibPkgModel::AddPkgModelItem(TLibPkgModelItem* item)
{
    Append(item);
}

unsigned int TLibPkgModel::GetLibraryId(QString const& name) const
{
    // A linear scan in row order: with the same name in several libraries only the first row's
    // library comes back. Since every library id is at least 2, the 0 returned for no match names
    // no library.
    for (TLibPkgModelItem const* item : root->children)
        if (item->name == name)
            return item->id;
    return 0;
}

QVariant TLibPkgModel::data(QModelIndex const& index, int role) const
{
    TLibPkgModelItem const* item = ItemOf(index);
    if (!item)
        return QVariant();
    return RowData(index, role, item->name, item->Description(), item->icon, item->PackageData(),
                   item->libraryPath);
}

QVariant TLibPkgModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return Header(section, orientation, role, tr("Name"), tr("Description"));
}
