// Construction of the library program's main window, its texts, title, file actions and the
// active library.
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/dialogs/TDlgDirectories.h"
#include "application/mainwindow/TAbstractSubWindow.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TLibrary.h"
#include "platform/editor/TAbstractEditor.h"
#include "platform/tools/TDlgCmpBrowser.h"
#include "platform/tools/TDlgPkgBrowser.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QIcon>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

TLibraryFabrin::TLibraryFabrin(QWidget* parent)
    : TMainWindow(parent)
{
    // Sets the title at once, before any tab exists, so the window starts as "Library Fabrin"
    // followed by the program version.
    UpdateTitle();
    // A string-based connection, checked only at run time, so the title follows each tab switch
    // and each time the last tab goes away.
    connect(mdiArea, SIGNAL(subWindowActivated(QMdiSubWindow*)), this, SLOT(UpdateTitle()));
    // After the base's own handling, which knows nothing of the libraries whose write failed and
    // leaves the actions as they were while the window is not active (a box was just answered).
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] { UpdateFileActions(); });
    setWindowIcon(QIcon(QStringLiteral(":/app/appIconLibrary.png")));

    // The navigator is also handed to the base window as its dock, and its toggle action becomes
    // the menu entry that shows or hides it.
    navigator = new TDockLibraryNavigator(this);
    navigator->setObjectName(QStringLiteral("navigator"));
    navigatorDock = navigator;
    actNavigator = navigator->toggleViewAction();

    menuFile->addAction(actNew);
    menuFile->addAction(actOpen);
    menuFile->addAction(actSave);
    menuFile->addAction(actSaveAll);
    menuFile->addSeparator();
    menuFile->addAction(actImport);
    menuFile->addSeparator();
    menuFile->addAction(actClose);
    menuFile->addAction(actCloseAll);
    menuFile->addAction(actQuit);
    menuView->addMenu(menuToolbars);
    menuToolbars->addAction(actNavigator);
    menuToolbars->addAction(actTbFile);
    menuSettings->addAction(actToolsSetup);
    menuSettings->addAction(actDirectories);
    menuSettings->addAction(actHotkeys);
    menuSettings->addMenu(menuLanguage);
    menuSettings->addMenu(menuTheme);
    menuSettings->addAction(actColors);
    menuSettings->addAction(actFonts);
    menuHelp->addAction(actHelp);
    menuHelp->addAction(actSupport);
    menuHelp->addAction(actUpdate);
    menuHelp->addAction(actAbout);
    // The menu bar takes the menus in this order, so the order of the list is the order the user
    // sees.
    for (QMenu* menu : {menuFile, menuView, menuSettings, menuWindow, menuHelp})
        menuBar()->addMenu(menu);

    tbFile->addAction(actNew);
    tbFile->addAction(actOpen);
    tbFile->addAction(actSave);
    // Print is disabled here, and UpdateFileActions disables it again on every refresh.
    actPrint->setEnabled(false);
    addToolBar(tbFile);
    addDockWidget(Qt::LeftDockWidgetArea, navigator);

    connect(navigator->actRenameLibrary, SIGNAL(triggered()), this, SLOT(slotRenameLibrary()));
    connect(navigator->actNotesLibrary, SIGNAL(triggered()), this, SLOT(slotNotesLibrary()));
    connect(navigator->actStatistics, SIGNAL(triggered()), this, SLOT(slotStatistics()));
    connect(navigator->actCloseLibrary, SIGNAL(triggered()), this, SLOT(slotCloseLibrary()));
    connect(navigator->actCloseAll, SIGNAL(triggered()), this, SLOT(slotCloseAll()));
    connect(navigator->actCreateComponent, SIGNAL(triggered()), this, SLOT(slotCreateComponent()));
    connect(navigator->actCreateAlias, SIGNAL(triggered()), this, SLOT(slotCreateAlias()));
    connect(navigator->actCreatePackage, SIGNAL(triggered()), this, SLOT(slotCreatePackage()));
    connect(navigator->actAddComponent, SIGNAL(triggered()), this, SLOT(slotAddComponent()));
    connect(navigator->actAddPackage, SIGNAL(triggered()), this, SLOT(slotAddPackage()));
    connect(navigator->actOpenComponent, SIGNAL(triggered()), this, SLOT(slotOpenComponent()));
    connect(navigator->actOpenAlias, SIGNAL(triggered()), this, SLOT(slotOpenAlias()));
    connect(navigator->actOpenPackage, SIGNAL(triggered()), this, SLOT(slotOpenPackage()));
    connect(navigator->actRenameComponent, SIGNAL(triggered()), this, SLOT(slotRenameComponent()));
    connect(navigator->actRenameAlias, SIGNAL(triggered()), this, SLOT(slotRenameAlias()));
    connect(navigator->actRenamePackage, SIGNAL(triggered()), this, SLOT(slotRenamePackage()));
    connect(navigator->actCopyComponent, SIGNAL(triggered()), this, SLOT(slotCopyComponent()));
    connect(navigator->actCopyPackage, SIGNAL(triggered()), this, SLOT(slotCopyPackage()));
    connect(navigator->actDeleteComponent, SIGNAL(triggered()), this, SLOT(slotDeleteComponent()));
    connect(navigator->actDeleteAlias, SIGNAL(triggered()), this, SLOT(slotDeleteAlias()));
    connect(navigator->actDeletePackage, SIGNAL(triggered()), this, SLOT(slotDeletePackage()));
    connect(navigator->actCompsByPackage, SIGNAL(triggered()), this, SLOT(slotCompsByPackage()));
    connect(navigator->actAliases, SIGNAL(triggered()), this, SLOT(slotAliases()));
    connect(navigator, SIGNAL(sigActiveLibraryChanged(QString)), this, SLOT(slotActiveLibraryChanged(QString)));

    connect(actNew, SIGNAL(triggered()), this, SLOT(slotNew()));
    connect(actOpen, SIGNAL(triggered()), this, SLOT(slotOpen()));
    connect(actSave, SIGNAL(triggered()), this, SLOT(slotSave()));
    connect(actSaveAs, SIGNAL(triggered()), this, SLOT(slotSaveAs()));
    connect(actSaveAll, SIGNAL(triggered()), this, SLOT(slotSaveAll()));
    connect(actPrint, SIGNAL(triggered()), this, SLOT(slotPrint()));
    connect(actExport, SIGNAL(triggered()), this, SLOT(slotExport()));
    connect(actImport, SIGNAL(triggered()), this, SLOT(slotImport()));
    connect(actClose, SIGNAL(triggered()), this, SLOT(slotClose()));
    connect(actCloseAll, SIGNAL(triggered()), this, SLOT(slotCloseAll()));
    connect(actQuit, &QAction::triggered, this, &TLibraryFabrin::Quit);

    UpdateHotkeys();
    // The open and new-library dialogs start in the folder that the directories settings give for
    // "&LIBRARIES".
    libraryFolder = TDlgDirectories::FromRelativePath(QStringLiteral("&LIBRARIES"));
}

