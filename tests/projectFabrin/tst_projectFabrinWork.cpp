// The project program keeps the user's work: a newer autosave found after a crash (after a
// second crash, with damaged files, after the project's files were written by others since, and
// taken up, then let go unsaved),
// files named like backups that the program's record does not show as its own, autosave failures, Save As names, notes beside unsaved edits, a
// synchronised pair closed with "No", damaged document files (after a failed Save As too) and
// board stacks that do not read, one spelling per project, and the View menu after Save As and
// Close All.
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
#include "programs/projectFabrin/TBackupRecord.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "programs/projectFabrin/TProjectLock.h"
#include "programs/projectFabrin/dialogs/TDlgAddSchPage.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"
#include "tests/support/AutosaveTick.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MainWindowTabs.h"
#include "tests/support/NotesAnswer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/RenameAnswer.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TReadOnlyFile.h"
#include "tests/support/TestCommands.h"
#include "tests/support/TestHome.h"
#include "tests/support/TreeMenu.h"
#include "workspace/TWorkspace.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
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

// The title's size of an edit: 24 points, which the files keep exactly; and of a later one, 30 points.
int const editedSize = 100;
int const laterSize = 125;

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

// The board file's bytes with its stack given way to the four-layer one of the test data, with
// notes and via spans, its count of layers set to `layers`; empty when either has no stack.
QByteArray WithStack(QByteArray board, QByteArray const& layers)
{
    QByteArray stack = StackElement(ReadAll(SELVANE_TEST_DATA "/objects/project/board/controller.kbo"));
    const QByteArray own = StackElement(board);
    if (!stack.startsWith("<stack format=\"1\" layers=\"4\"") || own.isEmpty())
        return QByteArray();
    stack.replace(0, stack.indexOf('>'), "<stack format=\"1\" layers=\"" + layers + '"');
    return board.replace(own, stack);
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

// The bytes of the three files "<base>.kpr", ".ksc" and ".kbo" of a folder, by extension.
// Writes the project's backup as the autosave does, with one file's document changed ("kpr",
// "ksc" or "kbo"; none for an empty text).
bool WriteBackup(QString const& path, QString const& changed)
{
    TProject project(path);
    if (project.LoadFailed() || !project.schematic || !project.board)
        return false;
    if (changed == "kpr")
        project.description = QStringLiteral("changed");
    else if (changed == "ksc") {
        TSchPage* sheet = project.schematic->pages.first();
        ProjectFixture::Title(sheet->items)->font.font.setPixelSize(60);
        sheet->CreateItemDefines(sheet->items);
    }
    else if (changed == "kbo")
        project.board->description = QStringLiteral("changed");
    return project.SaveProject(true, true);
}

// The changes of the test are let go, so that the window ends without a question.
void Forget(TProjectFabrin& window)
{
    for (TProjectEditor* editor : window.ProjectEditors(nullptr))
        editor->hasChanges = false;
    window.treeChanged.clear();
}

// Lets the changes go however the test ends, so that a failed check never leaves the window
// asking at its end.
class TForgetAtEnd
{
public:
    explicit TForgetAtEnd(TProjectFabrin& window)
        : window(window)
    {
    }
    ~TForgetAtEnd() { Forget(window); }

private:
    TProjectFabrin& window;
};

QStringList MenuTitles(TProjectFabrin& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

// Opens the project as the user does while the autosave timer ticks under the opening's boxes (the
// user reads for longer than its interval); they are answered with `answer` once it has ticked.
TProject* OpenWhileTicking(TProjectFabrin& window, QString const& path, QMessageBox::StandardButton answer,
                           QStringList& boxes)
{
    int ticks = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window.statusBar(), &QStatusBar::messageChanged, [&ticks](QString const& message) {
            if (message == QLatin1String("Autosave..."))
                ++ticks;
        });
    TBoxAnswerer answerer(answer);
    answerer.holdWhile = [&ticks] { return ticks < 3; };
    window.autoSaveTimer->start(1);
    TProject* project = window.OpenProject(path);
    window.autoSaveTimer->start(60000);
    QObject::disconnect(counting);
    boxes = answerer.boxes;
    return project;
}

// Sets the title of the project's first sheet to a size in its editor, as an edit of the user's.
bool EditTitle(TProjectFabrin& window, TProject* project, int size)
{
    window.slotOpenSchPage(project->FilePath(), "Sheet1");
    auto* editor = TabEditor<TSchematicEditor>(window);
    if (!editor || editor->Project() != project)
        return false;
    editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), size));
    return true;
}

// The size of the title of the first sheet in a project's files.
int TitleSize(QString const& path)
{
    TProject project(path);
    if (!project.schematic)
        return -1;
    TGraphicsTextItem* title = ProjectFixture::Title(project.schematic->pages.first()->items);
    return title ? title->font.font.pixelSize() : -1;
}

// The projects of the folder ("amp", a set kept aside "amp_bkp1", ...) whose first sheet's title
// has the size: where an edit of that size is still to be found.
QStringList HoldingTitleSize(QString const& folder, int size)
{
    QStringList holding;
    for (QString const& name : QDir(folder).entryList({"*.kpr"}, QDir::Files, QDir::Name)) {
        if (TitleSize(folder + "/" + name) == size)
            holding << name;
    }
    return holding;
}

// The status bar's messages that tell of a backup kept aside.
QStringList KeptAsMessages(QSignalSpy const& messages)
{
    QStringList told;
    for (QList<QVariant> const& message : messages)
        if (message.at(0).toString().contains("kept as"))
            told << message.at(0).toString();
    return told;
}

// Answers the question of the unsaved tabs with a click on its "No".
void UnsavedTabsNo(QDialog* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (buttons && buttons->button(QDialogButtonBox::No))
        QTest::mouseClick(buttons->button(QDialogButtonBox::No), Qt::LeftButton);
    else
        dialog->reject();
}

// The first program of a crash: a process of its own that opens the project (its boxes answered
// with "yes" or "no" while the autosave ticks under them), makes the edit when a size is given,
// lets the autosave tick unless told "untimed", goes on with the steps given after ("edit:" and a
// size, "tick", "save" through the window, "notes" written from the project's node, "wait" for the
// test to go on, "close" from the project's node, "closeall" or "quit" from the File menu, each
// answered "No") and ends under its window; after "quit" it ends as the program does. Given
// "refused", it runs on a disk too full for a backup, though not for the record.
// It prints the boxes it saw, one a line.
char const crashRunOption[] = "--crash-run";
char const untimedOption[] = "untimed";

int CrashRun(QString const& path, QString const& answer, int size, bool tick, QStringList const& steps)
{
    // Room for the record and the program's settings, none for a project's file.
    std::unique_ptr<FileSizeLimit> fullDisk(steps.contains("refused") ? new FileSizeLimit(8192) : nullptr);
    auto* window = new TProjectFabrin;
    window->SetLibModel(nullptr);
    QStringList boxes;
    TProject* project = OpenWhileTicking(*window, path, answer == "yes" ? QMessageBox::Yes : QMessageBox::No, boxes);
    if (!project || (size > 0 && (!ShowActive(*window) || !EditTitle(*window, project, size))) || (tick && !Tick(*window)))
        return 3;
    for (QString const& step : steps) {
        if (step.startsWith("edit:") && !EditTitle(*window, project, step.mid(5).toInt()))
            return 3;
        if ((step == "tick" && !Tick(*window)) || (step == "save" && !window->SaveProject(project)))
            return 3;
        if (step == "wait")
            ProgramRun::WaitForTheTest();
        if (step == "notes") {
            // A moment after what went before, as the user takes; the notes answered with OK.
            QTest::qWait(50);
            window->navigator->setCurrentItem(&project->treeItem);
            TBoxAnswerer answerer(QMessageBox::Yes);
            answerer.handlers << NotesAnswer("project notes");
            window->navigator->actProjectNotes->trigger();
            if (answerer.dialogs.size() != 1)
                return 3;
            boxes << answerer.boxes;
        }
        if (step == "close") {
            TBoxAnswerer answerer(QMessageBox::No);
            window->navigator->setCurrentItem(&project->treeItem);
            window->navigator->actCloseProject->trigger();
            if (answerer.boxes.size() != 1 || !window->projects.isEmpty())
                return 3;
        }
        if (step == "closeall") {
            TBoxAnswerer answerer;
            answerer.handlers << UnsavedTabsNo;
            window->actCloseAll->trigger();
            if (answerer.dialogs.size() != 1)
                return 3;
        }
        if (step == "quit") {
            // Quit from the program's own event loop, which it ends; a loop that Quit does not end
            // fails the run rather than hanging it.
            TBoxAnswerer answerer;
            answerer.handlers << UnsavedTabsNo;
            QTimer::singleShot(0, window->actQuit, &QAction::trigger);
            QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });
            if (QCoreApplication::exec() != 0 || answerer.dialogs.size() != 1)
                return 3;
            // The window goes, as it does when the program's main ends.
            delete window;
            break;
        }
    }
    ProgramRun::DieTelling(boxes);
}

