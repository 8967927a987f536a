// The project program's main window: its state without projects, menus, dock, autosave timer, the
// active project and its file actions, the pairing of a project's two editors, and a screenshot.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "platform/tools/TDlgCmpBrowser.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/TestCommands.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

namespace {

// The entries of a menu, "-" for separators and "[title]" for submenus.
QStringList Entries(QMenu* menu)
{
    // Entries are collected in the menu's own order, so a comparison also checks where each entry
    // sits.
    QStringList entries;
    // A separator is tested before a submenu, and plain actions fall back to their text with any
    // '&' mnemonic kept, which is why the expected lists hold "&Save".
    for (QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-")
                    : action->menu()      ? QLatin1Char('[') + action->menu()->title() + QLatin1Char(']')
                                          : action->text());
    return entries;
}

// Every action reachable from the menu bar and the toolbars.
QList<QAction*> PlacedActions(TProjectFabrin& window)
{
    // Filled by a breadth-first walk. The menu bar's own top-level entries are never added, only
    // what their menus hold.
    QList<QAction*> placed;
    // Queue of menus still to visit; submenus found during the walk are appended, so nesting of
    // any depth is reached.
    QList<QMenu*> menus;
    for (QAction* action : window.menuBar()->actions())
        if (action->menu())
            menus << action->menu();
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        for (QAction* action : menu->actions()) {
            placed << action;
            if (action->menu())
                menus << action->menu();
        }
    }
    // findChildren searches recursively, so toolbars are included whether or not they are shown.
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        placed << bar->actions();
    return placed;
}

// Lists an open project in the window as opening it does.
TProject* Adopt(TProjectFabrin& window, std::unique_ptr<TProject> project)
{
    // release() gives up the unique_ptr's ownership so the raw pointer can go into the window's
    // project list.
    TProject* raw = project.release();
    window.projects << raw;
    // The navigator must get the project's tree item as well, or lookups and activation through
    // the navigator would not see the project.
    window.navigator->AddProjectItem(&raw->treeItem);
    return raw;
}

// Shows the window at a fixed size and waits until it is the active window; false if activation
// does not happen within QTest's default timeout.
bool ShowActive(TProjectFabrin& window)
{
    window.resize(1100, 750);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Gives the editor inside an MDI tab, or null when the widget is not a QMdiSubWindow (null
// included) or holds a different editor type.
template <class Editor>
Editor* EditorOf(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window);
    return sub ? qobject_cast<Editor*>(sub->widget()) : nullptr;
}

} // namespace

// QTest runs each private slot as a test, in declaration order; each slot builds its own window so
// state does not carry over.
class TestProjectFabrin : public QObject
{
    Q_OBJECT
private slots:
    // With no project open, only New and Open are enabled. The component and package browsers
    // exist only after SetLibModel, which creates them even for a null model.
    void withoutProjectsTheFileActionsRest()
    {
        TProjectFabrin window;
        window.UpdateTranslate();
        QCOMPARE(window.windowTitle(), QStringLiteral("Project Fabrin 1.7.6"));
        QVERIFY(!window.windowIcon().isNull());
        for (QAction* action : {window.actSave, window.actSaveAs, window.actSaveAll, window.actPrint,
                                window.actExport, window.actClose, window.actCloseAll})
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        QVERIFY(window.actNew->isEnabled() && window.actOpen->isEnabled());
        QCOMPARE(window.actSave->text(), QStringLiteral("&Save"));
        QCOMPARE(window.actExport->text(), QStringLiteral("&Export..."));
        QVERIFY(!window.FindProject(QString()));
        QVERIFY(!window.cmpBrowser && !window.pkgBrowser);
        window.SetLibModel(nullptr);
        QVERIFY(window.cmpBrowser && window.pkgBrowser);
        QCOMPARE(window.cmpBrowser->parent(), &window);
    }