TLibraryFabrin::~TLibraryFabrin()
{
    // With `final` set, the question has no Cancel and Escape means Yes, so CloseAll runs through
    // to the end and every library is deleted even when a write fails.
    CloseAll(true);
    // The editors refer to objects of the libraries, so they go first.
    for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder))
        CloseEditorWindow(window);
    // Deletes from the end, in reverse of opening order.
    while (!libraries.isEmpty())
        delete libraries.takeLast();
}

void TLibraryFabrin::CloseEditorWindow(QMdiSubWindow* window)
{
    if (!window)
        return;
    // Only a TAbstractSubWindow is told it is closing; any other widget is simply removed and
    // deleted with its tab. No close event is sent, so the event filter never asks about changes.
    if (auto* editor = dynamic_cast<TAbstractSubWindow*>(window->widget()))
        slotCloseSubWindow(editor);
    mdiArea->removeSubWindow(window);
    delete window;
}

void TLibraryFabrin::UpdateTranslate()
{
    TMainWindow::UpdateTranslate();
    navigator->UpdateTranslate();
    // The browsers exist only after SetLibModel, so either one may still be null here.
    if (cmpBrowser)
        cmpBrowser->UpdateTranslate();
    if (pkgBrowser)
        pkgBrowser->UpdateTranslate();
    tbFile->setWindowTitle(TMainWindow::tr("File"));
    // UpdateFileActions sets the action texts itself, so it must run again for the texts to appear
    // in the new language.
    UpdateFileActions();
    // Each library's counts are shown in its navigator labels, so these labels are rebuilt in the
    // new language.
    for (TLibrary* library : qAsConst(libraries))
        library->UpdateCountLabels();
}

void TLibraryFabrin::UpdateTheme()
{
    TMainWindow::UpdateTheme();
    // Reads the theme once and passes the same value to every open library.
    const bool dark = TApplication::DarkTheme();
    for (TLibrary* library : qAsConst(libraries))
        library->SetTheme(dark);
}

