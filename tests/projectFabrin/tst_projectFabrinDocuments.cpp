// The project program's documents: opening, saving (and failing to), Save As, the session order,
// autosave, the sheets and board changed through the tree, and the pairing of a project's editors.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/dialogs/TDlgAutoSave.h"
#include "application/mainwindow/TMdiArea.h"
#include "graphics/base/TXmlFunc.h"
#include "objects/project/TBoard.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "platform/tools/TDlgNotes.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "programs/projectFabrin/dialogs/TDlgNewProject.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MainWindowTabs.h"
#include "tests/support/NotesAnswer.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TReadOnlyFile.h"
#include "tests/support/TestCommands.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using namespace MainWindowTabs;

namespace {

// Builds a project in the temporary folder through the fixture and hands back only its file path.
// The project object is freed when the function returns, so the caller opens the files afresh.
// withBoard is passed through, so a false value gives a project without a board.
QString MakeProjectFile(QTemporaryDir& dir, QString const& name, bool withBoard = true)
{
    std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), name, withBoard);
    // A null project from the fixture gives an empty path. OpenProject(QString()) is refused in
    // openingTwiceIsRefused, so a failed fixture shows up as a failed open.
    return project ? project->FilePath() : QString();
}

// A handler that fills in the new-project dialog and accepts it.
TBoxAnswerer::DialogHandler NewProjectAnswer(QString const& folder, QString const& name, bool sync)
{
    // Captures by value because the handler runs later, when the answerer meets the dialog and
    // this call has long returned. A failed QVERIFY inside the lambda records the failure and
    // returns from the handler only.
    return [folder, name, sync](QDialog* dialog) {
        auto* newProject = qobject_cast<TDlgNewProject*>(dialog);
        QVERIFY(newProject);
        newProject->folderEdit->setText(folder);
        newProject->nameEdit->setText(name);
        (sync ? newProject->rbOn : newProject->rbOff)->setChecked(true);
        dialog->accept();
    };
}

// A handler that types the text into a dialog's first line edit and accepts it.
TBoxAnswerer::DialogHandler TypeAnswer(QString const& text)
{
    return [text](QDialog* dialog) {
        // Takes the first QLineEdit found among the dialog's children, so it only suits dialogs
        // whose name entry is their single or first line edit.
        dialog->findChild<QLineEdit*>()->setText(text);
        dialog->accept();
    };
}

// A handler that gives the unsaved-tabs question that answer.
TBoxAnswerer::DialogHandler UnsavedAnswer(QMessageBox::StandardButton answer)
{
    // done() ends the dialog with the button value as its result code, which the unsaved-tabs
    // question reads as the chosen button, such as Cancel or No.
    return [answer](QDialog* dialog) { dialog->done(answer); };
}

// Closes every tab of the window through its own close handling, none holding changes.
bool CloseTabs(TProjectFabrin& window)
{
    // Clearing hasChanges first lets each tab's own close handling go through without raising the
    // unsaved-changes question, which no handler here would answer.
    for (QMdiSubWindow* tab : Tabs(window)) {
        if (auto* editor = qobject_cast<TProjectEditor*>(tab->widget()))
            editor->hasChanges = false;
    }
    // Always closes the first remaining tab, because closing one editor of a synchronised pair can
    // take its partner with it.
    while (!Tabs(window).isEmpty()) {
        Tabs(window).first()->close();
        // Flushes deleteLater requests so the closed sub-windows actually leave the MDI area
        // before the list is read again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Waits for no tabs at all, not just one fewer, for up to 2000 ms. If tabs are still left
        // after that, the function returns false and the caller's QVERIFY fails.
        if (!QTest::qWaitFor([&window] { return Tabs(window).isEmpty(); }, 2000))
            return false;
    }
    return true;
}

} // namespace

