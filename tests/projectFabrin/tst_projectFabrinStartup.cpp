// The program projectFabrin itself, started offscreen with a throw-away home: it comes up
// maximized with no project and ends cleanly, a session project that cannot be read never keeps it
// from starting, and without fonts it only warns and ends with code 0. The program's start-up
// probe (SELVANE_STARTUP_PROBE) answers its boxes and closes its window.
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramRun.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProgramRun;

class TestProjectFabrinStartup : public QObject
{
    Q_OBJECT
private slots:
    void startsMaximizedWithoutProjectsAndEndsCleanly()
    {
        QTemporaryDir home;
        {
            QSettings settings(SettingsFile(home.path()), QSettings::IniFormat);
            settings.setValue("Commons/CheckUpdate", false);
        }
        const Run run = Start(BuildRoot() + "/bin/projectFabrin", home.path());
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY2(run.errors.contains("probe window: Project Fabrin 1.7.6 (maximized)\n"), qPrintable(run.errors));
        QVERIFY2(run.errors.contains("Loaded 0 projects"), qPrintable(run.errors));
        QVERIFY2(!run.errors.contains("probe box"), qPrintable(run.errors));

        // Closing the window wrote its state and an empty session.
        QSettings settings(SettingsFile(home.path()), QSettings::IniFormat);
        QCOMPARE(settings.value("ProjectFabrin/Maximized").toBool(), true);
        settings.beginGroup("ProjectFabrin/Session");
        QVERIFY(settings.childGroups().isEmpty());
    }

    void aSessionProjectThatCannotBeReadIsToldAndSkipped()
    {
        QTemporaryDir home;
        QTemporaryDir projects;
        const QString broken = projects.filePath("broken.kpr");
        QVERIFY(WriteAll(broken, "garbage"));
        {
            QSettings settings(SettingsFile(home.path()), QSettings::IniFormat);
            settings.setValue("Commons/CheckUpdate", false);
            settings.setValue("ProjectFabrin/Session/Project_0/FilePath", broken);
            settings.setValue("ProjectFabrin/Session/Project_1/FilePath", projects.filePath("gone.kpr"));
        }
        const Run run = Start(BuildRoot() + "/bin/projectFabrin", home.path());
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY2(run.errors.contains("probe box: Project Fabrin | The project \"broken\" cannot be read"),
                 qPrintable(run.errors));
        QVERIFY2(run.errors.contains("probe window: Project Fabrin 1.7.6"), qPrintable(run.errors));
        QVERIFY2(run.errors.contains("Loaded 0 projects"), qPrintable(run.errors));
        QCOMPARE(ReadAll(broken), QByteArray("garbage"));
    }

    void withoutFontsWarnsAndEndsWithCodeZero()
    {
        const Run run = StartWithoutFonts("projectFabrin");
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(!run.errors.contains("Loaded"), qPrintable(run.errors));
    }
};

QTEST_GUILESS_MAIN(TestProjectFabrinStartup)
#include "tst_projectFabrinStartup.moc"
