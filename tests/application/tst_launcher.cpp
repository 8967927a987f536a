#include "application/launcher/TLauncher.h"

#include "application/launcher/HeapPages.h"
#include "tests/support/ProgramRun.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes an executable shell script of the one command.
bool WriteScript(const QString& path, const QString& command)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("#!/bin/sh\n%1\n").arg(command).toUtf8());
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Writes an executable script that leaves `marker` behind when run.
bool WriteMarkerScript(const QString& path, const QString& marker)
{
    return WriteScript(path, QStringLiteral("echo started >> '%1'").arg(marker));
}

// What a started program sees of the C library settings: "GLIBC_TUNABLES|SELVANE_HEAP_PAGES",
// "unset" for either that is not set.
const QString seeSettings = QStringLiteral(
    "printf '%s|%s\\n' \"${GLIBC_TUNABLES-unset}\" \"${SELVANE_HEAP_PAGES-unset}\"");

// Sets the environment variable `name` to `value`, or takes it away for a null value.
void SetOrUnset(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// Runs `program` to its end in `environment` (the test's own for an empty one) and gives its output.
QString Output(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QStringLiteral("not finished: ") + process.errorString();
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
}

// The environment of the tests with the two settings as given, a null text leaving one out.
QProcessEnvironment EnvironmentWith(const QString& tunables, const QString& mark)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("GLIBC_TUNABLES");
    environment.remove("SELVANE_HEAP_PAGES");
    if (!tunables.isNull())
        environment.insert("GLIBC_TUNABLES", tunables);
    if (!mark.isNull())
        environment.insert("SELVANE_HEAP_PAGES", mark);
    return environment;
}

