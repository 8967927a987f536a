// The component list's view of the component table: placed records of one sheet or of all,
// optionally only counted ones or no part rows, searched by RefDes and value, sorted by RefDes.
#pragma once

#include "objects/ObjectsExport.h"

#include <QSortFilterProxyModel>

class OBJECTS_EXPORT TCmpModelFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TCmpModelFilter(QObject* parent = nullptr);

    // Set by the list, which then filters again.
    // Empty: any sheet; else only records whose page text equals it.
    QString page;
    // Empty: no search; else looked for, case-sensitively, in the upper-cased RefDes and value.
    QString text;
    // False hides the part rows (id 0).
    bool showParts = true;
    // True hides the records without a Num text.
    bool countedOnly = false;

protected:
    bool filterAcceptsRow(int sourceRow, QModelIndex const& sourceParent) const override;
    bool lessThan(QModelIndex const& left, QModelIndex const& right) const override;
};
