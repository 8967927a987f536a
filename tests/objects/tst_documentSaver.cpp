// Saving replaces a document only when the whole of it was written; the library saves through it.
#include "objects/TDocumentSaver.h"

#include "application/TApplication.h"
#include "bench/library/LibraryGenerator.h"
#include "objects/library/TLibrary.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RefusedFileTimes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

class TestDocumentSaver : public QObject
{
    Q_OBJECT
private slots:
    void writesTextAndData()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.txt");
        QVERIFY(TDocumentSaver::SaveText(path, [](QTextStream& s) { s << QStringLiteral("ä line\n"); }));
        QCOMPARE(ReadAll(path), QByteArray("\xc3\xa4 line\n"));
        QVERIFY(TDocumentSaver::SaveData(path, 17, [](QDataStream& s) { s << qint16(7); }));
        QCOMPARE(ReadAll(path), QByteArray("\x00\x07", 2));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"doc.txt"}));
    }

    void missingFolderSaysWhy()
    {
        QString error;
        QVERIFY(!TDocumentSaver::SaveText("/nonexistent-folder/x/doc.txt", [](QTextStream&) {}, &error));
        QVERIFY(error.contains("doc.txt"));
        QVERIFY(!TDocumentSaver::SaveText(QString(), [](QTextStream&) {}, &error));
        QVERIFY(!error.isEmpty());
    }

    void backupNameIsFree()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.klb");
        QCOMPARE(TDocumentSaver::BackupPath(path), path + "bin");
        QVERIFY(WriteAll(path + "bin", "old"));
        QCOMPARE(TDocumentSaver::BackupPath(path), path + "bin1");
        QVERIFY(WriteAll(path + "bin1", "old"));
        QCOMPARE(TDocumentSaver::BackupPath(path), path + "bin2");
    }

    // A set of documents is replaced together or not at all.
    void setFailingPartWayKeepsEveryFile()
    {
        QTemporaryDir dir;
        const QString small = dir.filePath("small.txt");
        const QString large = dir.filePath("large.txt");
        QVERIFY(WriteAll(small, "old small"));
        QVERIFY(WriteAll(large, "old large"));
        const auto text = [](int size) {
            return [size](QTextStream& s) { s << QString(size, QLatin1Char('x')); };
        };
        QString error;
        {
            FileSizeLimit limit(64 * 1024);
            QVERIFY(!TDocumentSaver::SaveTexts({{small, text(10)}, {large, text(200 * 1024)}}, &error));
        }
        QVERIFY(error.contains("large.txt"));
        QCOMPARE(ReadAll(small), QByteArray("old small"));
        QCOMPARE(ReadAll(large), QByteArray("old large"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"large.txt", "small.txt"}));
        QVERIFY(TDocumentSaver::SaveTexts({{small, text(3)}, {large, text(4)}}, &error));
        QCOMPARE(ReadAll(small), QByteArray("xxx"));
        QCOMPARE(ReadAll(large), QByteArray("xxxx"));
    }

    // Whoever must know the files before they are in place (a record of them) is told once every
    // file is written whole and none has replaced its old file yet; what it is told is what the
    // files are once in place, their times included, also where the file system refuses to set
    // a file's time.
    void placedIsToldBeforeAnyFileIsReplaced_data()
    {
        QTest::addColumn<bool>("timesRefused");
        QTest::newRow("file times set") << false;
        QTest::newRow("file times refused") << true;
    }
    void placedIsToldBeforeAnyFileIsReplaced()
    {
        QFETCH(bool, timesRefused);
        QTemporaryDir dir;
        const QString project = dir.filePath("p.kpr");
        const QString schematic = dir.filePath("p.ksc");
        const QString board = dir.filePath("p.kbo");
        QVERIFY(WriteAll(project, "old project"));
        QVERIFY(WriteAll(schematic, "old schematic"));
        const QDateTime old = QDateTime::currentDateTime().addDays(-3);
        QVERIFY(SetModified(project, old));
        QVERIFY(SetModified(schematic, old));
        std::optional<TRefusedFileTimes> refused;
        if (timesRefused) {
            refused.emplace();
            QVERIFY(!SetModified(project, old));
        }
        QList<TDocumentSaver::Placed> told;
        int calls = 0;
        const auto before = [&](QList<TDocumentSaver::Placed> const& placed, QString*) {
            ++calls;
            told = placed;
            // Nothing is in place yet: the old files are there as they were, the new one is not.
            return ReadAll(project) == "old project" && ReadAll(schematic) == "old schematic"
                && !QFileInfo::exists(board);
        };
        QString error;
        QVERIFY2(TDocumentSaver::SaveTexts({{project, [](QTextStream& s) { s << QStringLiteral("new ä project"); }},
                                            {schematic, [](QTextStream& s) { s << "new schematic"; }},
                                            {board, [](QTextStream& s) { s << "new board"; }}},
                                           &error, before),
                 qPrintable(error));
        QCOMPARE(calls, 1);
        QCOMPARE(ReadAll(project), QByteArray("new \xc3\xa4 project"));
        QCOMPARE(told.size(), 3);
        const QStringList paths{project, schematic, board};
        for (int i = 0; i < told.size(); ++i) {
            const QFileInfo file(paths.at(i));
            QCOMPARE(told.at(i).path, paths.at(i));
            QCOMPARE(told.at(i).size, file.size());
            QCOMPARE(told.at(i).modified, file.lastModified().toMSecsSinceEpoch());
            QCOMPARE(told.at(i).sha256, QCryptographicHash::hash(ReadAll(paths.at(i)), QCryptographicHash::Sha256));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"p.kbo", "p.kpr", "p.ksc"}));
    }

    // Refused, the save puts no file in place and leaves no temporary file; the reason is the
    // refuser's own, or a plain one.
    void refusedPlacementKeepsEveryOldFile_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("error");
        QTest::newRow("with a reason") << "The record is full." << "The record is full.";
        QTest::newRow("without") << QString() << "The files were written but not put in place.";
    }
    void refusedPlacementKeepsEveryOldFile()
    {
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString project = dir.filePath("p.kpr");
        const QString schematic = dir.filePath("p.ksc");
        QVERIFY(WriteAll(project, "old project"));
        const QDateTime old = QDateTime::currentDateTime().addDays(-3);
        QVERIFY(SetModified(project, old));
        const auto refuse = [&reason](QList<TDocumentSaver::Placed> const&, QString* error) {
            if (!reason.isEmpty())
                *error = reason;
            return false;
        };
        QString error;
        QVERIFY(!TDocumentSaver::SaveTexts({{project, [](QTextStream& s) { s << "new project"; }},
                                            {schematic, [](QTextStream& s) { s << "new schematic"; }}},
                                           &error, refuse));
        QTEST(error, "error");
        QCOMPARE(ReadAll(project), QByteArray("old project"));
        QCOMPARE(QFileInfo(project).lastModified().toMSecsSinceEpoch(), old.toMSecsSinceEpoch());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"p.kpr"}));
    }

    // The replacement of the second of three files fails after the first was replaced (here its
    // name became a folder while the third was written): the first file gets its old bytes back,
    // and a file the save itself made is removed again.
    void failedReplacementPutsBackWhatWasReplaced_data()
    {
        QTest::addColumn<bool>("firstExisted");
        QTest::newRow("the first file existed") << true;
        QTest::newRow("the first file is new") << false;
    }
    void failedReplacementPutsBackWhatWasReplaced()
    {
        QFETCH(bool, firstExisted);
        QTemporaryDir dir;
        const QString project = dir.filePath("p.kpr");
        const QString schematic = dir.filePath("p.ksc");
        const QString board = dir.filePath("p.kbo");
        if (firstExisted)
            QVERIFY(WriteAll(project, "old project"));
        QVERIFY(WriteAll(schematic, "old schematic"));
        QVERIFY(WriteAll(board, "old board"));
        const auto blockSchematic = [&schematic](QTextStream& s) {
            QFile::remove(schematic);
            QDir().mkpath(QDir(schematic).filePath("inside"));
            s << "new board";
        };
        QString error;
        QVERIFY(!TDocumentSaver::SaveTexts({{project, [](QTextStream& s) { s << "new project"; }},
                                            {schematic, [](QTextStream& s) { s << "new schematic"; }},
                                            {board, blockSchematic}},
                                           &error));
        QVERIFY2(error.contains("p.ksc"), qPrintable(error));
        QCOMPARE(QFileInfo::exists(project), firstExisted);
        if (firstExisted)
            QCOMPARE(ReadAll(project), QByteArray("old project"));
        QCOMPARE(ReadAll(board), QByteArray("old board"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), firstExisted ? QStringList({"p.kbo", "p.kpr"}) : QStringList({"p.kbo"}));
    }

    // The put-back itself meets a full disk (the size limit comes with the third file, after the
    // first was written whole): the first file is never left cut short. It keeps, whole, what the
    // save wrote, and the error names it.
    void putBackOnAFullDiskLeavesNoCutFile()
    {
        QTemporaryDir dir;
        const QString project = dir.filePath("p.kpr");
        const QString schematic = dir.filePath("p.ksc");
        const QString board = dir.filePath("p.kbo");
        const QByteArray old(10012, 'o');
        QVERIFY(WriteAll(project, old));
        QVERIFY(WriteAll(schematic, "old schematic"));
        QVERIFY(WriteAll(board, "old board"));
        std::optional<FileSizeLimit> fullDisk;
        const auto blockSchematic = [&](QTextStream& s) {
            QFile::remove(schematic);
            QDir().mkpath(QDir(schematic).filePath("inside"));
            fullDisk.emplace(4096);
            s << "new board";
        };
        QString error;
        const bool saved = TDocumentSaver::SaveTexts({{project, [](QTextStream& s) { s << "new project"; }},
                                                      {schematic, [](QTextStream& s) { s << "new schematic"; }},
                                                      {board, blockSchematic}},
                                                     &error);
        fullDisk.reset();
        QVERIFY(!saved);
        QCOMPARE(ReadAll(project), QByteArray("new project"));
        QCOMPARE(ReadAll(board), QByteArray("old board"));
        QVERIFY2(error.contains("p.ksc"), qPrintable(error));
        QVERIFY2(error.contains("The file \"" + project + "\" could not be put back as it was"), qPrintable(error));
        QVERIFY2(error.contains("the disk may be full"), qPrintable(error));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"p.kbo", "p.kpr"}));
    }

    // A document small enough to stay in the file's buffer until the end meets the full disk only
    // there: the old file stays, byte for byte, and the reason says that the disk may be full.
    void smallDocumentOnAFullDisk_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("text") << 0;
        QTest::newRow("data") << 1;
        QTest::newRow("set of texts") << 2;
        QTest::newRow("text through a fixed temporary name") << 3;
    }
    void smallDocumentOnAFullDisk()
    {
        QFETCH(int, way);
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.txt");
        QVERIFY(WriteAll(path, "old"));
        const QByteArray bytes(1000, 'x');
        QString error;
        bool saved = true;
        {
            FileSizeLimit limit(100);
            if (way == 0)
                saved = TDocumentSaver::SaveText(path, [&bytes](QTextStream& s) { s << bytes; }, &error);
            else if (way == 1)
                saved = TDocumentSaver::SaveData(path, 17, [&bytes](QDataStream& s) { s.writeRawData(bytes.constData(), bytes.size()); }, &error);
            else if (way == 2)
                saved = TDocumentSaver::SaveTexts({{path, [&bytes](QTextStream& s) { s << bytes; }}}, &error);
            else
                saved = TDocumentSaver::SaveTextVia(path, ".writing", [&bytes](QTextStream& s) { s << bytes; }, &error);
        }
        QVERIFY(!saved);
        QCOMPARE(ReadAll(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"doc.txt"}));
        QCOMPARE(error, "Cannot write the file \"" + path + "\": the file was not written whole; the disk may be full");
    }

    // A file whose writers take turns under a lock goes through one fixed temporary name: what a
    // writer killed part way left there is replaced, and whatever stands under that name (a link
    // to someone's file) is not written through.
    void fixedTemporaryNameReplacesWhatWasLeft_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("a killed writer's file") << "file";
        QTest::newRow("a link to another file") << "link";
    }
    void fixedTemporaryNameReplacesWhatWasLeft()
    {
        QFETCH(QString, left);
        QTemporaryDir dir;
        const QString path = dir.filePath("record.json");
        const QString temporary = path + ".writing";
        const QString other = dir.filePath("other");
        QVERIFY(WriteAll(path, "old record"));
        QVERIFY(WriteAll(other, "someone's file"));
        if (left == "file")
            QVERIFY(WriteAll(temporary, "{\"files\": [ cut short, and longer than the new record"));
        else if (left == "link")
            QVERIFY(QFile::link(other, temporary));
        QString error;
        QVERIFY2(TDocumentSaver::SaveTextVia(
                     path, ".writing", [](QTextStream& s) { s << QStringLiteral("new \u00e4 record"); }, &error),
                 qPrintable(error));
        QCOMPARE(ReadAll(path), QByteArray("new \xc3\xa4 record"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(ReadAll(other), QByteArray("someone's file"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({"other", "record.json"}));
    }

    // Through the fixed temporary name, a file keeps what the user gave it: its permissions, and
    // a link stays a link, its target written, the temporary file made beside that target.
    void fixedTemporaryNameKeepsModeAndLink_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("links");
        QTest::newRow("kept private") << 0600 << 0;
        QTest::newRow("readable by the group") << 0640 << 0;
        QTest::newRow("a link to a file in another folder") << 0644 << 1;
        QTest::newRow("a link to a link to a private file") << 0600 << 2;
    }
    void fixedTemporaryNameKeepsModeAndLink()
    {
        QFETCH(int, mode);
        QFETCH(int, links);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString path = dir.filePath("record.json");
        const QString target = links ? elsewhere.filePath("record.json") : path;
        QVERIFY(WriteAll(target, "old record"));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);
        if (links == 2)
            QVERIFY(QFile::link(target, elsewhere.filePath("between")));
        if (links)
            QVERIFY(QFile::link(links == 2 ? elsewhere.filePath("between") : target, path));
        QString error;
        QVERIFY2(TDocumentSaver::SaveTextVia(path, ".writing", [](QTextStream& s) { s << "new record"; }, &error),
                 qPrintable(error));
        QCOMPARE(ReadAll(path), QByteArray("new record"));
        QCOMPARE(ReadAll(target), QByteArray("new record"));
        QCOMPARE(QFileInfo(path).isSymLink(), links > 0);
        struct stat written = {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &written), 0);
        QCOMPARE(int(written.st_mode & 07777), mode);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({"record.json"}));
        if (links)
            QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     links == 2 ? QStringList({"between", "record.json"}) : QStringList({"record.json"}));
    }

    void readOnlyFolderKeepsTheOldFile()
    {
        if (geteuid() == 0)
            QSKIP("folder permissions do not bind the superuser");
        QTemporaryDir dir;
        const QString path = dir.filePath("lib.klb");
        TLibrary library(path);
        library.CreatePackage("old");
        QVERIFY(library.SaveToFile());
        const QByteArray before = ReadAll(path);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        library.CreatePackage("new");
        QVERIFY(!library.SaveToFile());
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!library.ErrorString().isEmpty());
        QCOMPARE(ReadAll(path), before);
    }

    // A save that fails part way (the file size limit stands in for a full disk) leaves the earlier
    // file byte for byte as it was and no temporary file beside it.
    void failurePartWayKeepsTheOldFile()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
        QTemporaryDir dir;
        const QString path = dir.filePath("lib.klb");
        TLibrary library(path);
        library.CreatePackage("old");
        QVERIFY(library.SaveToFile());
        const QByteArray before = ReadAll(path);
        LibraryGenerator::Fill(library, 40);
        {
            FileSizeLimit limit(64 * 1024);
            QTest::ignoreMessage(QtDebugMsg, qPrintable("Write library error - " + path));
            QVERIFY(!library.SaveToFile());
        }
        // No system error is left by a short write: the reason says what likely happened.
        QVERIFY2(library.ErrorString().endsWith(": the file was not written whole; the disk may be full"),
                 qPrintable(library.ErrorString()));
        QCOMPARE(ReadAll(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"lib.klb"}));
        QVERIFY(library.SaveToFile());
        QVERIFY(ReadAll(path).size() > 64 * 1024);
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestDocumentSaver test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_documentSaver.moc"
