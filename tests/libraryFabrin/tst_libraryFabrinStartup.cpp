// The program libraryFabrin itself, started offscreen with a throw-away home: it comes up with the
// shipped fonts and ends cleanly, and without fonts it only warns and ends with code 0. The
// program's start-up probe (SELVANE_STARTUP_PROBE) answers its boxes and closes its window.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"
#include "tests/support/ProgramRun.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProgramRun;

class TestLibraryFabrinStartup : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheShippedFontsAndEndsCleanly()
    {
        QTemporaryDir home;
        QTemporaryDir libraries;
        const QString good = libraries.filePath("good.klb");
        const QString broken = libraries.filePath("broken.klb");
        QVERIFY(MakeLibraryFile(good));
        QVERIFY(WriteAll(broken, "garbage"));
        {
            QSettings settings(SettingsFile(home.path()), QSettings::IniFormat);
            settings.setValue("Commons/CheckUpdate", false);
            settings.setValue("LibraryFabrin/Session/Library0/FileName", broken);
            settings.setValue("LibraryFabrin/Session/Library1/FileName", good);
        }

        const Run run = Start(BuildRoot() + "/bin/libraryFabrin", home.path());
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY2(run.errors.contains("probe window: Library Fabrin 1.7.6 (maximized)\n"), qPrintable(run.errors));
        QVERIFY2(run.errors.contains("Libraries loaded"), qPrintable(run.errors));
        // The library that cannot be read is told about and left out; start-up goes on.
        QVERIFY2(run.errors.contains("probe box: Library Fabrin | The library \"broken\" cannot be read"),
                 qPrintable(run.errors));
        QVERIFY(!run.errors.contains("Fonts no found"));
        QCOMPARE(ReadAll(broken), QByteArray("garbage"));
    }

    // Regression: a library of the library folder cut short after its index was told only when the
    // browser reached it. Every library there that cannot be read is told once, at start-up.
    void unreadableLibrariesOfTheFolderAreToldOnce()
    {
        QTemporaryDir home;
        QTemporaryDir libraries;
        const QString cut = libraries.filePath("cut.klb");
        const QString garbage = libraries.filePath("garbage.klb");
        {
            TLibrary library(cut);
            for (const char* name : {"R1", "R2", "R3"})
                library.CreateComponent(name);
            QVERIFY(library.SaveToFile());
        }
        const QByteArray whole = ReadAll(cut);
        QVERIFY(WriteAll(cut, whole.left(whole.lastIndexOf("<component "))));
        QVERIFY(WriteAll(garbage, "garbage"));
        QVERIFY(MakeLibraryFile(libraries.filePath("good.klb")));
        {
            QSettings settings(SettingsFile(home.path()), QSettings::IniFormat);
            settings.setValue("Commons/CheckUpdate", false);
            settings.setValue("Commons/Directories/Libraries", libraries.path());
        }

        const Run run = Start(BuildRoot() + "/bin/libraryFabrin", home.path());
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const QString box = "probe box: Library Fabrin | Libraries of the library folder that cannot be read are left out:";
        QCOMPARE(run.errors.count(box), 1);
        const QString told = run.errors.mid(run.errors.indexOf(box));
        QVERIFY2(told.contains(QFileInfo(cut).absoluteFilePath() + " - The library file is damaged or cut short."),
                 qPrintable(run.errors));
        QVERIFY2(told.contains(QFileInfo(garbage).absoluteFilePath() + " - "), qPrintable(run.errors));
        QVERIFY2(!told.contains("good.klb"), qPrintable(run.errors));
    }

    void withoutFontsWarnsAndEndsWithCodeZero()
    {
        const Run run = StartWithoutFonts("libraryFabrin");
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!run.errors.contains("Libraries loaded"));
    }
};

QTEST_GUILESS_MAIN(TestLibraryFabrinStartup)
#include "tst_libraryFabrinStartup.moc"
