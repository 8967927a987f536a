// One running program holds a project at a time. The first program is a real process: this test
// run again with "--hold", holding a project open in a project window of its own, or the program
// itself started with a session. The second program is told who holds the project and leaves its
// files, its autosave and its lock alone; the same goes for the project's backup, which belongs to
// the program holding the project, or to the one that has it open as a project; a lock left by a
// killed program is taken over without a word; Save As takes the lock along; a folder that cannot
// be written is told, and the project opens.
#include "application/TApplication.h"
#include "objects/project/TProject.h"
#include "programs/projectFabrin/TBackupRecord.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "programs/projectFabrin/TProjectLock.h"
#include "programs/projectFabrin/dialogs/TDlgNewProject.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TReadOnlyFile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

constexpr char holdOption[] = "--hold";
constexpr char yesOption[] = "--yes";
constexpr char tickOption[] = "--tick";

// The helper: opens the project in a window of its own, says "held" or "refused", and keeps it
// until its input ends; then the window closes as a program's window does at its end. Its questions
// are answered No, or Yes after `yesOption`; its closing question about unsaved work is cancelled.
// With `tick`, its autosave ticks once after the opening and it says what the status bar then shows.
int Hold(QString const& path, QMessageBox::StandardButton answer, bool tick)
{
    TBoxAnswerer answerer(answer);
    TProjectFabrin window;
    const bool opened = window.OpenProject(path) != nullptr;
    std::printf(opened ? "held\n" : "refused\n");
    if (opened && tick) {
        window.slotAutoSaveTimeout();
        std::printf("status: %s\n", qPrintable(window.statusBar()->currentMessage()));
    }
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}

// The first program, in a process of its own.
class THolder
{
public:
    // With `yes`, the helper answers its questions with Yes (a newer backup is taken up); with
    // `tick`, its autosave ticks once it has opened the project.
    explicit THolder(QString const& path, bool yes = false, bool tick = false)
    {
        QStringList arguments{QString::fromLatin1(holdOption), path};
        if (yes)
            arguments << QString::fromLatin1(yesOption);
        if (tick)
            arguments << QString::fromLatin1(tickOption);
        process.start(QCoreApplication::applicationFilePath(), arguments);
    }
    ~THolder()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // "held" or "refused", once the helper has tried; after a tick, the next line is its status.
    QByteArray Answer()
    {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(120000))
                return process.readAllStandardError();
        }
        return process.readLine().trimmed();
    }
    // Ends the helper as a program ends: its window closes its projects.
    bool End()
    {
        process.closeWriteChannel();
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }
    // Ends it as a crash does: nothing of it runs any more.
    void Kill()
    {
        process.kill();
        process.waitForFinished();
    }

    QProcess process;
};

QString MakeProjectFile(QString const& folder, QString const& name)
{
    std::unique_ptr<TProject> project = ProjectFixture::MakeProject(folder, name);
    return project ? project->FilePath() : QString();
}

// Writes the project's backup as the first program's autosave does after an edit: newer than the
// project and different from it, the kind the opening of a project asks about, and recorded as the
// program's.
bool WriteChangedBackup(QString const& path)
{
    TProject project(path);
    project.description = QStringLiteral("edited in the first program");
    if (project.LoadFailed() || !project.SaveProject(true, true))
        return false;
    TBackupRecord record;
    for (char const* extension : {".kpr", ".ksc", ".kbo"})
        record.Add(TProject::BasePathOf(path) + "_bkp" + extension);
    return record.Commit();
}

// The process id written in a lock file.
qint64 LockOwner(QString const& projectPath)
{
    return ReadAll(TProjectLock::LockPath(projectPath)).split('\n').value(0).toLongLong();
}

// The project "amp" open in a first program whose autosave wrote an edit: all that a second
// program must leave alone.
struct THeldProject
{
    QTemporaryDir dir;
    QString path = MakeProjectFile(dir.path(), "amp");
    QString folder = dir.filePath("amp");
    std::unique_ptr<THolder> first;

    bool Start()
    {
        if (path.isEmpty())
            return false;
        first.reset(new THolder(path));
        return first->Answer() == "held" && WriteChangedBackup(path);
    }
};

} // namespace

