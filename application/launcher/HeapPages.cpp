#include "application/launcher/HeapPages.h"

namespace {

const QString name = QStringLiteral("GLIBC_TUNABLES");
const QString setting = QStringLiteral("glibc.malloc.hugetlb");

} // namespace

QString HeapPages::Tunables(QString const& tunables)
{
    for (QString const& entry : tunables.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (entry.section(QLatin1Char('='), 0, 0) == setting)
            return tunables;
    const QString large = setting + QStringLiteral("=1");
    return tunables.isEmpty() ? large : tunables + QLatin1Char(':') + large;
}

QProcessEnvironment HeapPages::Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(name, Tunables(environment.value(name)));
    return environment;
}
