// Sheets, board and the editor tabs of the project program's main window: making the schematic and
// board editors, wiring them to the window and pairing the two editors of one project.
#include "programs/projectFabrin/TProjectFabrin.h"

#include "application/mainwindow/TBusyStatus.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "programs/projectFabrin/TProjectBackup.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"

#include "platform/tools/TDlgNotes.h"
#include "programs/projectFabrin/dialogs/TDlgAddSchPage.h"
#include "workspace/TWorkspace.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>

// Builds the schematic and board editors of open projects as sub-windows of the MDI area, and
// carries out the navigator's requests to open, add, rename, delete and annotate sheets and
// boards. Each request finds its project, sheet or board from a project path and a name through
// FindProject. Opening brings an existing editor forward, or else makes a new one through
// CreateSchematicEditor or CreateBoardEditor, both of which wire it through SetupNewEditor. When a
// project's sync is 1, opening one editor also opens the other, the two share undo commands, tools
// and change flags, and closing one closes its partner. Edits to the tree only mark the project
// changed, while notes go through SaveNotes, which may save the whole project.
TSchPage* TProjectFabrin::FindSchPage(QString const& projectPath, QString const& name) const
{
    TProject* project = FindProject(projectPath);
    return project ? project->SchPage(name) : nullptr;
}

// The name is not used because a project holds a single board in its board member, so the path
// alone picks it; slotAddBoard refuses a second board.
TBoard* TProjectFabrin::FindBoard(QString const& projectPath, QString const&) const
{
    TProject* project = FindProject(projectPath);
    return project ? project->board : nullptr;
}

void TProjectFabrin::SetupNewEditor(TProjectEditor* editor, TProjectEditor* partner)
{
    editor->navigator = navigator;
    // Closing the sub-window deletes the editor, so no pointer to it may be kept past its close
    // signal.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, SIGNAL(sigHasChanges(bool)), actSave, SLOT(setEnabled(bool)));
    // Qt calls slots in the order they were connected, so slotTabClosed closes the partner before
    // slotCloseSubWindow handles the closing editor.
    connect(editor, SIGNAL(sigCloseSubWindow(TAbstractSubWindow*)), this, SLOT(slotTabClosed(TAbstractSubWindow*)));
    connect(editor, SIGNAL(sigCloseSubWindow(TAbstractSubWindow*)), this,
            SLOT(slotCloseSubWindow(TAbstractSubWindow*)));
    connect(editor, SIGNAL(sigUpdGrids()), this, SLOT(slotUpdGridsOnTabs()));
    connect(editor, SIGNAL(sigSaveProject(QString)), this, SLOT(slotSaveOnClose(QString)));
    // A new editor starts with Save disabled. Below, a paired editor takes its partner's change
    // flag instead.
    actSave->setEnabled(false);
    actPrint->setEnabled(true);
    if (!partner)
        return;
    // The new editor copies its partner's change flag so that both report the same unsaved state
    // from the start.
    editor->hasChanges = partner->hasChanges;
    actSave->setEnabled(editor->hasChanges);
    // The wiring runs in both directions: an undo command made in either editor is added to the
    // other, a tool chosen in one is set in the other, and a change flag raised in one is raised
    // in the other.
    for (auto pair : {qMakePair(editor, partner), qMakePair(partner, editor)}) {
        connect(pair.first, SIGNAL(sigCmd(TUndoCommand*)), pair.second, SLOT(AddUndoCmd(TUndoCommand*)));
        connect(pair.first, SIGNAL(sigSetTool(int)), pair.second, SLOT(slotSetTool(int)));
        connect(pair.first, SIGNAL(sigHasChanges(bool)), pair.second, SLOT(slotSetChanged(bool)));
    }
}

// Returns the sub-window as a QWidget, or nullptr only when the board is null. Callers
// qobject_cast the result back to QMdiSubWindow.
QWidget* TProjectFabrin::CreateBoardEditor(TBoard* board, TProjectEditor* partner)
{
    if (!board)
        return nullptr;
    auto* editor = new TBoardEditor(Selvane::ProgramProject, board, pkgBrowser);
    SetupNewEditor(editor, partner);
    QMdiSubWindow* window = mdiArea->addSubWindow(editor);
    window->showMaximized();
    return window;
}

