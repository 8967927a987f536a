#include "objects/library/TTreeIcons.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

QIcon TTreeIcons::Icon(QString const& path)
{
    // Libraries are also read in a loader thread. The cache lives as long as the process and is
    // never destroyed, so that no pixmap outlives the application object.
    static QMutex mutex;
    static auto* const icons = new QHash<QString, QIcon>;
    QMutexLocker const lock(&mutex);
    auto it = icons->constFind(path);
    if (it == icons->constEnd())
        it = icons->insert(path, QIcon(path));
    return *it;
}
