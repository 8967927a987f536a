// The flat list of every component and alias of the library folder, one row each, which the
// component browser shows through its filter; filled by the library folder model's scan.
#pragma once

#include "objects/library/TLibCmpModelItem.h"
#include "objects/library/TLibListModel.h"

class OBJECTS_EXPORT TLibCmpModel : public TLibListModel<TLibCmpModelItem>
{
    Q_OBJECT
    friend class TLibModel;

public:
    explicit TLibCmpModel(QObject* parent = nullptr);

    // Takes ownership; no insertion notification.
    void AddCmpModelItem(TLibCmpModelItem* item);
    // The library id of every row of that component name, aliases' rows included, in row order.
    QList<unsigned int> GetLibraryIds(QString const& name) const;

    QVariant data(QModelIndex const& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
