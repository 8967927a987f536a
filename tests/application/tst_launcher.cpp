#include "application/launcher/TLauncher.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes an executable script that leaves `marker` behind when run.
bool WriteMarkerScript(const QString& path, const QString& marker)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("#!/bin/sh\necho started >> '%1'\n").arg(marker).toUtf8());
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

int MarkerLines(const QString& marker)
{
    QFile file(marker);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().count('\n');
}

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT
private slots:
    void startsScriptFromInstallRootWhenPresent()
    {
        QTemporaryDir root;
        const QString marker = root.filePath("script-marker");
        QVERIFY(WriteMarkerScript(root.filePath("projectFabrin.sh"), marker));
        TLauncher::Start(root.path() + '/', "projectFabrin");
        TLauncher::Start(root.path() + '/', "projectFabrin");
        QTRY_COMPARE_WITH_TIMEOUT(MarkerLines(marker), 2, 10000);
    }

    void startsBareNameWithoutScript()
    {
        QTemporaryDir root;
        QTemporaryDir path;
        const QString marker = path.filePath("bare-marker");
        QVERIFY(WriteMarkerScript(path.filePath("libraryFabrin"), marker));
        // Only the project program's script is in the install root.
        QVERIFY(WriteMarkerScript(root.filePath("projectFabrin.sh"), root.filePath("wrong")));
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", path.path().toUtf8() + ':' + oldPath);
        TLauncher::Start(root.path() + '/', "libraryFabrin");
        qputenv("PATH", oldPath);
        QTRY_COMPARE_WITH_TIMEOUT(MarkerLines(marker), 1, 10000);
        QVERIFY(!QFile::exists(root.filePath("wrong")));
    }

    void russianTooltipsUntranslatedTitle()
    {
        TLauncher launcher(false, true);
        auto* library = launcher.findChild<QPushButton*>("libraryButton");
        QVERIFY(library);
        QVERIFY(library->toolTip() != QLatin1String("A program for creating integrated libraries"));
        QCOMPARE(launcher.windowTitle(), QString("Selvane VEVA 1.7.6"));
        QVERIFY(!(launcher.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(launcher.windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void englishByDefault()
    {
        TLauncher launcher(false, false);
        auto* project = launcher.findChild<QPushButton*>("projectButton");
        QCOMPARE(project->toolTip(),
                 QString("A program for creating circuit diagrams and printed circuit boards"));
        QVERIFY(!project->icon().isNull());
    }
};

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
