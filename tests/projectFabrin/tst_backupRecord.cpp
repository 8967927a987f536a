// The record of the backup files the project program wrote: kept under the user's data folder
// (here the test's throw-away one), a file matches it only exactly as it was written, whatever its
// time says; entries of files that went or changed are dropped; programs that write it at the
// same time keep each other's entries; what a backup carries of files taken up reads back with it;
// of the files beside it, only what a writer killed part way left goes, never a copy the user
// made; a write keeps the record's permissions and link; and a lock is not taken over for its age.
#include "application/TApplication.h"
#include "programs/projectFabrin/TBackupRecord.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestHome.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <cstdio>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <vector>

namespace {

// A program of its own that records `count` files of its own in the folder, one write each.
char const addOption[] = "--add";

int AddFiles(QString const& folder, QString const& prefix, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString path = folder + "/" + prefix + QString::number(i);
        TBackupRecord record;
        if (!WriteAll(path, path.toUtf8()))
            return 3;
        record.Add(path);
        if (!record.Commit())
            return 4;
    }
    return 0;
}

// Writes the file and records it, as the autosave does.
bool WriteRecorded(QString const& path, QByteArray const& bytes)
{
    if (!WriteAll(path, bytes))
        return false;
    TBackupRecord record;
    record.Add(path);
    return record.Commit();
}

// A program of its own that holds the record and is killed while it writes it, as the system ends
// a program that goes past its file size limit: its record is never put in place.
char const dieWritingOption[] = "--die-writing";

int DieWriting()
{
    TBackupRecord record;
    // Killed, it leaves no core file behind.
    prctl(PR_SET_DUMPABLE, 0);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &limit);
    record.Commit();
    return 3;
}

// Puts a file moved away by a test back where it was, a link that stood in its place removed.
class TPutBack
{
public:
    TPutBack(QString link, QString moved)
        : link(std::move(link))
        , moved(std::move(moved))
    {
    }
    ~TPutBack()
    {
        if (link.isEmpty())
            return;
        QFile::remove(link);
        QFile::rename(moved, link);
    }

private:
    QString link;
    QString moved;
};

// The lock file a program on another machine makes: as this machine's programs write it, with
// the host's name and identity lines of another.
QByteArray OtherMachinesLock(QString const& lockPath)
{
    QLockFile own(lockPath);
    if (!own.tryLock(0))
        return QByteArray();
    QList<QByteArray> lines = ReadAll(lockPath).split('\n');
    own.unlock();
    // The process, the program, then the host's name and its identity.
    for (int line = 2; line < lines.size(); ++line) {
        if (!lines.at(line).isEmpty())
            lines[line] = line == 2 ? "another-machine" : QByteArray(lines.at(line).size(), 'f');
    }
    return lines.join('\n');
}

} // namespace

class TestBackupRecord : public QObject
{
    Q_OBJECT
private slots:
    void keptUnderTheUsersDataFolder()
    {
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        QVERIFY2(!data.isEmpty() && data.startsWith(QDir::homePath() + "/"), qPrintable(data));
        QVERIFY2(TBackupRecord::Path().startsWith(data + "/"), qPrintable(TBackupRecord::Path()));
        TBackupRecord().Commit();
        QVERIFY(QFile::exists(TBackupRecord::Path()));
    }

