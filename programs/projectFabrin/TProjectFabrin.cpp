// Construction of the project program's main window, its texts, title, file actions and the
// active project.
#include "programs/projectFabrin/TProjectFabrin.h"

#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/mainwindow/TAbstractSubWindow.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/project/TProject.h"
#include "platform/editor/TProjectEditor.h"
#include "platform/tools/TDlgCmpBrowser.h"
#include "platform/tools/TDlgPkgBrowser.h"
#include "platform/tools/TDlgTags.h"
#include "programs/projectFabrin/calculators/TCalculators.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"

#include <QAction>
#include <QDockWidget>
#include <QIcon>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

TProjectFabrin::TProjectFabrin(QWidget* parent)
    : TMainWindow(parent)
{
    // The title is set once before any tab exists, then again each time a tab is activated, so it
    // always names the current editor.
    UpdateTitle();
    connect(mdiArea, SIGNAL(subWindowActivated(QMdiSubWindow*)), this, SLOT(UpdateTitle()));
    setWindowIcon(QIcon(QStringLiteral(":/app/appIconProject.png")));

    // The timer is created even when autosave is off; with a stored interval of zero or less it
    // stays stopped, and with 5 minutes it fires every 300000 ms.
    autoSaveTimer = new QTimer(this);
    connect(autoSaveTimer, SIGNAL(timeout()), this, SLOT(slotAutoSaveTimeout()));
    const int minutes = TSettings::LoadProjectsAutoSave();
    if (minutes > 0)
        autoSaveTimer->start(minutes * 60000);

    navigator = new TProjectNavigatorWidget(this);
    projectDock = new QDockWidget(this);
    projectDock->setObjectName(QStringLiteral("projectDock"));
    projectDock->setWidget(navigator);
    // With no features the dock cannot be closed, moved or floated from its own title bar; it is
    // shown and hidden only through its toggle action, which becomes actNavigator below.
    projectDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    projectDock->setWindowTitle(navigator->windowTitle());
    navigatorDock = projectDock;
    actNavigator = projectDock->toggleViewAction();
    // The browsers stay null until SetLibModel creates both together.
    cmpBrowser = nullptr;
    pkgBrowser = nullptr;

    actDefTags = new QAction(this);
    connect(actDefTags, SIGNAL(triggered()), this, SLOT(slotDefTags()));
    actAutoSave = new QAction(this);
    connect(actAutoSave, SIGNAL(triggered()), this, SLOT(slotDlgAutoSave()));
    // Built once with the window, so that each calculator keeps its entries while hidden.
    calculators = new TCalculators(this);

    // The menus are filled with actions the base window provides; only the Autosave and Default
    // tags actions are made here.
    menuFile->addActions({actNew, actOpen, actSave, actSaveAs, actSaveAll});
    menuFile->addSeparator();
    menuFile->addAction(actExport);
    menuFile->addSeparator();
    menuFile->addAction(actPrint);
    menuFile->addSeparator();
    menuFile->addActions({actClose, actCloseAll, actQuit});
    menuView->addMenu(menuToolbars);
    menuToolbars->addAction(actNavigator);
    menuToolbars->addAction(actTbFile);
    calculators->AddActions(menuUtilities);
    menuSettings->addActions({actToolsSetup, actDirectories, actHotkeys});
    menuSettings->addMenu(menuLanguage);
    menuSettings->addMenu(menuTheme);
    menuSettings->addActions({actColors, actFonts, actDefTags, actAutoSave});
    menuHelp->addActions({actHelp, actSupport, actUpdate, actAbout});
    // Menus appear on the bar in this order, whatever order they were filled in.
    for (QMenu* menu : {menuFile, menuView, menuUtilities, menuSettings, menuWindow, menuHelp})
        menuBar()->addMenu(menu);

    tbFile->addActions({actNew, actOpen, actSave, actPrint});
    addToolBar(tbFile);
    addDockWidget(Qt::LeftDockWidgetArea, projectDock);

    connect(navigator, SIGNAL(sigNewProject()), this, SLOT(slotNew()));
    connect(navigator, SIGNAL(sigOpenProject()), this, SLOT(slotOpen()));
    connect(navigator, SIGNAL(sigProjectInfo(QString)), this, SLOT(slotProjectInfo(QString)));
    connect(navigator, SIGNAL(sigCloseProject(QString)), this, SLOT(slotCloseProject(QString)));
    connect(navigator, SIGNAL(sigAddSchPage(QString)), this, SLOT(slotAddSchPage(QString)));
    connect(navigator, SIGNAL(sigOpenSchPage(QString, QString)), this, SLOT(slotOpenSchPage(QString, QString)));
    connect(navigator, SIGNAL(sigRenameSchPage(QString, QString)), this, SLOT(slotRenameSchPage(QString, QString)));
    connect(navigator, SIGNAL(sigDeleteSchPage(QString, QString)), this, SLOT(slotDeleteSchPage(QString, QString)));
    connect(navigator, SIGNAL(sigNotesSchematic(QString, QString)), this, SLOT(slotNotesSchPage(QString, QString)));
    connect(navigator, SIGNAL(sigAddBoard(QString)), this, SLOT(slotAddBoard(QString)));
    connect(navigator, SIGNAL(sigOpenBoard(QString, QString)), this, SLOT(slotOpenBoard(QString, QString)));
    connect(navigator, SIGNAL(sigRenameBoard(QString, QString)), this, SLOT(slotRenameBoard(QString, QString)));
    connect(navigator, SIGNAL(sigDeleteBoard(QString, QString)), this, SLOT(slotDeleteBoard(QString, QString)));
    connect(navigator, SIGNAL(sigNotesBoard(QString, QString)), this, SLOT(slotNotesBoard(QString, QString)));
    // After the base window's own handling and UpdateTitle, which were connected first.
    connect(mdiArea, SIGNAL(subWindowActivated(QMdiSubWindow*)), this, SLOT(slotActiveProjectChanged()));
    connect(actNew, SIGNAL(triggered()), this, SLOT(slotNew()));
    connect(actOpen, SIGNAL(triggered()), this, SLOT(slotOpen()));
    connect(actSave, SIGNAL(triggered()), this, SLOT(slotSave()));
    connect(actSaveAs, SIGNAL(triggered()), this, SLOT(slotSaveAs()));
    connect(actSaveAll, SIGNAL(triggered()), this, SLOT(slotSaveAll()));
    connect(actPrint, SIGNAL(triggered()), this, SLOT(slotPrint()));
    // Import is connected but offered nowhere.
    connect(actImport, SIGNAL(triggered()), this, SLOT(slotImport()));
    connect(actExport, SIGNAL(triggered()), this, SLOT(slotExport()));
    connect(actClose, SIGNAL(triggered()), this, SLOT(slotClose()));
    connect(actCloseAll, SIGNAL(triggered()), this, SLOT(slotCloseAll()));
    // Quit ends the event loop without the window's close handling, once unsaved work is settled.
    connect(actQuit, SIGNAL(triggered()), this, SLOT(slotQuit()));
    // Without an editor window the File actions work on the project chosen in the tree.
    connect(navigator, &QTreeWidget::currentItemChanged, this, [this] { UpdateFileActions(); });

    // Without an application object the base window's toolbar toggles stay unset; with one, they
    // point to this window's navigator dock and File toolbar.
    if (TApplication* app = TApplication::Instance()) {
        app->toggleEditToolbar = actNavigator;
        app->toggleViewToolbar = actTbFile;
    }

    // Run once here so the File actions start disabled, with their plain texts, before any project
    // is open.
    UpdateFileActions();
    UpdateHotkeys();
}

