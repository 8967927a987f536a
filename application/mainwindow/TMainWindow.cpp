/*
 * Hosts editors as tabs of a document area and keeps the menu bar, toolbars, docks and status bar
 * merged with whichever editor tab is active. The constructor builds the common menus and actions,
 * reads the language from settings and the theme and scale from the application object, and hands
 * the edit, view and tools toggles and the status bar to that object. Each activation the area
 * reports goes to slotSubWindowActivated, which records and removes the previous editor's widgets,
 * rebuilds the menu bar and places the new editor's. changeEvent and TakeUpActiveTab replay a
 * missed activation once the window becomes active. UpdateTranslate, UpdateTheme and UpdateHotkeys
 * set up the window's own actions first, then pass the change to every editor found by SubWindows.
 */
#include "application/mainwindow/TMainWindow.h"

#include "application/DiagnosticLog.h"
#include "application/Hotkeys.h"
#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/mainwindow/CreateAction.h"
#include "application/mainwindow/TAbstractSubWindow.h"
#include "application/dialogs/TDlgHotkeys.h"
#include "application/mainwindow/TMdiArea.h"
#include "application/update/TDlgNewVersion.h"
#include "application/update/TMakerSite.h"

#include <QAction>
#include <QDebug>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalMapper>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

TMainWindow::TMainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    mdiArea = new TMdiArea(this);
    mdiArea->setViewMode(QMdiArea::TabbedView);
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setTabsClosable(true);
    mdiArea->setTabsMovable(true);
    setCentralWidget(mdiArea);
    // The side dock areas take the bottom corners, so left and right docks run down beside the
    // bottom dock area rather than under it.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    dlgNewVersion = new TDlgNewVersion(this);
    // The dialog's announcement opens it through slotUpdate, the same path as the Check for update
    // action.
    connect(dlgNewVersion, SIGNAL(sigNewVers()), this, SLOT(slotUpdate()));

    menuFile = new QMenu(this);
    // The three save actions share one icon.
    actNew = CreateAction::Create(this, "new.png");
    actOpen = CreateAction::Create(this, "open.png");
    actSave = CreateAction::Create(this, "save.png");
    actSaveAs = CreateAction::Create(this, "save.png");
    actSaveAll = CreateAction::Create(this, "save.png");
    actPrint = CreateAction::Create(this, "print.png");
    actImport = CreateAction::Create(this, "import.png");
    actExport = CreateAction::Create(this, "export.png");
    actClose = CreateAction::Create(this);
    actCloseAll = CreateAction::Create(this);
    actQuit = CreateAction::Create(this, "quit.png");
    // Nothing is open yet; slotSubWindowActivated later enables all of these but Print for an open
    // tab, and Save only while the active editor has changes.
    for (QAction* action : {actSave, actSaveAs, actSaveAll, actPrint, actClose, actCloseAll})
        action->setEnabled(false);

    menuView = new QMenu(this);
    menuToolbars = new QMenu(this);
    menuSettings = new QMenu(this);
    menuUtilities = new QMenu(this);
    menuWindow = new QMenu(this);
    menuHelp = new QMenu(this);
    tbFile = new QToolBar(this);
    tbFile->setObjectName(QStringLiteral("tbFile"));
    // This is the File toolbar's own toggle: its check follows the toolbar's visibility, and
    // SaveMainWindowState stores it.
    actTbFile = tbFile->toggleViewAction();

    // Unlike the File toggle, these three are not bound to a toolbar here; they are handed to the
    // application object below, together with the status bar.
    actTbEdit = CreateAction::Create(this, QString(), true);
    actTbView = CreateAction::Create(this, QString(), true);
    actTbTools = CreateAction::Create(this, QString(), true);
    TApplication* app = TApplication::Instance();
    // Without an application object these are not published, and the theme and scale choices below
    // read as light and x1.
    if (app) {
        app->toggleEditToolbar = actTbEdit;
        app->toggleViewToolbar = actTbView;
        app->toggleToolsToolbar = actTbTools;
        app->statusBar = statusBar();
    }

    actToolsSetup = CreateAction::Create(this);
    actDirectories = CreateAction::Create(this);
    actColors = CreateAction::Create(this);
    actFonts = CreateAction::Create(this);
    connect(actToolsSetup, SIGNAL(triggered()), this, SLOT(slotToolsSetup()));
    connect(actDirectories, SIGNAL(triggered()), this, SLOT(slotDirectories()));
    connect(actColors, SIGNAL(triggered()), this, SLOT(slotColors()));
    connect(actFonts, SIGNAL(triggered()), this, SLOT(slotFonts()));

    actHelp = CreateAction::Create(this);
    actSupport = CreateAction::Create(this);
    actUpdate = CreateAction::Create(this);
    actAbout = CreateAction::Create(this);
    connect(actHelp, SIGNAL(triggered()), this, SLOT(slotHelp()));
    connect(actSupport, SIGNAL(triggered()), this, SLOT(slotSupport()));
    connect(actUpdate, SIGNAL(triggered()), this, SLOT(slotUpdate()));
    connect(actAbout, SIGNAL(triggered()), this, SLOT(slotAbout()));

    QSettings* settings = TSettings::Store();
    settings->beginGroup(regCommons);
    // Only the exact stored value "RU" selects Russian; a missing key reads as "EN", and any other
    // value also leaves English checked.
    const bool russian = settings->value("Lang", "EN").toString() == QLatin1String("RU");
    settings->endGroup();
    actEnglish = CreateAction::Create(this, QString(), true);
    actRussian = CreateAction::Create(this, QString(), true);
    actEnglish->setChecked(!russian);
    actRussian->setChecked(russian);
    // Both entries share slotLang, which tells them apart by sender(); the theme and scale pairs
    // below work the same way.
    connect(actEnglish, SIGNAL(triggered(bool)), this, SLOT(slotLang()));
    connect(actRussian, SIGNAL(triggered(bool)), this, SLOT(slotLang()));
    menuLanguage = new QMenu(this);
    menuLanguage->addAction(actEnglish);
    menuLanguage->addAction(actRussian);

    const bool dark = app && app->darkTheme;
    actDark = CreateAction::Create(this, QString(), true);
    actLight = CreateAction::Create(this, QString(), true);
    actDark->setChecked(dark);
    actLight->setChecked(!dark);
    connect(actDark, SIGNAL(triggered(bool)), this, SLOT(slotTheme()));
    connect(actLight, SIGNAL(triggered(bool)), this, SLOT(slotTheme()));
    menuTheme = new QMenu(this);
    menuTheme->addAction(actLight);
    menuTheme->addAction(actDark);

    const bool doubleScale = app && app->doubleScale;
    actScaleX1 = CreateAction::Create(this, QString(), true);
    actScaleX2 = CreateAction::Create(this, QString(), true);
    actScaleX1->setChecked(!doubleScale);
    actScaleX2->setChecked(doubleScale);
    connect(actScaleX1, SIGNAL(triggered(bool)), this, SLOT(slotInterfaceScale()));
    connect(actScaleX2, SIGNAL(triggered(bool)), this, SLOT(slotInterfaceScale()));
    menuScale = new QMenu(this);
    menuScale->addAction(actScaleX1);
    menuScale->addAction(actScaleX2);

    actHotkeys = CreateAction::Create(this);
    connect(actHotkeys, SIGNAL(triggered(bool)), this, SLOT(slotHotkeys()));
    // Prev and Next go straight to the area, while Last goes through slotLastTabActivate, which
    // uses the tab history kept at activation.
    actPrevTab = CreateAction::Create(this);
    actNextTab = CreateAction::Create(this);
    actLastTab = CreateAction::Create(this);
    connect(actPrevTab, SIGNAL(triggered()), mdiArea, SLOT(activatePreviousSubWindow()));
    connect(actNextTab, SIGNAL(triggered()), mdiArea, SLOT(activateNextSubWindow()));
    connect(actLastTab, SIGNAL(triggered()), this, SLOT(slotLastTabActivate()));

    windowMapper = new QSignalMapper(this);
    // The menu is filled once now and rebuilt whenever it is about to show, so its tab list
    // matches the tabs open at that moment.
    slotUpdateMenuWindow();

    statusBar()->show();
    connect(mdiArea, SIGNAL(subWindowActivated(QMdiSubWindow*)), this, SLOT(slotSubWindowActivated(QMdiSubWindow*)));
    connect(menuWindow, SIGNAL(aboutToShow()), this, SLOT(slotUpdateMenuWindow()));
    // Each tab entry of the Window menu maps to its subwindow, which mapped() passes on to be
    // activated.
    connect(windowMapper, SIGNAL(mapped(QWidget*)), this, SLOT(slotSelectSubWindowFromMenu(QWidget*)));
}

