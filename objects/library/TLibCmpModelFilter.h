// The component browser's view of the component list: rows of the chosen libraries whose name
// or description holds the search text, sorted as the locale orders names.
#pragma once

#include "objects/ObjectsExport.h"

#include <QList>
#include <QSortFilterProxyModel>

class OBJECTS_EXPORT TLibCmpModelFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TLibCmpModelFilter(QObject* parent = nullptr);

    // Set by the browser, which then calls invalidate(). Empty: no text filter, all libraries.
    QString filterText;
    QList<unsigned int> libraryIds;

protected:
    bool filterAcceptsRow(int sourceRow, QModelIndex const& sourceParent) const override;
    bool lessThan(QModelIndex const& left, QModelIndex const& right) const override;
};