    // Checks menu titles and entries by text after UpdateTranslate, so these strings are the
    // English translation.
    void menusToolbarAndDock()
    {
        TProjectFabrin window;
        window.UpdateTranslate();
        QStringList titles;
        for (QAction* action : window.menuBar()->actions())
            titles << action->text();
        QCOMPARE(titles, (QStringList{"File", "View", "Utilities", "Settings", "Window", "Help"}));
        QCOMPARE(Entries(window.menuFile),
                 (QStringList{"New...", "Open...", "&Save", "Save As...", "Save All", "-", "&Export...", "-",
                              "Print...", "-", "Close", "Close All", "Quit"}));
        QCOMPARE(Entries(window.menuView), QStringList{"[Toolbars]"});
        QCOMPARE(Entries(window.menuToolbars), (QStringList{"Projects", "File"}));
        QCOMPARE(Entries(window.menuUtilities),
                 (QStringList{"Parallel resistors...", "Resistive divider...", "Color marking...", "RC-filter..."}));
        QCOMPARE(Entries(window.menuSettings),
                 (QStringList{"Tools...", "Directories...", "Hotkeys...", "[Language]", "[Theme]", "Colors...",
                              "Default Fonts...", "Default tags...", "Autosave..."}));
        QCOMPARE(Entries(window.menuHelp), (QStringList{"Help", "Support", "Check for update...", "About..."}));
        QCOMPARE(window.tbFile->actions(),
                 (QList<QAction*>{window.actNew, window.actOpen, window.actSave, window.actPrint}));

        // actImport and the scale menu exist as members but must not be reachable from any menu or
        // toolbar.
        const QList<QAction*> placed = PlacedActions(window);
        QVERIFY(!placed.contains(window.actImport));
        QVERIFY(!placed.contains(window.menuScale->menuAction()));

        // The two dock members are one widget, and its toggle action is reused as actNavigator and
        // as the application's toggleEditToolbar.
        QCOMPARE(window.navigatorDock, window.projectDock);
        QCOMPARE(window.projectDock->features(), QDockWidget::NoDockWidgetFeatures);
        QCOMPARE(window.dockWidgetArea(window.projectDock), Qt::LeftDockWidgetArea);
        QCOMPARE(window.projectDock->windowTitle(), QStringLiteral("Projects"));
        QCOMPARE(window.actNavigator, window.projectDock->toggleViewAction());
        QCOMPARE(TApplication::Instance()->toggleEditToolbar, window.actNavigator);
        QCOMPARE(TApplication::Instance()->toggleViewToolbar, window.actTbFile);

        // Switching language retranslates the dock title and actions at once; switching back to
        // English restores the strings so later checks are unaffected.
        window.actRussian->trigger();
        QCOMPARE(window.projectDock->windowTitle(), QString::fromUtf8("Проекты"));
        QCOMPARE(window.actDefTags->text(), QString::fromUtf8("Теги по умолчанию..."));
        window.actEnglish->trigger();
        QCOMPARE(window.projectDock->windowTitle(), QStringLiteral("Projects"));
    }