TMainWindow::~TMainWindow() = default;

QList<TAbstractSubWindow*> TMainWindow::SubWindows() const
{
    QList<TAbstractSubWindow*> editors;
    for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        // Tabs whose widget is not an editor are left out, since the cast yields null for them.
        if (auto* editor = dynamic_cast<TAbstractSubWindow*>(window->widget()))
            editors.append(editor);
    }
    return editors;
}

void TMainWindow::UpdateTranslate()
{
    // Every text goes through tr() again, so calling this after a translator change relabels the
    // whole window.
    menuFile->setTitle(tr("File"));
    menuView->setTitle(tr("View"));
    menuToolbars->setTitle(tr("Toolbars"));
    menuSettings->setTitle(tr("Settings"));
    menuUtilities->setTitle(tr("Utilities"));
    menuWindow->setTitle(tr("Window"));
    menuHelp->setTitle(tr("Help"));

    actNew->setText(tr("New..."));
    actOpen->setText(tr("Open..."));
    actSave->setText(tr("Save"));
    actSaveAs->setText(tr("Save As..."));
    actSaveAll->setText(tr("Save All"));
    actPrint->setText(tr("Print..."));
    actImport->setText(tr("Import..."));
    actExport->setText(tr("Export..."));
    actClose->setText(tr("Close..."));
    actCloseAll->setText(tr("Close All"));
    actQuit->setText(tr("Quit"));

    actTbFile->setText(tr("File"));
    actTbEdit->setText(tr("Edit"));
    actTbView->setText(tr("View"));
    actTbTools->setText(tr("Tools"));

    actPrevTab->setText(tr("Prev Tab"));
    actNextTab->setText(tr("Next Tab"));
    actLastTab->setText(tr("Last Tab"));

    actEnglish->setText(tr("English"));
    actRussian->setText(tr("Russian"));
    menuLanguage->setTitle(tr("Language"));
    actDark->setText(tr("Dark"));
    actLight->setText(tr("Light"));
    menuTheme->setTitle(tr("Theme"));
    actScaleX1->setText(tr("x1"));
    actScaleX2->setText(tr("x2"));
    menuScale->setTitle(tr("Interface Scale"));

    actToolsSetup->setText(tr("Tools..."));
    actFonts->setText(tr("Default Fonts..."));
    actColors->setText(tr("Colors..."));
    actDirectories->setText(tr("Directories..."));
    actHotkeys->setText(tr("Hotkeys..."));

    actHelp->setText(tr("Help"));
    // The status tip shows the help page address itself, not a translated text.
    actHelp->setStatusTip(TMakerSite::HelpPage().toString());
    actSupport->setText(tr("Support"));
    actSupport->setStatusTip(TMakerSite::SupportPage().toString());
    actUpdate->setText(tr("Check for update..."));
    actAbout->setText(tr("About..."));

    // Editors relabel after the window, each with its own texts.
    for (TAbstractSubWindow* editor : SubWindows())
        editor->UpdateTranslate();
}