// The arguments of a desktop file's Exec value as a desktop environment takes them apart: the
// string value's escapes first, then arguments split at spaces, double quotes grouping them, a
// backslash in quotes taking the next character as it is and "%%" standing for "%".
QStringList DesktopExecArguments(const QString& value)
{
    QString unescaped;
    for (int i = 0; i < value.size(); ++i)
        unescaped += value.at(i) == '\\' && i + 1 < value.size() ? value.at(++i) : value.at(i);
    QStringList arguments;
    QString argument;
    bool quoted = false;
    bool started = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (quoted && c == '\\' && i + 1 < unescaped.size()) {
            argument += unescaped.at(++i);
        } else if (c == '%' && unescaped.mid(i + 1, 1) == "%") {
            argument += unescaped.at(++i);
        } else if (c == '"') {
            quoted = !quoted;
            started = true;
        } else if (c == ' ' && !quoted) {
            if (started)
                arguments << argument;
            argument.clear();
            started = false;
        } else {
            argument += c;
            started = true;
        }
    }
    if (started)
        arguments << argument;
    return arguments;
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

    // The programs start with their heap on large pages; the user's own C library settings stay.
    void startsProgramsWithTheHeapOnLargePages()
    {
        QTemporaryDir root;
        const QString marker = root.filePath("tunables");
        QVERIFY(WriteScript(root.filePath("projectFabrin.sh"),
                            QStringLiteral("%1 > '%2.part' && mv '%2.part' '%2'").arg(seeSettings, marker)));
        const QByteArray old = qgetenv("GLIBC_TUNABLES");
        qputenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0");
        TLauncher::Start(root.path() + '/', "projectFabrin");
        qputenv("GLIBC_TUNABLES", old);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QFile seen(marker);
        QVERIFY(seen.open(QIODevice::ReadOnly));
        QCOMPARE(seen.readAll().trimmed(), QByteArray("glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1|1"));
    }

    // The scripts of the install root, as the build writes them, start the programs as the
    // launcher does; one the launcher started passes its settings on as they are.
    void scriptsStartTheProgramsWithTheHeapOnLargePages_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("tunables");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("seen");
        const QString none;
        QTest::newRow("project, none") << "projectFabrin" << none << none << "glibc.malloc.hugetlb=1|1";
        QTest::newRow("library, none") << "libraryFabrin" << none << none << "glibc.malloc.hugetlb=1|1";
        QTest::newRow("empty") << "projectFabrin" << "" << none << "glibc.malloc.hugetlb=1|1";
        QTest::newRow("another") << "projectFabrin" << "glibc.malloc.arena_max=2" << none
                                 << "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1|1";
        QTest::newRow("a longer name") << "libraryFabrin" << "glibc.malloc.hugetlbx=1" << none
                                       << "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1|1";
        QTest::newRow("the user's own choice") << "projectFabrin" << "glibc.malloc.hugetlb=0" << none
                                               << "glibc.malloc.hugetlb=0|unset";
        QTest::newRow("the user's among others") << "libraryFabrin" << "a=1:glibc.malloc.hugetlb" << none
                                                 << "a=1:glibc.malloc.hugetlb|unset";
        QTest::newRow("from the launcher") << "projectFabrin" << "a=1:glibc.malloc.hugetlb=1" << "1"
                                           << "a=1:glibc.malloc.hugetlb=1|1";
    }
    void scriptsStartTheProgramsWithTheHeapOnLargePages()
    {
        QFETCH(QString, program);
        QFETCH(QString, tunables);
        QFETCH(QString, mark);
        QFETCH(QString, seen);
        QTemporaryDir root;
        const QString script = root.filePath(program + ".sh");
        QVERIFY(QFile::copy(ProgramRun::BuildRoot() + '/' + program + ".sh", script));
        QVERIFY(QDir(root.path()).mkdir("bin"));
        QVERIFY(WriteScript(root.filePath("bin/" + program), seeSettings));
        QCOMPARE(Output(script, QStringList(), EnvironmentWith(tunables, mark)), seen);
        // The same join as the launcher's.
        QCOMPARE(seen.section('|', 0, 0), HeapPages::Tunables(tunables));
    }

    // The installed desktop files start the programs through the installed scripts, also from a
    // folder whose name a desktop file must quote.
    void desktopFilesStartTheProgramsWithTheHeapOnLargePages_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("project") << "projectFabrin";
        QTest::newRow("library") << "libraryFabrin";
    }
    void desktopFilesStartTheProgramsWithTheHeapOnLargePages()
    {
        QFETCH(QString, program);
        const QString cmake = QStandardPaths::findExecutable("cmake");
        QVERIFY(!cmake.isEmpty());
        QTemporaryDir folder;
        const QString prefix = folder.filePath("Selvane \"VEVA\" $HOME 100% `x`");
        QCOMPARE(Output(cmake, {"--install", ProgramRun::BuildRoot(), "--component", "starters", "--prefix", prefix},
                        QProcessEnvironment::systemEnvironment())
                     .contains("Installing"),
                 true);
        QVERIFY(QDir(prefix).mkdir("bin"));
        QVERIFY(WriteScript(prefix + "/bin/" + program, seeSettings));

        QFile desktop(prefix + "/share/applications/selvane-" + program + ".desktop");
        QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(desktop.readAll()).split('\n');
        QCOMPARE(lines.value(0), QString("[Desktop Entry]"));
        const QStringList exec = lines.filter(QRegularExpression("^Exec="));
        QCOMPARE(exec.size(), 1);
        const QStringList arguments = DesktopExecArguments(exec.first().mid(5));
        QCOMPARE(arguments, QStringList(prefix + '/' + program + ".sh"));
        QCOMPARE(Output(arguments.first(), QStringList(), EnvironmentWith("a=1", QString())),
                 QString("a=1:glibc.malloc.hugetlb=1|1"));
    }

    // A working program keeps the heap setting it was started with from the programs it starts,
    // when the launcher or a script added it; the user's own settings reach them.
    void startedProgramsGetNoAddedHeapSetting_data()
    {
        QTest::addColumn<QString>("tunables");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("seen");
        const QString none;
        QTest::newRow("added alone") << HeapPages::Tunables("") << "1" << "unset|unset";
        QTest::newRow("added to others") << HeapPages::Tunables("a=1:b=2") << "1" << "a=1:b=2|unset";
        QTest::newRow("added to an empty entry") << HeapPages::Tunables("a=1:") << "1" << "a=1:|unset";
        QTest::newRow("the user's own") << "glibc.malloc.hugetlb=1" << none << "glibc.malloc.hugetlb=1|unset";
        QTest::newRow("the user's among others") << "glibc.malloc.hugetlb=0:a=1" << none
                                                 << "glibc.malloc.hugetlb=0:a=1|unset";
        QTest::newRow("others only") << "a=1" << none << "a=1|unset";
        QTest::newRow("nothing") << none << none << "unset|unset";
    }
    void startedProgramsGetNoAddedHeapSetting()
    {
        QFETCH(QString, tunables);
        QFETCH(QString, mark);
        QFETCH(QString, seen);
        // This test program stands for a working program started so; what it starts inherits
        // its environment, as a browser opened for a help page does.
        const QByteArray oldTunables = qgetenv("GLIBC_TUNABLES");
        const QByteArray oldMark = qgetenv("SELVANE_HEAP_PAGES");
        SetOrUnset("GLIBC_TUNABLES", tunables.isNull() ? QByteArray() : tunables.toLocal8Bit());
        SetOrUnset("SELVANE_HEAP_PAGES", mark.isNull() ? QByteArray() : mark.toLocal8Bit());
        HeapPages::KeepFromStartedPrograms();
        const QString started = Output("sh", {"-c", seeSettings}, QProcessEnvironment());
        SetOrUnset("GLIBC_TUNABLES", oldTunables);
        SetOrUnset("SELVANE_HEAP_PAGES", oldMark);
        QCOMPARE(started, seen);
    }

    void heapSettingJoinsTheOthers_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "" << "glibc.malloc.hugetlb=1";
        QTest::newRow("another") << "glibc.malloc.arena_max=2" << "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1";
        QTest::newRow("the user's own choice") << "glibc.malloc.hugetlb=0" << "glibc.malloc.hugetlb=0";
        QTest::newRow("the user's among others") << "a=1:glibc.malloc.hugetlb=2" << "a=1:glibc.malloc.hugetlb=2";
        QTest::newRow("a longer name") << "glibc.malloc.hugetlbx=1" << "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1";
    }
    void heapSettingJoinsTheOthers()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QCOMPARE(HeapPages::Tunables(given), expected);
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