void TLibraryFabrin::UpdateTitle()
{
    QString title;
    QMdiSubWindow* window = mdiArea->currentSubWindow();
    // For a tab that is not an editor, or when there is no tab, the title is just the program
    // name. For example, an editor titled "R1" in a library listed as "Passives" gives "R1 -
    // Passives - Library Fabrin " followed by the version.
    if (auto* editor = window ? qobject_cast<TAbstractEditor*>(window->widget()) : nullptr) {
        // An editor with an empty title adds nothing, so no stray " - " appears.
        if (!editor->windowTitle().isEmpty())
            title += editor->windowTitle() + QStringLiteral(" - ");
        if (TLibrary* library = editor->Library())
            title += library->treeItem.text(0) + QStringLiteral(" - ");
    }
    setWindowTitle(title + QStringLiteral("Library Fabrin ") + QLatin1String(progVersion));
}

void TLibraryFabrin::UpdateFileActions()
{
    // Every action is first put back to its default text and state, and the blocks below then
    // enable only what the current tab and the active library allow.
    actCloseAll->setEnabled(!libraries.isEmpty());
    actSave->setText(TMainWindow::tr("Save"));
    actSave->setEnabled(false);
    actSaveAs->setText(TMainWindow::tr("Save As..."));
    actSaveAs->setEnabled(false);
    actSaveAll->setEnabled(false);
    actPrint->setEnabled(false);
    actExport->setText(TMainWindow::tr("Export"));
    actExport->setEnabled(false);
    actClose->setText(TMainWindow::tr("Close"));
    actClose->setEnabled(false);

    if (QMdiSubWindow* window = mdiArea->currentSubWindow()) {
        QWidget* widget = window->widget();
        // The tab's object name goes into the texts: an editor whose object name is "R1" gives
        // "Save R1" and "Save R1 as...".
        const QString name = widget ? widget->objectName() : QString();
        actSave->setText(TMainWindow::tr("Save ") + name);
        actSaveAs->setText(TMainWindow::tr("Save %1 as...").arg(name));
        actSaveAs->setEnabled(true);
    }
    // The tooltip is copied after the text is final, so the toolbar button shows the same name.
    actSave->setToolTip(actSave->text());
    // An active library enables Close All even when the list check above had disabled it.
    if (activeLibrary) {
        actClose->setText(TMainWindow::tr("Close library \"%1\"").arg(activeLibrary->treeItem.text(0)));
        actClose->setEnabled(true);
        actCloseAll->setEnabled(true);
    }
    // Must come last, because it decides whether Save and Save All are enabled after they were
    // disabled above.
    UpdateSaveActions();
}

void TLibraryFabrin::UpdateSaveActions()
{
    if (QMdiSubWindow* window = mdiArea->currentSubWindow()) {
        auto* editor = dynamic_cast<TAbstractSubWindow*>(window->widget());
        // Save is offered when the editor has changes or its library's last write failed. A tab
        // that is not a TAbstractSubWindow leaves Save disabled, while Save All stays enabled
        // whenever any tab is shown.
        actSave->setEnabled(editor && (editor->hasChanges || IsUnsaved(EditorLibrary(window->widget()))));
        actSaveAll->setEnabled(true);
    } else {
        actSave->setEnabled(IsUnsaved(activeLibrary));
        actSaveAll->setEnabled(!unsavedLibraries.isEmpty());
    }
}

TLibrary* TLibraryFabrin::FindLibrary(const QString& path) const
{
    // Compares paths as exact strings, so the same file written with different case or separators
    // is not found. The first match in opening order wins.
    for (TLibrary* library : libraries) {
        if (library->FilePath() == path)
            return library;
    }
    return nullptr;
}

TLibrary* TLibraryFabrin::ItemLibrary() const
{
    // Null when the navigator's current file belongs to no open library.
    return FindLibrary(navigator->CurrentLibraryFileName());
}

void TLibraryFabrin::SetActiveLibrary(TLibrary* library)
{
    // Clears the flag on every open library first, so only the chosen one is marked as active.
    for (TLibrary* each : qAsConst(libraries))
        each->SetActive(false);
    activeLibrary = library;
    if (library)
        library->SetActive(true);
    UpdateFileActions();
}

void TLibraryFabrin::slotActiveLibraryChanged(QString path)
{
    // A path that no open library has gives null, which leaves no library active.
    SetActiveLibrary(FindLibrary(path));
}

void TLibraryFabrin::SetLibModel(TLibModel* model)
{
    // The browsers find the library model among the window's children themselves.
    Q_UNUSED(model)
    if (!cmpBrowser)
        cmpBrowser = new TDlgCmpBrowser(this);
    // Each browser is made once; later calls keep the browsers that already exist. Until this
    // runs, ChooseComponentCopy and ChoosePackage return null.
    if (!pkgBrowser)
        pkgBrowser = new TDlgPkgBrowser(this);
}
