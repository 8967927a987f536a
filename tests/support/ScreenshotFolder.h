// Where the tests leave their pictures for review: beside the test programs, or in SELVANE_SHOTS
// when tools/xvfb-walk.sh gathers them on a virtual display.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// The folder, made when missing; empty when it cannot be made.
inline QString ScreenshotFolder()
{
    QString folder = qEnvironmentVariable("SELVANE_SHOTS");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    return QDir().mkpath(folder) ? folder : QString();
}