class TestProjectLock : public QObject
{
    Q_OBJECT
private slots:
    void aProjectOpenInAnotherProgramIsToldAndLeftAlone()
    {
        THeldProject held;
        QVERIFY(held.Start());
        const QString path = held.path;
        const QString folder = held.folder;
        THolder& first = *held.first;
        const QMap<QString, QByteArray> files = Files(folder);
        QVERIFY(files.contains("amp.kpr.lock"));
        QVERIFY(files.contains("amp_bkp.ksc"));

        // A second window of this process is a second program to the lock.
        {
            TProjectFabrin second;
            TBoxAnswerer answerer(QMessageBox::Yes);
            QVERIFY(!second.OpenProject(path));
            QCOMPARE(answerer.boxes.size(), 1);
            const QString box = answerer.boxes.first();
            QVERIFY2(box.startsWith("Project Fabrin|The project \"amp\" is open in another program: "),
                     qPrintable(box));
            QVERIFY2(box.contains(QStringLiteral(", process %1 on the computer ").arg(first.process.processId())),
                     qPrintable(box));
            QVERIFY2(box.contains(QDir::toNativeSeparators(folder + "/amp.kpr.lock")), qPrintable(box));
            QVERIFY(second.projects.isEmpty());
            // A lock file is never read as a project.
            QVERIFY(!second.OpenProject(TProjectLock::LockPath(path)));
            QCOMPARE(answerer.boxes.size(), 1);
        }
        QCOMPARE(Files(folder), files);

        // The program itself, started with the project in its session: told, the project left
        // out, and start-up goes on.
        QTemporaryDir home;
        {
            QSettings settings(ProgramRun::SettingsFile(home.path()), QSettings::IniFormat);
            settings.setValue("Commons/CheckUpdate", false);
            settings.setValue("ProjectFabrin/Session/Project_0/FilePath", path);
        }
        const ProgramRun::Run run = ProgramRun::Start(ProgramRun::BuildRoot() + "/bin/projectFabrin", home.path());
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY2(run.errors.contains("probe box: Project Fabrin | The project \"amp\" is open in another program"),
                 qPrintable(run.errors));
        QCOMPARE(run.errors.count("probe box:"), 1);
        QVERIFY2(run.errors.contains("Loaded 0 projects"), qPrintable(run.errors));
        QVERIFY2(run.errors.contains("probe window: Project Fabrin"), qPrintable(run.errors));
        QCOMPARE(Files(folder), files);

        // The first program's end lets the project go.
        QVERIFY(first.End());
        QVERIFY(!QFile::exists(TProjectLock::LockPath(path)));
    }

    // The backup of a project open in another program is that program's, whose ticks write it and
    // whose clean close removes it, and so is a set it took up, which its save removes: opened as a
    // project here, each is refused with the project's box. A set only kept aside is nobody's.
    void theBackupOfAProjectOpenElsewhereIsThatPrograms_data()
    {
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("takeUp");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("refused");
        QTest::newRow("backup") << false << false << "amp_bkp" << true;
        QTest::newRow("set taken up") << true << true << "amp_bkp1" << true;
        QTest::newRow("set kept aside") << true << false << "amp_bkp1" << false;
    }

    void theBackupOfAProjectOpenElsewhereIsThatPrograms()
    {
        QFETCH(bool, found);
        QFETCH(bool, takeUp);
        QFETCH(QString, opened);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        QVERIFY(!path.isEmpty());
        const QString folder = dir.filePath("amp");
        // Found by the first program's opening, or written by its autosave afterwards.
        QVERIFY(!found || WriteChangedBackup(path));
        THolder first(path, takeUp);
        QCOMPARE(first.Answer(), QByteArray("held"));
        QVERIFY(found || WriteChangedBackup(path));
        const QMap<QString, QByteArray> files = Files(folder);
        QVERIFY(files.contains(opened + ".kpr"));

        TProjectFabrin second;
        TBoxAnswerer answerer(QMessageBox::Yes);
        TProject* project = second.OpenProject(folder + "/" + opened + ".kpr");
        if (refused) {
            QVERIFY(!project);
            QCOMPARE(answerer.boxes.size(), 1);
            const QString box = answerer.boxes.first();
            QVERIFY2(box.startsWith("Project Fabrin|The project \"" + opened + "\" is open in another program: ")
                         && box.contains(QStringLiteral(", process %1 on the computer ").arg(first.process.processId())),
                     qPrintable(box));
            QCOMPARE(Files(folder), files);
        } else {
            QVERIFY(project);
            QCOMPARE(answerer.boxes, QStringList());
        }
        QVERIFY(first.End());
    }

