// The project program keeps the user's work: a newer autosave found after a crash, autosave
// failures, Save As names, notes beside unsaved edits, a synchronised pair closed with "No",
// damaged document files (after a failed Save As too) and board stacks that do not read, one
// spelling per project, and the View menu after Save As and Close All.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/project/TBoard.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "platform/tools/TDlgNotes.h"
#include "objects/project/TLayerStack.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "programs/projectFabrin/dialogs/TDlgAddSchPage.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MainWindowTabs.h"
#include "tests/support/NotesAnswer.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TReadOnlyFile.h"
#include "tests/support/TestCommands.h"
#include "workspace/TWorkspace.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace MainWindowTabs;

namespace {

QString MakeProjectFile(QString const& folder, QString const& name)
{
    std::unique_ptr<TProject> project = ProjectFixture::MakeProject(folder, name);
    return project ? project->FilePath() : QString();
}

// Lets the window's autosave timer tick once, as it does every few minutes.
bool Tick(TProjectFabrin& window)
{
    QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
    window.autoSaveTimer->start(1);
    const bool ticked = QTest::qWaitFor(
        [&messages] {
            for (QList<QVariant> const& message : qAsConst(messages))
                if (message.at(0).toString() == QLatin1String("Autosave..."))
                    return messages.size() >= 2;
            return false;
        },
        5000);
    window.autoSaveTimer->start(60000);
    return ticked;
}

// A handler that types a file name into the save dialog and accepts it.
TBoxAnswerer::DialogHandler SaveAsAnswer(QString const& name)
{
    return [name](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* list = files->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        QVERIFY(edit && list);
        // The folder is read in the background and its current file selected once it is: the
        // user types after that.
        QVERIFY(QTest::qWaitFor([list] { return list->selectionModel()->hasSelection(); }, 10000));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, name);
        // Return once this handler is left, so that a question of the dialog can be answered.
        QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
    };
}

// Opens the project as the user does; `boxes` are the messages that opening showed.
TProject* OpenProject(TProjectFabrin& window, QString const& path, QStringList& boxes)
{
    TBoxAnswerer answerer;
    TProject* project = window.OpenProject(path);
    boxes = answerer.boxes;
    return project;
}

// A file's path as the program's messages show it.
QString ShownPath(QString const& file)
{
    return QDir::toNativeSeparators(QFileInfo(file).canonicalFilePath());
}

// A handler that types a sheet's name into the add-sheet dialog and accepts it with Return.
TBoxAnswerer::DialogHandler SheetNameAnswer(QString const& name)
{
    return [name](QDialog* dialog) {
        auto* sheet = qobject_cast<TDlgAddSchPage*>(dialog);
        QVERIFY(sheet);
        sheet->nameEdit->setFocus();
        sheet->nameEdit->selectAll();
        QTest::keyClicks(sheet->nameEdit, name);
        QTest::keyClick(sheet->nameEdit, Qt::Key_Return);
    };
}

// The `stack` element of a board file, from its opening line to its closing one.
QByteArray StackElement(QByteArray const& board)
{
    const int from = board.indexOf("<stack ");
    const int to = board.indexOf("</stack>\n", from);
    return from < 0 || to < 0 ? QByteArray() : board.mid(from, to + 9 - from);
}

// Changes the position of the first item of an editor's scene.
class TCmdTestMove : public TUndoCommand
{
public:
    explicit TCmdTestMove(QGraphicsItem* item)
        : item(item)
    {
    }
    void redo() override { item->moveBy(25, 0); }
    void undo() override { item->moveBy(-25, 0); }

private:
    QGraphicsItem* item;
};

QGraphicsItem* FirstItem(TProjectEditor* editor)
{
    const QList<QGraphicsItem*> items = editor->workspace->scene()->items();
    for (QGraphicsItem* item : items)
        if (!item->parentItem() && dynamic_cast<TGraphicsItem*>(item))
            return item;
    return nullptr;
}

// The changes of the test are let go, so that the window ends without a question.
void Forget(TProjectFabrin& window)
{
    for (TProjectEditor* editor : window.ProjectEditors(nullptr))
        editor->hasChanges = false;
    window.treeChanged.clear();
}

QStringList MenuTitles(TProjectFabrin& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

} // namespace

