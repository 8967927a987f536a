// The package browser's view of the package list: rows of the chosen libraries whose name or
// description holds the search text.
#pragma once

#include "objects/ObjectsExport.h"

#include <QList>
#include <QSortFilterProxyModel>

class OBJECTS_EXPORT TLibPkgModelFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TLibPkgModelFilter(QObject* parent = nullptr);

    // Set by the browser, which then calls invalidate(). Empty: no text filter, all libraries.
    QString filterText;
    QList<unsigned int> libraryIds;

protected:
    bool filterAcceptsRow(int sourceRow, QModelIndex const& sourceParent) const override;
};
