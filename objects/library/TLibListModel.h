// What the component and package lists of the library folder share: a flat list of owned rows
// under an invisible root, three columns, and the row test of their filters.
#pragma once

#include "objects/ObjectsExport.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>
#include <QString>

namespace TLibListModelFunc {

// The description, or "[" followed by the library file's complete base name and "]".
OBJECTS_EXPORT QString Description(QString const& description, QString const& libraryPath);
// Whether a row of that library id, name and shown description passes a filter of library ids
// (empty: all) and a text (empty: any) that the name or the description holds, ignoring case.
OBJECTS_EXPORT bool Accepts(unsigned int id, QString const& name, QString const& description,
                            QString const& filterText, QList<unsigned int> const& libraryIds);

template <class Item>
int Row(Item const* item)
{
    return item->parent ? item->parent->children.indexOf(const_cast<Item*>(item)) : 0;
}

// The row item under a proxy's source row, taken through its column 1.
template <class Item>
Item const* SourceItem(QAbstractItemModel const* source, int row, QModelIndex const& parent)
{
    if (!source)
        return nullptr;
    const QModelIndex index = source->index(row, 1, parent);
    return index.isValid() ? static_cast<Item const*>(index.internalPointer()) : nullptr;
}

} // namespace TLibListModelFunc

template <class Item>
class TLibListModel : public QAbstractItemModel
{
public:
    explicit TLibListModel(QObject* parent)
        : QAbstractItemModel(parent)
        , root(new Item(nullptr))
    {
    }
    ~TLibListModel() override { delete root; }

    // Drops every row.
    void ResetModel()
    {
        beginResetModel();
        delete root;
        root = new Item(nullptr);
        endResetModel();
    }

    int columnCount(QModelIndex const& = QModelIndex()) const override { return 3; }
    int rowCount(QModelIndex const& parent = QModelIndex()) const override
    {
        if (parent.column() > 0)
            return 0;
        return parent.isValid() ? static_cast<Item*>(parent.internalPointer())->children.size()
                                : root->children.size();
    }
    QModelIndex index(int row, int column, QModelIndex const& parent = QModelIndex()) const override
    {
        if (!hasIndex(row, column, parent) || parent.isValid())
            return QModelIndex();
        return createIndex(row, column, root->children.at(row));
    }
    QModelIndex parent(QModelIndex const&) const override { return QModelIndex(); }
    Qt::ItemFlags flags(QModelIndex const& index) const override
    {
        return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
    }

    // The invisible root; its children are the rows in the order they were added.
    Item* root;

protected:
    // Appends without notification: the lists are filled right after a reset.
    void Append(Item* item)
    {
        item->parent = root;
        root->appendChild(item);
    }
    Item const* ItemOf(QModelIndex const& index) const
    {
        return index.isValid() ? static_cast<Item const*>(index.internalPointer()) : nullptr;
    }
    // Display name and icon in column 1, the description in column 2; the tool tip (name and
    // library path) and the user-role data in every column.
    QVariant RowData(QModelIndex const& index, int role, QString const& name, QString const& description,
                     QIcon const& icon, QStringList const& data, QString const& libraryPath) const
    {
        switch (role) {
        case Qt::DisplayRole:
            if (index.column() == 1)
                return name;
            if (index.column() == 2)
                return description;
            return QVariant();
        case Qt::DecorationRole:
            return index.column() == 1 ? QVariant(icon) : QVariant();
        case Qt::ToolTipRole:
            return name + QLatin1Char('\n') + libraryPath;
        case Qt::UserRole:
            return data;
        default:
            return QVariant();
        }
    }
    QVariant Header(int section, Qt::Orientation orientation, int role, QString const& name,
                    QString const& description) const
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        if (section == 1)
            return name;
        if (section == 2)
            return description;
        return QVariant();
    }
};
