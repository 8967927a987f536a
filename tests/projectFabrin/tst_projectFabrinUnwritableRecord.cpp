// The autosave of a project whose record of backups cannot be written (the user's data folder
// below a file) or held (another program keeps its lock): tick after tick the backup this run
// wrote is replaced, never kept aside as somebody's; a record held elsewhere costs a short wait,
// not one of seconds; the user is told once why; and a clean close leaves the project's files.
#include "application/TApplication.h"
#include "programs/projectFabrin/TBackupRecord.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "tests/support/AutosaveTick.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Points the user's data folder elsewhere while it lives.
class TDataFolder
{
public:
    explicit TDataFolder(QString const& path)
        : before(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", path.toLocal8Bit());
    }
    ~TDataFolder()
    {
        qputenv("XDG_DATA_HOME", before);
    }

private:
    QByteArray before;
};

// The project's and backups' files of the folder, by name.
QStringList ProjectFileNames(QString const& folder)
{
    return QDir(folder).entryList({"*.kpr", "*.ksc", "*.kbo"}, QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList const projectFiles{"amp.kbo", "amp.kpr", "amp.ksc"};
QStringList const oneBackup{"amp.kbo", "amp.kpr", "amp.ksc", "amp_bkp.kbo", "amp_bkp.kpr", "amp_bkp.ksc"};

} // namespace

class TestProjectFabrinUnwritableRecord : public QObject
{
    Q_OBJECT
private slots:
    void oneBackupSetWithoutTheRecord_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("reason");
        QTest::newRow("data folder below a file") << "below a file" << "Cannot create the folder";
        QTest::newRow("record held by another program") << "held" << "is held by another program";
    }

    void oneBackupSetWithoutTheRecord()
    {
        QFETCH(QString, record);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const std::unique_ptr<TProject> made = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(made);
        const QString path = made->FilePath();
        const QString folder = QFileInfo(path).path();
        QVERIFY(WriteAll(dir.filePath("file"), "a file, not a folder"));
        const TDataFolder data(record == "held" ? dir.filePath("share") : dir.filePath("file/share"));
        std::unique_ptr<QLockFile> held;
        if (record == "held") {
            QVERIFY(QDir().mkpath(QFileInfo(TBackupRecord::Path()).path()));
            held.reset(new QLockFile(TBackupRecord::Path() + ".lock"));
            held->setStaleLockTime(24 * 3600 * 1000);
            QVERIFY(held->tryLock(0));
        }

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        // Loosely timed, for a loaded machine: a wait for the record is well under a second.
        QElapsedTimer clock;
        clock.start();
        {
            TBoxAnswerer answerer(QMessageBox::No);
            QVERIFY(window.OpenProject(path));
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        for (int tick = 0; tick < 3; ++tick) {
            clock.restart();
            QVERIFY(Tick(window));
            QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(ProjectFileNames(folder), oneBackup);
        }
        QStringList told;
        for (QList<QVariant> const& message : qAsConst(messages))
            if (message.at(0).toString().contains("record of the autosave's backups"))
                told << message.at(0).toString();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(reason), qPrintable(told.first()));

        // Closed clean, the project leaves its own files alone, record or not.
        {
            TBoxAnswerer answerer(QMessageBox::No);
            window.slotCloseProject(path);
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(ProjectFileNames(folder), projectFiles);
    }
};

int main(int argc, char** argv)
{
    const TTestHome home;
    TApplication app(argc, argv);
    TestProjectFabrinUnwritableRecord test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectFabrinUnwritableRecord.moc"
