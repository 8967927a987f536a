/*
 * Both overrides compare the display text of the source. The filter looks at column 1 of each
 * source row, and the sort looks at the column being sorted.
 */
#include "objects/project/TNetSortFilterModel.h"

namespace {

const QChar autoMark = QLatin1Char('@');
// In TNetModel, column 1 shows the net name and column 0 the empty position.
constexpr int nameColumn = 1;

} // namespace

TNetSortFilterModel::TNetSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool TNetSortFilterModel::filterAcceptsRow(int sourceRow, QModelIndex const& sourceParent) const
{
    QAbstractItemModel const* source = sourceModel();
    // Without a source the name is empty, so the row passes only when no filter text is set.
    const QString name = source ? source->index(sourceRow, nameColumn, sourceParent).data().toString() : QString();
    if (!showAuto && name.startsWith(autoMark))
        return false;
    return filterText.isEmpty() || name.contains(filterText, Qt::CaseSensitive);
}

bool TNetSortFilterModel::lessThan(QModelIndex const& left, QModelIndex const& right) const
{
    const QString l = left.data().toString();
    const QString r = right.data().toString();
    // The "@" order applies only in the name column and only when both names are longer than one
    // character, so a bare "@" sorts by locale.
    if (left.column() == nameColumn && l.size() > 1 && r.size() > 1) {
        const bool leftAuto = l.startsWith(autoMark);
        const bool rightAuto = r.startsWith(autoMark);
        // When only one name is automatic, the plain name sorts first.
        if (leftAuto != rightAuto)
            return rightAuto;
        if (leftAuto) {
            bool leftOk = false;
            bool rightOk = false;
            const qlonglong leftNumber = l.midRef(1).toLongLong(&leftOk, 10);
            const qlonglong rightNumber = r.midRef(1).toLongLong(&rightOk, 10);
            // Numbers compare as numbers, so "@9" sorts before "@10". A tail that is not a number
            // falls back to the locale comparison.
            if (leftOk && rightOk)
                return leftNumber < rightNumber;
        }
    }
    return QString::localeAwareCompare(l, r) < 0;
}
