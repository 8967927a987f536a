// Shared by the tests that write the user's settings and data (the backup record among them): made
// first in main, before the application, it gives the test program a throw-away home with its own
// data, config and runtime folders, so that no run, by CTest or by hand, touches a user's files.
// The children the test runs inherit it and keep it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <memory>

class TTestHome
{
public:
    TTestHome()
    {
        const QByteArray home = qgetenv("HOME");
        if (!home.isEmpty() && qgetenv(marker) == home)
            return;
        folder.reset(new QTemporaryDir(QDir::tempPath() + "/selvane-test-home.XXXXXX"));
        const QString path = folder->path();
        const QString runtime = path + "/run";
        if (!folder->isValid() || !QDir(path).mkpath(".config") || !QDir(path).mkpath(".local/share")
            || !QDir(path).mkpath("run")
            || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            // Better no run than one in the user's home.
            std::fprintf(stderr, "The test cannot make a home of its own under %s\n", qPrintable(QDir::tempPath()));
            std::exit(1);
        }
        qputenv("HOME", path.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (path + "/.config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (path + "/.local/share").toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        qputenv(marker, path.toLocal8Bit());
    }

private:
    // Set to the home it made, so that a child of the test keeps it.
    static constexpr char const* marker = "SELVANE_TEST_HOME";
    std::unique_ptr<QTemporaryDir> folder;
};
