// The project: a new project's file, the readers of the text and binary forms, the conversion of
// a binary project, damaged files, saves that fail, round trips of the three files, documents,
// the navigator node and copies.
#include "objects/project/TProject.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "objects/library/TLibrary.h"
#include "objects/project/TBoard.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TLayerStack.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "tests/support/BinaryProjectWriter.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TReadOnlyFile.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QDataStream>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Folder of the test data, ending in a slash so that file names can be appended directly, as in
// data + "new.kpr".
QString const data = QStringLiteral(SELVANE_TEST_DATA "/objects/project/");

// The declaration and version lines that begin every text project file; Project() builds files on
// them, and the conversion test checks that a converted file begins with exactly these bytes.
QString const textHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<selvane_veva version=\"1.7.6\"/>\n";

// The files of a folder with their bytes.
// A binary project file of the version byte given; versions above 7 stop after that byte.
QByteArray BinaryProject(qint8 version, QString const& description = "binary notes")
{
    // The quint8 cast matters for the "0x80" row: as qint8 that value is -128, which would pass a
    // signed test of <= 7, but as quint8 it is 128 and takes the short branch.
    if (quint8(version) <= 7) {
        // A library holding one component "R", so that tests can find it in the project's
        // cacheLibrary after reading.
        TLibrary library{QString()};
        library.CreateComponent("R");
        return BinaryProjectWriter::ProjectFile(version, library, description);
    }
    // For newer versions, only the header string and the version byte are written; the refusal
    // tests expect the reader to stop at this byte.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A fixed stream version keeps the written bytes from following the default of the Qt version
    // the tests run on.
    stream.setVersion(17);
    stream << QString("Selvane project file") << version;
    return bytes;
}

// The three files of a hand-written project of the test data ("two-sheets", "demo") copied into
// the folder.
bool CopyHandWritten(QString const& from, QString const& base, QString const& folder)
{
    // QFile::copy fails when the destination already exists, so this expects an empty folder; it
    // returns false at the first failed copy and leaves any earlier copies in place.
    for (QString extension : {".kpr", ".ksc", ".kbo"})
        if (!QFile::copy(data + from + "/" + base + extension, QDir(folder).filePath(base + extension)))
            return false;
    return true;
}

// The hand-written two-sheet project copied into the folder.
bool CopyTwoSheets(QString const& folder)
{
    return CopyHandWritten("two-sheets", "demo", folder);
}

// The cache element of a new project and the project's last line.
QString LibraryAndEnd()
{
    // Everything from the first "<library " element to the end of the golden new.kpr, so that
    // built files share the cache library and the closing lines of a real new project.
    const QString text = QString::fromUtf8(ReadAll(data + "new.kpr"));
    return text.mid(text.indexOf("<library "));
}

// A text project file built from the standard head, the given project opening line, the given body
// lines and the golden library and end; fontLines, for example, passes a <fonts> block as the
// body.
QString Project(QString const& project, QString const& body)
{
    return textHead + project + "\n" + body + LibraryAndEnd();
}

} // namespace

