// The program libraryFabrin itself, started offscreen with a throw-away home: it comes up with the
// shipped fonts and ends cleanly, and without fonts it only warns and ends with code 0. The
// program's start-up probe (SELVANE_STARTUP_PROBE) answers its boxes and closes its window.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The build tree is the install root of the tests as of the programs.
QString BuildRoot()
{
    return QDir(QCoreApplication::applicationDirPath() + "/..").canonicalPath();
}

struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
};

Run Start(const QString& program, const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SELVANE_STARTUP_PROBE", "1");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, QStringList());
    Run run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.status = process.exitStatus();
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The settings file of the program under that home.
QString SettingsFile(const QString& home)
{
    return home + "/.config/Selvane LLC/Selvane VEVA.conf";
}

} // namespace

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
        QVERIFY2(run.errors.contains("probe window: Library Fabrin 1.7.6\n"), qPrintable(run.errors));
        QVERIFY2(run.errors.contains("Libraries loaded"), qPrintable(run.errors));
        // The library that cannot be read is told about and left out; start-up goes on.
        QVERIFY2(run.errors.contains("probe box: Library Fabrin | The library \"broken\" cannot be read"),
                 qPrintable(run.errors));
        QVERIFY(!run.errors.contains("Fonts no found"));
        QCOMPARE(ReadAll(broken), QByteArray("garbage"));
    }

    void withoutFontsWarnsAndEndsWithCodeZero()
    {
        // An install root of its own whose fonts folder is empty: the program is copied, since
        // its folder is found from its real path.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("bin"));
        QVERIFY(QDir(root.path()).mkpath("Fonts"));
        QVERIFY(QFile::copy(BuildRoot() + "/bin/libraryFabrin", root.filePath("bin/libraryFabrin")));
        QVERIFY(QFile::setPermissions(root.filePath("bin/libraryFabrin"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(BuildRoot() + "/lib", root.filePath("lib")));
        QTemporaryDir home;

        const Run run = Start(root.filePath("bin/libraryFabrin"), home.path());
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.errors.contains("probe box: Selvane VEVA | Fonts no found. Exit.\n"), qPrintable(run.errors));
        QVERIFY2(!run.errors.contains("probe window"), qPrintable(run.errors));
        QVERIFY(!run.errors.contains("Libraries loaded"));
    }
};

QTEST_GUILESS_MAIN(TestLibraryFabrinStartup)
#include "tst_libraryFabrinStartup.moc"
