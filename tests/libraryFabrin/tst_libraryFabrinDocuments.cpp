// The library files of the library program's main window: new, open, save, rename and notes.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"

#include "application/TSettings.h"
#include "objects/library/TLibrary.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "tests/support/FileSizeLimit.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Each test slot gets a fresh temporary folder from init, so files written by one test never reach
// the next; every path the tests use is built by Path inside that folder.
class TestLibraryFabrinDocuments : public QObject
{
    Q_OBJECT
private:
    // Joins a file name to the current temporary folder; for example Path("a.klb") gives that
    // folder's path followed by "/a.klb". It is valid only after init has made dir.
    QString Path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    // Replaced before every test: resetting the scoped pointer destroys the previous
    // QTemporaryDir, which removes its folder along with everything the test wrote there.
    QScopedPointer<QTemporaryDir> dir;

private slots:
    // The setting is stored before any test builds a window, so every window of the run reads it
    // as false.
    void initTestCase() { TSettings::Store()->setValue("Commons/CheckUpdate", false); }
    // This runs before each test slot, so each test starts with an empty folder.
    void init() { dir.reset(new QTemporaryDir); }

    // With no editor tab open, the title stays the program name and version, even after a library
    // has been created and made active.
    void titleWithoutEditor()
    {
        TLibraryFabrin window;
        window.UpdateTranslate();
        QCOMPARE(window.windowTitle(), QStringLiteral("Library Fabrin 1.7.6"));
        QVERIFY(window.NewLibrary(Path("a.klb")));
        QCOMPARE(window.windowTitle(), QStringLiteral("Library Fabrin 1.7.6"));
    }

