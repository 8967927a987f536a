// What the tests of every foreign-library reader share: writing an imported library, reading it
// back and writing it again must give the same counts and the same bytes.
#pragma once

#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace ImportTest {

inline bool Near(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

// Empty on success, else what went wrong.
inline QString RoundTrip(TLibrary& library)
{
    QTemporaryDir dir;
    if (!QDir(dir.path()).mkpath(QStringLiteral("a")) || !QDir(dir.path()).mkpath(QStringLiteral("b")))
        return QStringLiteral("no temporary folder");
    QString const first = dir.filePath(QStringLiteral("a/lib.klb"));
    QString const second = dir.filePath(QStringLiteral("b/lib.klb"));
    library.treeItem.setToolTip(0, first);
    if (!library.SaveToFile())
        return QStringLiteral("first save failed: ") + library.ErrorString();
    TLibrary reread(first);
    if (!reread.LoadFromFile())
        return QStringLiteral("reading back failed: ") + reread.ErrorString();
    if (reread.packages.size() != library.packages.size() || reread.components.size() != library.components.size())
        return QStringLiteral("counts differ after reading back");
    int pins = 0;
    int rereadPins = 0;
    for (TComponent* component : library.components)
        pins += component->PinCount();
    for (TComponent* component : reread.components)
        rereadPins += component->PinCount();
    if (pins != rereadPins)
        return QStringLiteral("pin counts differ after reading back");
    reread.treeItem.setToolTip(0, second);
    if (!reread.SaveToFile())
        return QStringLiteral("second save failed");
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return QStringLiteral("written files unreadable");
    if (a.readAll() != b.readAll())
        return QStringLiteral("second save differs from the first");
    return QString();
}

} // namespace ImportTest