void TMainWindow::UpdateTheme()
{
    for (TAbstractSubWindow* editor : SubWindows())
        editor->UpdateTheme();
}

void TMainWindow::UpdateHotkeys()
{
    // An empty stored list falls back to the defaults, and the list chosen is also kept on the
    // application object.
    QStringList hotkeys = TDlgHotkeys::LoadHotkeys();
    if (hotkeys.isEmpty())
        hotkeys = Selvane::DefaultHotkeys();
    if (TApplication* app = TApplication::Instance())
        app->hotkeys = hotkeys;

    // Only these eight actions get a shortcut from the list here; Save As, Close, Quit and the
    // rest are not touched. Each key text is parsed in the platform's native notation.
    const QList<QPair<QAction*, Selvane::Tool>> actions = {
        {actNew, Selvane::ToolNew},           {actOpen, Selvane::ToolOpen},         {actSave, Selvane::ToolSave},
        {actSaveAll, Selvane::ToolSaveAll},   {actPrint, Selvane::ToolPrint},       {actPrevTab, Selvane::ToolLeftTab},
        {actNextTab, Selvane::ToolRightTab},  {actLastTab, Selvane::ToolPreviousTab}};
    for (const auto& entry : actions)
        entry.first->setShortcut(QKeySequence(Selvane::HotkeyOf(hotkeys, entry.second), QKeySequence::NativeText));

    // Editors receive the same list, so their tools follow the same choice.
    for (TAbstractSubWindow* editor : SubWindows())
        editor->UpdateHotkeys(hotkeys);
}

