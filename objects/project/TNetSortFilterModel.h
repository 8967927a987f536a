// The net list's view of the net table: hides the automatic "@" nets unless asked, keeps names
// holding the filter text, and sorts plain names before "@" names, those by their number.
#pragma once

#include "objects/ObjectsExport.h"

#include <QSortFilterProxyModel>

class OBJECTS_EXPORT TNetSortFilterModel : public QSortFilterProxyModel
{
public:
    explicit TNetSortFilterModel(QObject* parent = nullptr);

    // Set by the net list, which then filters again. Empty: no text filter (case-sensitive).
    QString filterText;
    bool showAuto = false;

protected:
    bool filterAcceptsRow(int sourceRow, QModelIndex const& sourceParent) const override;
    bool lessThan(QModelIndex const& left, QModelIndex const& right) const override;
};
