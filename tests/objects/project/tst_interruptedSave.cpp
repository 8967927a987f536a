// A save cut off at any moment leaves every file of a project whole: a child process saves a
// generated project of several megabytes over and over, alternating between two known states, and
// is killed at random moments; each of the three files must then hold one of its two known
// contents, byte for byte, and the project must open.
#include "application/TApplication.h"
#include "bench/project/ProjectGenerator.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

const QStringList extensions{QStringLiteral("kpr"), QStringLiteral("ksc"), QStringLiteral("kbo")};
constexpr char childOption[] = "--save-child";

QByteArray Contents(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Document(QString const& folder, QString const& extension)
{
    return QDir(folder).filePath(QStringLiteral("project.") + extension);
}

// The child: opens the two states and saves them in turn over the target until it is killed.
int SaveForever(QString const& first, QString const& second, QString const& target)
{
    TProject a(first);
    TProject b(second);
    if (a.LoadFailed() || b.LoadFailed())
        return 3;
    a.SetFilePath(target);
    b.SetFilePath(target);
    for (int round = 0;; ++round) {
        if (!(round % 2 ? b : a).SaveProject(true, false))
            return 4;
        if (round == 1) {
            std::printf("saving\n");
            std::fflush(stdout);
        }
    }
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
        const QString first = dir.filePath(QStringLiteral("a"));
        const QString second = dir.filePath(QStringLiteral("b"));
        const QString target = dir.filePath(QStringLiteral("target"));
        for (QString const& folder : {first, second, target})
            QVERIFY(QDir().mkpath(folder));
        // Two states of about the same size, so that a kill falls inside either save as often.
        QVERIFY(ProjectGenerator::WriteProject(Document(first, "kpr"), 3, 120, 60, 1));
        QVERIFY(ProjectGenerator::WriteProject(Document(second, "kpr"), 3, 120, 60, 2));
        {
            TProject b(Document(second, "kpr"));
            QVERIFY(b.CreateBoard(QStringLiteral("PCB")));
            QVERIFY(b.SaveProject(true, false));
        }
        QList<QByteArray> known[2];
        for (QString const& extension : extensions) {
            known[0] << Contents(Document(first, extension));
            known[1] << Contents(Document(second, extension));
            QFile::copy(Document(first, extension), Document(target, extension));
        }
        QVERIFY(known[0].at(1).size() > 1000000);
        QVERIFY(known[0].at(1) != known[1].at(1));

        QRandomGenerator random(48);
        for (int kill = 0; kill < 50; ++kill) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(childOption), Document(first, "kpr"), Document(second, "kpr"),
                         Document(target, "kpr")});
            QVERIFY(child.waitForStarted());
            QVERIFY2(child.waitForReadyRead(120000), "the child saves");
            QThread::msleep(random.bounded(400));
            QCOMPARE(child.state(), QProcess::Running);
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(30000));
            for (int i = 0; i < extensions.size(); ++i) {
                const QByteArray now = Contents(Document(target, extensions.at(i)));
                QVERIFY2(now == known[0].at(i) || now == known[1].at(i),
                         qPrintable(QStringLiteral("kill %1: the %2 file is neither state").arg(kill).arg(extensions.at(i))));
            }
            TProject opened(Document(target, "kpr"));
            QVERIFY2(!opened.LoadFailed(), qPrintable(opened.ErrorString()));
        }
    }
};

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], childOption) == 0) {
        TApplication app(argc, argv);
        return SaveForever(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]));
    }
    TApplication app(argc, argv);
    TestInterruptedSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interruptedSave.moc"
