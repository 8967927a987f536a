// What the tests of every foreign-library reader share: writing an imported library, reading it
// back and writing it again must give the same counts and the same bytes.
#pragma once

#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace ImportTest {

inline bool Near(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

// The seeds of a fuzz target's corpus that match the pattern, whose copies cut short the readers
// must tell from whole files.
inline QStringList CorpusFiles(QString const& target, QString const& pattern)
{
    QDir const dir(QStringLiteral(SELVANE_SOURCE_ROOT "/fuzz/corpus/") + target);
    QStringList paths;
    for (QString const& name : dir.entryList({pattern}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// The sizes to cut a file of `size` bytes to, from `from` on: every one for a small file, an even
// spread of some hundreds through a larger one, so that a test of many cuts stays within seconds.
inline QList<int> CutSizes(int from, int size)
{
    constexpr int maxCuts = 400;
    int const step = qMax(1, (size - from + maxCuts - 1) / maxCuts);
    QList<int> sizes;
    for (int at = from; at < size; at += step)
        sizes << at;
    return sizes;
}

// Whether a reader's reason says that the file is cut short, where it ends and in which item
// (its first words, beginning as `item` does) begun on which line.
inline bool IsCutShortReason(QString const& reason, QString const& item)
{
    static QRegularExpression const form(QStringLiteral("^The file is cut short: it ends at line [1-9][0-9]* inside \"(.+)\" "
                                                        "\\(begun at line [1-9][0-9]*\\)\\.$"));
    QRegularExpressionMatch const match = form.match(reason);
    return match.hasMatch() && match.captured(1).startsWith(item);
}

// Whether a reader's reason says that the file is cut short before its closing line `closing`.
inline bool IsCutShortBeforeClosing(QString const& reason, QString const& closing)
{
    static QRegularExpression const form(QStringLiteral("^The file is cut short: it ends at line [1-9][0-9]* without its "
                                                        "closing line \"(.+)\"\\.$"));
    QRegularExpressionMatch const match = form.match(reason);
    return match.hasMatch() && match.captured(1) == closing;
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