// QtTest runs the private slots in declaration order. Each one makes its own temporary folder and
// its own window, so state passes between them only through the shared settings store.
// TBoxAnswerer entries are compared as the title and the text joined by "|".
class TestProjectFabrinDocuments : public QObject
{
    Q_OBJECT
private slots:
    // A second open of an already-open path gives no project and names the project in a box. A
    // path that does not exist and an empty path are both refused too.
    void openingTwiceIsRefused()
    {
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir, "amp");
        TProjectFabrin window;
        QVERIFY(window.OpenProject(path));
        TBoxAnswerer answerer;
        QVERIFY(!window.OpenProject(path));
        // Only the box from the duplicate open is checked here. Boxes raised by the two later
        // refused opens are not compared.
        QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|Project 'amp' is already open"});
        // The refused open must add nothing, neither to the project list nor to the navigator
        // tree.
        QCOMPARE(window.projects.size(), 1);
        QCOMPARE(window.navigator->topLevelItemCount(), 1);
        QVERIFY(!window.OpenProject(dir.filePath("gone.kpr")));
        QVERIFY(!window.OpenProject(QString()));
    }

    // Parts and packages whose library drawings the project's cache lacks are named once, when
    // the project opens; a complete project opens without a word.
    void openingNamesWhatTheCacheLacks()
    {
        // The project is first edited and saved on its own, outside any window, so that its files
        // already reference a part and a package that the cache has no drawings of.
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir, "amp");
        {
            // The block scope destroys this TProject before the window opens the same file.
            TProject project(path);
            QVERIFY(!project.LoadFailed());
            QStringList& sheet = project.schematic->pages.first()->defines;
            // indexOf finds the "<parts>" line, and +1 puts the new part line right after it,
            // inside the parts list. The package line goes after "<packages>" the same way.
            sheet.insert(sheet.indexOf("<parts>") + 1, "<part cmp=\"GONE\" cid=\"90\" x=\"10\" y=\"10\"/>");
            QStringList& board = project.board->itemLines;
            board.insert(board.indexOf("<packages>") + 1, "<package name=\"GONE_PKG\" cid=\"90\" x=\"20\" y=\"10\"/>");
            QVERIFY(project.SaveProject(true, false));
        }
        TProjectFabrin window;
        {
            TBoxAnswerer answerer;
            QVERIFY(window.OpenProject(path));
            // Exactly one box, even though two things are missing: the message starts with the
            // lacks text and ends with both lists, components first and packages second.
            QCOMPARE(answerer.boxes.size(), 1);
            QVERIFY2(answerer.boxes.first().startsWith("Project Fabrin|The library cache of the project \"amp\" lacks"),
                     qPrintable(answerer.boxes.first()));
            QVERIFY(answerer.boxes.first().endsWith("\nComponents: GONE\nPackages: GONE_PKG"));
        }
        // A fresh answerer, made after the first one was destroyed, so it counts only what the
        // second, complete project raises.
        TBoxAnswerer answerer;
        QVERIFY(window.OpenProject(MakeProjectFile(dir, "psu")));
        QVERIFY(answerer.boxes.isEmpty());
    }

    void unreadableProjectIsReportedAndNotListed()
    {
        QTemporaryDir dir;
        // MakeProjectFile returns the .kpr path, and that file is what gets damaged here, despite
        // the variable being named schematic.
        const QString path = MakeProjectFile(dir, "amp");
        // The project file itself: a damaged schematic or board alone leaves the rest open.
        const QString schematic = path;
        QByteArray bytes = ReadAll(schematic);
        QFile file(schematic);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes back only the first half of the bytes. For a 1000-byte project file, 500 bytes
        // remain and the XML is cut off mid-document.
        file.write(bytes.left(bytes.size() / 2));
        file.close();
        TProjectFabrin window;
        TBoxAnswerer answerer;
        QVERIFY(!window.OpenProject(path));
        QCOMPARE(answerer.boxes.size(), 1);
        // The box names the project and then adds the reader's reason after the colon, so only the
        // start of the text is compared.
        QVERIFY(answerer.boxes.first().startsWith("Project Fabrin|The project \"amp\" cannot be read:"));
        // A project that cannot be read leaves no entry behind in the window's project list.
        QVERIFY(window.projects.isEmpty());
    }

    void saveAllWritesTheEditedProjectsAndSaysSavedOnlyOnSuccess()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
        TProject* psu = window.OpenProject(MakeProjectFile(dir, "psu"));
        QVERIFY(amp && psu);
        // psu's schematic bytes are kept so that the test can later show that Save All left them
        // alone.
        const QByteArray psuBytes = ReadAll(QFileInfo(psu->FilePath()).path() + "/psu.ksc");
        // The in-memory sheet of psu is emptied without any editor or tree change. If psu's file
        // is unchanged afterwards, that proves Save All writes only projects with recorded edits.
        psu->schematic->pages.first()->defines.clear();
        auto* editor = qobject_cast<TSchematicEditor*>(
            qobject_cast<QMdiSubWindow*>(window.CreateSchematicEditor(amp->schematic, nullptr, QString()))->widget());
        // Pushing a command through the editor's undo path is what marks the editor as changed.
        // The title text is set to pixel size 100.
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 100));
        window.slotSaveAll();
        // "Saved" appears only when every write succeeded. The second half of the test checks that
        // the status stays empty on a failure.
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
        QVERIFY(!editor->hasChanges);
        QCOMPARE(ReadAll(QFileInfo(psu->FilePath()).path() + "/psu.ksc"), psuBytes);
        TProject reread(amp->FilePath());
        // Reading the files back through a separate TProject confirms that the 100 px title
        // reached the disk, not just the open model.
        QCOMPARE(ProjectFixture::Title(reread.schematic->pages.first()->items)->font.font.pixelSize(), 100);

        // A folder that cannot be written: the failure is told and no success follows.
        window.statusBar()->clearMessage();
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 60));
        // Declared after the window, so this object is destroyed before the window at the end of
        // the test.
        TReadOnlyFile locked(QFileInfo(amp->FilePath()).path());
        if (!locked.IsSet())
            QSKIP("this system lets every file be written");
        TBoxAnswerer answerer;
        window.slotSaveAll();
        // One box, naming amp. psu has no edits and is not written, so it adds no box.
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(answerer.boxes.first().startsWith("Project Fabrin|The project \"amp\" was not saved:"));
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        // A failed save leaves the editor marked as changed, so the edit is not lost without the
        // user knowing.
        QVERIFY(editor->hasChanges);
        psu->schematic->pages.first()->defines = QStringList();
        // Drops the pending edit so that the window's teardown finds nothing left to ask about.
        editor->hasChanges = false;
    }

    void saveAsRenamesAndRefusesAnotherOpenProjectsPath()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
        TProject* psu = window.OpenProject(MakeProjectFile(dir, "psu"));
        const QString oldPath = amp->FilePath();
        {
            TBoxAnswerer answerer;
            // Another open project's path is refused with the same box as opening it twice, and
            // amp keeps its path.
            QVERIFY(!window.SaveProjectAs(amp, psu->FilePath()));
            QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|Project 'psu' is already open"});
        }
        QCOMPARE(amp->FilePath(), oldPath);
        // Saving as the project's own current path also returns false. No box handling is checked
        // for that call.
        QVERIFY(!window.SaveProjectAs(amp, oldPath));

        const QString newPath = dir.filePath("amp/amp2.kpr");
        // A successful Save As renames the tree entry and the lookup key to the new base name,
        // while the old .kpr stays on disk.
        QVERIFY(window.SaveProjectAs(amp, newPath));
        QCOMPARE(amp->treeItem.text(0), QStringLiteral("amp2"));
        QCOMPARE(window.FindProject(newPath), amp);
        QVERIFY(QFile::exists(oldPath));
        // The schematic file follows the new base name, amp2.ksc, next to the new .kpr.
        QVERIFY(QFile::exists(dir.filePath("amp/amp2.ksc")));

        // A write that fails keeps the old path.
        QDir().mkpath(dir.filePath("locked"));
        TReadOnlyFile locked(dir.filePath("locked"));
        if (!locked.IsSet())
            QSKIP("this system lets every file be written");
        TBoxAnswerer answerer;
        QVERIFY(!window.SaveProjectAs(amp, dir.filePath("locked/amp3.kpr")));
        QCOMPARE(answerer.boxes.size(), 1);
        // After the failed write to the locked folder, the project still answers to amp2's path,
        // not the path it could not write.
        QCOMPARE(amp->FilePath(), newPath);
    }

    void sessionComesBackInIndexOrder()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths << MakeProjectFile(dir, QStringLiteral("p%1").arg(i), false);
        {
            TProjectFabrin window;
            for (QString const& path : qAsConst(paths))
                window.OpenProject(path);
            // SaveSession writes one FilePath per open project under Project_0, Project_1 and so
            // on, in the order they were opened.
            window.SaveSession();
        }
        // This is the shared settings store, so the session keys written here outlive the window
        // and affect any later test that reads them.
        QSettings* settings = TSettings::Store();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(settings->value(QStringLiteral("ProjectFabrin/Session/Project_%1/FilePath").arg(i)).toString(),
                     paths.at(i));

        // Twelve stored projects, one of them gone: the others come back in index order.
        for (int i = 3; i < 12; ++i)
            paths << (i == 5 ? dir.filePath("gone/gone.kpr") : MakeProjectFile(dir, QStringLiteral("p%1").arg(i), false));
        // Removes the whole session group, so only the twelve entries written next are loaded.
        settings->remove("ProjectFabrin/Session");
        for (int i = 0; i < 12; ++i)
            settings->setValue(QStringLiteral("ProjectFabrin/Session/Project_%1/FilePath").arg(i), paths.at(i));
        QStringList opened;
        {
            TProjectFabrin window;
            // The debug line reports the count actually loaded: twelve entries minus the missing
            // one at index 5 gives 11.
            QTest::ignoreMessage(QtDebugMsg, "Loaded 11 projects");
            window.LoadSession(nullptr);
            for (TProject* project : qAsConst(window.projects))
                opened << project->FilePath();
            // Loading a session makes no project active in the navigator.
            QVERIFY(window.navigator->ActiveProjectPath().isEmpty());
        }
        // The expected order is numeric. Sorting the keys as text would put Project_10 and
        // Project_11 right after Project_1, which this comparison rejects.
        QCOMPARE(opened, QStringList(paths.mid(0, 5) + paths.mid(6)));

        // A project that cannot be read is told and left out; the others open.
        QVERIFY(WriteAll(paths.at(7), "garbage"));
        TBoxAnswerer answerer;
        TProjectFabrin window;
        // One missing entry and one unreadable entry leave 10 of the 12 loaded.
        QTest::ignoreMessage(QtDebugMsg, "Loaded 10 projects");
        window.LoadSession(nullptr);
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.first().startsWith("Project Fabrin|The project \"p7\" cannot be read:"),
                 qPrintable(answerer.boxes.first()));
        QCOMPARE(window.projects.size(), 10);
        QVERIFY(!window.FindProject(paths.at(7)));
        // With entries 5 and 7 dropped, positions 0 to 4 hold p0 to p4, position 5 holds p6, 6
        // holds p8, and 7 holds p9, which is paths.at(9).
        QCOMPARE(window.projects.at(7)->FilePath(), paths.at(9));
    }

    void autosaveSkipsAProjectWhoseBackupIsOpen()
    {
        QTemporaryDir dir;
        const QString amp = MakeProjectFile(dir, "amp");
        // A full copy of amp under the _bkp names, .kpr, .ksc and .kbo, so that the backup opens
        // as a project of its own.
        QVERIFY(QFile::copy(amp, dir.filePath("amp/amp_bkp.kpr")));
        QVERIFY(QFile::copy(dir.filePath("amp/amp.ksc"), dir.filePath("amp/amp_bkp.ksc")));
        QVERIFY(QFile::copy(dir.filePath("amp/amp.kbo"), dir.filePath("amp/amp_bkp.kbo")));
        const QByteArray backup = ReadAll(dir.filePath("amp/amp_bkp.ksc"));
        TProjectFabrin window;
        // The backup first: found at the project's opening, a copy of it would hold nothing more.
        QVERIFY(window.OpenProject(dir.filePath("amp/amp_bkp.kpr")));
        QVERIFY(window.OpenProject(amp));
        QFile::remove(dir.filePath("amp/amp_bkp.ksc"));
        // Recreates amp_bkp.ksc as an empty file. The temporary QFile closes at the end of the
        // statement, leaving zero bytes on disk.
        QFile(dir.filePath("amp/amp_bkp.ksc")).open(QIODevice::WriteOnly);
        // Runs one autosave pass directly instead of waiting for the timer.
        window.slotAutoSaveTimeout();
        // Still empty, so autosave did not write amp's backup over the file that belongs to the
        // open backup project.
        QCOMPARE(ReadAll(dir.filePath("amp/amp_bkp.ksc")), QByteArray());
        for (char const* ext : {"kpr", "ksc", "kbo"})
            QVERIFY(QFile::exists(dir.filePath(QStringLiteral("amp/amp_bkp_bkp.") + ext)));
        // The open backup project is backed up in turn to _bkp_bkp. Its schematic holds the bytes
        // that were loaded into memory, not the empty file now on disk.
        QCOMPARE(ReadAll(dir.filePath("amp/amp_bkp_bkp.ksc")), backup);
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }

    void sheetsAndBoardThroughTheTree()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
        const QString path = amp->FilePath();
        {
            TBoxAnswerer answerer;
            // The fixture project already has a board, so adding one is refused and only the box
            // appears.
            window.slotAddBoard(path);
            QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|The project already has a PCB"});
        }
        {
            TBoxAnswerer answerer;
            // The handlers answer the two add-page dialogs in order. The first gives Sheet2, a
            // name the fixture's project already has, so it is refused. The second gives Sheet3,
            // which is added.
            answerer.handlers << [](QDialog* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>();
                edit->setText("Sheet2");
                dialog->accept();
            };
            answerer.handlers << [](QDialog* dialog) {
                dialog->findChild<QLineEdit*>()->setText("Sheet3");
                dialog->accept();
            };
            window.slotAddSchPage(path);
            window.slotAddSchPage(path);
            // Only the duplicate name raises a box. The accepted Sheet3 adds nothing to the list.
            QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|A page with this name already exists"});
        }
        QVERIFY(amp->SchPage("Sheet3"));
        // An added page is a tree change of the project, recorded in treeChanged even though no
        // editor holds changes.
        QVERIFY(window.treeChanged.contains(amp));
        {
            TBoxAnswerer answerer;
            answerer.handlers << [](QDialog* dialog) {
                dialog->findChild<QLineEdit*>()->setText("Sheet1");
                dialog->accept();
            };
            // Renaming Sheet3 to Sheet1, an existing name, is refused, and Sheet3 keeps its name.
            window.slotRenameSchPage(path, "Sheet3");
            QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|A page with this name already exists"});
        }
        QVERIFY(amp->SchPage("Sheet3"));

        // The tree change makes closing ask; Yes writes it.
        {
            // Yes is the answer to the single save question that closing raises.
            TBoxAnswerer answerer(QMessageBox::Yes);
            window.slotCloseProject(path);
            QCOMPARE(answerer.boxes.size(), 1);
        }
        QVERIFY(window.projects.isEmpty());
        TProject reread(path);
        // A separate read of the file shows that answering Yes wrote the added page before the
        // project closed.
        QVERIFY(reread.SchPage("Sheet3"));
    }

    void newProject_data()
    {
        // Columns: what already stands at F/N before the dialog, the sync choice, the button given
        // to every question box, the expected box prefixes, whether the project gets listed, and
        // the files left in F/N sorted by name.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QStringList>("files");
        const QString question = "Project Fabrin|There may be files of another project in the directory.\n"
                                 "Those with the names of the new project's files are kept, renamed with \"bin\" "
                                 "added to their names.\n\nContinue?";
        // A synchronised project also gets a schematic file, N.ksc. The independent row below has
        // only the board, the project file and its lock.
        QTest::newRow("synchronised") << "none" << true << int(QMessageBox::NoButton) << QStringList() << true
                                      << QStringList{"N.kbo", "N.kpr", "N.kpr.lock", "N.ksc"};
        QTest::newRow("independent") << "none" << false << int(QMessageBox::NoButton) << QStringList() << true
                                     << QStringList{"N.kbo", "N.kpr", "N.kpr.lock"};
        // No to the question leaves the existing folder untouched, with old.txt its only file, and
        // lists nothing.
        QTest::newRow("existing folder, No") << "folder" << true << int(QMessageBox::No) << QStringList{question}
                                             << false << QStringList{"old.txt"};
        // Yes keeps the old files whose names clash by adding "bin" to their names: N.ksc becomes
        // N.kscbin and N_bkp.kpr becomes N_bkp.kprbin, while old.txt is left as it is.
        QTest::newRow("files of the same names, Yes")
            << "files" << true << int(QMessageBox::Yes) << QStringList{question} << true
            << QStringList{"N.kbo", "N.kpr", "N.kpr.lock", "N.ksc", "N.kscbin", "N_bkp.kprbin", "old.txt"};
        // When N is a plain file, the question is still asked, and the save that follows fails
        // with a second box.
        QTest::newRow("entry is a file, Yes")
            << "file" << true << int(QMessageBox::Yes)
            << QStringList{question, "Project Fabrin|The project \"N\" was not saved:"} << false << QStringList();
        QTest::newRow("folder cannot be created")
            << "locked" << true << int(QMessageBox::NoButton)
            << QStringList{"Project Fabrin|The directory cannot be created."} << false << QStringList();
    }

    // The boxes are compared by their start: a failed save names the system's reason after it.
    void newProject()
    {
        QFETCH(QString, entry);
        QFETCH(bool, sync);
        QFETCH(int, answer);
        QFETCH(QStringList, boxes);
        QFETCH(bool, listed);
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        // Everything happens inside F. The dialog is given F as its folder and N as its name, so
        // the project lands in F/N.
        const QString folder = dir.filePath("F");
        QVERIFY(QDir().mkpath(folder));
        const QString entryPath = folder + "/N";
        if (entry == "folder") {
            QVERIFY(QDir().mkpath(entryPath));
            QVERIFY(WriteAll(entryPath + "/old.txt", "old"));
        } else if (entry == "file") {
            QVERIFY(WriteAll(entryPath, "a file"));
        } else if (entry == "files") {
            QVERIFY(QDir().mkpath(entryPath));
            QVERIFY(WriteAll(entryPath + "/old.txt", "old"));
            QVERIFY(WriteAll(entryPath + "/N.ksc", "old schematic"));
            QVERIFY(WriteAll(entryPath + "/N_bkp.kpr", "old backup"));
        }
        std::unique_ptr<TReadOnlyFile> locked;
        if (entry == "locked") {
            // Making F read-only keeps N from being created, which the row expects as "The
            // directory cannot be created."
            locked.reset(new TReadOnlyFile(folder));
            if (!locked->IsSet())
                QSKIP("this system lets every folder be written");
        }

        TProjectFabrin window;
        {
            // Every question box of the row gets that row's button. NoButton rows expect no
            // question at all.
            TBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
            answerer.handlers << NewProjectAnswer(folder, "N", sync);
            window.slotNew();
            QCOMPARE(answerer.dialogs.size(), 1);
            // Box counts must match exactly, while texts are compared by prefix only.
            QCOMPARE(answerer.boxes.size(), boxes.size());
            for (int i = 0; i < boxes.size(); ++i)
                QVERIFY2(answerer.boxes.at(i).startsWith(boxes.at(i)), qPrintable(answerer.boxes.at(i)));
        }
        // The read-only wrapper is destroyed here, before the folder's contents are inspected.
        locked.reset();
        QCOMPARE(window.projects.size(), listed ? 1 : 0);
        QCOMPARE(window.navigator->topLevelItemCount(), listed ? 1 : 0);
        // When N is a file, its bytes must come through untouched. In every other row, N is a
        // folder whose files are listed by name.
        if (entry == "file")
            QCOMPARE(ReadAll(entryPath), QByteArray("a file"));
        else
            QCOMPARE(QDir(entryPath).entryList(QDir::Files, QDir::Name), files);
        if (entry == "files") {
            QCOMPARE(ReadAll(entryPath + "/N.kscbin"), QByteArray("old schematic"));
            QCOMPARE(ReadAll(entryPath + "/N_bkp.kprbin"), QByteArray("old backup"));
        }
        if (!listed)
            return;

        // Only listed rows get this far. The project file sits inside the folder named after the
        // project.
        const QString path = entryPath + "/N.kpr";
        QCOMPARE(window.projects.first()->FilePath(), path);
        TProject reread(path);
        QVERIFY(!reread.LoadFailed());
        // The sync choice is stored in the file as 1 for synchronised and 0 for independent.
        QCOMPARE(reread.sync, quint32(sync ? 1 : 0));
        QVERIFY(reread.board);
        QCOMPARE(reread.board->treeItem.text(0), QStringLiteral("PCB"));
        if (!sync) {
            QVERIFY(!reread.schematic || reread.schematic->pages.isEmpty());
            return;
        }
        QVERIFY(reread.schematic);
        QCOMPARE(reread.schematic->pages.size(), 1);
        TSchPage* page = reread.schematic->pages.first();
        QCOMPARE(page->treeItem.text(0), QStringLiteral("Page 1"));
        // The first page is A4 landscape: scene units divided by sceneUnitsPerMm and rounded give
        // 297 by 210 mm. qAbs accepts a height stored with either sign.
        QCOMPARE(qRound(page->rect.width() / TXmlFunc::sceneUnitsPerMm), 297);
        QCOMPARE(qRound(qAbs(page->rect.height()) / TXmlFunc::sceneUnitsPerMm), 210);
    }

    void sheetsAndBoardQuestions()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
        QVERIFY(amp);
        const QString path = amp->FilePath();
        QVERIFY(ShowActive(window));
        {
            // No answers both delete questions. The two handlers give an empty name to the add
            // dialog and to the rename dialog.
            TBoxAnswerer answerer(QMessageBox::No);
            answerer.handlers << TypeAnswer(QString()) << TypeAnswer(QString());
            window.slotAddSchPage(path);
            window.slotRenameSchPage(path, "Sheet1");
            window.slotDeleteSchPage(path, "Sheet1");
            window.slotDeleteBoard(path, "PCB");
            // Each slot raises exactly one box, in call order: add and rename reject the empty
            // names, and the two deletions ask and are declined.
            QCOMPARE(answerer.boxes,
                     (QStringList{"Project Fabrin|Invalid name", "Project Fabrin|Empty name!",
                                  "Project Fabrin|Delete schematic page?", "Project Fabrin|Delete PCB?"}));
        }
        QVERIFY(amp->SchPage("Sheet1") && amp->board);
        // Refused and declined actions leave no tree change behind.
        QVERIFY(!window.treeChanged.contains(amp));

        // With the schematic editor open, its sheets are neither added nor deleted.
        window.slotOpenSchPage(path, "Sheet1");
        QVERIFY(amp->editorSchematic);
        {
            TBoxAnswerer answerer(QMessageBox::Yes);
            window.slotAddSchPage(path);
            window.slotDeleteSchPage(path, "Sheet2");
            // Both refusals come before any dialog, so no name dialog is shown while the schematic
            // editor is open.
            QCOMPARE(answerer.boxes, (QStringList{"Project Fabrin|Before adding a page, please close the Schematic Editor.",
                                                  "Project Fabrin|Close schematic before deleting the page."}));
            QVERIFY(answerer.dialogs.isEmpty());
        }
        QVERIFY(CloseTabs(window));
        QVERIFY(!amp->editorSchematic);

        // Notes of the project, a sheet and the board are written with the project.
        {
            TBoxAnswerer answerer;
            // One notes handler per notes slot, taken in call order.
            answerer.handlers << NotesAnswer("project notes") << NotesAnswer("sheet notes") << NotesAnswer("board notes");
            window.slotProjectInfo(path);
            window.slotNotesSchPage(path, "Sheet2");
            window.slotNotesBoard(path, "PCB");
            QVERIFY(answerer.boxes.isEmpty());
        }
        {
            TProject reread(path);
            // Read back from disk without any explicit save, so accepting each notes dialog wrote
            // the project.
            QCOMPARE(reread.description, QStringLiteral("project notes"));
            QCOMPARE(reread.SchPage("Sheet2")->description, QStringLiteral("sheet notes"));
            QCOMPARE(reread.board->description, QStringLiteral("board notes"));
        }

        // Deleting every sheet removes the schematic node; the board then opens alone, and
        // deleting it closes its editor first.
        {
            TBoxAnswerer answerer(QMessageBox::Yes);
            window.slotDeleteSchPage(path, "Sheet1");
            // After Sheet1 is deleted, the project keeps two children. After Sheet2, the schematic
            // is gone and the count drops to 1.
            QCOMPARE(amp->treeItem.childCount(), 2);
            window.slotDeleteSchPage(path, "Sheet2");
            QVERIFY(!amp->schematic);
            QCOMPARE(amp->treeItem.childCount(), 1);
            window.slotOpenBoard(path, "PCB");
            // With no schematic to pair with, the board opens as the only tab.
            QCOMPARE(Tabs(window).size(), 1);
            auto* board = TabEditor<TBoardEditor>(window);
            QVERIFY(board);
            QVERIFY(amp->board->open);
            // Cleared so that closing the board's editor during the deletion raises no
            // unsaved-changes question.
            board->hasChanges = false;
            window.slotDeleteBoard(path, "PCB");
            QCOMPARE(answerer.boxes, (QStringList{"Project Fabrin|Delete schematic page?", "Project Fabrin|Delete schematic page?",
                                                  "Project Fabrin|Delete PCB?"}));
        }
        QVERIFY(Tabs(window).isEmpty());
        // Closing the last tab also clears the window's active sub-window pointer.
        QVERIFY(!window.activeSubWindow);
        QVERIFY(!amp->board);
        QCOMPARE(amp->treeItem.childCount(), 0);
        QVERIFY(window.treeChanged.contains(amp));
        window.slotAddBoard(path);
        QVERIFY(amp->board);
        // The deleted schematic's file is kept aside, so that it does not come back.
        const QByteArray schematicBytes = ReadAll(dir.filePath("amp/amp.ksc"));
        // The save moves the deleted schematic's .ksc aside as .kscbin with its bytes unchanged,
        // so rereading finds a board and no schematic.
        QVERIFY(window.SaveProject(amp));
        QVERIFY(!QFile::exists(dir.filePath("amp/amp.ksc")));
        QCOMPARE(ReadAll(dir.filePath("amp/amp.kscbin")), schematicBytes);
        TProject reread(path);
        QVERIFY(!reread.LoadFailed());
        QVERIFY(!reread.schematic);
        QVERIFY(reread.board);
    }

    void unsavedChangesQuestions()
    {
        QTemporaryDir dir;
        // Declared outside the window's block, so it also records whatever the window's
        // destruction asks.
        TBoxAnswerer answerer;
        {
            TProjectFabrin window;
            window.SetLibModel(nullptr);
            TProject* psu = window.OpenProject(MakeProjectFile(dir, "psu"));
            // A project without changes closes without a question.
            window.slotCloseProject(psu->FilePath());
            QVERIFY(window.projects.isEmpty());
            QVERIFY(answerer.boxes.isEmpty() && answerer.dialogs.isEmpty());

            TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
            QVERIFY(ShowActive(window));
            window.slotOpenSchPage(amp->FilePath(), "Sheet1");
            // amp is synchronised and has a board, so opening a sheet gives a schematic tab and a
            // board tab.
            QCOMPARE(Tabs(window).size(), 2);
            auto* schematic = TabEditor<TSchematicEditor>(window);
            schematic->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(schematic->CurrentPage()->items), 90));
            QVERIFY(schematic->hasChanges);
            const QByteArray before = ReadAll(dir.filePath("amp/amp.ksc"));

            // Cancel keeps the window, and Quit, every project and editor.
            answerer.handlers << UnsavedAnswer(QMessageBox::Cancel) << UnsavedAnswer(QMessageBox::Cancel);
            QVERIFY(!window.close());
            QVERIFY(window.isVisible());
            window.slotQuit();
            QCOMPARE(answerer.dialogs.size(), 2);
            QCOMPARE(window.projects.size(), 1);
            QCOMPARE(Tabs(window).size(), 2);
            QVERIFY(schematic->hasChanges);

            // No clears the changes and closes without writing; the window's end asks nothing more.
            answerer.handlers << UnsavedAnswer(QMessageBox::No);
            // No lets close() succeed. The edits are discarded in memory, and the schematic file
            // keeps its earlier bytes.
            QVERIFY(window.close());
            QCOMPARE(answerer.dialogs.size(), 3);
            for (TProjectEditor* editor : window.ProjectEditors(nullptr))
                QVERIFY(!editor->hasChanges);
            QCOMPARE(ReadAll(dir.filePath("amp/amp.ksc")), before);
        }
        // Still three dialogs and no boxes after the window is destroyed, so its destructor asks
        // nothing more.
        QCOMPARE(answerer.dialogs.size(), 3);
        QVERIFY(answerer.boxes.isEmpty());
    }

    void failedWritesAreToldAndNeverSaved()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
        QVERIFY(ShowActive(window));
        window.slotOpenSchPage(amp->FilePath(), "Sheet1");
        auto* schematic = TabEditor<TSchematicEditor>(window);
        // Waits until the navigator follows the active schematic editor to amp, so that slotSave
        // acts on that project.
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
        schematic->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(schematic->CurrentPage()->items), 90));
        const QMap<QString, QByteArray> before = Files(dir.filePath("amp"));
        // Declared after the window, so it is destroyed before it.
        TReadOnlyFile locked(dir.filePath("amp"));
        if (!locked.IsSet())
            QSKIP("this system lets every file be written");
        const QString failed = "Project Fabrin|The project \"amp\" was not saved:";
        {
            // Yes is given to every question, so each question leads to another save attempt that
            // fails.
            TBoxAnswerer answerer(QMessageBox::Yes);
            answerer.handlers << NotesAnswer("notes");
            window.statusBar()->clearMessage();
            window.slotSave();
            window.slotProjectInfo(amp->FilePath());
            window.slotCloseProject(amp->FilePath());
            // The notes come with unsaved edits: the whole project is to be saved with them.
            QCOMPARE(answerer.boxes.size(), 5);
            QVERIFY2(answerer.boxes.at(0).startsWith(failed), qPrintable(answerer.boxes.at(0)));
            QVERIFY2(answerer.boxes.at(1).contains("has unsaved changes"), qPrintable(answerer.boxes.at(1)));
            QVERIFY2(answerer.boxes.at(2).startsWith(failed), qPrintable(answerer.boxes.at(2)));
            QCOMPARE(answerer.boxes.at(3), QStringLiteral("Project Fabrin|Project has changed \n Do you want to save the changes?\n\namp"));
            QVERIFY2(answerer.boxes.at(4).startsWith(failed), qPrintable(answerer.boxes.at(4)));
        }
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        // The project, its editors and their changes stay.
        QCOMPARE(window.projects.size(), 1);
        QCOMPARE(Tabs(window).size(), 2);
        QVERIFY(schematic->hasChanges);
        // Byte for byte, no file in the folder changed through any of the three failed attempts.
        QCOMPARE(Files(dir.filePath("amp")), before);
        QVERIFY(CloseTabs(window));
        // The notes that could not be written count as unsaved beside the tabs' edits; let go here.
        QVERIFY(window.HasUnsavedChanges(amp));
        // Clearing treeChanged lets the window's teardown go through without the save question,
        // which no handler here would answer.
        window.treeChanged.clear();
    }

    void autosaveWithoutProjectsOnlyShowsItsMessage()
    {
        TProjectFabrin window;
        // Records every status-bar message change, including ones cleared within the same call.
        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        window.slotAutoSaveTimeout();
        // Exactly two changes: the autosave text, then clearing it. With no projects, nothing else
        // is shown.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Autosave..."));
        QVERIFY(messages.at(1).at(0).toString().isEmpty());
    }

    void autosaveDialogSetsTheTimer_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("stored");
        // Column stored is the minutes value expected in the settings afterwards, where 0 means
        // autosave is off.
        QTest::newRow("off") << false << QString() << 0;
        QTest::newRow("ten minutes") << true << "10" << 10;
    }

    void autosaveDialogSetsTheTimer()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, choice);
        QFETCH(int, stored);
        // Starts from the opposite state: 0 minutes when the row enables autosave, and 3 minutes
        // when it disables it.
        TSettings::SaveProjectsAutoSave(enabled ? 0 : 3);
        TProjectFabrin window;
        QCOMPARE(window.autoSaveTimer->isActive(), !enabled);
        TBoxAnswerer answerer;
        answerer.handlers << [enabled, choice](QDialog* dialog) {
            auto* autoSave = qobject_cast<TDlgAutoSave*>(dialog);
            QVERIFY(autoSave);
            autoSave->enable->setChecked(enabled);
            if (enabled)
                autoSave->combo->setCurrentIndex(autoSave->combo->findText(choice));
            dialog->accept();
        };
        window.slotDlgAutoSave();
        QCOMPARE(answerer.dialogs.size(), 1);
        QCOMPARE(TSettings::LoadProjectsAutoSave(), stored);
        QCOMPARE(window.autoSaveTimer->isActive(), enabled);
        if (enabled)
            QCOMPARE(window.autoSaveTimer->interval(), stored * 60000);
        // A rejected dialog changes nothing.
        window.slotDlgAutoSave();
        QCOMPARE(TSettings::LoadProjectsAutoSave(), stored);
        QCOMPARE(window.autoSaveTimer->isActive(), enabled);
    }

    void editorsOpenAloneWithoutAPartner()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp", false));
        TProject* psu = window.OpenProject(MakeProjectFile(dir, "psu"));
        QVERIFY(amp && psu);
        QVERIFY(ShowActive(window));
        // Synchronised without a board: the schematic editor alone, with the opening told meanwhile.
        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        // amp was made without a board, so a synchronised project opens its schematic editor
        // alone.
        window.slotOpenSchPage(amp->FilePath(), "Sheet1");
        QCOMPARE(Tabs(window).size(), 1);
        QVERIFY(TabEditor<TSchematicEditor>(window));
        // At least the opening text and its clearing, and the first change is the opening text.
        QVERIFY(messages.size() >= 2);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Opening of the schematic \"amp\""));
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        QVERIFY(CloseTabs(window));

        // An independent project's board opens alone.
        psu->sync = 0;
        window.slotOpenBoard(psu->FilePath(), "PCB");
        QCOMPARE(Tabs(window).size(), 1);
        QVERIFY(TabEditor<TBoardEditor>(window));
        QVERIFY(!psu->editorSchematic);
        QVERIFY(CloseTabs(window));
    }

    void synchronisedEditorsOpenPairedAndCloseTogether()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
        QCOMPARE(amp->sync, quint32(1));
        window.resize(900, 600);
        window.show();
        // The window must be shown and active for the MDI area to report the active sub-window
        // checked below.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Opening a sheet of a synchronised project opens the board beside it, and the schematic
        // tab ends up active.
        window.slotOpenSchPage(amp->FilePath(), "Sheet2");
        QCOMPARE(Tabs(window).size(), 2);
        auto* schematic = TabEditor<TSchematicEditor>(window);
        auto* board = TabEditor<TBoardEditor>(window);
        QVERIFY(schematic && board);
        QCOMPARE(schematic->CurrentPage()->treeItem.text(0), QStringLiteral("Sheet2"));
        QCOMPARE(window.mdiArea->activeSubWindow()->widget(), schematic);
        QVERIFY(window.statusBar()->currentMessage().isEmpty());

        TCountingCommand::Counts counts;
        // A command emitted by the board lands on the schematic editor's undo stack and still
        // marks the board as changed.
        emit board->sigCmd(new TCountingCommand(counts));
        QCOMPARE(schematic->UndoStack()->count(), 1);
        QVERIFY(board->hasChanges);
        // A tool chosen in the schematic editor is passed on to the board editor.
        emit schematic->sigSetTool(4);
        QCOMPARE(board->Tool(), 4);

        // Another sheet switches the open editor.
        window.slotOpenSchPage(amp->FilePath(), "Sheet1");
        QCOMPARE(Tabs(window).size(), 2);
        QCOMPARE(schematic->CurrentPage()->treeItem.text(0), QStringLiteral("Sheet1"));

        // Closing the board's tab, not the active one, closes the schematic's too.
        schematic->hasChanges = false;
        board->hasChanges = false;
        // The last tab is the board, which is not the active one. Closing it closes the
        // schematic's tab too.
        Tabs(window).last()->close();
        // Closing is deferred, so QTRY waits for both tabs to disappear.
        QTRY_COMPARE(Tabs(window).size(), 0);
        QVERIFY(!window.activeSubWindow);
        QTRY_VERIFY(!amp->board->open && !amp->editorSchematic);
        // The board's command was freed exactly once when the editors went away.
        QCOMPARE(counts.freed, 1);
    }
};

int main(int argc, char** argv)
{
    // The application object must exist before the test object, since the window and the dialogs
    // are widgets.
    TApplication app(argc, argv);
    TestProjectFabrinDocuments test;
    // qExec runs the slots in order and returns the number of failed tests as the exit code.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectFabrinDocuments.moc"
