/*
 * Builds the environment for started programs with the large-page heap setting appended and
 * marked. It also lets a working program remove, on seeing the mark, the last entry of that name.
 */
#include "application/launcher/HeapPages.h"

namespace {

const char tunablesName[] = "GLIBC_TUNABLES";
const char markName[] = "SELVANE_HEAP_PAGES";
const QString setting = QStringLiteral("glibc.malloc.hugetlb");

bool IsSetting(QString const& entry)
{
    // Matches on the name before '=', whatever the value, so glibc.malloc.hugetlb=0 counts as
    // already set.
    return entry.section(QLatin1Char('='), 0, 0) == setting;
}

// `tunables` without the heap setting Tunables appended: the last entry of that name.
QString WithoutAdded(QString const& tunables)
{
    QStringList entries = tunables.split(QLatin1Char(':'));
    for (int i = entries.size() - 1; i >= 0; --i)
        if (IsSetting(entries.at(i))) {
            entries.removeAt(i);
            break;
        }
    return entries.join(QLatin1Char(':'));
}

} // namespace

QString HeapPages::Tunables(QString const& tunables)
{
    for (QString const& entry : tunables.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (IsSetting(entry))
            return tunables;
    const QString large = setting + QStringLiteral("=1");
    // An empty value becomes just glibc.malloc.hugetlb=1; a:b becomes a:b:glibc.malloc.hugetlb=1.
    return tunables.isEmpty() ? large : tunables + QLatin1Char(':') + large;
}

QProcessEnvironment HeapPages::Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString tunables = environment.value(QLatin1String(tunablesName));
    // The mark is set only when something was added, so a user's own value never gets it.
    if (Tunables(tunables) != tunables) {
        environment.insert(QLatin1String(tunablesName), Tunables(tunables));
        environment.insert(QLatin1String(markName), QStringLiteral("1"));
    }
    return environment;
}

void HeapPages::KeepFromStartedPrograms()
{
    if (qgetenv(markName) != "1")
        return;
    const QString tunables = WithoutAdded(qEnvironmentVariable(tunablesName));
    // When the added entry was the only one, the variable is removed rather than left empty.
    if (tunables.isEmpty())
        qunsetenv(tunablesName);
    else
        qputenv(tunablesName, tunables.toLocal8Bit());
    qunsetenv(markName);
}
