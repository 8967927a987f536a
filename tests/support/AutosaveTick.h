// Shared by the tests of the project program's window: one tick of its autosave, and the three
// files of a project or of its backup, to compare what a tick or a save left on disk.
#pragma once

#include "programs/projectFabrin/TProjectFabrin.h"
#include "tests/support/FileBytes.h"

#include <QMap>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

// Lets the window's autosave timer tick once, as it does every few minutes, and waits until that
// tick is over; false when it did not come within five seconds.
inline bool Tick(TProjectFabrin& window)
{
    QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
    window.autoSaveTimer->start(1);
    const bool ticked = QTest::qWaitFor(
        [&messages] {
            for (QList<QVariant> const& message : qAsConst(messages))
                if (message.at(0).toString() == QLatin1String("Autosave..."))
                    return messages.size() >= 2;
            return false;
        },
        5000);
    window.autoSaveTimer->start(60000);
    return ticked;
}

// The bytes of the files of one base name ("amp", "amp_bkp") in the folder, by extension; a
// missing file gives empty bytes.
inline QMap<QString, QByteArray> ProjectFiles(QString const& folder, QString const& base)
{
    QMap<QString, QByteArray> files;
    for (char const* extension : {".kpr", ".ksc", ".kbo"})
        files.insert(extension, ReadAll(folder + "/" + base + extension));
    return files;
}