void TMainWindow::slotUpdGridsOnTabs()
{
    // Each editor rereads its grid settings; the window itself reads nothing.
    for (TAbstractSubWindow* editor : SubWindows())
        editor->UpdateGridsFromReg();
}

void TMainWindow::slotSetStatusText(QString text)
{
    // Without a timeout the text stays until it is replaced or slotClearStatusText clears it.
    statusBar()->showMessage(text);
}

void TMainWindow::slotClearStatusText()
{
    statusBar()->clearMessage();
}

void TMainWindow::OpenSubWindow(QWidget* widget)
{
    qCDebug(lcDiagnostic) << "OpenSubWindow - " << widget;
    // Closing the tab then deletes the editor widget itself, not just its frame.
    widget->setAttribute(Qt::WA_DeleteOnClose);
    // The area wraps the widget in a new subwindow frame, and showing it maximized fills the tab.
    // The area's activation report then leads to slotSubWindowActivated.
    QMdiSubWindow* window = mdiArea->addSubWindow(widget);
    window->showMaximized();
}

// The editor's toolbars, docks and status widgets leave the window; the editor keeps them.
void TMainWindow::RemoveSubWindowWidgets(TAbstractSubWindow* editor)
{
    // Removing only takes them out of the layout and hides them. The editor's menus are not
    // handled here; they leave the menu bar only when slotSubWindowActivated clears it.
    for (QToolBar* toolbar : qAsConst(editor->toolbars))
        removeToolBar(toolbar);
    for (QDockWidget* dock : qAsConst(editor->docks))
        removeDockWidget(dock);
    for (QWidget* widget : qAsConst(editor->statusWidgets))
        statusBar()->removeWidget(widget);
}

