// Shared by the tests that run programs: a program of the build started offscreen with a
// throw-away home and its start-up probe, an install root of its own with no fonts, and the test
// program run again as a child that plays a program of its own.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace ProgramRun {

// The build tree is the install root of the tests as of the programs.
inline QString BuildRoot()
{
    return QDir(QCoreApplication::applicationDirPath() + "/..").canonicalPath();
}

// The settings file of the programs under that home.
inline QString SettingsFile(const QString& home)
{
    return home + "/.config/Selvane LLC/Selvane VEVA.conf";
}

struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
};

// Runs the program to its end (at most two minutes, then it is killed and the run stays a crash).
inline Run Start(const QString& program, const QString& home)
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

// The line a child prints when it waits for the test (see WaitForTheTest).
char const waitLine[] = "waiting for the test";

// Runs the test program again as a process of its own with these arguments (at most `ms`
// milliseconds, two minutes unless said) and gives the lines it printed; empty with a failed check
// when it did not end with code 0 in that time. While the child waits for the test, `meanwhile`
// runs, as what the user does while a program runs.
inline QStringList RunSelf(const QStringList& arguments, std::function<void()> const& meanwhile = nullptr,
                           int ms = 120000)
{
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    // Read as it comes, until the child ends or the time is up.
    while (program.waitForReadyRead(int(qMax<qint64>(1, ms - clock.elapsed())))) {
        while (program.canReadLine()) {
            const QByteArray line = program.readLine();
            if (line.trimmed() != waitLine) {
                output += line;
                continue;
            }
            if (meanwhile)
                meanwhile();
            program.write("\n");
            program.waitForBytesWritten();
        }
        if (clock.elapsed() >= ms)
            break;
    }
    const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(1000);
    if (!ended)
        program.kill();
    [&] {
        QVERIFY(ended);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    }();
    if (QTest::currentTestFailed())
        return QStringList();
    output += program.readAllStandardOutput();
    return QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// In the child: tells the test it waits, and waits until the test lets it go on.
inline void WaitForTheTest()
{
    std::printf("%s\n", waitLine);
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return;
}

// Ends a child that plays a program killed under its window: prints the lines (the boxes it saw),
// one a line, and exits at once, closing nothing.
[[noreturn]] inline void DieTelling(QStringList const& lines)
{
    for (QString const& line : lines)
        std::printf("%s\n", qPrintable(QString(line).replace('\n', ' ')));
    std::fflush(stdout);
    _exit(0);
}

// Runs a copy of the program `name` in an install root of its own whose fonts folder is empty
// (copied, since a program finds its folder from its real path). It must only warn, titled with
// the suite's name, show no window and end with code 0; the run is given for more checks.
inline Run StartWithoutFonts(const QString& name)
{
    QTemporaryDir root;
    QTemporaryDir home;
    const QString program = root.path() + "/bin/" + name;
    [&] {
        QVERIFY(QDir(root.path()).mkpath("bin") && QDir(root.path()).mkpath("Fonts"));
        QVERIFY(QFile::copy(BuildRoot() + "/bin/" + name, program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(BuildRoot() + "/lib", root.path() + "/lib"));
    }();
    if (QTest::currentTestFailed())
        return Run();
    const Run run = Start(program, home.path());
    [&] {
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.errors.contains("probe box: Selvane VEVA | Fonts no found. Exit.\n"), qPrintable(run.errors));
        QVERIFY2(!run.errors.contains("probe window"), qPrintable(run.errors));
    }();
    return run;
}

} // namespace ProgramRun