void TProjectFabrin::UpdateTranslate()
{
    TMainWindow::UpdateTranslate();
    navigator->UpdateTranslate();
    tbFile->setWindowTitle(TMainWindow::tr("File"));
    // The toolbar's toggle action is fetched again after the base window's retranslation.
    actTbFile = tbFile->toggleViewAction();
    actAutoSave->setText(tr("Autosave..."));
    actDefTags->setText(tr("Default tags..."));
    // The null check allows a call before the calculators exist.
    if (calculators)
        calculators->UpdateTranslate();
    UpdateFileActions();
    // Only the component browser is tested, as SetLibModel always creates the package browser with
    // it.
    if (cmpBrowser) {
        cmpBrowser->UpdateTranslate();
        pkgBrowser->UpdateTranslate();
    }
    for (TProject* project : qAsConst(projects))
        project->UpdateTranslate();
}

void TProjectFabrin::UpdateTheme()
{
    TMainWindow::UpdateTheme();
    for (TProject* project : qAsConst(projects))
        project->UpdateTheme();
}

void TProjectFabrin::UpdateTitle()
{
    QString title;
    QMdiSubWindow* window = mdiArea->currentSubWindow();
    // Only an editor tab adds a prefix; any other widget, or one with an empty title, leaves the
    // bare program name. An editor titled "Power" gives "Power - Project Fabrin " followed by the
    // version.
    if (auto* editor = window ? qobject_cast<TAbstractEditor*>(window->widget()) : nullptr) {
        if (!editor->windowTitle().isEmpty())
            title = editor->windowTitle() + QStringLiteral(" - ");
    }
    setWindowTitle(title + QStringLiteral("Project Fabrin ") + QLatin1String(progVersion));
}