namespace {

// A dock or toolbar placed in the window is shown by Qt only on the next turn of the event loop;
// one that nobody hid counts as shown even before that (a second tab opened in the same turn
// would otherwise take the first tab's docks for closed ones).
bool Shown(const QWidget* widget)
{
    // For example, a dock just added and never shown or hidden counts as shown, a visible one
    // counts as shown, and one the user closed is hidden with the attribute set and counts as
    // closed.
    return !widget->isHidden() || !widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

// Remembers which docks and toolbars the user left shown, then takes the active editor out.
void TMainWindow::DeactivateSubWindow()
{
    // Called only while an editor is merged, so old is never null here.
    TAbstractSubWindow* old = activeSubWindow;
    old->SubWindowDeactivated();
    old->shownState.clear();
    old->dockGeometry.clear();
    // The state is recorded before RemoveSubWindowWidgets, which hides every dock and toolbar and
    // would make them all read as closed.
    for (QDockWidget* dock : qAsConst(old->docks)) {
        // For example, two docks and three toolbars leave five flags, the docks' at 0 and 1, and
        // two geometries.
        old->shownState.append(Shown(dock));
        old->dockGeometry.append(dock->saveGeometry());
    }
    for (QToolBar* toolbar : qAsConst(old->toolbars))
        old->shownState.append(Shown(toolbar));
    RemoveSubWindowWidgets(old);
    // Cleared so that the next activation finds no editor to deactivate.
    activeSubWindow = nullptr;
}

namespace {

Qt::DockWidgetArea AreaOf(const QDockWidget* dock)
{
    // A dock allowed in exactly one area goes there. Otherwise the right area wins when it is
    // allowed or when none is, then left, top and bottom in turn. For example, Left|Top gives
    // Left, all areas give Right, and no area gives Right.
    const Qt::DockWidgetAreas allowed = dock->allowedAreas();
    for (Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea, Qt::TopDockWidgetArea, Qt::BottomDockWidgetArea}) {
        if (allowed == area)
            return area;
    }
    if (allowed & Qt::RightDockWidgetArea || allowed == Qt::NoDockWidgetArea)
        return Qt::RightDockWidgetArea;
    return allowed & Qt::LeftDockWidgetArea ? Qt::LeftDockWidgetArea
           : allowed & Qt::TopDockWidgetArea ? Qt::TopDockWidgetArea
                                              : Qt::BottomDockWidgetArea;
}

} // namespace

void TMainWindow::PlaceSubWindowWidgets(TAbstractSubWindow* editor)
{
    // Toolbars go to the top area in list order, and each dock goes to the area AreaOf picks.
    for (QToolBar* toolbar : qAsConst(editor->toolbars))
        addToolBar(Qt::TopToolBarArea, toolbar);
    for (QDockWidget* dock : qAsConst(editor->docks))
        addDockWidget(AreaOf(dock), dock);
    for (int i = 0; i < editor->statusWidgets.size(); ++i) {
        QWidget* widget = editor->statusWidgets.at(i);
        // The first status widget stretches 2, the second 1 and the rest not at all; e.g. with
        // three widgets the extra width splits 2:1 between the first two.
        statusBar()->addWidget(widget, i == 0 ? 2 : i == 1 ? 1 : 0);
        // Taking a widget out of the status bar hides it, and adding it back would not show it again.
        widget->show();
    }

    // Before the editor's first deactivation there is no saved state, and the widgets keep what
    // placing gave them.
    if (editor->shownState.isEmpty())
        return;
    // The lists may have changed since the state was taken: restore only what still matches.
    int index = 0;
    // index carries on from the docks into the toolbars: with two docks and three toolbars, the
    // docks read flags 0 and 1 and the toolbars 2 to 4. Either loop stops at the end of the saved
    // flags, leaving the rest as placed.
    for (int i = 0; i < editor->docks.size() && index < editor->shownState.size(); ++i, ++index) {
        QDockWidget* dock = editor->docks.at(i);
        // A geometry is restored only where one was saved for that dock.
        if (i < editor->dockGeometry.size())
            dock->restoreGeometry(editor->dockGeometry.at(i));
        dock->setVisible(editor->shownState.at(index));
    }
    for (int i = 0; i < editor->toolbars.size() && index < editor->shownState.size(); ++i, ++index)
        editor->toolbars.at(i)->setVisible(editor->shownState.at(index));
}

void TMainWindow::slotSubWindowActivated(QMdiSubWindow* window)
{
    // A window that loses the focus (a dialog opens, another program comes up) is told that no
    // tab is active; keep the merged editor then.
    if (!isActiveWindow())
        return;

    // Null when no tab is active or when the tab's widget is not an editor.
    TAbstractSubWindow* editor = window ? dynamic_cast<TAbstractSubWindow*>(window->widget()) : nullptr;
    if (editor) {
        // Re-reporting the merged editor only refreshes Save and rebuilds nothing.
        actSave->setEnabled(editor->hasChanges);
        if (editor == activeSubWindow)
            return;
    }

    if (activeSubWindow)
        DeactivateSubWindow();

    // Clearing removes the editor's menus along with the common ones; the menus themselves stay
    // with their owners.
    menuBar()->clear();
    actSave->setText(tr("Save"));
    actSave->setToolTip(tr("Save"));
    for (QAction* action : {actSave, actSaveAs, actSaveAll, actClose, actCloseAll})
        action->setEnabled(false);
    menuBar()->addMenu(menuFile);

    if (window) {
        // For example, a tab widget named "Board1" gives "Save Board1", and the tooltip repeats
        // it.
        actSave->setText(tr("Save ") + window->widget()->objectName());
        actSave->setToolTip(actSave->text());
        // These follow any open tab, editor or not; Save follows the editor's changes below.
        for (QAction* action : {actSaveAs, actSaveAll, actClose, actCloseAll})
            action->setEnabled(true);
        if (editor) {
            actSave->setEnabled(editor->hasChanges);
            activeSubWindow = editor;
            for (QMenu* menu : qAsConst(editor->menus))
                menuBar()->addMenu(menu);
            PlaceSubWindowWidgets(editor);
            // Every editor is first told it is not the active object, then this one is told it is,
            // so only one holds it.
            for (TAbstractSubWindow* other : SubWindows())
                other->SetObjectActive(false);
            editor->SetObjectActive(true);
            editor->SubWindowActivated();
            // Tab history for Last Tab: activating A then B leaves previousTab A and currentTab B.
            // Last Tab then activates A, which shifts them to B and A.
            previousTab = currentTab;
            currentTab = window;
        }
    } else {
        // With no tab, the window's own View menu returns, and the navigator dock is shown when
        // one has been set.
        menuBar()->addMenu(menuView);
        if (navigatorDock)
            navigatorDock->show();
    }

    // Utilities appears only when it has entries. The bar then reads File, the editor's menus or
    // View, Utilities, Settings, Window, Help.
    if (!menuUtilities->actions().isEmpty())
        menuBar()->addMenu(menuUtilities);
    menuBar()->addMenu(menuSettings);
    menuBar()->addMenu(menuWindow);
    menuBar()->addMenu(menuHelp);
}

// The document area tells of no activation while the window is hidden or inactive: tabs opened
// then (the session's, before the window first comes up) and the first menu bar are taken up
// once the window is active, after the area has settled its own state.
void TMainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The base handles the event first, and only a gain of activation schedules the take-up. The
    // zero delay runs it after the pending events, and with the window as context the call is
    // dropped if the window is destroyed first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { TakeUpActiveTab(); });
}

