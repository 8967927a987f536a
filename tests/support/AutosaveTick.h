// Shared by the tests of the project program's autosave: one tick of the window's timer, as it
// comes every few minutes.
#pragma once

#include "programs/projectFabrin/TProjectFabrin.h"

#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

// Lets the window's autosave timer tick once and waits until that tick is over; false when it did
// not come within five seconds.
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