// Test cases for TProject; each one starts from empty settings through init().
class TestProject : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test: fontsFromTheSettings writes font values, and clearing the store
    // keeps them from changing the defaults that other tests expect.
    void init()
    {
        TSettings::Store()->clear();
    }

    // A new project writes the golden file at construction, and only that file, because it has no
    // schematic or board; reading it back and saving again must reproduce the same bytes.
    void newProjectWritesTheGoldenFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.kpr");
        TProject project(path);
        QVERIFY2(project.ErrorString().isEmpty(), qPrintable(project.ErrorString()));
        QVERIFY(!project.LoadFailed());
        QCOMPARE(ReadAll(path), ReadAll(data + "new.kpr"));
        QCOMPARE(Files(dir.path()).keys(), QStringList{"demo.kpr"});
        // Sixteen default fonts; fontLines relies on this count when an unknown font raises it to
        // 17.
        QCOMPARE(project.fonts.size(), 16);
        QCOMPARE(project.description, QString("Type project description here"));
        QCOMPARE(project.treeItem.text(0), QString("demo"));
        QCOMPARE(project.treeItem.toolTip(0), path);
        QCOMPARE(project.treeItem.data(0, Qt::UserRole).toString(), QString("Project"));
        QCOMPARE(project.IconPath(), QString(":/objects/projectItem.png"));

        TProject read(path);
        QVERIFY(!read.LoadFailed());
        QCOMPARE(read.description, project.description);
        QCOMPARE(read.fonts, project.fonts);
        // The file declares format 2, and a read project reports 2.
        QCOMPARE(read.format, quint8(2));
        QCOMPARE(read.schematic, nullptr);
        QCOMPARE(read.board, nullptr);
        QVERIFY(read.SaveProject(true, false));
        QCOMPARE(ReadAll(path), ReadAll(data + "new.kpr"));
    }

    void fontsFromTheSettings()
    {
        // A non-empty setting replaces the default, while the empty PinName setting is ignored, so
        // the built-in default stays.
        TSettings::Store()->setValue("Commons/Fonts/PadNum", "Vector, Simple, 8");
        TSettings::Store()->setValue("Commons/Fonts/PinName", "");
        QTemporaryDir dir;
        TProject project(dir.filePath("demo.kpr"));
        QCOMPARE(project.fonts.value("PadNum"), QString("Vector, Simple, 8"));
        QCOMPARE(project.fonts.value("PinName"), QString("TrueType, GOST Type B, 7"));
        QCOMPARE(project.fonts.value("Dimension"), QString("Vector, Simple, 14"));
        // fonts iterates in key order, so "Dimension" comes first and "WireNet" last.
        QCOMPARE(project.fonts.firstKey(), QString("Dimension"));
        QCOMPARE(project.fonts.lastKey(), QString("WireNet"));
    }

    // Each row gives a project file and the expected result of FromXml, format, sync, tags joined
    // as key=value with ";" and description.
    void readers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("sync");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("description");
        const QString v176 = "<selvane_veva version=\"1.7.6\"/>\n";
        const QString decl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        const QString lib = LibraryAndEnd();
        // Version 1.7.1 reads as format 1 even though the line says format="2", and a 1.6.9 file
        // without a format reads as 0, so for these versions the format follows the version line.
        QTest::newRow("1.7.1 reads format 1") << decl + "<selvane_veva version=\"1.7.1\"/>\n<project format=\"2\" sync=\"on\">\n" + lib
                                              << true << 1 << 1 << "" << "";
        QTest::newRow("1.7.6 reads format 2") << decl + v176 + "<project format=\"2\" sync=\"off\">\n" + lib << true << 2 << 0
                                              << "" << "";
        QTest::newRow("no format reads 0") << decl + "<selvane_veva version=\"1.6.9\"/>\n<project sync=\"on\">\n" + lib << true << 0
                                           << 1 << "" << "";
        // sync is 1 only for the exact lowercase "on"; "ON" and a missing attribute both give 0.
        QTest::newRow("ON is off") << decl + v176 + "<project format=\"2\" sync=\"ON\">\n" + lib << true << 2 << 0 << "" << "";
        QTest::newRow("no sync is off") << decl + v176 + "<project format=\"2\">\n" + lib << true << 2 << 0 << "" << "";
        // Tags with an empty or missing name are dropped, and an empty value is kept; the expected
        // "A=1;B=" also shows that tags come out sorted by key, not in file order.
        QTest::newRow("tags") << decl + v176 + "<project format=\"2\" sync=\"off\">\n<tags>\n<tag name=\"\" value=\"x\"/>\n"
                                 "<tag name=\"B\" value=\"\"/>\n<tag name=\"A\" value=\"1\"/>\n<tag value=\"y\"/>\n</tags>\n" + lib
                              << true << 2 << 0 << "A=1;B=" << "";
        // Indented tag and description lines are not recognised, yet the file still reads, with no
        // tags and an empty description.
        QTest::newRow("leading blanks not recognised")
            << decl + v176 + "<project format=\"2\" sync=\"off\">\n <tag name=\"A\" value=\"1\"/>\n <description>\nx\n</description>\n"
                   + lib
            << true << 2 << 0 << "" << "";
        // Blanks at the start and end of the description are trimmed: "  two\nlines  " becomes
        // "two\nlines", while the inner line break stays.
        QTest::newRow("description") << decl + v176 + "<project format=\"2\" sync=\"off\">\n<description>\n  two\nlines  \n</description>\n" + lib
                                     << true << 2 << 0 << "" << "two\nlines";
        // A file cut before "</project>" fails; the format has already been read as 2 by then.
        QTest::newRow("no end") << decl + v176 + "<project format=\"2\" sync=\"off\">\n" + lib.left(lib.indexOf("</project>"))
                                << false << 2 << 0 << "" << "";
        QTest::newRow("unclosed description") << decl + v176 + "<project format=\"2\" sync=\"off\">\n<description>\nx\n" << false
                                              << 2 << 0 << "" << "";
        // An indented project line fails before any attribute is read, so format keeps the 0 that
        // readers() sets.
        QTest::newRow("indented project line") << decl + v176 + " <project format=\"2\">\n" + lib << false << 0 << 0 << "" << "";
    }

    void readers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        const QString path = dir.filePath("r.kpr");
        QVERIFY(WriteAll(path, text.toUtf8()));
        // The project is built on an empty file of another name, so that its own load does not
        // read the file under test; FromXml then reads r.kpr directly.
        QVERIFY(WriteAll(dir.filePath("other.kpr"), ""));
        TProject project(dir.filePath("other.kpr"));
        // Resetting format to 0 makes a row that fails before the project line show 0 instead of
        // the value left by the constructor.
        project.format = 0;
        QCOMPARE(project.FromXml(path), ok);
        QTEST(int(project.format), "format");
        QTEST(int(project.sync), "sync");
        QStringList tags;
        for (auto it = project.tags.cbegin(); it != project.tags.cend(); ++it)
            tags << it.key() + "=" + it.value();
        QTEST(tags.join(';'), "tags");
        // Only a successful read is checked for its description.
        if (ok)
            QTEST(project.description, "description");
    }

    void fontLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("f.kpr");
        // The font block holds a normal entry, one with an empty obj, an unknown "Odd" object and
        // an empty str.
        QVERIFY(WriteAll(path, Project("<project format=\"2\" sync=\"off\">",
                                       "<fonts>\n<font obj=\"PinNum\" str=\"Vector, Simple, 3\"/>\n<font obj=\"\" str=\"x\"/>\n"
                                       "<font obj=\"Odd\" str=\"Vector, Simple, 4\"/>\n<font obj=\"ValuePcb\" str=\"\"/>\n</fonts>\n")
                                   .toUtf8()));
        TProject project(path);
        QVERIFY(!project.LoadFailed());
        QCOMPARE(project.fonts.value("PinNum"), QString("Vector, Simple, 3"));
        QCOMPARE(project.fonts.value("Odd"), QString("Vector, Simple, 4"));
        // An empty str keeps the default for that object.
        QCOMPARE(project.fonts.value("ValuePcb"), QString("Vector, Simple, 5"));
        // 16 defaults plus "Odd": unknown objects are kept, while the entry with an empty obj is
        // dropped.
        QCOMPARE(project.fonts.size(), 17);
        // Reloading from the settings replaces the map and drops "Odd", giving the 16 defaults
        // again.
        project.LoadFontsFromRegistry();
        QCOMPARE(project.fonts.size(), 16);
    }

    // The descriptions of the project and its schematic read back whole, whatever lines they hold.
    void descriptionsReadBackWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("d.kpr");
        // The text holds a closing description tag, a tag line, a closing project tag, an entity
        // and markup, so a round trip shows that the writer escapes all of them and the reader
        // does not end the description early.
        const QString text = "line </description>\n<tag name=\"A\" value=\"1\"/>\n</project>\n&amp; <b>";
        {
            // The inner scope destroys the saved project before the file is read again.
            TProject project(path);
            project.description = text;
            project.CreateSchPage("A", QSize(297, 210));
            project.schematic->description = text;
            project.schematic->pages.at(0)->description = text;
            QVERIFY(project.SaveProject(true, false));
        }
        TProject project(path);
        QVERIFY(!project.LoadFailed());
        QCOMPARE(project.description, text);
        // No tag is read from inside the description.
        QVERIFY(project.tags.isEmpty());
        QVERIFY(project.schematic);
        QCOMPARE(project.schematic->description, text);
        QCOMPARE(project.schematic->pages.at(0)->description, text);
    }

    void newerBinaryVersionRefused_data()
    {
        QTest::addColumn<int>("version");
        // 0x80 is negative as qint8; see BinaryProject.
        QTest::newRow("8") << 8;
        QTest::newRow("0x80") << 0x80;
    }

    void newerBinaryVersionRefused()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.kpr");
        QVERIFY(WriteAll(path, BinaryProject(qint8(version))));
        TBoxAnswerer answerer;
        TProject project(path);
        // TBoxAnswerer records each message box as "title|text"; exactly one box is shown.
        QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|Project demo was created in a newer version of the program"});
        QVERIFY(project.LoadFailed());
        QCOMPARE(project.ErrorString(), QString("Project demo was created in a newer version of the program"));
        // The file is still marked as binary after a refused load.
        QVERIFY(project.fromBinary);
        const auto before = Files(dir.path());
        // A project that did not load saves nothing, and the folder keeps the same files and
        // bytes.
        QVERIFY(!project.SaveProject(true, false));
        QCOMPARE(Files(dir.path()), before);
    }

    void binaryVersions_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("pinNum");
        // With versions 0 and 3 the PinNum font stays the built-in default; only version 7 gives
        // the value written in the file.
        QTest::newRow("0") << 0 << "TrueType, GOST Type B, 6";
        QTest::newRow("3") << 3 << "TrueType, GOST Type B, 6";
        QTest::newRow("7") << 7 << "Vector, Simple, 3";
    }

    void binaryVersions()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.kpr");
        QVERIFY(WriteAll(path, BinaryProject(qint8(version))));
        TProject project(path);
        QVERIFY2(!project.LoadFailed(), qPrintable(project.ErrorString()));
        QVERIFY(project.fromBinary);
        // After a binary read the format is always 2 and sync is 1, whatever the version byte.
        QCOMPARE(project.format, quint8(2));
        QCOMPARE(project.sync, quint32(1));
        QCOMPARE(project.description, QString("binary notes"));
        QCOMPARE(project.tags.value("Author"), QString("Ann"));
        QVERIFY(project.cacheLibrary->FindComponent("R"));
        QTEST(project.fonts.value("PinNum"), "pinNum");
    }

    void conversionAtTheFirstSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.kpr");
        const QByteArray binary = BinaryProject(7);
        QVERIFY(WriteAll(path, binary));
        TBoxAnswerer answerer;
        TProject project(path);
        QVERIFY(answerer.boxes.isEmpty());

        // A backup save neither converts nor asks: the original stays binary and byte for byte,
        // and only "demo_bkp.kpr" is added.
        QVERIFY(project.SaveProject(true, true)); // backups never convert
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(project.fromBinary);
        QCOMPARE(ReadAll(path), binary);
        QVERIFY(QFile::exists(dir.filePath("demo_bkp.kpr")));

        // The first real save shows the conversion box once, renames the binary original to
        // "demo.kprbin" and writes text under the old name.
        QVERIFY2(project.SaveProject(false, false), qPrintable(project.ErrorString()));
        QCOMPARE(answerer.boxes,
                 QStringList{"Project \"demo\"|The format of the project files will be changed to text. The original binary "
                             "files will remain in the same directory. \"bin\" will be added to their names."});
        QVERIFY(!project.fromBinary);
        QCOMPARE(ReadAll(dir.filePath("demo.kprbin")), binary);
        QVERIFY(ReadAll(path).startsWith(textHead.toUtf8()));

        // Later saves neither ask again nor add or change files.
        const auto converted = Files(dir.path());
        QVERIFY(project.SaveProject(true, false));
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(Files(dir.path()), converted);

        // Reading the converted file keeps the description, tags, sync and cached component of the
        // binary one.
        TProject read(path);
        QVERIFY(!read.LoadFailed());
        QVERIFY(!read.fromBinary);
        QCOMPARE(read.description, QString("binary notes"));
        QCOMPARE(read.tags.value("Author"), QString("Ann"));
        QCOMPARE(read.sync, quint32(1));
        QVERIFY(read.cacheLibrary->FindComponent("R"));
    }

    void conversionNeverWritesOverABinaryOriginal()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.kpr");
        const QByteArray binary = BinaryProject(6);
        QVERIFY(WriteAll(path, binary));
        // An existing "demo.kprbin" is kept, and the new binary original goes to "demo.kprbin1"
        // instead.
        QVERIFY(WriteAll(dir.filePath("demo.kprbin"), "an older original"));
        TBoxAnswerer answerer;
        TProject project(path);
        QVERIFY(project.SaveProject(true, false));
        QCOMPARE(ReadAll(dir.filePath("demo.kprbin")), QByteArray("an older original"));
        QCOMPARE(ReadAll(dir.filePath("demo.kprbin1")), binary);
    }

    void failedConversionChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.kpr");
        QVERIFY(WriteAll(path, BinaryProject(7)));
        TBoxAnswerer answerer;
        TProject project(path);
        // Files() gives the names and bytes of the folder, so the comparisons below also see
        // renames.
        const auto before = Files(dir.path());
        {
            // While readOnly lives, the folder cannot be written; on a file system that cannot do
            // this the test is skipped.
            TReadOnlyFile readOnly(dir.path());
            if (!readOnly.IsSet())
                QSKIP("this file system cannot make a folder read-only");
            QVERIFY(!project.SaveProject(true, false));
        }
        // A failed conversion names the project file, leaves the project marked binary and leaves
        // the folder unchanged.
        QVERIFY(project.ErrorString().contains("demo.kpr"));
        QVERIFY(project.fromBinary);
        QCOMPARE(Files(dir.path()), before);
        // Once the folder is writable again, the same save converts; the box has been shown once
        // for each attempt, hence 2.
        QVERIFY(project.SaveProject(true, false));
        QVERIFY(!project.fromBinary);
        QCOMPARE(answerer.boxes.size(), 2);
    }

    // A conversion whose writing fails puts the binary files back under their own names.
    void conversionFailingPartWayRenamesBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.kpr");
        // A 40 KiB description in the binary file, and a text description of 200 KiB, more than
        // the 64 KiB limit below, so writing the text fails after the conversion has started.
        QVERIFY(WriteAll(path, BinaryProject(7, QString(40 * 1024, 'd'))));
        TBoxAnswerer answerer;
        TProject project(path);
        project.description = QString(200 * 1024, 'x');
        const auto before = Files(dir.path());
        {
            // FileSizeLimit caps the size of written files while it is in scope.
            FileSizeLimit limit(64 * 1024);
            QVERIFY(!project.SaveProject(true, false));
        }
        QVERIFY(project.ErrorString().contains("demo.kpr"));
        QVERIFY(project.fromBinary);
        QCOMPARE(Files(dir.path()), before);
    }

    void binaryDocumentsAreTakenFromTheBaseName()
    {
        QTemporaryDir dir;
        // A folder named "old.kpr" holds the project, so replacing every ".kpr" in the path would
        // also change the folder name.
        QVERIFY(QDir(dir.path()).mkdir("old.kpr"));
        const QString folder = dir.filePath("old.kpr");
        const QString path = folder + "/demo.kpr";
        QVERIFY(WriteAll(path, BinaryProject(7)));
        // With every ".kpr" replaced the board would be looked for in a folder "old.ksc".
        QVERIFY(WriteAll(folder + "/demo.kbo", "not a board"));
        // The damaged board makes the load fail, and the error names the board path built from the
        // folder and the base name.
        TProject project(path);
        QVERIFY(project.LoadFailed());
        QVERIFY(project.ErrorString().contains(folder + "/demo.kbo"));
    }

    void textProjectWithoutSchematic()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.kpr");
        QVERIFY(WriteAll(path, ReadAll(data + "new.kpr")));
        // A board file beside a text project without a schematic: the board loads on its own and
        // hangs under the project's node as "PCB".
        QVERIFY(WriteAll(dir.filePath("demo.kbo"), ReadAll(data + "board/new.kbo")));
        TProject project(path);
        QVERIFY(!project.LoadFailed());
        QCOMPARE(project.schematic, nullptr);
        QVERIFY(project.board);
        QCOMPARE(project.board->project, &project);
        QCOMPARE(project.board->treeItem.text(0), QString("PCB"));
        QCOMPARE(project.board->treeItem.parent(), &project.treeItem);
    }

    // A damaged project file fails the load, and a project that did not load saves nothing. A
    // damaged schematic or board leaves its document out; no save writes over that file, and the
    // first save of all documents keeps it under a "bin" name.
    void damagedProjectDoesNotOpen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        // Each row replaces one file of the two-sheet project with damaged bytes: a project
        // without its end, half a schematic, a short non-text schematic, or a board cut before
        // "</graphics>".
        QByteArray project = ReadAll(data + "two-sheets/demo.kpr");
        QByteArray schematic = ReadAll(data + "two-sheets/demo.ksc");
        QByteArray board = ReadAll(data + "two-sheets/demo.kbo");
        QTest::newRow("project without end") << "demo.kpr" << project.left(project.lastIndexOf("</project>"));
        QTest::newRow("truncated schematic") << "demo.ksc" << schematic.left(schematic.size() / 2);
        QTest::newRow("schematic not text") << "demo.ksc" << QByteArray("\x00\x00\x00\x02\x00", 5);
        QTest::newRow("truncated board") << "demo.kbo" << board.left(board.indexOf("</graphics>"));
    }

    void damagedProjectDoesNotOpen()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QVERIFY(CopyTwoSheets(dir.path()));
        QVERIFY(WriteAll(dir.filePath(file), bytes));
        const auto before = Files(dir.path());
        TBoxAnswerer answerer;
        TProject project(dir.filePath("demo.kpr"));
        // The load error always names the damaged file.
        QVERIFY2(project.ErrorString().contains(file), qPrintable(project.ErrorString()));
        if (file != "demo.kpr") {
            QVERIFY(!project.LoadFailed());
            QCOMPARE(project.fromBinary, false);
            QCOMPARE(project.DamagedFiles(), QStringList{dir.filePath(file)});
            // Only the damaged document is left out; the other one loads.
            QCOMPARE(file == "demo.ksc", !project.schematic);
            QCOMPARE(file == "demo.kbo", !project.board);
            // A backup save leaves the damaged file as it was.
            QVERIFY(project.SaveProject(true, true));
            QCOMPARE(ReadAll(dir.filePath(file)), bytes);
            // With new documents, a full save moves the damaged bytes to "demo.kscbin" or
            // "demo.kbobin" and writes new files, which then read with no damage and show no box.
            project.CreateSchPage("New", QSize(297, 210));
            project.CreateBoard("b");
            QVERIFY2(project.SaveProject(true, false), qPrintable(project.ErrorString()));
            QCOMPARE(ReadAll(dir.filePath(file + "bin")), bytes);
            TProject reread(dir.filePath("demo.kpr"));
            QVERIFY(reread.DamagedFiles().isEmpty());
            QVERIFY(reread.SchPage("New") && reread.board);
            QVERIFY(answerer.boxes.isEmpty());
            return;
        }
        QVERIFY(project.LoadFailed());
        // Even with new documents, every kind of save is refused, and the folder keeps exactly the
        // files it had.
        project.CreateSchPage("New", QSize(297, 210));
        project.CreateBoard("b");
        QVERIFY(!project.SaveProject(true, false));
        QVERIFY(!project.ErrorString().isEmpty());
        QVERIFY(!project.SaveSchematic(false));
        QVERIFY(!project.SaveBoard(false));
        QVERIFY(!project.SaveProject(true, true));
        QCOMPARE(Files(dir.path()), before);
        QVERIFY(answerer.boxes.isEmpty());
    }

    // Hand-written files of a two-sheet project read and are written back byte for byte; the
    // backups are the same files under the "_bkp" names.
    void twoSheetProjectRoundTrip()
    {
        QTemporaryDir dir;
        QVERIFY(CopyTwoSheets(dir.path()));
        // The original bytes, for comparison after the saves.
        const auto originals = Files(dir.path());
        TProject project(dir.filePath("demo.kpr"));
        QVERIFY2(!project.LoadFailed(), qPrintable(project.ErrorString()));
        QVERIFY(project.schematic && project.board);
        QCOMPARE(project.schematic->pages.size(), 2);
        QCOMPARE(project.schematic->pages.at(1)->treeItem.text(0), QString("Power"));
        QCOMPARE(project.schematic->pages.at(1)->description, QString("Regulator\nand </page> notes"));
        // Values read from the hand-written files: the page offset, net classes, component cache,
        // nets including a generated "@N3" name and one with "&", and the net colours.
        QCOMPARE(project.schematic->pageOffset, quint16(1000));
        QCOMPARE(project.schematic->NetClassNames(), QStringList({"Default", "Power"}));
        QCOMPARE(project.schematic->cache.value("R"), QString("R0805"));
        QCOMPARE(project.schematic->netModel->NetNames(), QStringList({"GND", "VIN", "@N3", "Out & back"}));
        QCOMPARE(project.schematic->NetClassName("GND"), QString("Power"));
        QCOMPARE(project.NetColorSch("GND"), QColor("#00aa00"));
        QCOMPARE(project.NetColorPcb("VIN"), QColor("#aa0000"));
        QCOMPARE(project.schematic->netModel->nextNet, 4u);
        // The component record with number 3; its second part is "DA1.2" on the page "Power".
        TCmpModelItem const* amplifier = project.schematic->cmpModel->CmpModelItem(3);
        QVERIFY(amplifier);
        QCOMPARE(amplifier->RefDes(2), QString("DA1.2"));
        QCOMPARE(amplifier->description, QString("Dual amplifier\nlow power"));
        QCOMPARE(amplifier->Page(1), QString("Power"));
        QCOMPARE(project.schematic->cmpModel->records.size(), 3);
        QCOMPARE(project.tags.value("Revision"), QString("2"));
        QCOMPARE(project.sync, quint32(1));
        QCOMPARE(project.schematic->treeItem.parent(), &project.treeItem);
        QCOMPARE(project.schematic->pages.at(0)->treeItem.parent(), &project.schematic->treeItem);

        // A backup writes each file under the name with "_bkp" inserted after "demo", so
        // "demo.kpr" becomes "demo_bkp.kpr", and leaves the files themselves unchanged.
        QVERIFY(project.SaveProject(true, true));
        auto files = Files(dir.path());
        for (QString name : {"demo.kpr", "demo.ksc", "demo.kbo"}) {
            QCOMPARE(files.value(name), originals.value(name));
            QString backup = name;
            QCOMPARE(files.value(backup.insert(4, "_bkp")), originals.value(name));
        }
        // A normal save and the save of a freshly read project both leave every file, backups
        // included, as it was.
        QVERIFY(project.SaveProject(true, false));
        QCOMPARE(Files(dir.path()), files);

        TProject again(dir.filePath("demo.kpr"));
        QVERIFY(!again.LoadFailed());
        QVERIFY(again.SaveProject(true, false));
        QCOMPARE(Files(dir.path()), files);
    }

    // A hand-written four-layer board whose stack holds type and thickness alone, with a keepout
    // on the inner layers and a pour on one: a save and a backup write its files as they were.
    void fourLayerStackWithoutMaterialsRoundTrip()
    {
        QTemporaryDir dir;
        QVERIFY(CopyHandWritten("four-layer", "amp", dir.path()));
        const auto originals = Files(dir.path());
        TProject project(dir.filePath("amp.kpr"));
        QVERIFY2(!project.LoadFailed(), qPrintable(project.ErrorString()));
        QVERIFY(project.board);
        // Four etch layers, and a stack that is valid without materials.
        QCOMPARE(project.board->layerStack->EtchLayers().size(), 4);
        QVERIFY(project.board->layerStack->valid);

        QVERIFY(project.SaveProject(true, true));
        QVERIFY(project.SaveProject(true, false));
        const auto files = Files(dir.path());
        for (QString name : {"amp.kpr", "amp.ksc", "amp.kbo"}) {
            QCOMPARE(files.value(name), originals.value(name));
            QString backup = name;
            // Here the base name "amp" has three letters, so "_bkp" goes in at index 3.
            QCOMPARE(files.value(backup.insert(3, "_bkp")), originals.value(name));
        }
    }

    void savesThatFailKeepTheFiles()
    {
        QTemporaryDir dir;
        QVERIFY(CopyTwoSheets(dir.path()));
        const auto before = Files(dir.path());
        TProject project(dir.filePath("demo.kpr"));
        QVERIFY(!project.LoadFailed());
        project.description = "changed";
        // A 200 KiB schematic description exceeds the 64 KiB limit, so the schematic write fails,
        // while the project file write alone would not.
        project.schematic->description = QString(200 * 1024, 's');
        {
            FileSizeLimit limit(64 * 1024);
            QVERIFY(!project.SaveProject(true, false));
        }
        // The error names the schematic file, and no file changes, not even demo.kpr, whose
        // description had also changed.
        QVERIFY2(project.ErrorString().contains("demo.ksc"), qPrintable(project.ErrorString()));
        QCOMPARE(Files(dir.path()), before);
        {
            TReadOnlyFile readOnly(dir.path());
            if (!readOnly.IsSet())
                QSKIP("this file system cannot make a folder read-only");
            // In a read-only folder every save path fails, including ToXml on the project file.
            QVERIFY(!project.SaveProject(true, false));
            QVERIFY(!project.ErrorString().isEmpty());
            QVERIFY(!project.SaveSchematic(false));
            QVERIFY(!project.SaveBoard(false));
            QVERIFY(!project.ToXml(dir.filePath("demo.kpr")));
        }
        QCOMPARE(Files(dir.path()), before);
        // With the folder writable again, a save succeeds and clears the error.
        QVERIFY(project.SaveProject(true, false));
        QVERIFY(project.ErrorString().isEmpty());
    }

    void newProjectThatCannotBeWritten()
    {
        // A project in a folder that does not exist still counts as loaded; only its error string
        // names the file it could not write.
        TProject project("/nonexistent-folder/x/demo.kpr");
        QVERIFY(!project.LoadFailed());
        QVERIFY(project.ErrorString().contains("demo.kpr"));
    }

    void documents()
    {
        QTemporaryDir dir;
        TProject project(dir.filePath("demo.kpr"));
        // Before any page exists there is no schematic, so lookup and delete fail.
        QCOMPARE(project.SchPage("A"), nullptr);
        QVERIFY(!project.DeleteSchPage("A"));
        // The first page creates the schematic under the project node.
        TSchPage* first = project.CreateSchPage("A", QSize(297, 210));
        QVERIFY(project.schematic);
        QCOMPARE(project.schematic->treeItem.parent(), &project.treeItem);
        QCOMPARE(project.schematic->project, &project);
        QCOMPARE(first->Project(), &project);
        QCOMPARE(project.SchPage("A"), first);
        {
            TSchematicEditorStandIn editor(&project);
            TSchPage* second = project.CreateSchPage("B", QSize(420, 297));
            QCOMPARE(project.schematic->pages.size(), 2);
            QCOMPARE(editor.working->pages.size(), 2);
            QCOMPARE(editor.working->pages.at(1)->treeItem.text(0), QString("B"));
            QCOMPARE(editor.working->pages.at(1)->rect, second->rect);
            // A page added only to the working schematic cannot be found or deleted through the
            // project.
            TSchPage* workingOnly = new TSchPage(editor.working, "W", QSize(1, 1));
            editor.working->AddPage(workingOnly);
            QCOMPARE(project.SchPage("W"), nullptr);
            QVERIFY(!project.DeleteSchPage("W"));
            QCOMPARE(editor.working->pages.size(), 3);
        }
        // Deleting the last page also removes the schematic and its node.
        QVERIFY(project.DeleteSchPage("B"));
        QVERIFY(project.schematic);
        QVERIFY(project.DeleteSchPage(first));
        QCOMPARE(project.schematic, nullptr);
        QCOMPARE(project.treeItem.childCount(), 0);

        // SetBoard(nullptr) without a board leaves none.
        project.SetBoard(nullptr);
        QCOMPARE(project.board, nullptr);
        TBoard* board = project.CreateBoard("b");
        QCOMPARE(board->project, &project);
        QCOMPARE(board->treeItem.data(0, Qt::UserRole).toString(), QString("Board"));
        // With a board present, SetBoard(nullptr) keeps it.
        project.SetBoard(nullptr);
        QCOMPARE(project.board, board);
        // Boards are deleted by their node text "PCB", not by the name given to CreateBoard; a
        // board of another project is refused.
        QVERIFY(!project.DeleteBoard("b"));
        QVERIFY(project.DeleteBoard("PCB"));
        QCOMPARE(project.board, nullptr);
        TBoard stranger("s");
        QVERIFY(!project.DeleteBoard(&stranger));

        project.CreateSchPage("A", QSize(297, 210));
        project.SetSchematic(nullptr);
        QCOMPARE(project.schematic, nullptr);

        // SetTag returns true for a new key and false when it replaces the value of an existing
        // one.
        QVERIFY(project.SetTag("Author", "Ann"));
        QVERIFY(!project.SetTag("Author", "Bob"));
        QCOMPARE(project.tags.value("Author"), QString("Bob"));
    }

    void node()
    {
        QTemporaryDir dir;
        // Only the last extension is removed from the node text, so "my.project.kpr" shows as
        // "my.project".
        TProject project(dir.filePath("my.project.kpr"));
        QCOMPARE(project.treeItem.text(0), QString("my.project"));
        project.CreateSchPage("A", QSize(297, 210));
        project.CreateBoard("b");
        project.SetActive(true);
        QVERIFY(project.active);
        // The active project's node is bold (75), and an inactive one normal (50).
        QCOMPARE(project.treeItem.font(0).weight(), 75);
        project.SetActive(false);
        QCOMPARE(project.treeItem.font(0).weight(), 50);
        project.schematic->treeItem.setText(0, "x");
        project.board->treeItem.setText(0, "y");
        // UpdateTranslate resets the document node texts that were changed just before.
        project.UpdateTranslate();
        QCOMPARE(project.schematic->treeItem.text(0), QString("Schematic"));
        QCOMPARE(project.board->treeItem.text(0), QString("PCB"));
        // With the dark theme, each node's icon path takes the "Dark" variant; the flag is turned
        // back off for the other tests.
        TApplication::Instance()->darkTheme = true;
        project.UpdateTheme();
        QCOMPARE(project.IconPath(), QString(":/objects/projectItemDark.png"));
        QCOMPARE(project.schematic->IconPath(), QString(":/objects/schematicsItemDark.png"));
        QCOMPARE(project.board->IconPath(), QString(":/objects/boardClosedItemDark.png"));
        TApplication::Instance()->darkTheme = false;
        QVERIFY(!project.treeItem.icon(0).isNull());
    }

    void copiesAndAssignment()
    {
        QTemporaryDir dir;
        QVERIFY(CopyTwoSheets(dir.path()));
        TProject project(dir.filePath("demo.kpr"));
        project.SetActive(true);
        // The copy takes the path, name, tags and cache library, and gets its own schematic and
        // board that point back to it, but it is not active, has sync 0 and has no fonts.
        TProject copy(project);
        QCOMPARE(copy.treeItem.text(0), QString("demo"));
        QCOMPARE(copy.FilePath(), project.FilePath());
        QVERIFY(!copy.active);
        QCOMPARE(copy.sync, quint32(0));
        QVERIFY(copy.fonts.isEmpty());
        QCOMPARE(copy.tags, project.tags);
        QVERIFY(copy.schematic && copy.schematic != project.schematic);
        QCOMPARE(copy.schematic->project, &copy);
        QCOMPARE(copy.board->project, &copy);
        QVERIFY(copy.cacheLibrary->FindComponent("R"));

        TProject other(dir.filePath("other.kpr"));
        other.sync = 1;
        // Assignment, unlike copying, takes sync and the 16 fonts, and repoints the copied
        // schematic to the assigned project.
        other = project;
        QCOMPARE(other.treeItem.text(0), QString("demo"));
        QCOMPARE(other.sync, quint32(1));
        QCOMPARE(other.fonts.size(), 16);
        QCOMPARE(other.schematic->pages.size(), 2);
        QCOMPARE(other.schematic->project, &other);
        // Self-assignment keeps the two pages.
        other = other;
        QCOMPARE(other.schematic->pages.size(), 2);
    }
};

int main(int argc, char** argv)
{
    // TApplication exists before any test runs, because tests use TApplication::Instance().
    TApplication app(argc, argv);
    TestProject test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_project.moc"