void TMainWindow::TakeUpActiveTab()
{
    // The window may have lost the activation again before the queued call ran.
    if (!isActiveWindow())
        return;
    QMdiSubWindow* window = mdiArea->activeSubWindow();
    if (!window) {
        // The area keeps a tab added while it was hidden as its newest, yet never reports it active.
        const QList<QMdiSubWindow*> history = mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (!history.isEmpty())
            window = history.last();
    }
    // The replay below fires in three cases: nothing is merged yet (empty menu bar), the tab's
    // editor differs from the merged one, or no tab is left and View is missing. An already merged
    // active editor triggers nothing.
    TAbstractSubWindow* editor = window ? dynamic_cast<TAbstractSubWindow*>(window->widget()) : nullptr;
    // Tabs closed while the window was inactive took their menus with them, and nothing was
    // told then: without a tab, the window's own View menu must be back.
    const bool viewMissing = !window && !menuBar()->actions().contains(menuView->menuAction());
    // Told as the area tells an activation, so that what the programs keep in step with the active
    // tab (the title, the File actions) follows this late one too, after the window's own handling.
    if (menuBar()->actions().isEmpty() || editor != activeSubWindow || viewMissing)
        emit mdiArea->subWindowActivated(window);
}

void TMainWindow::slotCloseSubWindow(TAbstractSubWindow* editor)
{
    // The whole history goes, not just the closed tab, so Last Tab does nothing until two further
    // activations refill it.
    previousTab = nullptr;
    currentTab = nullptr;
    // Only the active editor's widgets are in the window to remove. Clearing activeSubWindow keeps
    // the next activation from recording and deactivating the closing editor.
    if (editor && editor == activeSubWindow) {
        RemoveSubWindowWidgets(editor);
        activeSubWindow = nullptr;
    }
}

void TMainWindow::slotLastTabActivate()
{
    // Does nothing until two editor tabs have been activated since start or since the last close.
    if (previousTab)
        mdiArea->setActiveSubWindow(previousTab);
}

void TMainWindow::slotSelectSubWindowFromMenu(QWidget* window)
{
    if (window)
        mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window));
}

void TMainWindow::slotUpdateMenuWindow()
{
    // The menu is rebuilt from scratch: clearing deletes the entries it created earlier, while the
    // tab actions survive because the window owns them.
    menuWindow->clear();
    const QList<QMdiSubWindow*> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);

    QAction* cascade = menuWindow->addAction(tr("&Cascade"), mdiArea, SLOT(cascadeSubWindows()));
    QAction* tile = menuWindow->addAction(tr("&Tile"), mdiArea, SLOT(tileSubWindows()));
    // Cascade and Tile are disabled while no tab is open.
    cascade->setEnabled(!windows.isEmpty());
    tile->setEnabled(!windows.isEmpty());

    menuWindow->addSeparator();
    menuWindow->addAction(actPrevTab);
    menuWindow->addAction(actNextTab);
    menuWindow->addAction(actLastTab);
    menuWindow->addSeparator();

    for (QMdiSubWindow* window : windows) {
        QAction* action = menuWindow->addAction(window->windowTitle());
        action->setCheckable(true);
        // The active tab's entry is checked, and each entry is mapped to its subwindow for
        // slotSelectSubWindowFromMenu.
        action->setChecked(window == mdiArea->activeSubWindow());
        connect(action, SIGNAL(triggered()), windowMapper, SLOT(map()));
        windowMapper->setMapping(action, window);
    }
}