class TestProjectFabrinWork : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->remove("ProjectFabrin/Session");
        TSettings::SaveProjectsAutoSave(2);
    }

    // The program dies after an autosave of unsaved work; the next start tells of the backup and
    // the next tick leaves it where the user chose to have it.
    void newerBackupSurvivesTheNextStart_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::newRow("kept aside") << true << int(QMessageBox::No);
        QTest::newRow("opened") << true << int(QMessageBox::Yes);
        QTest::newRow("box closed") << true << int(QMessageBox::Escape);
        QTest::newRow("backup as saved") << false << int(QMessageBox::Yes);
    }

    void newerBackupSurvivesTheNextStart()
    {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString folder = dir.filePath("amp");
        auto* first = new TProjectFabrin;
        first->SetLibModel(nullptr);
        TProject* amp = first->OpenProject(path);
        QVERIFY(amp);
        first->SaveSession();
        // Without an edit the tick writes the project as saved (an opened board editor brings
        // the board up to date with the schematic, which is a change of its own).
        if (edited) {
            first->slotOpenSchPage(amp->FilePath(), "Sheet1");
            auto* editor = TabEditor<TSchematicEditor>(*first);
            QVERIFY(editor);
            editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 77));
        }
        QVERIFY(Tick(*first));
        const QByteArray backup = ReadAll(folder + "/amp_bkp.ksc");
        QVERIFY(!backup.isEmpty());
        QCOMPARE(backup != ReadAll(folder + "/amp.ksc"), edited);

        // The first program is left as it is, as a killed one would be, and a second one starts.
        first->autoSaveTimer->stop();
        first->hide();
        TProjectFabrin second;
        second.SetLibModel(nullptr);
        {
            TBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
            second.LoadSession(nullptr);
            if (!edited) {
                QVERIFY(answerer.boxes.isEmpty());
            } else {
                QCOMPARE(answerer.boxes.size(), 1);
                QVERIFY2(answerer.boxes.first().contains(QDir::toNativeSeparators(folder + "/amp_bkp.kpr")),
                         qPrintable(answerer.boxes.first()));
                QVERIFY(answerer.boxes.first().contains("amp_bkp1.kpr"));
            }
        }
        QVERIFY(Tick(second));
        if (!edited) {
            QCOMPARE(second.projects.size(), 1);
            QCOMPARE(ReadAll(folder + "/amp_bkp.ksc"), backup);
        } else if (answer == QMessageBox::Yes) {
            QCOMPARE(second.projects.size(), 2);
            QCOMPARE(second.projects.at(1)->FilePath(), QDir(folder).canonicalPath() + "/amp_bkp.kpr");
            QCOMPARE(ReadAll(folder + "/amp_bkp.ksc"), backup);
        } else {
            QCOMPARE(second.projects.size(), 1);
            QCOMPARE(ReadAll(folder + "/amp_bkp1.ksc"), backup);
            QVERIFY(QFile::exists(folder + "/amp_bkp1.kpr") && QFile::exists(folder + "/amp_bkp1.kbo"));
            // What the tick writes now is the project as saved.
            QCOMPARE(ReadAll(folder + "/amp_bkp.ksc"), ReadAll(folder + "/amp.ksc"));
            TProject kept(folder + "/amp_bkp1.kpr");
            TProject saved(path);
            QVERIFY(ProjectFixture::Title(kept.schematic->pages.first()->items)->font.font.pixelSize()
                    != ProjectFixture::Title(saved.schematic->pages.first()->items)->font.font.pixelSize());
        }
        Forget(*first);
        delete first;
    }

    void autosaveFailureIsToldOnceAndTheTimerGoesOn()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        TProject* amp = window.OpenProject(MakeProjectFile(dir.path(), "amp"));
        QVERIFY(amp);
        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        const auto failures = [&messages] {
            int count = 0;
            for (QList<QVariant> const& message : qAsConst(messages))
                count += message.at(0).toString().contains("The autosave of the project \"amp\" failed") ? 1 : 0;
            return count;
        };
        {
            TReadOnlyFile locked(dir.filePath("amp"));
            if (!locked.IsSet())
                QSKIP("this system lets every file be written");
            QVERIFY(Tick(window));
            QCOMPARE(failures(), 1);
            QVERIFY(Tick(window));
            QCOMPARE(failures(), 1);
            QVERIFY(window.autoSaveTimer->isActive());
        }
        // Once it works again, a later failure is told again.
        QVERIFY(Tick(window));
        QVERIFY(QFile::exists(dir.filePath("amp/amp_bkp.kpr")));
        TReadOnlyFile locked(dir.filePath("amp"));
        QVERIFY(Tick(window));
        QCOMPARE(failures(), 2);
        QVERIFY(window.autoSaveTimer->isActive());
    }

    // Names typed without ".kpr" get it, and the other files take the whole base name.
    void saveAsAddsTheExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("rev2") << "rev2" << "rev2";
        QTest::newRow("demo2") << "demo2" << "demo2";
        QTest::newRow("with extension") << "rev3.kpr" << "rev3";
        QTest::newRow("dotted") << "v1.2" << "v1.2";
    }

    void saveAsAddsTheExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir.path(), "amp"));
        QVERIFY(ShowActive(window));
        window.slotOpenSchPage(amp->FilePath(), "Sheet1");
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
        {
            TBoxAnswerer answerer;
            answerer.handlers << SaveAsAnswer(typed);
            window.actSaveAs->trigger();
            QCOMPARE(answerer.dialogs.size(), 1);
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        const QString folder = QDir(dir.filePath("amp")).canonicalPath();
        QCOMPARE(amp->FilePath(), folder + "/" + saved + ".kpr");
        for (char const* extension : {".kpr", ".ksc", ".kbo"})
            QVERIFY2(QFile::exists(folder + "/" + saved + extension), extension);
        QVERIFY(!QFile::exists(folder + "/" + saved));
        QVERIFY(!QFile::exists(folder + "/.ksc"));
        QCOMPARE(QDir(folder).entryList({"*.ksc"}, QDir::Files).size(), 2);
        TProject reread(amp->FilePath());
        QVERIFY(!reread.LoadFailed());
        QVERIFY(reread.schematic && reread.board);
        Forget(window);
    }

    // Notes of a sheet or the board written while editors hold unsaved work.
    void notesLeaveOtherUnsavedEditsAlone_data()
    {
        QTest::addColumn<bool>("board");
        QTest::addColumn<int>("answer");
        QTest::newRow("sheet, kept for the next save") << false << int(QMessageBox::No);
        QTest::newRow("board, kept for the next save") << true << int(QMessageBox::No);
        QTest::newRow("sheet, all saved as asked") << false << int(QMessageBox::Yes);
    }

    void notesLeaveOtherUnsavedEditsAlone()
    {
        QFETCH(bool, board);
        QFETCH(int, answer);
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir.path(), "amp"));
        QVERIFY(ShowActive(window));
        const QString path = amp->FilePath();
        window.slotOpenSchPage(path, "Sheet1");
        auto* editor = TabEditor<TSchematicEditor>(window);
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 66));
        QVERIFY(editor->hasChanges);
        const QMap<QString, QByteArray> before = Files(dir.filePath("amp"));
        {
            TBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
            answerer.handlers << NotesAnswer("new notes");
            if (board)
                window.slotNotesBoard(path, "PCB");
            else
                window.slotNotesSchPage(path, "Sheet2");
            QCOMPARE(answerer.boxes.size(), 1);
            QVERIFY(answerer.boxes.first().contains("unsaved changes"));
        }
        if (answer == QMessageBox::No) {
            QCOMPARE(Files(dir.filePath("amp")), before);
            QVERIFY(editor->hasChanges);
            QVERIFY(window.HasUnsavedChanges(amp));
            // The next save writes the notes and the edits together.
            window.actSave->setEnabled(true);
            window.slotSave();
        } else {
            QVERIFY(!editor->hasChanges);
        }
        TProject reread(path);
        QCOMPARE(board ? reread.board->description : reread.SchPage("Sheet2")->description, QStringLiteral("new notes"));
        QCOMPARE(ProjectFixture::Title(reread.schematic->pages.first()->items)->font.font.pixelSize(), 66);
        Forget(window);
    }

    // "No" on closing either editor of a synchronised pair gives back the edits of both sides.
    void closingAPairWithNoDiscardsBothSides_data()
    {
        QTest::addColumn<bool>("closeBoard");
        QTest::newRow("closing the schematic") << false;
        QTest::newRow("closing the board") << true;
    }

    void closingAPairWithNoDiscardsBothSides()
    {
        QFETCH(bool, closeBoard);
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir.path(), "amp"));
        QVERIFY(ShowActive(window));
        window.slotOpenSchPage(amp->FilePath(), "Sheet1");
        auto* schematic = TabEditor<TSchematicEditor>(window);
        auto* board = TabEditor<TBoardEditor>(window);
        QVERIFY(schematic && board);
        const QStringList boardLines = amp->board->itemLines;
        const QMap<QString, QByteArray> before = Files(dir.filePath("amp"));
        QGraphicsItem* moved = FirstItem(board);
        QVERIFY(moved);
        schematic->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(schematic->CurrentPage()->items), 55));
        board->AddUndoCmd(new TCmdTestMove(moved));
        QVERIFY(schematic->hasChanges && board->hasChanges);
        QVERIFY(amp->board->itemLines != boardLines);
        {
            TBoxAnswerer answerer(QMessageBox::No);
            (closeBoard ? static_cast<TProjectEditor*>(board) : schematic)->parentWidget()->close();
            QTRY_VERIFY(Tabs(window).isEmpty());
            QCOMPARE(answerer.boxes.size(), 1);
        }
        QCOMPARE(amp->board->itemLines, boardLines);
        // What a save writes now is the project as it was saved.
        QVERIFY(window.SaveProject(amp));
        QCOMPARE(ReadAll(dir.filePath("amp/amp.kbo")), before.value("amp.kbo"));
        QCOMPARE(ReadAll(dir.filePath("amp/amp.ksc")), before.value("amp.ksc"));
    }

    // A damaged board or schematic file: the project opens with the rest, the file is named
    // once, no tick touches it and the save after the missing document is added again keeps it
    // under a "bin" name; also when a Save As that could not be written left the project at its
    // old name first.
    void damagedDocumentFile_data()
    {
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<bool>("saveAsFails");
        QTest::newRow("board") << "kbo" << false;
        QTest::newRow("schematic") << "ksc" << false;
        QTest::newRow("board, after a failed Save As") << "kbo" << true;
        QTest::newRow("schematic, after a failed Save As") << "ksc" << true;
    }

    void damagedDocumentFile()
    {
        QFETCH(QString, damaged);
        QFETCH(bool, saveAsFails);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString file = dir.filePath("amp/amp." + damaged);
        // Cut in the middle of its lines, as a full disk or a crash leaves it.
        const QByteArray bytes = ReadAll(file).left(ReadAll(file).size() / 2);
        QVERIFY(WriteAll(file, bytes));
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        QStringList boxes;
        TProject* amp = OpenProject(window, path, boxes);
        QVERIFY(amp);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(ShownPath(file)), qPrintable(boxes.first()));
        QCOMPARE(amp->board != nullptr, damaged != "kbo");
        QCOMPARE(amp->schematic != nullptr, damaged != "ksc");
        QVERIFY(Tick(window));
        QCOMPARE(ReadAll(file), bytes);
        // The editor of the document that did read makes the project the active one.
        const QString oldPath = amp->FilePath();
        QVERIFY(ShowActive(window));
        if (damaged == "ksc")
            window.slotOpenBoard(oldPath, "PCB");
        else
            window.slotOpenSchPage(oldPath, "Sheet1");
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), oldPath);
        if (saveAsFails) {
            QVERIFY(QDir().mkpath(dir.filePath("locked")));
            TReadOnlyFile locked(dir.filePath("locked"));
            if (!locked.IsSet())
                QSKIP("this system lets every file be written");
            TBoxAnswerer answerer;
            answerer.handlers << SaveAsAnswer(dir.filePath("locked/amp2"));
            window.actSaveAs->trigger();
            QCOMPARE(answerer.dialogs.size(), 1);
            QCOMPARE(answerer.boxes.size(), 1);
            QVERIFY2(answerer.boxes.first().contains("\" was not saved:"), qPrintable(answerer.boxes.first()));
            QCOMPARE(amp->FilePath(), oldPath);
        }
        // The missing document comes back new; the damaged file goes aside first.
        {
            TBoxAnswerer answerer;
            if (damaged == "ksc") {
                answerer.handlers << SheetNameAnswer("Inputs");
                window.slotAddSchPage(oldPath);
                QVERIFY(amp->SchPage("Inputs"));
            } else {
                window.slotAddBoard(oldPath);
                QVERIFY(amp->board);
            }
            window.actSaveAll->trigger();
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QCOMPARE(ReadAll(file + "bin"), bytes);
        TProject reread(oldPath);
        QVERIFY(!reread.LoadFailed());
        QVERIFY(reread.DamagedFiles().isEmpty());
        QVERIFY(damaged == "ksc" ? reread.SchPage("Inputs") != nullptr : reread.board != nullptr);
        Forget(window);
    }

    // A board whose layer stack does not read opens with the default stack, and its file is named
    // once; the first save keeps that file with its four-layer stack under a "bin" name, and the
    // next save makes no other copy. A stack that reads says nothing and is written back.
    void boardStackThatDoesNotRead_data()
    {
        QTest::addColumn<QByteArray>("layers");
        QTest::addColumn<bool>("reads");
        QTest::newRow("nine layers") << QByteArray("9") << false;
        QTest::newRow("one layer") << QByteArray("1") << false;
        QTest::newRow("six layers, four rows") << QByteArray("6") << false;
        QTest::newRow("four layers") << QByteArray("4") << true;
    }

    void boardStackThatDoesNotRead()
    {
        QFETCH(QByteArray, layers);
        QFETCH(bool, reads);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString file = dir.filePath("amp/amp.kbo");
        // The board's stack gives way to a four-layer one with notes and via spans.
        QByteArray stack = StackElement(ReadAll(SELVANE_TEST_DATA "/objects/project/board/controller.kbo"));
        QVERIFY(stack.startsWith("<stack format=\"1\" layers=\"4\""));
        stack.replace(0, stack.indexOf('>'), "<stack format=\"1\" layers=\"" + layers + '"');
        QByteArray bytes = ReadAll(file);
        const QByteArray own = StackElement(bytes);
        QVERIFY(!own.isEmpty());
        bytes.replace(own, stack);
        QVERIFY(WriteAll(file, bytes));

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        QStringList boxes;
        TProject* amp = OpenProject(window, path, boxes);
        QVERIFY(amp);
        QCOMPARE(boxes.size(), reads ? 0 : 1);
        if (!reads)
            QVERIFY2(boxes.first().contains(ShownPath(file)), qPrintable(boxes.first()));
        QVERIFY(amp->board);
        QCOMPARE(int(amp->board->layerStack->etchCount), reads ? 4 : 2);
        QVERIFY(Tick(window));
        QCOMPARE(ReadAll(file), bytes);

        // The board stays usable: it opens in its editor, and the project saves from there.
        QVERIFY(ShowActive(window));
        window.slotOpenBoard(amp->FilePath(), "PCB");
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
        for (int save = 0; save < 2; ++save) {
            TBoxAnswerer answerer;
            window.actSaveAll->trigger();
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QCOMPARE(QFile::exists(file + "bin"), !reads);
        QVERIFY(!QFile::exists(file + "bin1"));
        if (!reads)
            QCOMPARE(ReadAll(file + "bin"), bytes);
        QCOMPARE(StackElement(ReadAll(file)).startsWith("<stack format=\"1\" layers=\"4\""), reads);
        TProject reread(amp->FilePath());
        QVERIFY(!reread.LoadFailed());
        QVERIFY(reread.DamagedFiles().isEmpty());
        Forget(window);
    }

    // One project under one spelling: typed with "..", a doubled separator or a relative folder.
    void oneSpellingPerProject()
    {
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString canonical = QDir::toNativeSeparators(QFileInfo(path).canonicalFilePath());
        TProjectFabrin window;
        TProject* amp = window.OpenProject(dir.path() + "/amp/../amp//amp.kpr");
        QVERIFY(amp);
        QCOMPARE(amp->treeItem.toolTip(0), canonical);
        const QString current = QDir::currentPath();
        QDir::setCurrent(dir.path());
        {
            TBoxAnswerer answerer;
            QVERIFY(!window.OpenProject("amp/amp.kpr"));
            QVERIFY(!window.OpenProject(path));
            QCOMPARE(answerer.boxes.size(), 2);
        }
        QDir::setCurrent(current);
        QCOMPARE(window.projects.size(), 1);
        window.SaveSession();
        QCOMPARE(TSettings::Store()->value("ProjectFabrin/Session/Project_0/FilePath").toString(), canonical);
        TSettings::Store()->remove("ProjectFabrin/Session");
    }

    void viewMenuStaysAfterSaveAsAndCloseAll()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        // The texts, as the program's start sets them.
        window.UpdateTranslate();
        TProject* amp = window.OpenProject(MakeProjectFile(dir.path(), "amp"));
        QVERIFY(ShowActive(window));
        QTRY_VERIFY(MenuTitles(window).contains("View"));
        window.slotOpenSchPage(amp->FilePath(), "Sheet1");
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
        auto* editor = TabEditor<TSchematicEditor>(window);
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 44));
        {
            TBoxAnswerer answerer(QMessageBox::No);
            answerer.handlers << SaveAsAnswer("amp2");
            window.actSaveAs->trigger();
            // The user comes back to the window.
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTRY_VERIFY(MenuTitles(window).contains("View"));
            editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 45));
            answerer.handlers << [](QDialog* dialog) { dialog->done(QMessageBox::No); };
            window.actCloseAll->trigger();
            QCOMPARE(answerer.dialogs.size(), 2);
        }
        QVERIFY(Tabs(window).isEmpty());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY2(window.menuBar()->actions().contains(window.menuView->menuAction()),
                     qPrintable(MenuTitles(window).join(", ")));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectFabrinWork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectFabrinWork.moc"
