// A save cut off at any moment leaves every file of a project whole: a child process saves a
// generated project of several megabytes over and over, alternating between two known states, and
// is killed at random moments; each of the three files must then hold one of its two known
// contents, byte for byte, and the project must open. Opening the project takes far longer than a
// save, so one helper process opens it once and forks each saving child from itself.
#include "application/TApplication.h"
#include "bench/project/ProjectGenerator.h"
#include "objects/project/TBoard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QStringList extensions{QStringLiteral("kpr"), QStringLiteral("ksc"), QStringLiteral("kbo")};
constexpr char childOption[] = "--save-child";
constexpr int kills = 50;
// Opening the project takes far longer than comparing its bytes: it is opened after every
// twenty-fifth kill, the last included.
constexpr int openEvery = 25;

QByteArray Contents(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Document(QString const& folder, QString const& extension)
{
    return QDir(folder).filePath(QStringLiteral("project.") + extension);
}

// The two states differ in each of the three files, so that a file left mixed shows; the second
// is made from the first in memory, so that the child opens one project only.
void SetState(TProject& project, int state)
{
    const QString notes = state ? QStringLiteral("second state") : QStringLiteral("first state");
    project.description = notes;
    project.schematic->description = notes;
    project.board->description = notes;
}

// The helper: opens the project, then for every line read forks a child that saves the project's
// two states in turn over the target until it is killed, tells the child's process id and, once
// the child is gone, "gone".
int SaveForever(QString const& source, QString const& target)
{
    TProject project(source);
    if (project.LoadFailed() || !project.schematic || !project.board)
        return 3;
    project.SetFilePath(target);
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
        const pid_t child = fork();
        if (child < 0)
            return 5;
        if (child == 0) {
            for (int round = 0;; ++round) {
                SetState(project, round % 2);
                if (!project.SaveProject(true, false))
                    _exit(4);
            }
        }
        std::printf("%d\n", int(child));
        std::fflush(stdout);
        waitpid(child, nullptr, 0);
        std::printf("gone\n");
        std::fflush(stdout);
    }
    return 0;
}

QByteArray ReadLine(QProcess& helper)
{
    while (!helper.canReadLine())
        if (!helper.waitForReadyRead(120000))
            return QByteArray();
    return helper.readLine().trimmed();
}

} // namespace

class TestInterruptedSave : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileSaving()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString target = dir.filePath(QStringLiteral("target"));
        const QString states[2] = {dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))};
        for (QString const& folder : {source, target, states[0], states[1]})
            QVERIFY(QDir().mkpath(folder));
        QList<QByteArray> known[2];
        // How long two saves take: each kill falls anywhere within the first two saves of a child.
        qint64 twoSaves = 0;
        {
            TProject project(Document(source, "kpr"));
            ProjectGenerator::MakeProject(project, 3, 120, 60, 1);
            QVERIFY(project.SaveProject(true, false));
            QElapsedTimer timer;
            timer.start();
            for (int state : {0, 1}) {
                project.SetFilePath(Document(states[state], "kpr"));
                SetState(project, state);
                QVERIFY(project.SaveProject(true, false));
                for (QString const& extension : extensions)
                    known[state] << Contents(Document(states[state], extension));
            }
            twoSaves = qMax<qint64>(1, timer.elapsed());
        }
        for (int i = 0; i < extensions.size(); ++i) {
            QVERIFY(!known[0].at(i).isEmpty());
            QVERIFY(known[0].at(i) != known[1].at(i));
            QVERIFY(QFile::copy(Document(states[0], extensions.at(i)), Document(target, extensions.at(i))));
        }
        QVERIFY(known[0].at(1).size() > 1000000);

        QProcess helper;
        helper.start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(childOption), Document(source, "kpr"), Document(target, "kpr")});
        QVERIFY(helper.waitForStarted());
        QCOMPARE(ReadLine(helper), QByteArray("ready"));
        QRandomGenerator random(48);
        for (int kill = 0; kill < kills; ++kill) {
            helper.write("save\n");
            bool isNumber = false;
            const int child = ReadLine(helper).toInt(&isNumber);
            QVERIFY2(isNumber && child > 0, "the helper forks a saving child");
            QThread::msleep(random.bounded(quint32(twoSaves)));
            QCOMPARE(::kill(pid_t(child), SIGKILL), 0);
            QCOMPARE(ReadLine(helper), QByteArray("gone"));
            for (int i = 0; i < extensions.size(); ++i) {
                const QByteArray now = Contents(Document(target, extensions.at(i)));
                QVERIFY2(now == known[0].at(i) || now == known[1].at(i),
                         qPrintable(QStringLiteral("kill %1: the %2 file is neither state").arg(kill).arg(extensions.at(i))));
            }
            if (kill % openEvery == openEvery - 1) {
                TProject opened(Document(target, "kpr"));
                QVERIFY2(!opened.LoadFailed(), qPrintable(opened.ErrorString()));
            }
        }
        helper.closeWriteChannel();
        QVERIFY(helper.waitForFinished(30000));
        QCOMPARE(helper.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], childOption) == 0) {
        TApplication app(argc, argv);
        return SaveForever(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    TApplication app(argc, argv);
    TestInterruptedSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interruptedSave.moc"