void TProjectFabrin::slotActiveProjectChanged()
{
    // Every project is cleared first, so at most one is active afterwards: the project of the
    // active editor tab, or none.
    for (TProject* project : qAsConst(projects))
        project->SetActive(false);
    if (QMdiSubWindow* window = mdiArea->activeSubWindow()) {
        // Each activated tab is shown maximized.
        window->showMaximized();
        if (auto* editor = qobject_cast<TProjectEditor*>(window->widget())) {
            if (TProject* project = editor->Project())
                project->SetActive(true);
        }
    }
    UpdateFileActions();
}

void TProjectFabrin::UpdateFileActions()
{
    // Close All needs only an open project, with or without a tab.
    actCloseAll->setEnabled(!projects.isEmpty());
    TProject* target = FileActionsProject();
    bool unsaved = false;
    // The short-circuit stops asking projects once one has unsaved work.
    for (TProject* project : qAsConst(projects))
        unsaved = unsaved || HasUnsavedChanges(project);
    // Work in no editor (a backup taken up, a sheet renamed in the tree) is saved from here too.
    actSaveAll->setEnabled(target || unsaved);
    // With no target, Save, Save As, Print, Export and Close fall back to plain texts and are
    // disabled, while Save All may still be enabled by unsaved work found above.
    if (!target) {
        actSave->setText(TMainWindow::tr("&Save"));
        actSave->setEnabled(false);
        actSaveAs->setText(TMainWindow::tr("Save As..."));
        actSaveAs->setEnabled(false);
        actPrint->setEnabled(false);
        actExport->setText(TMainWindow::tr("&Export") + QStringLiteral("..."));
        actExport->setEnabled(false);
        actClose->setText(TMainWindow::tr("Close"));
        actClose->setEnabled(false);
        return;
    }
    // The suffix names the project by its tree node text: for a node "Amp", Save reads "Save
    // project "Amp"" and Save As "Save project "Amp" as...".
    const QString suffix = tr(" project \"") + target->treeItem.text(0) + QLatin1Char('"');
    actSave->setText(TMainWindow::tr("Save") + suffix);
    // Save is enabled only with unsaved changes; Save As always, so an unchanged project can still
    // be written elsewhere.
    actSave->setEnabled(HasUnsavedChanges(target));
    actSaveAs->setText(TMainWindow::tr("Save") + suffix + tr(" as..."));
    actSaveAs->setEnabled(true);
    // Printing and export are an editor's: without one they have nothing to work on.
    const bool inEditor = EditorProject() == target;
    actPrint->setEnabled(inEditor);
    actExport->setEnabled(inEditor);
    actClose->setText(TMainWindow::tr("Close") + suffix);
    actClose->setEnabled(true);
}

TProject* TProjectFabrin::EditorProject() const
{
    QMdiSubWindow* window = mdiArea->currentSubWindow();
    // A tab that is not a project editor gives null, like no tab at all.
    auto* editor = window ? qobject_cast<TProjectEditor*>(window->widget()) : nullptr;
    return editor ? editor->Project() : nullptr;
}

TProject* TProjectFabrin::FileActionsProject() const
{
    if (TProject* project = EditorProject())
        return project;
    // The tree's active project comes second, before its current node.
    if (TProject* project = FindProject(navigator->ActiveProjectPath()))
        return project;
    // With a non-editor tab current, the tree's current node is ignored and null is returned.
    return mdiArea->currentSubWindow() ? nullptr : FindProject(navigator->CurrentProjectPath());
}

void TProjectFabrin::ShowListed(TProject* project)
{
    // With a tab open, the tree's current node is left alone, so FileActionsProject keeps working
    // on the tab's project.
    if (project && !mdiArea->currentSubWindow())
        navigator->setCurrentItem(&project->treeItem);
    UpdateFileActions();
}

TProject* TProjectFabrin::FindProject(QString const& path) const
{
    // The comparison is exact, so a path spelled otherwise (other separators, a relative form)
    // finds nothing; callers pass paths in the form CanonicalPath gives.
    for (TProject* project : projects) {
        if (project->treeItem.toolTip(0) == path)
            return project;
    }
    return nullptr;
}

void TProjectFabrin::SetLibModel(TLibModel*)
{
    // The model argument is unused.
    cmpBrowser = new TDlgCmpBrowser(this);
    pkgBrowser = new TDlgPkgBrowser(this);
}

void TProjectFabrin::slotPrint()
{
    // activeSubWindow is the base window's; with no active sub-window the command does nothing.
    if (activeSubWindow)
        activeSubWindow->Print();
}

void TProjectFabrin::slotExport()
{
    if (activeSubWindow)
        activeSubWindow->Export();
}

void TProjectFabrin::slotDefTags()
{
    // The tags dialog runs modally and its result is not read here.
    TDlgTags dialog(nullptr, this);
    dialog.exec();
}

void TProjectFabrin::slotRenameProject(QString) {}

void TProjectFabrin::slotRenameBoard(QString, QString) {}