    // The typed name, the file that New must write, and the text of the library's node in the
    // tree.
    void newAddsExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        // The plain case: ".klb" is added, and the node shows the name before the extension.
        QTest::addRow("without extension") << "parts" << "parts.klb" << "parts";
        // The extension is matched without regard to case, so "PARTS.KLB" keeps its name and gets
        // no second ".klb".
        QTest::addRow("extension in capitals") << "PARTS.KLB" << "PARTS.KLB" << "PARTS";
        // Any other extension stays part of the file name, so "parts.txt" becomes "parts.txt.klb".
        // The node still shows only "parts", the text before the first dot.
        QTest::addRow("other extension") << "parts.txt" << "parts.txt.klb" << "parts";
    }
    // New must write the file, list the library as the only one, make it active, and name it in
    // the Close action.
    void newAddsExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, name);
        TLibraryFabrin window;
        window.UpdateTranslate();
        TLibrary* library = window.NewLibrary(Path(typed));
        QVERIFY(library);
        QCOMPARE(library->FilePath(), Path(file));
        QCOMPARE(library->treeItem.text(0), name);
        QVERIFY(QFileInfo(Path(file)).isFile());
        // The list must hold exactly this one library, with no duplicate entry and no other.
        QCOMPARE(window.libraries, QList<TLibrary*>{library});
        QCOMPARE(window.activeLibrary, library);
        QVERIFY(window.actClose->isEnabled());
        QCOMPARE(window.actClose->text(), QStringLiteral("Close library \"%1\"").arg(name));
        // A separate TLibrary reading the same path proves that New wrote a complete library file,
        // not merely some file.
        TLibrary reread(Path(file));
        QVERIFY(reread.LoadFromFile());
    }

    // Regression: New on the path of an existing file deleted it.
    void newNeverReplacesAnExistingFile()
    {
        TLibraryFabrin window;
        QVERIFY(MakeLibraryFile(Path("kept.klb"), "precious"));
        const QByteArray before = ReadAll(Path("kept.klb"));
        // other.klb is not a library file. New given "other" adds ".klb" and must still refuse, so
        // the refusal depends on the file existing, not on its content.
        QVERIFY(WriteAll(Path("other.klb"), "not a library"));
        {
            TBoxAnswerer answerer;
            QVERIFY(!window.NewLibrary(Path("kept.klb")));
            QVERIFY(!window.NewLibrary(Path("other")));
            // One box per refused New; only the text of the first box is checked here.
            QCOMPARE(answerer.boxes.size(), 2);
            QVERIFY2(answerer.boxes.at(0).startsWith("Library Fabrin|The file \"" + Path("kept.klb") + "\" already exists."),
                     qPrintable(answerer.boxes.at(0)));
        }
        QCOMPARE(ReadAll(Path("kept.klb")), before);
        QCOMPARE(ReadAll(Path("other.klb")), QByteArray("not a library"));
        QVERIFY(window.libraries.isEmpty());

        // Nor when that library is open.
        TLibrary* open = window.OpenLibrary(Path("kept.klb"), 0);
        // With the library now open, New on its path must be refused again, and the open library
        // must keep the description it was read with.
        QVERIFY(open);
        TBoxAnswerer answerer;
        QVERIFY(!window.NewLibrary(Path("kept.klb")));
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(window.libraries.size(), 1);
        QCOMPARE(open->description, QStringLiteral("precious"));
    }

    // A folder that does not exist makes the write fail; this gives exactly one box and leaves no
    // library listed or active.
    void newReportsWriteFailure()
    {
        TLibraryFabrin window;
        TBoxAnswerer answerer;
        QVERIFY(!window.NewLibrary(Path("missing/folder/new")));
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.at(0).startsWith("Library Fabrin|Error saving the library!"), qPrintable(answerer.boxes.at(0)));
        QVERIFY(window.libraries.isEmpty());
        QVERIFY(!window.activeLibrary);
    }

    void openSeveralWithOneAlreadyOpen()
    {
        for (const char* name : {"a.klb", "b.klb", "c.klb"})
            QVERIFY(MakeLibraryFile(Path(name)));
        TLibraryFabrin window;
        TLibrary* a = window.OpenLibrary(Path("a.klb"), 0);
        QVERIFY(a);
        TBoxAnswerer answerer;
        // Of the four paths: a is already open and gives the only box, missing.klb is skipped
        // without a box, and b and c open. The library returned is the first one newly opened, b,
        // and it becomes active. The window then lists a, b and c, which makes 3.
        TLibrary* first = window.OpenLibraries({Path("a.klb"), Path("b.klb"), Path("missing.klb"), Path("c.klb")});
        QCOMPARE(answerer.boxes, QStringList{"Library Fabrin|The library \"a\" is already open!"});
        QVERIFY(first);
        QCOMPARE(first->FilePath(), Path("b.klb"));
        QCOMPARE(window.activeLibrary, first);
        QCOMPARE(window.libraries.size(), 3);
        // The folder is compared in canonical form, so a temporary path that goes through a
        // symbolic link still matches.
        QCOMPARE(window.libraryFolder, QFileInfo(Path("a.klb")).canonicalPath());
    }

    // Regression: the node of a library showed no icon until the theme was switched once.
    void libraryNodeShowsItsIconFromTheStart()
    {
        QVERIFY(MakeLibraryFile(Path("a.klb")));
        TLibraryFabrin window;
        // The reference image is the resource icon drawn at 16 pixels. Comparing images rather
        // than icons checks what is actually drawn.
        const QImage wanted = QIcon(QStringLiteral(":/objects/libraryItem.png")).pixmap(16).toImage();
        QVERIFY(!wanted.isNull());
        // The icon is checked for both ways a library enters the window: opened from a file and
        // made new.
        for (TLibrary* library : {window.OpenLibrary(Path("a.klb"), 0), window.NewLibrary(Path("b.klb"))}) {
            QVERIFY(library);
            QCOMPARE(library->treeItem.icon(0).pixmap(16).toImage(), wanted);
        }
    }

    void openMissingFileSaysNothing()
    {
        TLibraryFabrin window;
        TBoxAnswerer answerer;
        QVERIFY(!window.OpenLibrary(Path("nothing.klb"), 0));
        // A folder path gives no library and no box, just like a missing file.
        QVERIFY(!window.OpenLibrary(dir->path(), 0));
        QVERIFY(answerer.boxes.isEmpty());
    }

    // Regression: a library that could not be read was listed, and its next save replaced the file
    // with what little had been read.
    void unreadableLibraryIsReportedAndNotOpened_data()
    {
        // Three files that cannot be read: text that is not a library, a file that stops inside
        // its content element, and an empty file.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("not a library") << QByteArray("hello\nworld\n");
        QTest::addRow("cut short") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                 "<selvane_veva version=\"1.7.6\"/>\n<library format=\"6\">\n<content>\n");
        QTest::addRow("empty") << QByteArray();
    }
    void unreadableLibraryIsReportedAndNotOpened()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(WriteAll(Path("bad.klb"), bytes));
        TLibraryFabrin window;
        TBoxAnswerer answerer;
        QVERIFY(!window.OpenLibrary(Path("bad.klb"), 0));
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.at(0).startsWith("Library Fabrin|The library \"bad\" cannot be read and is not opened:\n"
                                                 + Path("bad.klb")),
                 qPrintable(answerer.boxes.at(0)));
        QVERIFY(window.libraries.isEmpty());
        QVERIFY(!window.activeLibrary);
        // The file keeps its exact bytes, so refusing to open a library never writes back to it.
        QCOMPARE(ReadAll(Path("bad.klb")), bytes);
    }

    void saveWithoutEditorWritesActiveLibrary()
    {
        TLibraryFabrin window;
        window.UpdateTranslate();
        TLibrary* library = window.NewLibrary(Path("lib"));
        QVERIFY(library);
        library->description = QStringLiteral("changed");
        // Both actions are switched on by hand, so the test can see slotSave switch them off after
        // a successful write.
        window.actSave->setEnabled(true);
        window.actSaveAll->setEnabled(true);
        TBoxAnswerer answerer;
        window.slotSave();
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(!window.actSave->isEnabled());
        QVERIFY(!window.actSaveAll->isEnabled());
        TLibrary reread(Path("lib.klb"));
        QVERIFY(reread.LoadFromFile());
        QCOMPARE(reread.description, QStringLiteral("changed"));
    }

    // Regression: a failed write of Save without an editor was passed over.
    void saveWithoutEditorReportsWriteFailure()
    {
        TLibraryFabrin window;
        TLibrary* library = window.NewLibrary(Path("lib"));
        QVERIFY(library);
        // The error box below names this path, which shows that the save takes the library's path
        // from its node's tooltip. The path lies in a folder that does not exist, so the write
        // fails.
        library->treeItem.setToolTip(0, Path("gone/lib.klb"));
        // The file is not where the library was read from: asked first, then written again.
        TBoxAnswerer answerer;
        answerer.answers << QMessageBox::Save;
        window.slotSave();
        QCOMPARE(answerer.boxes.size(), 2);
        QVERIFY2(answerer.boxes.at(1).startsWith("Library Fabrin|Error saving the library:\n" + Path("gone/lib.klb")),
                 qPrintable(answerer.boxes.at(1)));
        // Still to be saved; dropped here, so that the window going away asks nothing.
        const bool offered = window.actSave->isEnabled();
        // Clearing comes before the check: a failing QVERIFY returns from the slot, and clearing
        // first means no unsaved library is left for the window's destruction to ask about.
        window.unsavedLibraries.clear();
        QVERIFY(offered);
    }

    // A write cut short by a full disk (the file size limit stands in for one), of a library small
    // enough to be written in one go at the end: the file keeps its old bytes instead of being cut
    // and counted as saved, the box says that the disk may be full, the editor keeps its change,
    // and Save writes it once there is room.
    void fullDiskSaysWhy()
    {
        TLibraryFabrin window;
        QVERIFY(ShowActive(window));
        TLibrary* library = window.NewLibrary(Path("lib"));
        QVERIFY(library);
        library->CreateComponent("R1");
        QVERIFY(library->SaveToFile());
        const QByteArray before = ReadAll(Path("lib.klb"));
        TComponentEditor* editor = ChangedEditor(window, library);
        {
            TBoxAnswerer answerer;
            // The limit is half the size of the saved file; for example, a file of 2000 bytes may
            // not grow past 1000 bytes, so the write is cut short. The limit is made inside this
            // block, so it is destroyed before the second Save below.
            FileSizeLimit limit(before.size() / 2);
            window.actSave->trigger();
            QCOMPARE(answerer.boxes.size(), 1);
            const QString box = answerer.boxes.first();
            QVERIFY2(box.startsWith("Library Fabrin|Error saving the library:\n" + Path("lib.klb") + "\n"), qPrintable(box));
            QVERIFY2(box.endsWith(": the file was not written whole; the disk may be full"), qPrintable(box));
        }
        QCOMPARE(ReadAll(Path("lib.klb")), before);
        // The editor still holds its change after the failure, so the second Save has something to
        // write.
        QVERIFY(editor->hasChanges);
        TBoxAnswerer answerer;
        window.actSave->trigger();
        QVERIFY(answerer.boxes.isEmpty());
        // Finding "edited" in the file shows that the second Save wrote the editor's change.
        QCOMPARE(Reread(Path("lib.klb"))->FindComponent("R1")->description, QStringLiteral("edited"));
    }

    void renameMovesTheFile()
    {
        TLibraryFabrin window;
        TLibrary* library = window.NewLibrary(Path("old"));
        QVERIFY(library);
        library->description = QStringLiteral("current");
        TBoxAnswerer answerer;
        QVERIFY(window.RenameLibrary(library, Path("new.name.klb")));
        QVERIFY(answerer.boxes.isEmpty());
        // The old file is gone, so a rename moves the file rather than copying it.
        QVERIFY(!QFileInfo::exists(Path("old.klb")));
        QCOMPARE(library->FilePath(), Path("new.name.klb"));
        // The node shows the text before the first dot of "new.name.klb".
        QCOMPARE(library->treeItem.text(0), QStringLiteral("new"));
        QCOMPARE(window.FindLibrary(Path("new.name.klb")), library);
        TLibrary reread(Path("new.name.klb"));
        QVERIFY(reread.LoadFromFile());
        QCOMPARE(reread.description, QStringLiteral("current"));
        // Renaming to the library's own path and renaming to an empty path both return false.
        QVERIFY(!window.RenameLibrary(library, library->FilePath()));
        QVERIFY(!window.RenameLibrary(library, QString()));
    }

    // Regression: renaming onto the path of another file overwrote that file.
    void renameOntoAnExistingFileIsRefused()
    {
        TLibraryFabrin window;
        TLibrary* library = window.NewLibrary(Path("mine"));
        QVERIFY(library);
        QVERIFY(WriteAll(Path("theirs.klb"), "someone else's"));
        const QByteArray mine = ReadAll(Path("mine.klb"));
        TBoxAnswerer answerer;
        // The refusal leaves both files byte for byte as they were, and leaves the library's path
        // and node name unchanged.
        QVERIFY(!window.RenameLibrary(library, Path("theirs.klb")));
        QCOMPARE(answerer.boxes, QStringList{"Library Fabrin|The file \"" + Path("theirs.klb")
                                             + "\" already exists.\nRenaming aborted."});
        QCOMPARE(ReadAll(Path("theirs.klb")), QByteArray("someone else's"));
        QCOMPARE(ReadAll(Path("mine.klb")), mine);
        QCOMPARE(library->FilePath(), Path("mine.klb"));
        QCOMPARE(library->treeItem.text(0), QStringLiteral("mine"));
    }

    // Regression: a rename whose write failed was passed over.
    void renameReportsWriteFailure()
    {
        TLibraryFabrin window;
        TLibrary* library = window.NewLibrary(Path("mine"));
        QVERIFY(library);
        TBoxAnswerer answerer;
        // The new path lies in a missing folder, so the write fails and the library stays at
        // mine.klb.
        QVERIFY(!window.RenameLibrary(library, Path("gone/mine.klb")));
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.at(0).startsWith("Library Fabrin|Error saving the library:\n" + Path("gone/mine.klb")),
                 qPrintable(answerer.boxes.at(0)));
        QCOMPARE(library->FilePath(), Path("mine.klb"));
        QCOMPARE(library->treeItem.text(0), QStringLiteral("mine"));
        QVERIFY(QFileInfo(Path("mine.klb")).isFile());
        // The file in place still holds the library: nothing is left to save.
        QVERIFY(!window.actSave->isEnabled() && !window.actSaveAll->isEnabled());
    }

    void notesAreWritten()
    {
        TLibraryFabrin window;
        TLibrary* library = window.NewLibrary(Path("lib"));
        QVERIFY(library);
        // The notes reach the disk at once, as shown by reading the file into a separate TLibrary.
        QVERIFY(window.SetLibraryNotes(library, QStringLiteral("Two lines\nof notes")));
        TLibrary reread(Path("lib.klb"));
        QVERIFY(reread.LoadFromFile());
        QCOMPARE(reread.description, QStringLiteral("Two lines\nof notes"));

        // Regression: a failed write of the notes was passed over.
        library->treeItem.setToolTip(0, Path("gone/lib.klb"));
        TBoxAnswerer answerer;
        answerer.answers << QMessageBox::Save; // written again where the file is gone
        // The call returns false on the failed write, yet the library keeps the new notes in
        // memory and counts as unsaved.
        QVERIFY(!window.SetLibraryNotes(library, QStringLiteral("lost?")));
        QCOMPARE(answerer.boxes.size(), 2);
        QVERIFY(answerer.boxes.at(1).startsWith("Library Fabrin|Error saving the library:\n"));
        QCOMPARE(library->description, QStringLiteral("lost?"));
        const bool unsaved = window.IsUnsaved(library);
        // As in saveWithoutEditorReportsWriteFailure, clearing comes before the check, so a
        // failing check leaves nothing for the window's destruction to ask about.
        window.unsavedLibraries.clear();
        QVERIFY(unsaved);
    }
};

// Builds the test's application object and runs the private slots: initTestCase once, then init
// before each test slot.
QTEST_MAIN(TestLibraryFabrinDocuments)
#include "tst_libraryFabrinDocuments.moc"