QWidget* TProjectFabrin::CreateSchematicEditor(TSchematic* schematic, TProjectEditor* partner, QString const& name)
{
    // Without a schematic or with no pages there is nothing to show, so no window is made and
    // nullptr is returned.
    if (!schematic || schematic->pages.isEmpty())
        return nullptr;
    TSchPage* sheet = nullptr;
    // The loop does not stop at the first match, so the last page with that name wins. An empty or
    // unknown name, for example "Power" when no page has it, falls through to the first page.
    if (!name.isEmpty()) {
        for (TSchPage* page : schematic->pages) {
            if (page->treeItem.text(0) == name)
                sheet = page;
        }
    }
    if (!sheet)
        sheet = schematic->pages.first();
    auto* editor = new TSchematicEditor(Selvane::ProgramProject, sheet, cmpBrowser);
    SetupNewEditor(editor, partner);
    connect(editor, SIGNAL(sigShowOnPcb(TProject*)), this, SLOT(slotShowOnPcb(TProject*)));
    // The editor is switched to the chosen sheet before it is added to the MDI area.
    editor->slotSchPage(sheet->treeItem.text(0));
    QMdiSubWindow* window = mdiArea->addSubWindow(editor);
    window->showMaximized();
    return window;
}

namespace {

QString const programTitle = QStringLiteral("Project Fabrin");

void Inform(QString const& text, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    QMessageBox::information(nullptr, programTitle, text, button);
}

} // namespace

void TProjectFabrin::slotOpenSchPage(QString projectPath, QString name)
{
    TSchPage* sheet = FindSchPage(projectPath, name);
    if (!sheet)
        return;
    TSchematic* schematic = sheet->schematic;
    TProject* project = sheet->Project();
    // An open schematic already has an editor. Each editor found is activated and turned to the
    // requested sheet, and no new editor is made.
    if (schematic->open) {
        for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
            auto* editor = qobject_cast<TSchematicEditor*>(window->widget());
            if (!editor || editor->Schematic() != schematic)
                continue;
            if (window != mdiArea->currentSubWindow())
                mdiArea->setActiveSubWindow(window);
            editor->slotSchPage(sheet->treeItem.text(0));
            UpdateTitle();
        }
        return;
    }
    const TBusyStatus busy(statusBar(),
                           tr("Opening of the schematic ") + QLatin1Char('"') + project->treeItem.text(0)
                               + QLatin1Char('"'),
                           10000);
    // An open board editor of the same project becomes the partner, so the new schematic editor
    // shares its undo, tools and change flag.
    TProjectEditor* partner = nullptr;
    for (TProjectEditor* editor : ProjectEditors(project)) {
        if (qobject_cast<TBoardEditor*>(editor)) {
            partner = editor;
            break;
        }
    }
    auto* window = qobject_cast<QMdiSubWindow*>(CreateSchematicEditor(schematic, partner, name));
    // With no board editor open and sync at 1, the board editor is opened as well, paired with the
    // new schematic editor, and its components are synchronized. An empty argument is passed to
    // the synchronization.
    if (!partner && project->sync == 1 && project->board && window) {
        CreateBoardEditor(project->board, qobject_cast<TProjectEditor*>(window->widget()));
        project->board->SynchronizeComponents({});
    }
    // The board editor may have been added after the schematic one, so the schematic window is
    // activated last to end up in front.
    if (window)
        mdiArea->setActiveSubWindow(window);
    statusBar()->clearMessage();
}

