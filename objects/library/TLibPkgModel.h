// The flat list of every package of the library folder, one row each, which the package browser
// shows through its filter; filled by the library folder model's scan.
#pragma once

#include "objects/library/TLibListModel.h"
#include "objects/library/TLibPkgModelItem.h"

class OBJECTS_EXPORT TLibPkgModel : public TLibListModel<TLibPkgModelItem>
{
    Q_OBJECT
    friend class TLibModel;

public:
    explicit TLibPkgModel(QObject* parent = nullptr);

    // Takes ownership; no insertion notification.
    void AddPkgModelItem(TLibPkgModelItem* item);
    // The library id of the first row of that package name, or 0.
    unsigned int GetLibraryId(QString const& name) const;

    QVariant data(QModelIndex const& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
