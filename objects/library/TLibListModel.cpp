/*
 * Helpers shared by the component and package lists: the description a row shows when it has none
 * of its own, and the row test that both filters run.
 */
#include "objects/library/TLibListModel.h"

#include <QFileInfo>

QString TLibListModelFunc::Description(QString const& description, QString const& libraryPath)
{
    if (!description.isEmpty())
        return description;
    return QLatin1Char('[') + QFileInfo(libraryPath).completeBaseName() + QLatin1Char(']');
}

bool TLibListModelFunc::Accepts(unsigned int id, QString const& name, QString const& description,
                                QString const& filterText, QList<unsigned int> const& libraryIds)
{
    // The library test comes first, so a row outside the chosen libraries fails whatever text it
    // holds.
    if (!libraryIds.isEmpty() && !libraryIds.contains(id))
        return false;
    if (filterText.isEmpty())
        return true;
    return name.contains(filterText, Qt::CaseInsensitive) || description.contains(filterText, Qt::CaseInsensitive);
}