void TProjectFabrin::slotOpenBoard(QString projectPath, QString name)
{
    TBoard* board = FindBoard(projectPath, name);
    if (!board)
        return;
    TProject* project = board->project;
    // An already open board only has its editor window brought forward.
    if (board->open) {
        for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
            auto* editor = qobject_cast<TBoardEditor*>(window->widget());
            if (editor && editor->Board() == board) {
                mdiArea->setActiveSubWindow(window);
                break;
            }
        }
        return;
    }
    const TBusyStatus busy(statusBar(),
                           tr("Opening of the PCB ") + QLatin1Char('"') + project->treeItem.text(0)
                               + QLatin1Char('"'),
                           10000);
    TProjectEditor* partner = nullptr;
    for (TProjectEditor* editor : ProjectEditors(project)) {
        if (qobject_cast<TSchematicEditor*>(editor)) {
            partner = editor;
            break;
        }
    }
    // The result is used without a null check: CreateBoardEditor returns nullptr only for a null
    // board, and the board was checked above.
    auto* window = qobject_cast<QMdiSubWindow*>(CreateBoardEditor(board, partner));
    if (!partner && project->sync == 1 && project->schematic) {
        CreateSchematicEditor(project->schematic, qobject_cast<TProjectEditor*>(window->widget()), QString());
        board->SynchronizeComponents({});
    }
    mdiArea->setActiveSubWindow(window);
    statusBar()->clearMessage();
}

void TProjectFabrin::slotShowOnPcb(TProject* project)
{
    // Only an open board has board editors to zoom. Each of them zooms to the selection, and
    // slotOpenBoard then brings one forward, since the board is open.
    if (!project || !project->board || !project->board->open)
        return;
    for (TProjectEditor* editor : ProjectEditors(project)) {
        if (auto* board = qobject_cast<TBoardEditor*>(editor))
            board->slotZoomToSelect();
    }
    slotOpenBoard(project->FilePath(), project->board->treeItem.text(0));
}

void TProjectFabrin::slotTabClosed(TAbstractSubWindow* tasw)
{
    auto* closing = dynamic_cast<TProjectEditor*>(tasw);
    // Only projects with sync at 1 pair their editors, so for any other project the partner is
    // left open.
    if (!closing || !closing->Project() || closing->Project()->sync != 1)
        return;
    for (TProjectEditor* editor : ProjectEditors(closing->Project())) {
        // The partner leaves through the base window's close handling, so that no deleted editor
        // stays the active one. Changes still marked there were refused with the closing one.
        if (editor == closing)
            continue;
        if (editor->hasChanges)
            editor->DiscardChanges();
        CloseEditorWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
    }
}

void TProjectFabrin::slotAddSchPage(QString projectPath)
{
    TProject* project = FindProject(projectPath);
    if (!project)
        return;
    // A page cannot be added while the project has an editorSchematic.
    if (project->editorSchematic) {
        Inform(tr("Before adding a page, please close the Schematic Editor."));
        return;
    }
    TDlgAddSchPage dialog{QString()};
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.nameEdit->text();
    if (name.isEmpty()) {
        Inform(tr("Invalid name"));
        return;
    }
    // Names must be unique among a project's pages, because pages are found by name alone.
    if (project->SchPage(name)) {
        Inform(tr("A page with this name already exists"));
        return;
    }
    // The page is created only in memory. Marking the tree changed leaves the writing to the
    // project's next save.
    project->CreateSchPage(name, dialog.PageSize());
    SetTreeChanged(project);
}

void TProjectFabrin::slotRenameSchPage(QString projectPath, QString name)
{
    bool ok = false;
    const QString newName = QInputDialog::getText(navigator, tr("Rename"), tr("Enter a new page name:"),
                                                  QLineEdit::Normal, name, &ok);
    if (!ok)
        return;
    if (newName.isEmpty()) {
        Inform(tr("Empty name!"));
        return;
    }
    TProject* project = FindProject(projectPath);
    // An unknown project, a project without a schematic, or an unchanged name ends the rename
    // silently.
    if (!project || !project->schematic || newName == name)
        return;
    // Two sheets of one name would send opening, deleting and renaming to the wrong one.
    if (project->SchPage(newName)) {
        Inform(tr("A page with this name already exists"));
        return;
    }
    // Both the project's schematic and the editor's editorSchematic are renamed, so that the sheet
    // keeps one name in each. The editor's title and the window title are then refreshed.
    project->schematic->RenamePage(name, newName);
    if (TSchematic* working = project->editorSchematic) {
        working->RenamePage(name, newName);
        if (auto* editor = working->view ? qobject_cast<TSchematicEditor*>(working->view->parentWidget()) : nullptr)
            editor->UpdateWindowTitle();
        UpdateTitle();
    }
    SetTreeChanged(project);
}