    // A stored interval of 0 minutes means the timer stays stopped.
    void autosaveTimerFollowsTheStoredInterval_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("running");
        QTest::newRow("off") << 0 << false;
        QTest::newRow("three minutes") << 3 << true;
    }

    // The interval is stored before the window is built, so the constructor sees the stored value.
    void autosaveTimerFollowsTheStoredInterval()
    {
        QFETCH(int, minutes);
        QFETCH(bool, running);
        TSettings::SaveProjectsAutoSave(minutes);
        TProjectFabrin window;
        QCOMPARE(window.autoSaveTimer->isActive(), running);
        if (running)
            QCOMPARE(window.autoSaveTimer->interval(), minutes * 60000);
        QVERIFY(!window.autoSaveTimer->isSingleShot());
    }

    void activeEditorMakesItsProjectActive()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        window.UpdateTranslate();
        TProject* amp = Adopt(window, ProjectFixture::MakeProject(dir.path(), "amp"));
        TProject* psu = Adopt(window, ProjectFixture::MakeProject(dir.path(), "psu"));
        QCOMPARE(window.FindProject(amp->FilePath()), amp);
        QCOMPARE(window.FindProject(psu->FilePath()), psu);
        // Path lookup is case-sensitive, so the upper-cased path finds nothing.
        QVERIFY(!window.FindProject(amp->FilePath().toUpper()));
        // A sheet is found by its name; "Sheet2" is the second page, index 1.
        QCOMPARE(window.FindSchPage(psu->FilePath(), "Sheet2"), psu->schematic->pages.at(1));
        // The board name is not matched: "whatever" still gives the project's only board.
        QCOMPARE(window.FindBoard(amp->FilePath(), "whatever"), amp->board);
        QVERIFY(ShowActive(window));
        // Opening projects leaves the actions as they were.
        QVERIFY(!window.actCloseAll->isEnabled());

        // Returns the MDI sub-window, not the editor itself.
        QWidget* sub = window.CreateSchematicEditor(psu->schematic, nullptr, "Sheet2");
        auto* editor = EditorOf<TSchematicEditor>(sub);
        QVERIFY(editor);
        QCOMPARE(editor->CurrentPage()->treeItem.text(0), QStringLiteral("Sheet2"));
        QCOMPARE(editor->navigator, window.navigator);
        QVERIFY(editor->testAttribute(Qt::WA_DeleteOnClose));
        window.mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(sub));
        // QTRY_COMPARE keeps polling because activation reaches the navigator through the event
        // loop, not at once.
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), psu->FilePath());
        QVERIFY(psu->active && !amp->active);
        // The title joins project name, sheet name and program title with " - ".
        QCOMPARE(window.windowTitle(), QStringLiteral("psu - Sheet2 - Project Fabrin 1.7.6"));
        QCOMPARE(window.actSave->text(), QStringLiteral("Save project \"psu\""));
        QCOMPARE(window.actSaveAs->text(), QStringLiteral("Save project \"psu\" as..."));
        QCOMPARE(window.actClose->text(), QStringLiteral("Close project \"psu\""));
        // Save stays disabled until an edit is made, while the other file actions become enabled
        // once a project is active.
        QVERIFY(!window.actSave->isEnabled());
        for (QAction* action : {window.actSaveAs, window.actSaveAll, window.actPrint, window.actExport,
                                window.actClose, window.actCloseAll})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));

        // Sheet1 is not shown: its items are made as a change reaching every sheet makes them.
        editor->WorkingSchematic()->SaveTopItemsFromWorkspace();
        // An undo command setting the title's text size to 80 counts as an edit and enables Save.
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->WorkingSchematic()->pages.first()->items), 80));
        QVERIFY(window.actSave->isEnabled());

        window.actRussian->trigger();
        QCOMPARE(window.actSave->text(), QString::fromUtf8("Сохранить проект \"psu\""));
        QCOMPARE(window.actSaveAs->text(), QString::fromUtf8("Сохранить проект \"psu\" как..."));
        QCOMPARE(window.actClose->text(), QString::fromUtf8("Закрыть проект \"psu\""));
        window.actEnglish->trigger();

        // An empty sheet name takes the first sheet; a schematic without sheets gives no tab.
        auto* first = EditorOf<TSchematicEditor>(window.CreateSchematicEditor(amp->schematic, nullptr, QString()));
        QVERIFY(first);
        QCOMPARE(first->CurrentPage()->treeItem.text(0), QStringLiteral("Sheet1"));
        QVERIFY(!window.CreateBoardEditor(nullptr, nullptr));
        // Cleared so the editor no longer reports changes when the window is destroyed at the end
        // of the scope.
        editor->hasChanges = false;
    }

    void pairedEditorsShareCommandsToolsAndChanges()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = Adopt(window, ProjectFixture::MakeProject(dir.path(), "amp"));
        auto* schematic = EditorOf<TSchematicEditor>(window.CreateSchematicEditor(amp->schematic, nullptr, QString()));
        QVERIFY(schematic);
        // A newly paired editor takes its partner's changed state.
        schematic->hasChanges = true;
        // Passing the schematic editor as the second argument pairs the new board editor with it.
        QMdiSubWindow* boardWindow = qobject_cast<QMdiSubWindow*>(window.CreateBoardEditor(amp->board, schematic));
        auto* board = EditorOf<TBoardEditor>(boardWindow);
        QVERIFY(board);
        QVERIFY(board->hasChanges);
        // The board editor works directly on the board object's workspace.
        QCOMPARE(amp->board->workspace, board->workspace);
        schematic->hasChanges = false;
        board->hasChanges = false;

        QSignalSpy schematicChanges(schematic, SIGNAL(sigHasChanges(bool)));
        QSignalSpy boardChanges(board, SIGNAL(sigHasChanges(bool)));
        QSignalSpy schematicTools(schematic, SIGNAL(sigSetTool(int)));
        QSignalSpy boardTools(board, SIGNAL(sigSetTool(int)));

        TCountingCommand::Counts counts;
        // A command emitted from the schematic editor lands on the board's undo stack and is
        // redone once there; the schematic's own stack stays empty.
        emit schematic->sigCmd(new TCountingCommand(counts));
        QCOMPARE(counts.redone, 1);
        QCOMPARE(board->UndoStack()->count(), 1);
        QCOMPARE(schematic->UndoStack()->count(), 0);
        // Running it is a change of the board that the schematic editor takes once, without echo.
        QVERIFY(board->hasChanges && schematic->hasChanges);
        // Only the board emits sigHasChanges; the schematic's flag is set without a signal, so the
        // change is not echoed back.
        QCOMPARE(boardChanges.size(), 1);
        QCOMPARE(schematicChanges.size(), 0);
        // Undo runs the command's undo once and does not redo it again.
        board->UndoStack()->undo();
        QCOMPARE(counts.undone, 1);
        QCOMPARE(counts.redone, 1);

        // The slot is called by name; invokeMethod returns false if no such slot exists.
        QVERIFY(QMetaObject::invokeMethod(board, "slotSelectTool"));
        QCOMPARE(boardTools.size(), 1);
        QCOMPARE(schematicTools.size(), 0);
        QCOMPARE(schematic->Tool(), 0);
        // Tool choices pass from schematic to board without the board re-emitting, so boardTools
        // stays at one.
        emit schematic->sigSetTool(9);
        QCOMPARE(board->Tool(), 9);
        QCOMPARE(boardTools.size(), 1);

        // The board's tab freed, its command with it, once.
        board->hasChanges = false;
        // The tab is detached before slotCloseSubWindow and deleted after it. A freed count of one
        // shows the command was deleted exactly once and not run again.
        window.mdiArea->removeSubWindow(boardWindow);
        window.slotCloseSubWindow(board);
        delete boardWindow;
        QCOMPARE(counts.freed, 1);
        QCOMPARE(counts.redone, 1);
        // Closing the board's tab marks the board as not open.
        QVERIFY(!amp->board->open);
        schematic->hasChanges = false;
    }

    void screenshotWithTwoProjectsAndASchematicTab()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        window.UpdateTranslate();
        TProject* amp = Adopt(window, ProjectFixture::MakeProject(dir.path(), "amp"));
        // The second project only fills the navigator; no editor is opened for it.
        Adopt(window, ProjectFixture::MakeProject(dir.path(), "psu", false));
        QVERIFY(ShowActive(window));
        auto* sub = qobject_cast<QMdiSubWindow*>(window.CreateSchematicEditor(amp->schematic, nullptr, QString()));
        QVERIFY(sub);
        window.mdiArea->setActiveSubWindow(sub);
        QTRY_VERIFY(amp->active);
        // A short wait gives the newly activated tab time to paint before the grab.
        QTest::qWait(50);
        const QImage shot = window.grab().toImage();
        QVERIFY(!shot.isNull());
        // Screenshots go into a folder next to the test executable; mkpath also succeeds when it
        // already exists.
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(shot.save(folder + QStringLiteral("/projectFabrin-main.png")));
        // Both adopted projects appear as top-level navigator items.
        QCOMPARE(window.navigator->topLevelItemCount(), 2);
    }
};

// TApplication is built by hand instead of through QTEST_MAIN, so TApplication::Instance() is set
// before any window is made.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectFabrin test;
    // qExec gives 0 when every test passed and non-zero otherwise, which becomes the process exit
    // code.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectFabrin.moc"