    // The other way round: with the backup open as a project in another program, the project opens
    // here without a question about that backup, which stays where it is; the autosave leaves it
    // alone and says so, until that program lets it go.
    void aBackupOpenElsewhereIsLeftToThatProgram()
    {
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        QVERIFY(!path.isEmpty() && WriteChangedBackup(path));
        const QString folder = dir.filePath("amp");
        const QString backupPath = TProjectFabrin::BackupPath(path);
        THolder first(backupPath);
        QCOMPARE(first.Answer(), QByteArray("held"));
        QMap<QString, QByteArray> files = Files(folder);

        TBoxAnswerer answerer(QMessageBox::Yes);
        TProjectFabrin second;
        QVERIFY(second.OpenProject(path));
        QCOMPARE(answerer.boxes, QStringList());
        second.slotAutoSaveTimeout();
        const QString status = second.statusBar()->currentMessage();
        QVERIFY2(status.startsWith("The backup of the project \"amp\" is open in another program: ")
                     && status.contains(QStringLiteral(", process %1 on the computer ").arg(first.process.processId()))
                     && status.endsWith(". The autosave leaves it alone."),
                 qPrintable(status));
        files.insert("amp.kpr.lock", ReadAll(TProjectLock::LockPath(path)));
        QCOMPARE(Files(folder), files);

        // Let go, the set is kept aside whole and the project is backed up again.
        QVERIFY(first.End());
        second.slotAutoSaveTimeout();
        QVERIFY2(second.statusBar()->currentMessage().contains("amp_bkp1.kpr"),
                 qPrintable(second.statusBar()->currentMessage()));
        QCOMPARE(ReadAll(folder + "/amp_bkp1.ksc"), files.value("amp_bkp.ksc"));
        QCOMPARE(LockOwner(backupPath), QCoreApplication::applicationPid());
    }

    void aLockLeftByAKilledProgramIsTakenOverWithoutAQuestion()
    {
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        QVERIFY(!path.isEmpty());
        THolder first(path);
        QCOMPARE(first.Answer(), QByteArray("held"));
        const qint64 killed = first.process.processId();
        first.Kill();
        QCOMPARE(LockOwner(path), killed);

        TProjectFabrin second;
        TBoxAnswerer answerer;
        QVERIFY(second.OpenProject(path));
        QCOMPARE(answerer.boxes, QStringList());
        QCOMPARE(LockOwner(path), QCoreApplication::applicationPid());
        // Closing the project lets its lock go.
        second.slotCloseProject(second.projects.first()->FilePath());
        QVERIFY(second.projects.isEmpty());
        QVERIFY(!QFile::exists(TProjectLock::LockPath(path)));
        QVERIFY(!QFile::exists(TProjectLock::LockPath(TProjectFabrin::BackupPath(path))));
    }