void TProjectFabrin::slotDeleteSchPage(QString projectPath, QString name)
{
    TSchPage* sheet = FindSchPage(projectPath, name);
    if (!sheet)
        return;
    // A page cannot be deleted while its schematic is open. The message offers only a Yes button.
    if (sheet->schematic->open) {
        Inform(tr("Close schematic before deleting the page."), QMessageBox::Yes);
        return;
    }
    if (QMessageBox::question(nullptr, programTitle, tr("Delete schematic page?"), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No)
        != QMessageBox::Yes)
        return;
    TProject* project = sheet->Project();
    // The tree is marked changed only when DeleteSchPage reports success.
    if (project->DeleteSchPage(sheet))
        SetTreeChanged(project);
}

void TProjectFabrin::slotAddBoard(QString projectPath)
{
    TProject* project = FindProject(projectPath);
    if (!project)
        return;
    if (project->board) {
        Inform(tr("The project already has a PCB"));
        return;
    }
    project->CreateBoard(QStringLiteral("PCB"));
    SetTreeChanged(project);
}

void TProjectFabrin::slotDeleteBoard(QString projectPath, QString name)
{
    TBoard* board = FindBoard(projectPath, name);
    if (!board)
        return;
    if (QMessageBox::question(nullptr, programTitle, tr("Delete PCB?"), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The board's editor windows are closed, and the board marked closed, before it is deleted.
    if (board->open) {
        for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
            auto* editor = qobject_cast<TBoardEditor*>(window->widget());
            if (editor && editor->Board() == board)
                CloseEditorWindow(window);
        }
        board->SetOpen(false, nullptr);
    }
    TProject* project = board->project;
    if (project->DeleteBoard(board))
        SetTreeChanged(project);
}

void TProjectFabrin::slotNotesSchPage(QString projectPath, QString name)
{
    TSchPage* sheet = FindSchPage(projectPath, name);
    if (!sheet)
        return;
    TDlgNotes dialog(sheet->description, nullptr);
    // Any result other than 1, which is QDialog::Accepted, leaves the notes as they were.
    if (dialog.exec() != 1)
        return;
    sheet->description = dialog.edit->toPlainText();
    SaveNotes(sheet->Project());
}

void TProjectFabrin::slotNotesBoard(QString projectPath, QString name)
{
    TBoard* board = FindBoard(projectPath, name);
    if (!board)
        return;
    TDlgNotes dialog(board->description, nullptr);
    if (dialog.exec() != 1)
        return;
    board->description = dialog.edit->toPlainText();
    SaveNotes(board->project);
}

// The notes are already in memory when this runs. It decides whether they are written now, and
// how: alone with the project file, or with a whole save.
void TProjectFabrin::SaveNotes(TProject* project, bool projectFileOnly)
{
    const bool unsaved = HasUnsavedChanges(project);
    // Saving writes the documents as the editors hold them: unsaved work is written only when asked.
    if (unsaved
        && QMessageBox::question(nullptr, programTitle,
                                 tr("The project \"%1\" has unsaved changes, which would be saved with the notes.\n"
                                    "Save the whole project now? Otherwise the notes are saved with the project's "
                                    "next save.")
                                     .arg(project->treeItem.text(0)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes) {
        // Declining keeps the notes in memory and marks the project changed, so they are written
        // with the project's next save.
        SetTreeChanged(project);
        return;
    }
    bool saved = false;
    // Only the project file is written when projectFileOnly is asked for and nothing else is
    // unsaved. If unsaved work exists and the user agreed, or projectFileOnly is false, the whole
    // project is saved through SaveProject.
    if (projectFileOnly && !unsaved) {
        // With nothing else unsaved, the project file written alone leaves the project's files
        // holding all of its work, as a whole save does: its backup has nothing left to keep.
        saved = WriteProject(project, false);
        if (saved)
            TProjectBackup::Of(project)->Saved();
    } else {
        saved = SaveProject(project);
    }
    // Notes that could not be written are counted nowhere else: they stay unsaved, so that
    // closing asks about them.
    if (!saved)
        SetTreeChanged(project);
}
