/*
 * A list model of library components. Rows are appended one at a time, shown as a name and
 * description through RowData, and looked up by component name across libraries.
 */
#include "objects/library/TLibCmpModel.h"

TLibCmpModel::TLibCmpModel(QObject* parent)
    : TLibListModel<TLibCmpModelItem>(parent)
{
    ResetModel();
}

void TLibCmpModel::AddCmpModelItem(TLibCmpModelItem* item)
{
    Append(item);
}

QList<unsigned int> TLibCmpModel::GetLibraryIds(QString const& name) const
{
    QList<unsigned int> ids;
    for (TLibCmpModelItem const* item : root->children)
        if (item->componentName == name)
            ids << item->id;
    return ids;
}

QVariant TLibCmpModel::data(QModelIndex const& index, int role) const
{
    TLibCmpModelItem const* item = ItemOf(index);
    if (!item)
        return QVariant();
    return RowData(index, role, item->displayName, item->Description(), item->icon, item->CmpData(),
                   item->libraryPath);
}

QVariant TLibCmpModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return Header(section, orientation, role, tr("Name"), tr("Description"));
}