    // What happens to a recorded file before the record is read again, whether it still matches,
    // and whether the next write keeps its entry.
    void aFileMatchesOnlyAsWritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("kept");
        QTest::newRow("left alone") << "none" << true << true;
        QTest::newRow("the same bytes written again") << "rewritten" << false << false;
        QTest::newRow("time set an hour ahead") << "ahead" << false << false;
        QTest::newRow("time set an hour back") << "back" << false << false;
        QTest::newRow("other bytes of the size, the time put back") << "bytes" << false << false;
        QTest::newRow("removed") << "removed" << false << false;
        QTest::newRow("the name given to another file of the same bytes") << "replaced" << false << false;
    }

    void aFileMatchesOnlyAsWritten()
    {
        QFETCH(QString, change);
        QFETCH(bool, matches);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath("amp_bkp.ksc");
        // Written an hour ago, so that a write now cannot share its time.
        const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
        QVERIFY(WriteAll(path, "sheets") && SetModified(path, written));
        {
            TBackupRecord record;
            record.Add(path);
            QVERIFY(record.Matches(path));
            QVERIFY(record.Commit());
        }
        if (change == "rewritten")
            QVERIFY(WriteAll(path, "sheets"));
        else if (change == "ahead" || change == "back")
            QVERIFY(SetModified(path, written.addSecs(change == "ahead" ? 3600 : -3600)));
        else if (change == "bytes")
            QVERIFY(WriteAll(path, "shards") && SetModified(path, written));
        else if (change == "removed")
            QVERIFY(QFile::remove(path));
        else if (change == "replaced")
            QVERIFY(WriteAll(dir.filePath("copy"), "sheets") && QFile::remove(path)
                    && QFile::rename(dir.filePath("copy"), path));
        {
            TBackupRecord record;
            QCOMPARE(record.Matches(path), matches);
            QVERIFY(record.Commit());
        }
        QCOMPARE(TBackupRecord().Paths().contains(QDir(dir.path()).absoluteFilePath("amp_bkp.ksc")), kept);
    }

    // Entries follow a renamed file, are marked when taken up and go when forgotten.
    void entriesFollowTheirFiles()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath("amp_bkp.kpr");
        const QString to = dir.filePath("amp_bkp1.kpr");
        QVERIFY(WriteRecorded(from, "project"));
        {
            TBackupRecord record;
            QVERIFY(QFile::rename(from, to));
            record.Move(from, to);
            QVERIFY(record.Commit());
        }
        TBackupRecord record;
        QVERIFY(record.Matches(to) && !record.Matches(from) && !record.TakenUp(to));
        record.Add(to, true);
        QVERIFY(record.TakenUp(to));
        record.Forget(to);
        QVERIFY(!record.Matches(to));
    }

    // What a backup carries of files taken up follows it when it is moved aside, reads back from
    // the record, and is told only while the backup is as written; a file carried that went is
    // dropped at the next write.
    void carriedFilesFollowTheirBackup()
    {
        QTemporaryDir dir;
        const QString taken = dir.filePath("amp_bkp1.ksc");
        const QString gone = dir.filePath("amp_bkp2.ksc");
        const QString backup = dir.filePath("amp_bkp.ksc");
        const QString aside = dir.filePath("amp_bkp3.ksc");
        QVERIFY(WriteRecorded(taken, "sheets taken up") && WriteRecorded(gone, "sheets gone"));
        QVERIFY(WriteAll(backup, "sheets with the work"));
        {
            TBackupRecord record;
            TBackupRecord::TFiles carried;
            carried.insert(TBackupRecord::Key(taken), record.Recorded(taken));
            carried.insert(TBackupRecord::Key(gone), record.Recorded(gone));
            record.Add(backup);
            record.Carry(backup, carried);
            QVERIFY(record.Commit());
        }
        QVERIFY(QFile::remove(gone));
        {
            TBackupRecord record;
            QVERIFY(QFile::rename(backup, aside));
            record.Move(backup, aside);
            QVERIFY(record.Commit());
        }
        const TBackupRecord::TFiles carried = TBackupRecord().Carried(aside);
        QCOMPARE(carried.keys(), QStringList{TBackupRecord::Key(taken)});
        QVERIFY(TBackupRecord::Unchanged(taken, carried.value(TBackupRecord::Key(taken))));
        QVERIFY(TBackupRecord().Carried(backup).isEmpty());
        QVERIFY(WriteAll(aside, "sheets written since"));
        QVERIFY(TBackupRecord().Carried(aside).isEmpty());
    }

    // A writer records the file it is about to put in place, then is killed: before the
    // replacement, after it, or someone else wrote the name since. What stands there is the
    // program's only when it is the old file or the expected one; the next reader's write makes
    // the expected file the entry, or drops what can no longer come.
    void anExpectedFileMatchesOnceInPlace_data()
    {
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("matches");
        QTest::newRow("killed before the replacement") << true << "old" << true;
        QTest::newRow("killed after the replacement") << true << "new" << true;
        QTest::newRow("written since by someone else") << true << "other" << false;
        QTest::newRow("a first file, killed before it was in place") << false << "none" << false;
        QTest::newRow("a first file, killed after") << false << "new" << true;
    }
    void anExpectedFileMatchesOnceInPlace()
    {
        QFETCH(bool, oldFile);
        QFETCH(QString, found);
        QFETCH(bool, matches);
        QTemporaryDir dir;
        const QString path = dir.filePath("amp_bkp.ksc");
        const QDateTime now = QDateTime::currentDateTime();
        if (oldFile) {
            QVERIFY(WriteAll(path, "old sheets") && SetModified(path, now.addSecs(-3600)));
            TBackupRecord record;
            record.Add(path);
            QVERIFY(record.Commit());
        }
        // The file as it will be, written whole beside its name.
        const QString next = dir.filePath("amp_bkp.ksc.next");
        QVERIFY(WriteAll(next, "new sheets!") && SetModified(next, now.addSecs(-1800)));
        TBackupRecord::TStamp stamp;
        stamp.size = QFileInfo(next).size();
        stamp.modified = QFileInfo(next).lastModified().toMSecsSinceEpoch();
        stamp.hash = QCryptographicHash::hash(ReadAll(next), QCryptographicHash::Sha256);
        {
            TBackupRecord writer;
            writer.AddExpected(path, stamp);
            QCOMPARE(writer.Matches(path), oldFile);
            QVERIFY(writer.Commit());
        }
        // Put in place over the old file, as a save does.
        if (found == "new")
            QCOMPARE(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()), 0);
        else if (found == "other")
            QVERIFY(WriteAll(path, "other bytes"));
        {
            TBackupRecord reader;
            QCOMPARE(reader.Matches(path), matches);
            QVERIFY(reader.Commit());
        }
        QCOMPARE(TBackupRecord().Matches(path), matches);
        QVERIFY(!ReadAll(TBackupRecord::Path()).contains("expected"));
        // The expected file comes only after the reader's write: it is nobody's now.
        if (QFile::exists(next)) {
            QCOMPARE(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()), 0);
            QVERIFY(!TBackupRecord().Matches(path));
        }
    }

    // A record written by a program that knows no expected files reads as before.
    void aRecordWithoutExpectedFilesReadsAsBefore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("amp_bkp.kpr");
        QVERIFY(WriteAll(path, "project"));
        const QFileInfo file(path);
        const QByteArray entry = "{\"files\": [{\"path\": \"" + file.absoluteFilePath().toUtf8() + "\", \"size\": "
            + QByteArray::number(file.size()) + ", \"modified\": "
            + QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + ", \"sha256\": \""
            + QCryptographicHash::hash("project", QCryptographicHash::Sha256).toHex() + "\"}]}";
        QVERIFY(WriteAll(TBackupRecord::Path(), entry));
        QVERIFY(TBackupRecord().Matches(path));
    }

    // A record that does not read shows no file as the program's, and is written anew.
    void aDamagedRecordShowsNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("amp_bkp.kbo");
        QVERIFY(WriteRecorded(path, "board"));
        const QByteArray written = ReadAll(TBackupRecord::Path());
        QVERIFY(WriteAll(TBackupRecord::Path(), written.left(written.size() / 2)));
        TBackupRecord record;
        QVERIFY(!record.Matches(path));
        record.Add(path);
        QVERIFY(record.Commit());
        QVERIFY(TBackupRecord().Matches(path));
    }

    // Three programs that record their files at the same time: each entry of each is there after.
    void programsWritingAtOnceKeepEachOthersEntries()
    {
        QTemporaryDir dir;
        const int count = 12;
        std::vector<std::unique_ptr<QProcess>> programs;
        for (char const* prefix : {"a", "b", "c"}) {
            programs.emplace_back(new QProcess);
            programs.back()->start(QCoreApplication::applicationFilePath(),
                                   {QString::fromLatin1(addOption), dir.path(), QString::fromLatin1(prefix), QString::number(count)});
        }
        for (auto const& program : programs) {
            QVERIFY(program->waitForFinished(120000));
            QCOMPARE(program->exitStatus(), QProcess::NormalExit);
            QCOMPARE(program->exitCode(), 0);
        }
        const TBackupRecord record;
        for (char const* prefix : {"a", "b", "c"})
            for (int i = 0; i < count; ++i)
                QVERIFY2(record.Matches(dir.filePath(prefix + QString::number(i))), prefix);
    }

    // Run by hand, with the user's own home and data folder, the test keeps to a home of its own:
    // the user's record is neither written nor cut short.
    void aRunByHandLeavesTheUsersRecord()
    {
        QTemporaryDir user;
        const QString share = user.filePath(".local/share");
        const QString record = share + TBackupRecord::Path().mid(qEnvironmentVariable("XDG_DATA_HOME").size());
        QVERIFY(QDir().mkpath(QFileInfo(record).path()));
        QVERIFY(WriteAll(record, "{\"files\": []} with the user's own bytes\n"));
        const QMap<QString, QByteArray> before = Files(QFileInfo(record).path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", user.path());
        env.insert("XDG_DATA_HOME", share);
        env.insert("XDG_CONFIG_HOME", user.filePath(".config"));
        env.remove("SELVANE_TEST_HOME");
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationFilePath(),
                      {"keptUnderTheUsersDataFolder", "entriesFollowTheirFiles", "aDamagedRecordShowsNothing"});
        QVERIFY(program.waitForFinished(120000));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 program.readAllStandardOutput().constData());
        QCOMPARE(Files(QFileInfo(record).path()), before);
    }

    // A writer killed while it wrote the record left its unfinished file beside the record: a
    // reader leaves it, the next writer replaces it, and nothing else of the folder changes.
    void temporaryFileOfAKilledWriterIsCleared()
    {
        const QString folder = QFileInfo(TBackupRecord::Path()).path();
        const auto withoutLock = [&folder] {
            QMap<QString, QByteArray> files = Files(folder);
            files.remove(QFileInfo(TBackupRecord::Path()).fileName() + ".lock");
            return files;
        };
        QVERIFY(TBackupRecord().Commit());
        const QMap<QString, QByteArray> before = Files(folder);
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(dieWritingOption)});
        QVERIFY(writer.waitForFinished(120000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        QMap<QString, QByteArray> left = withoutLock();
        QCOMPARE(left.size(), before.size() + 1);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(left.take(it.key()), it.value());
        {
            const TBackupRecord record;
            QCOMPARE(withoutLock().size(), before.size() + 1);
        }
        QVERIFY(TBackupRecord().Commit());
        QCOMPARE(Files(folder), before);
    }

    // Copies the user made of the record beside it are the user's, whatever their names look
    // like: a write of the record leaves each byte for byte.
    void usersCopiesOfTheRecordStay_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("backup") << ".backup";
        QTest::newRow("broken") << ".broken";
        QTest::newRow("six letters and digits, as a saving file names its own") << ".orig01";
    }
    void usersCopiesOfTheRecordStay()
    {
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        const QString path = dir.filePath("amp_bkp.kpr");
        QVERIFY(WriteRecorded(path, "project"));
        const QString copy = TBackupRecord::Path() + suffix;
        const QByteArray bytes = ReadAll(TBackupRecord::Path()) + "kept by hand\n";
        QVERIFY(WriteAll(copy, bytes));
        {
            TBackupRecord record;
            record.Forget(path);
            QVERIFY(record.Commit());
        }
        QVERIFY(!TBackupRecord().Matches(path));
        QCOMPARE(ReadAll(copy), bytes);
        QVERIFY(QFile::remove(copy));
    }

    // The record lists the user's project paths: one the user keeps private stays private, and one
    // kept elsewhere through a link is written there, the link left as it was.
    void recordKeepsItsModeAndLink_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("kept private") << false;
        QTest::newRow("a private file elsewhere, through a link") << true;
    }
    void recordKeepsItsModeAndLink()
    {
        QFETCH(bool, link);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString path = dir.filePath("amp_bkp.kpr");
        QVERIFY(WriteRecorded(path, "project"));
        const QString record = TBackupRecord::Path();
        const QString target = link ? elsewhere.filePath("project-backups.json") : record;
        // The record goes back where it was however the test ends: later tests write it.
        const TPutBack putBack(link ? record : QString(), target);
        if (link)
            QVERIFY(QFile::rename(record, target) && QFile::link(target, record));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0600), 0);
        {
            TBackupRecord written;
            written.Forget(path);
            QVERIFY(written.Commit());
        }
        QVERIFY(!TBackupRecord().Matches(path));
        QVERIFY(!ReadAll(target).contains("amp_bkp.kpr"));
        QCOMPARE(QFileInfo(record).isSymLink(), link);
        struct stat file = {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &file), 0);
        QCOMPARE(int(file.st_mode & 07777), 0600);
        for (QString const& folder : {QFileInfo(record).path(), elsewhere.path()})
            for (QString const& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
                QVERIFY2(!name.endsWith(".writing"), qPrintable(name));
    }

    // A writer on another machine that shares the home holds the record (its own locks do not
    // reach this machine) for longer than the default time after which a lock is taken to be
    // stale: its lock is not taken over, as the two would share one temporary file. The record is
    // not written meanwhile; once the writer lets it go, it is.
    void anotherMachinesLockIsNotTakenOverForItsAge()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("amp_bkp.kpr");
        QVERIFY(WriteAll(path, "project"));
        QVERIFY(TBackupRecord().Commit());
        const QByteArray before = ReadAll(TBackupRecord::Path());
        const QString lockPath = TBackupRecord::Path() + ".lock";
        QVERIFY(WriteAll(lockPath, OtherMachinesLock(lockPath)));
        QVERIFY(SetModified(lockPath, QDateTime::currentDateTime().addSecs(-3600)));
        {
            TBackupRecord record;
            record.Add(path);
            QVERIFY(!record.Commit());
        }
        QCOMPARE(ReadAll(TBackupRecord::Path()), before);
        QVERIFY(QFile::exists(lockPath));
        QVERIFY(QFile::remove(lockPath));
        TBackupRecord record;
        record.Add(path);
        QVERIFY(record.Commit());
        QVERIFY(TBackupRecord().Matches(path));
    }
};

int main(int argc, char** argv)
{
    const TTestHome home;
    TApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], dieWritingOption) == 0)
        return DieWriting();
    if (argc == 5 && qstrcmp(argv[1], addOption) == 0)
        return AddFiles(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt());
    TestBackupRecord test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backupRecord.moc"