    void saveAsTakesTheLockAlongAndNeverWritesOverAnotherProgramsProject()
    {
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString taken = MakeProjectFile(dir.path(), "psu");
        QVERIFY(!path.isEmpty() && !taken.isEmpty());
        const QString newPath = QDir(dir.path()).canonicalPath() + "/amp/amp2.kpr";

        TProjectFabrin window;
        TBoxAnswerer answerer;
        TProject* amp = window.OpenProject(path);
        QVERIFY(amp);
        QVERIFY(window.SaveProjectAs(amp, newPath));
        QCOMPARE(answerer.boxes, QStringList());
        QVERIFY(!QFile::exists(TProjectLock::LockPath(path)));
        QCOMPARE(LockOwner(newPath), QCoreApplication::applicationPid());
        {
            THolder old(path);
            QCOMPARE(old.Answer(), QByteArray("held"));
            QVERIFY(old.End());
        }
        {
            THolder moved(newPath);
            QCOMPARE(moved.Answer(), QByteArray("refused"));
            QVERIFY(moved.End());
        }
        QCOMPARE(LockOwner(newPath), QCoreApplication::applicationPid());

        // The path of a project another program has open is refused, and the project keeps its own.
        THolder other(taken);
        QCOMPARE(other.Answer(), QByteArray("held"));
        const QMap<QString, QByteArray> files = Files(dir.filePath("psu"));
        QVERIFY(!window.SaveProjectAs(amp, taken));
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.first().startsWith("Project Fabrin|The project \"psu\" is open in another program: "),
                 qPrintable(answerer.boxes.first()));
        QCOMPARE(Files(dir.filePath("psu")), files);
        QCOMPARE(amp->FilePath(), QDir::toNativeSeparators(newPath));
        QCOMPARE(LockOwner(newPath), QCoreApplication::applicationPid());
        QVERIFY(other.End());
    }

    // Save As lets the old name's backup go with the old name: a second program that opens the old
    // project meanwhile holds and writes that backup unhindered, and nothing of it stays behind.
    void saveAsLetsTheOldBackupGo()
    {
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        QVERIFY(!path.isEmpty() && WriteChangedBackup(path));
        const QString folder = dir.filePath("amp");
        const QString oldBackup = TProjectFabrin::BackupPath(path);

        // Work taken up from a crash, unsaved, which the autosave backs up under the old name. The
        // answerer outlives the window, so that a failure before the save cannot leave its closing
        // question unanswered.
        TBoxAnswerer answerer(QMessageBox::Yes);
        TProjectFabrin window;
        TProject* amp = window.OpenProject(path);
        QVERIFY(amp);
        QCOMPARE(answerer.boxes.size(), 1);
        window.slotAutoSaveTimeout();
        QVERIFY(QFile::exists(oldBackup));
        QCOMPARE(LockOwner(oldBackup), QCoreApplication::applicationPid());

        QVERIFY(window.SaveProjectAs(amp, QDir(folder).canonicalPath() + "/rev2.kpr"));
        QCOMPARE(answerer.boxes.size(), 1);
        // At once, not from the next tick on.
        QStringList left = QDir(folder).entryList({"amp_bkp*"}, QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));

        {
            THolder second(path, false, true);
            QCOMPARE(second.Answer(), QByteArray("held"));
            const QByteArray status = second.Answer();
            QVERIFY2(status.startsWith("status:") && !status.contains("open in another program"), status.constData());
            QCOMPARE(LockOwner(oldBackup), second.process.processId());
            QVERIFY(second.End());
        }
        left = QDir(folder).entryList({"amp_bkp*"}, QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    }

    // A new project of the name and folder of one open in another program renames none of its files.
    void aNewProjectOverAProjectOpenElsewhereIsRefused()
    {
        THeldProject held;
        QVERIFY(held.Start());
        const QMap<QString, QByteArray> files = Files(held.folder);
        TProjectFabrin window;
        TBoxAnswerer answerer(QMessageBox::Yes);
        answerer.handlers << [&held](QDialog* dialog) {
            auto* newProject = qobject_cast<TDlgNewProject*>(dialog);
            QVERIFY(newProject);
            newProject->folderEdit->setText(held.dir.path());
            newProject->nameEdit->setText("amp");
            dialog->accept();
        };
        window.slotNew();
        QCOMPARE(answerer.dialogs.size(), 1);
        QCOMPARE(answerer.boxes.size(), 2);
        QVERIFY2(answerer.boxes.at(1).startsWith("Project Fabrin|The project \"amp\" is open in another program: "),
                 qPrintable(answerer.boxes.at(1)));
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(Files(held.folder), files);
        QVERIFY(held.first->End());
    }

    void aFolderThatCannotBeWrittenIsToldAndTheProjectOpens()
    {
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        QVERIFY(!path.isEmpty());
        const QString folder = dir.filePath("amp");
        const TReadOnlyFile readOnly(folder);
        if (!readOnly.IsSet())
            QSKIP("the folder cannot be made read-only here");
        TProjectFabrin window;
        TBoxAnswerer answerer;
        QVERIFY(window.OpenProject(path));
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.first().startsWith("Project Fabrin|The project \"amp\" cannot be locked, as its folder "
                                                   "cannot be written:\n"
                                                   + QDir::toNativeSeparators(QDir(folder).canonicalPath())),
                 qPrintable(answerer.boxes.first()));
        QCOMPARE(window.projects.size(), 1);
        QVERIFY(!QFile::exists(TProjectLock::LockPath(path)));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], holdOption) == 0) {
        bool yes = false;
        bool tick = false;
        for (int i = 3; i < argc; ++i) {
            yes = yes || qstrcmp(argv[i], yesOption) == 0;
            tick = tick || qstrcmp(argv[i], tickOption) == 0;
        }
        return Hold(QString::fromLocal8Bit(argv[2]), yes ? QMessageBox::Yes : QMessageBox::No, tick);
    }
    TestProjectLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectLock.moc"