// Runs the first program as a process of its own and gives the boxes it saw; empty with a failed
// check when it did not end as it should. While it waits, `meanwhile` runs.
QStringList RunAndDie(QString const& path, QString const& answer, int size, bool tick = true,
                      QStringList const& steps = QStringList(), std::function<void()> const& meanwhile = nullptr)
{
    QStringList arguments{QString::fromLatin1(crashRunOption), path, answer, QString::number(size)};
    arguments << (tick ? QString() : QString::fromLatin1(untimedOption)) << steps;
    return ProgramRun::RunSelf(arguments, meanwhile);
}

// Makes the project "amp" in the folder and lets a program die after an edit of its title and a
// tick, so that the backup beside it holds the edit: the project's path, empty with a failed check
// when that did not go as it should.
QString ProjectWithCrashedEdit(QString const& folder)
{
    const QString path = QFileInfo(MakeProjectFile(folder, "amp")).canonicalFilePath();
    [&] {
        QVERIFY(!path.isEmpty());
        QVERIFY(RunAndDie(path, "no", editedSize).isEmpty());
        QCOMPARE(TitleSize(TProjectFabrin::BackupPath(path)), editedSize);
    }();
    return QTest::currentTestFailed() ? QString() : path;
}

// Shows the edit taken up from a backup in the first sheet's editor and saves it with File > Save,
// as the user does; the title of the project's files has the edit's size then.
void SaveTakenUpEdit(TProjectFabrin& window, TProject* amp)
{
    QVERIFY(ShowActive(window));
    window.slotOpenSchPage(amp->FilePath(), "Sheet1");
    auto* editor = TabEditor<TSchematicEditor>(window);
    QVERIFY(editor && editor->Project() == amp);
    QCOMPARE(ProjectFixture::Title(editor->CurrentPage()->items)->font.font.pixelSize(), editedSize);
    QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
    QVERIFY(window.actSave->isEnabled());
    window.actSave->trigger();
    QVERIFY(!window.HasUnsavedChanges(amp));
    QCOMPARE(TitleSize(amp->FilePath()), editedSize);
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

    // The program dies after an autosave of unsaved work; the next start tells of the backup, keeps
    // it aside whatever the answer, and no later tick writes over it; taken up, it goes once the
    // project is saved with it, and stays when the project is closed without a save.
    void newerBackupSurvivesTheNextStart_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveTakenUp");
        QTest::newRow("kept aside") << true << int(QMessageBox::No) << false;
        QTest::newRow("opened and closed") << true << int(QMessageBox::Yes) << false;
        QTest::newRow("opened, saved and closed") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("box closed") << true << int(QMessageBox::Escape) << false;
        QTest::newRow("backup as saved") << false << int(QMessageBox::Yes) << false;
    }

    void newerBackupSurvivesTheNextStart()
    {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(bool, saveTakenUp);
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
            editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), editedSize));
        }
        QVERIFY(Tick(*first));
        const QByteArray backup = ReadAll(folder + "/amp_bkp.ksc");
        QVERIFY(!backup.isEmpty());
        QCOMPARE(backup != ReadAll(folder + "/amp.ksc"), edited);
        const QMap<QString, QByteArray> backups = ProjectFiles(folder, "amp_bkp");

        // The first program is left as it is, as a killed one would be, and a second one starts.
        first->autoSaveTimer->stop();
        first->hide();
        // A killed program's lock is taken over (tst_projectLock shows it with a real process); this
        // window stays in the test's own process, so its locks go by hand.
        for (TProject* project : qAsConst(first->projects))
            qDeleteAll(project->findChildren<TProjectLock*>());
        TProjectFabrin second;
        second.SetLibModel(nullptr);
        const TForgetAtEnd forgetSecond(second);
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
            Forget(*first);
            delete first;
            return;
        }
        // Whatever the answer, the backup went aside whole, where no tick writes.
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backups);
        // "Yes" gives the work back into the project itself, as unsaved work.
        QCOMPARE(second.projects.size(), 1);
        TProject* amp2 = second.projects.first();
        QCOMPARE(amp2->FilePath(), QDir(folder).canonicalPath() + "/amp.kpr");
        QCOMPARE(second.HasUnsavedChanges(amp2), answer == QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            // The edit is there to see.
            second.slotOpenSchPage(amp2->FilePath(), "Sheet1");
            auto* editor = TabEditor<TSchematicEditor>(second);
            QVERIFY(editor && editor->Project() == amp2);
            QCOMPARE(ProjectFixture::Title(editor->CurrentPage()->items)->font.font.pixelSize(), editedSize);
            if (saveTakenUp) {
                QVERIFY(second.SaveProject(amp2));
                QCOMPARE(TitleSize(path), editedSize);
                // Saved into the project, the backup kept aside has done its work.
                QVERIFY(!QFile::exists(folder + "/amp_bkp1.kpr"));
            }
            {
                TBoxAnswerer answerer(QMessageBox::No);
                second.slotCloseProject(amp2->FilePath());
            }
            QVERIFY(second.projects.isEmpty());
            QVERIFY(Tick(second));
            QVERIFY(Tick(second));
            // Closed without a save, the work stays aside.
            if (!saveTakenUp)
                QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backups);
            Forget(*first);
            delete first;
            return;
        }
        // What the tick writes now is the project as saved.
        QCOMPARE(ReadAll(folder + "/amp_bkp.ksc"), ReadAll(folder + "/amp.ksc"));
        TProject kept(folder + "/amp_bkp1.kpr");
        TProject saved(path);
        QVERIFY(ProjectFixture::Title(kept.schematic->pages.first()->items)->font.font.pixelSize()
                != ProjectFixture::Title(saved.schematic->pages.first()->items)->font.font.pixelSize());
        Forget(*first);
        delete first;
    }

    // A sheet edited, the autosave ticks, the project's notes are written from its node's menu, and
    // the program dies: the next start finds the edit, in the backup it offers or in the project.
    void projectNotesAfterAnAutosave_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::newRow("edit unsaved, notes wait for the save") << true << int(QMessageBox::No);
        QTest::newRow("edit saved with the notes") << true << int(QMessageBox::Yes);
        QTest::newRow("nothing unsaved") << false << int(QMessageBox::Yes);
    }

    void projectNotesAfterAnAutosave()
    {
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString folder = dir.filePath("amp");
        const QMap<QString, QByteArray> saved = ProjectFiles(folder, "amp");
        const int savedSize = ProjectFixture::Title(TProject(path).schematic->pages.first()->items)->font.font.pixelSize();
        // The program dies: it is left as it is, and nothing more is written.
        std::unique_ptr<TProjectFabrin> firstOwner(new TProjectFabrin);
        {
            TProjectFabrin& first = *firstOwner;
            first.SetLibModel(nullptr);
            TProject* amp = first.OpenProject(path);
            QVERIFY(ShowActive(first));
            // The edit: the title's size changed in the sheet's editor.
            if (edited) {
                first.slotOpenSchPage(amp->FilePath(), "Sheet1");
                auto* editor = TabEditor<TSchematicEditor>(first);
                QVERIFY(editor);
                editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), editedSize));
            }
            QVERIFY(Tick(first));
            first.navigator->setCurrentItem(&amp->treeItem);
            {
                TBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
                answerer.handlers << NotesAnswer("project notes");
                first.navigator->actProjectNotes->trigger();
                QCOMPARE(answerer.dialogs.size(), 1);
                QCOMPARE(answerer.boxes.size(), edited ? 1 : 0);
                if (edited)
                    QVERIFY2(answerer.boxes.first().contains("unsaved changes"), qPrintable(answerer.boxes.first()));
            }
            const QMap<QString, QByteArray> now = ProjectFiles(folder, "amp");
            if (!edited) {
                // The project file alone, at once.
                QVERIFY(now.value(".kpr") != saved.value(".kpr"));
                QCOMPARE(now.value(".ksc"), saved.value(".ksc"));
                QCOMPARE(now.value(".kbo"), saved.value(".kbo"));
            } else if (answer == QMessageBox::No) {
                QCOMPARE(now, saved);
                QVERIFY(first.HasUnsavedChanges(amp));
            }
            first.autoSaveTimer->stop();
            first.hide();
            // As in newerBackupSurvivesTheNextStart: a killed program's lock is taken over, but this
            // window lives on in the test's own process, so its locks go by hand.
            for (TProject* project : qAsConst(first.projects))
                qDeleteAll(project->findChildren<TProjectLock*>());
        }
        const TForgetAtEnd forgetFirst(*firstOwner);
        TProjectFabrin second;
        second.SetLibModel(nullptr);
        const TForgetAtEnd forgetSecond(second);
        const bool offered = edited && answer == QMessageBox::No;
        {
            TBoxAnswerer answerer(QMessageBox::Yes);
            QVERIFY(second.OpenProject(path));
            QCOMPARE(answerer.boxes.size(), offered ? 1 : 0);
        }
        QCOMPARE(second.projects.size(), 1);
        TProject* shown = second.projects.last();
        QVERIFY(ShowActive(second));
        second.slotOpenSchPage(shown->FilePath(), "Sheet1");
        auto* editor = TabEditor<TSchematicEditor>(second);
        QVERIFY(editor && editor->Project() == shown);
        QCOMPARE(ProjectFixture::Title(editor->CurrentPage()->items)->font.font.pixelSize(), edited ? editedSize : savedSize);
        if (!offered)
            QCOMPARE(TProject(path).description, QStringLiteral("project notes"));
    }

    // Each backup file is judged against its own original: one written after the backup tells
    // nothing of the others.
    void backupJudgedFileByFile_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<int>("backupAge");
        QTest::addColumn<bool>("projectFileLater");
        QTest::addColumn<bool>("asked");
        QTest::newRow("sheets newer, project file written later") << "ksc" << 10 << true << true;
        QTest::newRow("board newer, project file written later") << "kbo" << 10 << true << true;
        QTest::newRow("sheets older than their file") << "ksc" << -10 << false << false;
        QTest::newRow("project file in the same instant") << "kpr" << 0 << false << true;
        QTest::newRow("project file older than its file") << "kpr" << 10 << true << false;
        QTest::newRow("all alike, project file written later") << "" << 10 << true << false;
    }

    void backupJudgedFileByFile()
    {
        QFETCH(QString, changed);
        QFETCH(int, backupAge);
        QFETCH(bool, projectFileLater);
        QFETCH(bool, asked);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString folder = dir.filePath("amp");
        QVERIFY(WriteBackup(path, changed));
        const QMap<QString, QByteArray> backups = ProjectFiles(folder, "amp_bkp");
        const QMap<QString, QByteArray> originals = ProjectFiles(folder, "amp");
        for (QString const& extension : originals.keys())
            QCOMPARE(backups.value(extension) != originals.value(extension), extension == "." + changed);
        // Written at the times of the row, as the autosave and the saves of a session leave them.
        const QDateTime saved = QDateTime::currentDateTime().addSecs(-3600);
        for (char const* extension : {"kpr", "ksc", "kbo"}) {
            QVERIFY(SetModified(folder + "/amp." + extension, saved));
            QVERIFY(SetModified(folder + "/amp_bkp." + extension, saved.addSecs(backupAge)));
        }
        if (projectFileLater)
            QVERIFY(SetModified(folder + "/amp.kpr", saved.addSecs(20)));
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        {
            TBoxAnswerer answerer(QMessageBox::No);
            QVERIFY(window.OpenProject(path));
            QCOMPARE(answerer.boxes.size(), asked ? 1 : 0);
        }
        // Asked about, the backup went aside; anything else stays for the first tick to keep aside,
        // a set that holds nothing more too: no lock of a program that died shows it as a backup.
        if (asked)
            QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backups);
        else
            QCOMPARE(ProjectFiles(folder, "amp_bkp"), backups);
    }

    // A backup that cannot be moved aside stays where it is, opened by nobody, and the project's
    // autosave leaves it alone until the project is closed; opened again, the project asks again.
    // With "Yes" the box says that the changes were not taken up.
    void backupThatCannotBeKeptAside_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("open it") << int(QMessageBox::Yes);
        QTest::newRow("keep it") << int(QMessageBox::No);
    }

    void backupThatCannotBeKeptAside()
    {
        QFETCH(int, answer);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString folder = dir.filePath("amp");
        QVERIFY(WriteBackup(path, "ksc"));
        const QMap<QString, QByteArray> backups = ProjectFiles(folder, "amp_bkp");
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        {
            TReadOnlyFile locked(folder);
            if (!locked.IsSet())
                QSKIP("this system lets every file be written");
            // The folder takes no lock either, which is told first.
            TBoxAnswerer answerer(QMessageBox::Ok);
            answerer.answers << QMessageBox::Ok << QMessageBox::StandardButton(answer);
            QVERIFY(window.OpenProject(path));
            QCOMPARE(answerer.boxes.size(), 3);
            QVERIFY2(answerer.boxes.at(0).contains("cannot be locked"), qPrintable(answerer.boxes.at(0)));
            QVERIFY2(answerer.boxes.at(2).contains("The backup cannot be kept aside")
                         && answerer.boxes.at(2).contains(QDir::toNativeSeparators(folder + "/amp_bkp.kpr")),
                     qPrintable(answerer.boxes.at(2)));
            // Asked for, the changes are said to be not taken up, and where they still are.
            QCOMPARE(answerer.boxes.at(2).contains("Its changes were not taken up"), answer == QMessageBox::Yes);
        }
        QCOMPARE(window.projects.size(), 1);
        QVERIFY(Tick(window));
        QVERIFY(Tick(window));
        QCOMPARE(ProjectFiles(folder, "amp_bkp"), backups);
        QVERIFY(!QFile::exists(folder + "/amp_bkp1.kpr"));
        window.slotCloseProject(window.projects.first()->FilePath());
        {
            TBoxAnswerer answerer(QMessageBox::No);
            QVERIFY(window.OpenProject(path));
            QCOMPARE(answerer.boxes.size(), 1);
        }
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backups);
    }

    // A backup whose sheets or board do not read is taken up with the project's own document in
    // their place, which the box names: the save after it writes that document back as it was
    // instead of its absence or a default stack, and the backup stays aside whole.
    void damagedBackupKeepsTheProjectsGoodFiles_data()
    {
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<bool>("stackOnly");
        QTest::newRow("board cut short") << "kbo" << false;
        QTest::newRow("sheets cut short") << "ksc" << false;
        QTest::newRow("board stack that does not read") << "kbo" << true;
    }

    void damagedBackupKeepsTheProjectsGoodFiles()
    {
        QFETCH(QString, damaged);
        QFETCH(bool, stackOnly);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString folder = QDir(dir.filePath("amp")).canonicalPath();
        if (stackOnly) {
            // The project's board has four layers, in the form this program writes them.
            const QByteArray board = WithStack(ReadAll(folder + "/amp.kbo"), "4");
            QVERIFY(!board.isEmpty());
            QVERIFY(WriteAll(folder + "/amp.kbo", board));
            TProject fourLayers(path);
            QVERIFY(fourLayers.board && fourLayers.board->layerStack->etchCount == 4);
            QVERIFY(fourLayers.SaveProject(true, false));
        }
        // The work in the backup is in its project file; its other file is damaged.
        QVERIFY(WriteBackup(path, "kpr"));
        const QString file = folder + "/amp_bkp." + damaged;
        QByteArray bytes = ReadAll(file);
        bytes = stackOnly ? WithStack(bytes, "9") : bytes.left(bytes.size() / 2);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(WriteAll(file, bytes));
        const QMap<QString, QByteArray> saved = ProjectFiles(folder, "amp");
        const QMap<QString, QByteArray> backups = ProjectFiles(folder, "amp_bkp");

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        TProject* amp = nullptr;
        {
            TBoxAnswerer answerer(QMessageBox::Yes);
            amp = window.OpenProject(path);
            QCOMPARE(answerer.boxes.size(), 2);
            QVERIFY2(answerer.boxes.at(1).contains(ShownPath(folder + "/amp_bkp1." + damaged)),
                     qPrintable(answerer.boxes.at(1)));
        }
        QVERIFY(amp);
        QCOMPARE(amp->description, QStringLiteral("changed"));
        QVERIFY(amp->schematic && amp->board);
        QCOMPARE(int(amp->board->layerStack->etchCount), int(TProject(path).board->layerStack->etchCount));
        // Backed up at once with the project's own document in the place of the damaged one.
        QCOMPARE(ReadAll(folder + "/amp_bkp." + damaged), saved.value("." + damaged));

        {
            TBoxAnswerer answerer(QMessageBox::Yes);
            window.navigator->setCurrentItem(&amp->treeItem);
            window.navigator->actCloseProject->trigger();
            QCOMPARE(answerer.boxes.size(), 1);
            QVERIFY2(answerer.boxes.first().contains("Project has changed"), qPrintable(answerer.boxes.first()));
        }
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(TProject(path).description, QStringLiteral("changed"));
        QCOMPARE(ReadAll(folder + "/amp." + damaged), saved.value("." + damaged));
        QVERIFY(!QFile::exists(folder + "/amp." + damaged + "bin"));
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backups);
    }

    // Work found after a crash goes back into its own project: the program dies after an edit and a
    // tick; the next start answers "Yes" while the timer ticks under the question and dies too, after
    // one more tick or before any; the start after that finds the work under the project's own
    // backup, takes it up again byte for byte, saves it with File > Save and closes, and the next
    // opening asks nothing.
    void takenUpBackupGoesBackIntoTheProject_data()
    {
        QTest::addColumn<bool>("tickBeforeDeath");
        QTest::newRow("dies again after a tick") << true;
        QTest::newRow("dies again before a tick") << false;
    }

    void takenUpBackupGoesBackIntoTheProject()
    {
        QFETCH(bool, tickBeforeDeath);
        QTemporaryDir dir;
        const QString path = ProjectWithCrashedEdit(dir.path());
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QMap<QString, QByteArray> saved = ProjectFiles(folder, "amp");
        const QMap<QString, QByteArray> backup = ProjectFiles(folder, "amp_bkp");

        QStringList boxes = RunAndDie(path, "yes", 0, tickBeforeDeath);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(folder + "/amp_bkp.kpr") && boxes.first().contains(folder + "/amp_bkp1.kpr"),
                 qPrintable(boxes.first()));
        // No tick under the question wrote over the backup it was about.
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backup);
        // The work taken up was the project's own: it was backed up under the project's name as
        // it was taken up, byte for byte, and nothing else was written.
        QCOMPARE(ProjectFiles(folder, "amp_bkp"), backup);
        QVERIFY(!QFile::exists(folder + "/amp_bkp1_bkp.kpr"));
        QCOMPARE(ProjectFiles(folder, "amp"), saved);

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        TProject* amp = OpenWhileTicking(window, path, QMessageBox::Yes, boxes);
        QVERIFY(amp);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(folder + "/amp_bkp2.kpr"), qPrintable(boxes.first()));
        QCOMPARE(window.projects, QList<TProject*>{amp});
        QCOMPARE(amp->FilePath(), path);
        QCOMPARE(amp->treeItem.text(0), QStringLiteral("amp"));
        QVERIFY(window.HasUnsavedChanges(amp));
        QCOMPARE(ProjectFiles(folder, "amp_bkp2"), backup);
        // The backup written as the work was taken up is this run's own: a tick writes it again in
        // place, keeping nothing aside.
        QCOMPARE(ProjectFiles(folder, "amp_bkp"), backup);
        QVERIFY(Tick(window));
        QCOMPARE(ProjectFiles(folder, "amp_bkp"), backup);
        QVERIFY(!QFile::exists(folder + "/amp_bkp3.kpr"));
        SaveTakenUpEdit(window, amp);
        if (QTest::currentTestFailed())
            return;
        // The backup taken up is in the project now, and so is the one taken up by the program that
        // died before a save: both go, with the lock that program left.
        QCOMPARE(QDir(folder).entryList({"amp_bkp1*", "amp_bkp2*"}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(Tick(window));
        QVERIFY(QFile::exists(folder + "/amp_bkp.kpr"));
        {
            TBoxAnswerer answerer;
            window.actClose->trigger();
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(QDir(folder).entryList({"amp_bkp*", "*.lock"}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(OpenProject(window, path, boxes));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    }

    // A backup without its project file (deleted by hand, or left by a program killed while it
    // moved the backup aside) is taken up for its sheets and board only, which a box tells, naming
    // the files that are there: the project keeps its notes and library cache, and its node in the
    // tree is a project's, with its icon and menu, whose Close asks about the work. File > Save
    // writes the sheets and board of the backup and leaves the project file as it was; the set
    // taken up goes, and a lone project file the killed move left, which nothing shows as a
    // program's, stays as it was.
    void backupWithoutItsProjectFile_data()
    {
        QTest::addColumn<bool>("killedInTheMove");
        QTest::newRow("project file deleted") << false;
        QTest::newRow("killed after the project file went aside") << true;
    }

    void backupWithoutItsProjectFile()
    {
        QFETCH(bool, killedInTheMove);
        QTemporaryDir dir;
        const QString path = ProjectWithCrashedEdit(dir.path());
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QMap<QString, QByteArray> saved = ProjectFiles(folder, "amp");
        const QString description = TProject(path).description;
        const QMap<QString, QByteArray> backup = ProjectFiles(folder, "amp_bkp");
        if (killedInTheMove)
            QVERIFY(QFile::rename(folder + "/amp_bkp.kpr", folder + "/amp_bkp1.kpr"));
        else
            QVERIFY(QFile::remove(folder + "/amp_bkp.kpr"));
        const QString aside = folder + (killedInTheMove ? "/amp_bkp2" : "/amp_bkp1");
        // A box names the set kept aside by the two files it has, each in quotes, never by the
        // project file it lacks.
        const auto namesTheFiles = [](QString const& box, QString const& base) {
            return box.contains("\"" + base + ".ksc\"") && box.contains("\"" + base + ".kbo\"")
                && !box.contains(base + ".kpr");
        };

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        // A project opened as usual beside it, whose node the taken-up one must match.
        QStringList boxes;
        TProject* psu = OpenProject(window, MakeProjectFile(dir.path(), "psu"), boxes);
        QVERIFY(psu);
        TProject* amp = OpenWhileTicking(window, path, QMessageBox::Yes, boxes);
        QVERIFY(amp);
        QCOMPARE(boxes.size(), 2);
        // The question names the backup's files one a line, and those it is kept as.
        QVERIFY2(boxes.at(0).contains("holds changes that were not saved")
                     && boxes.at(0).contains(":\n" + folder + "/amp_bkp.ksc\n" + folder + "/amp_bkp.kbo\n\n")
                     && !boxes.at(0).contains("amp_bkp.kpr") && namesTheFiles(boxes.at(0), aside),
                 qPrintable(boxes.at(0)));
        QVERIFY2(boxes.at(1).contains("has no project file") && namesTheFiles(boxes.at(1), aside),
                 qPrintable(boxes.at(1)));
        QCOMPARE(amp->description, description);
        QVERIFY(amp->schematic && amp->board);
        QCOMPARE(amp->schematic->pages.size(), 2);
        QVERIFY(window.HasUnsavedChanges(amp));

        // The node is a project's: drawn with the project's icon, as the other project's is, and
        // its menu is the project's, from which Close asks about the unsaved work.
        QVERIFY(ShowActive(window));
        window.navigator->setCurrentItem(nullptr);
        window.navigator->clearSelection();
        const QImage tree = window.navigator->viewport()->grab().toImage();
        const auto iconArea = [&](TProject* project) {
            const QRect row = window.navigator->visualItemRect(&project->treeItem);
            return tree.copy(QRect(row.topLeft(), QSize(row.height(), row.height())));
        };
        QVERIFY(!psu->treeItem.icon(0).isNull());
        QCOMPARE(iconArea(amp), iconArea(psu));
        {
            TBoxAnswerer answerer(QMessageBox::Cancel);
            QCOMPARE(TreeMenu::MenuAt(*window.navigator, TreeMenu::At(*window.navigator, &amp->treeItem), "Close"),
                     (QStringList{"Add schematic page...", "Add PCB... (off)", "-", "Notes...", "Close"}));
            QTRY_COMPARE(answerer.boxes.size(), 1);
            QVERIFY2(answerer.boxes.first().contains("Project has changed"), qPrintable(answerer.boxes.first()));
        }
        QCOMPARE(window.projects, (QList<TProject*>{psu, amp}));

        SaveTakenUpEdit(window, amp);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QByteArray> now = ProjectFiles(folder, "amp");
        QCOMPARE(now.value(".kpr"), saved.value(".kpr"));
        QCOMPARE(now.value(".ksc"), backup.value(".ksc"));
        QCOMPARE(now.value(".kbo"), backup.value(".kbo"));
        QCOMPARE(QDir(folder).entryList({"*bin*", "amp_bkp1*", "amp_bkp2*"}, QDir::Files | QDir::Hidden),
                 killedInTheMove ? QStringList{"amp_bkp1.kpr"} : QStringList());
        if (killedInTheMove)
            QCOMPARE(ReadAll(folder + "/amp_bkp1.kpr"), backup.value(".kpr"));
    }

    // What stands under the backup's names when a project opens was not written by this run's
    // autosave: the first tick keeps it aside before it writes and tells so, a copy equal to the
    // project too, as nothing shows it as a backup of a program that died.
    void autosaveKeepsWhatItDidNotWrite_data()
    {
        QTest::addColumn<QString>("found");
        QTest::newRow("a copy equal to the project") << "copy";
        QTest::newRow("an older backup that differs") << "older";
        QTest::newRow("stale files where Save As writes") << "saveAs";
    }

    void autosaveKeepsWhatItDidNotWrite()
    {
        QFETCH(QString, found);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString folder = QDir(dir.filePath("amp")).canonicalPath();
        const QString target = QDir(dir.path()).canonicalPath() + "/rev";
        const QString base = found == "saveAs" ? target + "/amp2_bkp" : folder + "/amp_bkp";
        QVERIFY(QDir().mkpath(target));
        if (found == "older") {
            QVERIFY(WriteBackup(path, "ksc"));
            for (char const* extension : {".kpr", ".ksc", ".kbo"})
                QVERIFY(SetModified(base + extension, QDateTime::currentDateTime().addSecs(-3600)));
        } else {
            for (char const* extension : {".kpr", ".ksc", ".kbo"})
                QVERIFY(QFile::copy(folder + "/amp" + extension, base + extension));
        }
        const QMap<QString, QByteArray> before = ProjectFiles(QFileInfo(base).path(), QFileInfo(base).fileName());
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        QStringList boxes;
        TProject* amp = OpenWhileTicking(window, path, QMessageBox::Yes, boxes);
        QVERIFY(amp);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QCOMPARE(ProjectFiles(QFileInfo(base).path(), QFileInfo(base).fileName()), before);
        QVERIFY(ShowActive(window));
        QVERIFY(EditTitle(window, amp, editedSize));
        if (found == "saveAs") {
            QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
            TBoxAnswerer answerer;
            answerer.handlers << SaveAsAnswer(target + "/amp2");
            window.actSaveAs->trigger();
            QCOMPARE(answerer.dialogs.size(), 1);
            QCOMPARE(amp->FilePath(), target + "/amp2.kpr");
            QVERIFY(EditTitle(window, amp, laterSize));
        }
        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        QVERIFY(Tick(window));
        QCOMPARE(ProjectFiles(QFileInfo(base).path(), QFileInfo(base).fileName() + "1"), before);
        QCOMPARE(TitleSize(base + ".kpr"), found == "saveAs" ? laterSize : editedSize);
        bool told = false;
        for (QList<QVariant> const& message : qAsConst(messages))
            told = told || message.at(0).toString().contains(base + "1.kpr");
        QVERIFY(told);
    }

    // Files of the user's named like backups were written by no backup of this program's: a
    // snapshot copied under the backup's names before a risky change (also beside the lock of a
    // program that died before its first tick), and a project of the user's named like a set kept
    // aside, copied or made by Save As. Each equals the project as it opens, and again after a
    // sheet renamed in the tree and back and File > Save; it stays through the opening, the save
    // and ticks, a snapshot kept aside by the first tick and told once, and after a rename saved
    // and the project closed its content is still in the folder.
    void usersFilesNamedLikeBackupsStay_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("keptAs");
        QTest::newRow("snapshot under the backup's names") << "amp_bkp" << "copy" << "amp_bkp1";
        QTest::newRow("snapshot beside a lock of a program that died") << "amp_bkp" << "died" << "amp_bkp1";
        QTest::newRow("project copied as amp_bkp1") << "amp_bkp1" << "copy" << "amp_bkp1";
        QTest::newRow("project saved as amp_bkp1") << "amp_bkp1" << "saveAs" << "amp_bkp1";
    }

    void usersFilesNamedLikeBackupsStay()
    {
        QFETCH(QString, base);
        QFETCH(QString, made);
        QFETCH(QString, keptAs);
        QTemporaryDir dir;
        const QString path = QFileInfo(MakeProjectFile(dir.path(), "amp")).canonicalFilePath();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        QStringList boxes;
        if (made == "saveAs") {
            TProject* amp = OpenProject(window, path, boxes);
            QVERIFY(amp);
            QVERIFY(ShowActive(window));
            TBoxAnswerer answerer;
            answerer.handlers << SaveAsAnswer(folder + "/" + base);
            window.actSaveAs->trigger();
            QCOMPARE(answerer.dialogs.size(), 1);
            QCOMPARE(amp->FilePath(), folder + "/" + base + ".kpr");
            window.actClose->trigger();
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
            QVERIFY(window.projects.isEmpty());
        } else {
            // Copied a minute before the program started, as the user does.
            for (char const* extension : {".kpr", ".ksc", ".kbo"}) {
                QVERIFY(QFile::copy(folder + "/amp" + extension, folder + "/" + base + extension));
                QVERIFY(SetModified(folder + "/" + base + extension, QDateTime::currentDateTime().addSecs(-60)));
            }
        }
        const QMap<QString, QByteArray> copy = ProjectFiles(folder, base);
        QVERIFY(!copy.value(".kpr").isEmpty() && !copy.value(".ksc").isEmpty() && !copy.value(".kbo").isEmpty());
        if (made == "died") {
            // A program opens the project and dies before its first tick: its lock stays beside
            // the snapshot, which it never wrote.
            QVERIFY(RunAndDie(path, "no", 0, false).isEmpty());
            QVERIFY(QFile::exists(folder + "/amp_bkp.kpr.lock"));
            QCOMPARE(ProjectFiles(folder, base), copy);
        }

        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        TProject* amp = OpenProject(window, path, boxes);
        QVERIFY(amp);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QCOMPARE(ProjectFiles(folder, base), copy);
        QVERIFY(ShowActive(window));
        // The second sheet renamed through its menu in the tree, and back: the project the save
        // writes is the one the copy holds.
        const auto rename = [&](QString const& from, QString const& to) {
            TSchPage* sheet = amp->SchPage(from);
            QVERIFY(sheet);
            TBoxAnswerer answerer;
            answerer.handlers << RenameAnswer(to);
            // The schematic's node unfolded with the key a user presses on it.
            QTreeWidgetItem* schematic = sheet->treeItem.parent();
            QTest::mouseClick(window.navigator->viewport(), Qt::LeftButton, Qt::NoModifier,
                              TreeMenu::At(*window.navigator, schematic));
            QTest::keyClick(window.navigator, Qt::Key_Right);
            QVERIFY(schematic->isExpanded());
            TreeMenu::MenuAt(*window.navigator, TreeMenu::At(*window.navigator, &sheet->treeItem), "Rename...");
            QTRY_VERIFY(amp->SchPage(to));
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        };
        rename("Sheet2", "Inputs");
        rename("Inputs", "Sheet2");
        QVERIFY(window.actSave->isEnabled());
        window.actSave->trigger();
        QVERIFY(!window.HasUnsavedChanges(amp));
        QCOMPARE(ProjectFiles(folder, "amp"), copy);
        QCOMPARE(ProjectFiles(folder, base), copy);
        QVERIFY(Tick(window));
        QVERIFY(Tick(window));
        QCOMPARE(ProjectFiles(folder, keptAs), copy);
        // The change the copy was kept for.
        rename("Sheet2", "Inputs");
        window.actSave->trigger();
        QVERIFY(TProject(path).SchPage("Inputs"));
        QVERIFY(Tick(window));
        {
            TBoxAnswerer answerer;
            window.actClose->trigger();
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(ProjectFiles(folder, keptAs), copy);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"amp.kbo", "amp.kpr", "amp.ksc", keptAs + ".kbo", keptAs + ".kpr", keptAs + ".ksc"}));
        const QStringList told = KeptAsMessages(messages);
        QCOMPARE(told, base == keptAs ? QStringList()
                                      : QStringList{"The backup is kept as \"" + folder + "/" + keptAs + ".kpr\"."});
    }

    // Whose a set is shows only in the record of what the program wrote, never in a lock or a
    // time. Runs with real crashes (a child program that dies under its window): a snapshot of the
    // user's copied over the backup after a crash, while the program ran, or unpacked with times
    // ahead of the clock; the user's own project amp_bkp1 open in a program that died; sets the
    // program wrote whose work is saved: two crashes in a row taken up, a crash after a save, and
    // a crash set beside locks taken while the clock read ahead. Then the project opens, its title
    // is edited and edited back and saved, edited again and saved, with ticks between, and it is
    // closed. The user's files are still there, kept aside and told once where they stood under
    // the backup's names; the folder holds only them and the project, and the record nothing of it.
    void onlyTheRecordShowsWhoseASetIs_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("users"); // the base name of the user's copy; none for the program's sets
        QTest::addColumn<QString>("keptAs");
        QTest::addColumn<int>("questions");
        QTest::newRow("snapshot after a crash") << "snapshot after" << "amp_bkp" << "amp_bkp1" << 0;
        QTest::newRow("snapshot while the program ran") << "snapshot while" << "amp_bkp" << "amp_bkp1" << 0;
        QTest::newRow("snapshot stamped ahead of the clock") << "snapshot ahead" << "amp_bkp" << "amp_bkp1" << 0;
        QTest::newRow("project amp_bkp1 open in a program that died") << "project" << "amp_bkp1" << "amp_bkp1" << 0;
        QTest::newRow("two crashes taken up") << "two crashes" << "" << "" << 1;
        QTest::newRow("crash after a save") << "after a save" << "" << "" << 0;
        QTest::newRow("crash set beside locks of a clock ahead") << "clock back" << "" << "" << 0;
    }

    void onlyTheRecordShowsWhoseASetIs()
    {
        QFETCH(QString, run);
        QFETCH(QString, users);
        QFETCH(QString, keptAs);
        QFETCH(int, questions);
        QTemporaryDir dir;
        const QString path = QFileInfo(MakeProjectFile(dir.path(), "amp")).canonicalFilePath();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        QMap<QString, QByteArray> copy;
        // The user copies the project under the name `base`, its files stamped `ahead` seconds on.
        const auto snapshot = [&](QString const& base, int ahead) {
            for (char const* extension : {".kpr", ".ksc", ".kbo"}) {
                const QString file = folder + "/" + base + extension;
                QVERIFY(!QFile::exists(file) || QFile::remove(file));
                QVERIFY(QFile::copy(folder + "/amp" + extension, file));
                QVERIFY(!ahead || SetModified(file, QDateTime::currentDateTime().addSecs(ahead)));
            }
            copy = ProjectFiles(folder, base);
        };
        if (run == "snapshot after") {
            QVERIFY(RunAndDie(path, "no", 0).isEmpty());
            snapshot("amp_bkp", 0);
        } else if (run == "snapshot while") {
            QVERIFY(RunAndDie(path, "no", 0, true, {"wait"}, [&] { snapshot("amp_bkp", 0); }).isEmpty());
        } else if (run == "snapshot ahead") {
            snapshot("amp_bkp", 3 * 3600);
            QVERIFY(RunAndDie(path, "no", 0, false).isEmpty());
        } else if (run == "project") {
            snapshot("amp_bkp1", -24 * 3600);
            QVERIFY(RunAndDie(folder + "/amp_bkp1.kpr", "no", 0, false).isEmpty());
            QVERIFY(QFile::exists(folder + "/amp_bkp1_bkp.kpr.lock"));
        } else if (run == "two crashes") {
            QVERIFY(RunAndDie(path, "no", editedSize).isEmpty());
            QCOMPARE(RunAndDie(path, "yes", laterSize).size(), 1);
        } else if (run == "after a save") {
            QVERIFY(RunAndDie(path, "no", editedSize, true, {"edit:" + QString::number(laterSize), "save"}).isEmpty());
        } else {
            QVERIFY(RunAndDie(path, "no", 0).isEmpty());
            for (char const* lock : {"/amp.kpr.lock", "/amp_bkp.kpr.lock"})
                QVERIFY(SetModified(folder + lock, QDateTime::currentDateTime().addSecs(3600)));
        }
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(users.isEmpty(), copy.isEmpty());

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        QStringList boxes;
        TProject* amp = OpenWhileTicking(window, path, QMessageBox::Yes, boxes);
        QVERIFY(amp);
        QVERIFY2(boxes.size() == questions, qPrintable(boxes.join('\n')));
        if (!users.isEmpty())
            QCOMPARE(ProjectFiles(folder, users), copy);
        QVERIFY(ShowActive(window));
        QVERIFY(Tick(window));
        window.slotOpenSchPage(amp->FilePath(), "Sheet1");
        auto* editor = TabEditor<TSchematicEditor>(window);
        QVERIFY(editor);
        const int shown = ProjectFixture::Title(editor->CurrentPage()->items)->font.font.pixelSize();
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
        // Edited and edited back: the save writes what the project's files held.
        QVERIFY(EditTitle(window, amp, 150));
        QVERIFY(EditTitle(window, amp, shown));
        window.actSave->trigger();
        QVERIFY(!window.HasUnsavedChanges(amp));
        QVERIFY(Tick(window));
        QVERIFY(EditTitle(window, amp, 175));
        window.actSave->trigger();
        QCOMPARE(TitleSize(path), 175);
        QVERIFY(Tick(window));
        {
            TBoxAnswerer answerer;
            window.actClose->trigger();
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QVERIFY(window.projects.isEmpty());

        QStringList left{"amp.kbo", "amp.kpr", "amp.ksc"};
        if (!keptAs.isEmpty()) {
            QCOMPARE(ProjectFiles(folder, keptAs), copy);
            left << keptAs + ".kbo" << keptAs + ".kpr" << keptAs + ".ksc";
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
        const QStringList told = KeptAsMessages(messages);
        QCOMPARE(told, users == "amp_bkp" ? QStringList{"The backup is kept as \"" + folder + "/" + keptAs + ".kpr\"."}
                                          : QStringList());
        // Nothing of the folder stays in the record, whatever went.
        for (QString const& recorded : TBackupRecord().Paths())
            QVERIFY2(!recorded.startsWith(folder + "/"), qPrintable(recorded));
    }

    // A snapshot of the user's copied over the backup of a program that died, newer than the
    // project, is offered and kept aside under the name the question tells. Taken up or not, it is
    // the user's: an edit, File > Save, ticks and a clean close leave its bytes under that name,
    // told of once. Where the user copied only a sheets file over the program's backup, the set is
    // judged file by file: taken up, the program's files of it go at the save and the user's stays.
    void usersSnapshotOfferedStaysWhereTold_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sheetsOnly");
        QTest::newRow("taken up") << int(QMessageBox::Yes) << false;
        QTest::newRow("kept aside") << int(QMessageBox::No) << false;
        QTest::newRow("sheets only, taken up") << int(QMessageBox::Yes) << true;
        QTest::newRow("sheets only, kept aside") << int(QMessageBox::No) << true;
    }

    void usersSnapshotOfferedStaysWhereTold()
    {
        QFETCH(int, answer);
        QFETCH(bool, sheetsOnly);
        QTemporaryDir dir;
        const QString path = QFileInfo(MakeProjectFile(dir.path(), "amp")).canonicalFilePath();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        // The program ticks with nothing edited and is killed; the user then writes a copy of the
        // project with another title size over its backup, or only its sheets file.
        QVERIFY(RunAndDie(path, "no", 0).isEmpty());
        if (sheetsOnly) {
            const QString copy = QDir(dir.path()).filePath("copy");
            QVERIFY(QDir().mkpath(copy));
            for (char const* extension : {".kpr", ".ksc", ".kbo"})
                QVERIFY(QFile::copy(folder + "/amp" + extension, copy + "/amp" + extension));
            QVERIFY(WriteBackup(copy + "/amp.kpr", "ksc"));
            QVERIFY(QFile::remove(folder + "/amp_bkp.ksc"));
            QVERIFY(QFile::copy(copy + "/amp_bkp.ksc", folder + "/amp_bkp.ksc"));
        } else {
            QVERIFY(WriteBackup(path, "ksc"));
        }
        const QMap<QString, QByteArray> snapshot = ProjectFiles(folder, "amp_bkp");

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        QStringList boxes;
        TProject* amp = OpenWhileTicking(window, path, QMessageBox::StandardButton(answer), boxes);
        QVERIFY(amp);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains("\"" + folder + "/amp_bkp1.kpr\""), qPrintable(boxes.first()));
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), snapshot);
        QCOMPARE(window.HasUnsavedChanges(amp), answer == QMessageBox::Yes);
        QVERIFY(ShowActive(window));
        QVERIFY(EditTitle(window, amp, laterSize));
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
        window.actSave->trigger();
        QVERIFY(!window.HasUnsavedChanges(amp));
        QCOMPARE(TitleSize(path), laterSize);
        QVERIFY(Tick(window));
        {
            TBoxAnswerer answerer;
            window.actClose->trigger();
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QVERIFY(window.projects.isEmpty());
        if (sheetsOnly && answer == QMessageBox::Yes) {
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                     (QStringList{"amp.kbo", "amp.kpr", "amp.ksc", "amp_bkp1.ksc"}));
            QCOMPARE(ReadAll(folder + "/amp_bkp1.ksc"), snapshot.value(".ksc"));
        } else {
            QCOMPARE(ProjectFiles(folder, "amp_bkp1"), snapshot);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                     (QStringList{"amp.kbo", "amp.kpr", "amp.ksc", "amp_bkp1.kbo", "amp_bkp1.kpr", "amp_bkp1.ksc"}));
        }
        // The question told where it is kept; kept with "No", the status bar says so once more, and
        // nothing after keeps anything else aside.
        const QStringList told = KeptAsMessages(messages);
        QCOMPARE(told, answer == QMessageBox::No ? QStringList{"The backup is kept as \"" + folder + "/amp_bkp1.kpr\"."}
                                                 : QStringList());
    }

    // The program ticks, the project's notes are written (the project file alone, nothing else being
    // unsaved) and the program is killed: the notes left the project's files holding all of its
    // work, so its backup went with them, as at a save. The next start asks nothing, keeps nothing
    // aside, and once saved and closed the folder holds the project's files alone, with the notes.
    void crashSetSavedOverSinceGoes()
    {
        QTemporaryDir dir;
        const QString path = QFileInfo(MakeProjectFile(dir.path(), "amp")).canonicalFilePath();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        QVERIFY(RunAndDie(path, "no", 0, true, {"notes"}).isEmpty());
        QCOMPARE(QDir(folder).entryList({"amp_bkp.kpr", "amp_bkp.ksc", "amp_bkp.kbo"}, QDir::Files), QStringList());
        QCOMPARE(TProject(path).description, QStringLiteral("project notes"));

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        QStringList boxes;
        TProject* amp = OpenWhileTicking(window, path, QMessageBox::Yes, boxes);
        QVERIFY(amp);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QVERIFY(!window.HasUnsavedChanges(amp));
        QVERIFY(Tick(window));
        QVERIFY(window.SaveProject(amp));
        QVERIFY(Tick(window));
        {
            TBoxAnswerer answerer;
            window.slotCloseProject(amp->FilePath());
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"amp.kbo", "amp.kpr", "amp.ksc"}));
        QCOMPARE(TProject(path).description, QStringLiteral("project notes"));
        for (QList<QVariant> const& message : qAsConst(messages))
            QVERIFY2(!message.at(0).toString().contains("kept as"), qPrintable(message.at(0).toString()));
    }

    // The program dies after an edit of its title (to a size no saved file holds) and a tick; then
    // the project's files are written by others: again with their own bytes (a sync client, a copy,
    // a restore), the sheets put back to an older saved version (a version-control checkout),
    // another project saved with Save As over them, or the sheets touched while the program ran.
    // A newer file tells only that someone wrote it: the next start asks, or its first tick keeps
    // the backup aside and tells so, and the crash's edit is still in the folder after the tick
    // and a clean close.
    void crashWorkStaysWhenTheFilesAreWrittenSince_data()
    {
        QTest::addColumn<QString>("since");
        QTest::newRow("files written again with their own bytes") << "rewritten";
        QTest::newRow("sheets put back to an older version") << "checkout";
        QTest::newRow("another project saved as amp") << "saveAs";
        QTest::newRow("sheets touched before the program died") << "touch";
    }

    void crashWorkStaysWhenTheFilesAreWrittenSince()
    {
        QFETCH(QString, since);
        QTemporaryDir dir;
        const QString path = QFileInfo(MakeProjectFile(dir.path(), "amp")).canonicalFilePath();
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QByteArray firstSheets = ReadAll(folder + "/amp.ksc");
        // A later title saved, then the edit made and backed up: only the sheets hold it.
        QStringList steps{"save", "edit:" + QString::number(editedSize), "tick"};
        if (since == "touch")
            steps << "wait";
        QVERIFY(RunAndDie(path, "no", laterSize, false, steps, [&] {
                    QTest::qWait(20);
                    QVERIFY(SetModified(folder + "/amp.ksc", QDateTime::currentDateTime()));
                }).isEmpty());
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(TitleSize(folder + "/amp_bkp.kpr"), editedSize);
        QCOMPARE(TitleSize(path), laterSize);
        for (char const* extension : {".kpr", ".kbo"})
            QCOMPARE(ReadAll(folder + "/amp_bkp" + extension), ReadAll(folder + "/amp" + extension));

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        QStringList boxes;
        // Written a moment after the backup, as others do.
        QTest::qWait(20);
        if (since == "rewritten") {
            for (char const* extension : {".kpr", ".ksc", ".kbo"})
                QVERIFY(WriteAll(folder + "/amp" + extension, ReadAll(folder + "/amp" + extension)));
        } else if (since == "checkout") {
            QVERIFY(WriteAll(folder + "/amp.ksc", firstSheets));
        } else if (since == "saveAs") {
            // The project "other" beside it, with a title of its own, saved as amp over amp's files.
            const int otherSize = 150;
            const QString other = MakeProjectFile(dir.path(), "other");
            for (char const* extension : {".kpr", ".ksc", ".kbo"})
                QVERIFY(QFile::copy(QFileInfo(other).path() + "/other" + extension, folder + "/other" + extension));
            TProject* project = OpenProject(window, folder + "/other.kpr", boxes);
            QVERIFY(project);
            QVERIFY(ShowActive(window));
            QVERIFY(EditTitle(window, project, otherSize));
            QTRY_COMPARE(window.navigator->ActiveProjectPath(), project->FilePath());
            TBoxAnswerer answerer(QMessageBox::Yes);
            answerer.handlers << SaveAsAnswer(folder + "/amp");
            window.actSaveAs->trigger();
            QCOMPARE(answerer.dialogs.size(), 1);
            QCOMPARE(project->FilePath(), path);
            window.actClose->trigger();
            QVERIFY(window.projects.isEmpty());
            QCOMPARE(TitleSize(path), otherSize);
        }
        QCOMPARE(HoldingTitleSize(folder, editedSize), QStringList{"amp_bkp.kpr"});

        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        TProject* amp = OpenWhileTicking(window, path, QMessageBox::No, boxes);
        QVERIFY(amp);
        QVERIFY(Tick(window));
        // Asked about at the opening, or kept aside by the first tick and told.
        const QStringList told = KeptAsMessages(messages);
        if (boxes.isEmpty())
            QCOMPARE(told, QStringList{"The backup is kept as \"" + folder + "/amp_bkp1.kpr\"."});
        else
            QVERIFY2(boxes.size() == 1 && boxes.first().contains("holds changes that were not saved")
                         && boxes.first().contains(folder + "/amp_bkp1.kpr"),
                     qPrintable(boxes.join('\n')));
        QCOMPARE(HoldingTitleSize(folder, editedSize), QStringList{"amp_bkp1.kpr"});
        {
            TBoxAnswerer answerer;
            window.slotCloseProject(amp->FilePath());
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(HoldingTitleSize(folder, editedSize), QStringList{"amp_bkp1.kpr"});
    }

    // Work found after a crash and kept aside with "No" is this run's record: it stays while it
    // holds work the project's files lack, and goes at the save that puts that work in them.
    void crashWorkKeptAsideGoesOnceSaved()
    {
        QTemporaryDir dir;
        const QString path = ProjectWithCrashedEdit(dir.path());
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QMap<QString, QByteArray> backup = ProjectFiles(folder, "amp_bkp");
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        QStringList boxes;
        TProject* amp = OpenWhileTicking(window, path, QMessageBox::No, boxes);
        QVERIFY(amp);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backup);
        QVERIFY(ShowActive(window));
        QVERIFY(EditTitle(window, amp, laterSize));
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
        window.actSave->trigger();
        QVERIFY(Tick(window));
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backup);
        // The work kept aside, made again and saved.
        QVERIFY(EditTitle(window, amp, editedSize));
        window.actSave->trigger();
        QCOMPARE(TitleSize(path), editedSize);
        QCOMPARE(QDir(folder).entryList({"amp_bkp1*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // The program dies after an edit and a tick; the next run takes the work up with "Yes" and lets
    // it go unsaved: the project closed with "No", Close all or Quit answered "No", or that run
    // killed on a full disk that refused its backup of the work taken up, so that it left none. A
    // later session opens the project, asked nothing, and saves another edit with File > Save, or
    // writes the project's notes alone: the set kept aside, in no file of the project, is still
    // there byte for byte with the crash's edit, after a tick and a clean close too.
    void crashWorkTakenUpAndLetGoStays_data()
    {
        QTest::addColumn<QString>("letGo");
        QTest::addColumn<QString>("then");
        QTest::newRow("closed with No, another edit saved") << "close" << "save";
        QTest::newRow("closed with No, notes written") << "close" << "notes";
        QTest::newRow("Close all answered No, another edit saved") << "closeall" << "save";
        QTest::newRow("Quit answered No, notes written") << "quit" << "notes";
        QTest::newRow("killed, its backup refused, another edit saved") << "refused" << "save";
        QTest::newRow("killed, its backup refused, notes written") << "refused" << "notes";
    }

    void crashWorkTakenUpAndLetGoStays()
    {
        QFETCH(QString, letGo);
        QFETCH(QString, then);
        QTemporaryDir dir;
        const QString path = ProjectWithCrashedEdit(dir.path());
        QVERIFY(!path.isEmpty());
        const QString folder = QFileInfo(path).path();
        const QMap<QString, QByteArray> backup = ProjectFiles(folder, "amp_bkp");
        QStringList boxes = RunAndDie(path, "yes", 0, false, {letGo});
        QVERIFY2(boxes.size() == 1 && boxes.first().contains(folder + "/amp_bkp1.kpr"), qPrintable(boxes.join('\n')));
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backup);
        // That run left no backup of its own: the edit is where the first run's backup was kept.
        QCOMPARE(QDir(folder).entryList({"amp_bkp.kpr", "amp_bkp.ksc", "amp_bkp.kbo"}, QDir::Files), QStringList());
        QCOMPARE(HoldingTitleSize(folder, editedSize), QStringList{"amp_bkp1.kpr"});

        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        TProject* amp = OpenWhileTicking(window, path, QMessageBox::Yes, boxes);
        QVERIFY(amp);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QVERIFY(ShowActive(window));
        if (then == "save") {
            QVERIFY(EditTitle(window, amp, laterSize));
            QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
            window.actSave->trigger();
            QVERIFY(!window.HasUnsavedChanges(amp));
            QCOMPARE(TitleSize(path), laterSize);
        } else {
            TBoxAnswerer answerer(QMessageBox::Yes);
            answerer.handlers << NotesAnswer("project notes");
            window.navigator->setCurrentItem(&amp->treeItem);
            window.navigator->actProjectNotes->trigger();
            QCOMPARE(answerer.dialogs.size(), 1);
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
            QCOMPARE(TProject(path).description, QStringLiteral("project notes"));
        }
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backup);
        QVERIFY(Tick(window));
        {
            TBoxAnswerer answerer;
            window.slotCloseProject(amp->FilePath());
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        }
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backup);
        QCOMPARE(HoldingTitleSize(folder, editedSize), QStringList{"amp_bkp1.kpr"});
    }

    // A project whose backup is open as another project is not backed up meanwhile; once that
    // project is closed, the autosave takes it back up, keeping first what that project left.
    void autosaveResumesOnceTheBackupProjectCloses()
    {
        QTemporaryDir dir;
        const QString path = QFileInfo(MakeProjectFile(dir.path(), "amp")).canonicalFilePath();
        const QString folder = QFileInfo(path).path();
        QVERIFY(RunAndDie(path, "no", editedSize).isEmpty());
        const QMap<QString, QByteArray> backup = ProjectFiles(folder, "amp_bkp");
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        QStringList boxes;
        TProject* taken = OpenProject(window, folder + "/amp_bkp.kpr", boxes);
        QVERIFY(taken);
        TProject* amp = OpenProject(window, path, boxes);
        QVERIFY(amp);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QVERIFY(ShowActive(window));
        QVERIFY(EditTitle(window, amp, laterSize));
        QVERIFY(Tick(window));
        QCOMPARE(ProjectFiles(folder, "amp_bkp"), backup);
        window.slotCloseProject(taken->FilePath());
        QCOMPARE(window.projects, QList<TProject*>{amp});
        QVERIFY(Tick(window));
        QCOMPARE(TitleSize(folder + "/amp_bkp.kpr"), laterSize);
        QCOMPARE(ProjectFiles(folder, "amp_bkp1"), backup);
    }

    // Notes whose save fails stay unsaved: closing the project asks, and "Yes" writes them once
    // the folder can be written again.
    void failedNotesSaveStaysUnsaved_data()
    {
        QTest::addColumn<QString>("node");
        QTest::newRow("project") << "project";
        QTest::newRow("sheet") << "sheet";
        QTest::newRow("board") << "board";
    }

    void failedNotesSaveStaysUnsaved()
    {
        QFETCH(QString, node);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        TProject* amp = window.OpenProject(path);
        QVERIFY(ShowActive(window));
        QAction* action = window.navigator->actProjectNotes;
        QTreeWidgetItem* item = &amp->treeItem;
        if (node == "sheet") {
            action = window.navigator->actNotesSchPage;
            item = &amp->SchPage("Sheet1")->treeItem;
        } else if (node == "board") {
            action = window.navigator->actNotesBoard;
            item = &amp->board->treeItem;
        }
        window.navigator->setCurrentItem(item);
        {
            TReadOnlyFile locked(dir.filePath("amp"));
            if (!locked.IsSet())
                QSKIP("this system lets every file be written");
            TBoxAnswerer answerer(QMessageBox::Ok);
            answerer.handlers << NotesAnswer("new notes");
            action->trigger();
            QCOMPARE(answerer.dialogs.size(), 1);
            QCOMPARE(answerer.boxes.size(), 1);
            QVERIFY2(answerer.boxes.first().contains("was not saved"), qPrintable(answerer.boxes.first()));
        }
        QVERIFY(window.HasUnsavedChanges(amp));
        {
            TBoxAnswerer answerer(QMessageBox::Yes);
            window.navigator->setCurrentItem(&amp->treeItem);
            window.navigator->actCloseProject->trigger();
            QCOMPARE(answerer.boxes.size(), 1);
            QVERIFY2(answerer.boxes.first().contains("Project has changed"), qPrintable(answerer.boxes.first()));
        }
        QVERIFY(window.projects.isEmpty());
        TProject reread(path);
        QCOMPARE(node == "project" ? reread.description
                                   : node == "sheet" ? reread.SchPage("Sheet1")->description : reread.board->description,
                 QStringLiteral("new notes"));
    }

    // After a clean close the next opening finds nothing of the autosave to ask about.
    void cleanCloseLeavesNothingToAsk_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleteBoard");
        QTest::newRow("saved") << int(QMessageBox::Yes) << false;
        QTest::newRow("changes discarded") << int(QMessageBox::No) << false;
        QTest::newRow("board deleted, saved") << int(QMessageBox::Yes) << true;
    }

    void cleanCloseLeavesNothingToAsk()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleteBoard);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString folder = dir.filePath("amp");
        const int savedSize = TitleSize(path);
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        TProject* amp = window.OpenProject(path);
        QVERIFY(ShowActive(window));
        QVERIFY(EditTitle(window, amp, editedSize));
        QVERIFY(Tick(window));
        QVERIFY(QFile::exists(folder + "/amp_bkp.kbo"));
        if (deleteBoard) {
            TBoxAnswerer answerer(QMessageBox::Yes);
            window.navigator->setCurrentItem(&amp->board->treeItem);
            window.navigator->actDeleteBoard->trigger();
            QVERIFY(!amp->board);
        }
        {
            TBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
            window.navigator->setCurrentItem(&amp->treeItem);
            window.navigator->actCloseProject->trigger();
            QCOMPARE(answerer.boxes.size(), 1);
        }
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(QDir(folder).entryList({"amp_bkp*"}), QStringList());
        QCOMPARE(TitleSize(path), answer == QMessageBox::Yes ? editedSize : savedSize);
        QStringList boxes;
        QVERIFY(OpenProject(window, path, boxes));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    }

    // Save As of a project opened without a document that did not read names the file that stays
    // behind.
    void saveAsNamesTheFilesLeftBehind_data()
    {
        QTest::addColumn<QString>("damaged");
        QTest::newRow("board") << "kbo";
        QTest::newRow("schematic") << "ksc";
    }

    void saveAsNamesTheFilesLeftBehind()
    {
        QFETCH(QString, damaged);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString file = dir.filePath("amp/amp." + damaged);
        QVERIFY(WriteAll(file, ReadAll(file).left(ReadAll(file).size() / 2)));
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        const TForgetAtEnd forget(window);
        QStringList boxes;
        TProject* amp = OpenProject(window, path, boxes);
        QVERIFY(amp);
        QVERIFY(ShowActive(window));
        if (damaged == "ksc")
            window.slotOpenBoard(amp->FilePath(), "PCB");
        else
            window.slotOpenSchPage(amp->FilePath(), "Sheet1");
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
        QVERIFY(QDir().mkpath(dir.filePath("rev")));
        TBoxAnswerer answerer;
        answerer.handlers << SaveAsAnswer(dir.filePath("rev/amp2"));
        window.actSaveAs->trigger();
        QCOMPARE(answerer.dialogs.size(), 1);
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.first().contains("amp2") && answerer.boxes.first().contains(ShownPath(file)),
                 qPrintable(answerer.boxes.first()));
        QVERIFY(QFile::exists(dir.filePath("rev/amp2.kpr")));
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
        const QByteArray bytes = WithStack(ReadAll(file), layers);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(WriteAll(file, bytes));

        // The counts of the edits below outlive the window, whose editors own those edits.
        TCountingCommand::Counts edits;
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
        auto* editor = TabEditor<TBoardEditor>(window);
        QVERIFY(editor);
        for (int save = 0; save < 2; ++save) {
            // An edit of the board, so that there is work to save.
            editor->AddUndoCmd(new TCountingCommand(edits));
            QVERIFY(window.HasUnsavedChanges(amp));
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
    const TTestHome home;
    TApplication app(argc, argv);
    if (argc >= 6 && qstrcmp(argv[1], crashRunOption) == 0) {
        QStringList steps;
        for (int i = 6; i < argc; ++i)
            steps << QString::fromLatin1(argv[i]);
        return CrashRun(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]), QByteArray(argv[4]).toInt(),
                        qstrcmp(argv[5], untimedOption) != 0, steps);
    }
    TestProjectFabrinWork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectFabrinWork.moc"
