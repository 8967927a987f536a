// Sheets, board and the editor tabs of the project program's main window: making the schematic and
// board editors, wiring them to the window and pairing the two editors of one project.
#include "programs/projectFabrin/TProjectFabrin.h"

#include "application/mainwindow/TMdiArea.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"

#include <QAction>
#include <QMdiSubWindow>

TSchPage* TProjectFabrin::FindSchPage(QString const& projectPath, QString const& name) const
{
    TProject* project = FindProject(projectPath);
    return project ? project->SchPage(name) : nullptr;
}

TBoard* TProjectFabrin::FindBoard(QString const& projectPath, QString const&) const
{
    TProject* project = FindProject(projectPath);
    return project ? project->board : nullptr;
}

void TProjectFabrin::SetupNewEditor(TProjectEditor* editor, TProjectEditor* partner)
{
    editor->navigator = navigator;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, SIGNAL(sigHasChanges(bool)), actSave, SLOT(setEnabled(bool)));
    connect(editor, SIGNAL(sigCloseSubWindow(TAbstractSubWindow*)), this, SLOT(slotTabClosed(TAbstractSubWindow*)));
    connect(editor, SIGNAL(sigCloseSubWindow(TAbstractSubWindow*)), this,
            SLOT(slotCloseSubWindow(TAbstractSubWindow*)));
    connect(editor, SIGNAL(sigUpdGrids()), this, SLOT(slotUpdGridsOnTabs()));
    connect(editor, SIGNAL(sigSaveProject(QString)), this, SLOT(slotSaveOnClose(QString)));
    actSave->setEnabled(false);
    actPrint->setEnabled(true);
    if (!partner)
        return;
    editor->hasChanges = partner->hasChanges;
    actSave->setEnabled(editor->hasChanges);
    for (auto pair : {qMakePair(editor, partner), qMakePair(partner, editor)}) {
        connect(pair.first, SIGNAL(sigCmd(TUndoCommand*)), pair.second, SLOT(AddUndoCmd(TUndoCommand*)));
        connect(pair.first, SIGNAL(sigSetTool(int)), pair.second, SLOT(slotSetTool(int)));
        connect(pair.first, SIGNAL(sigHasChanges(bool)), pair.second, SLOT(slotSetChanged(bool)));
    }
}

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
    if (!schematic || schematic->pages.isEmpty())
        return nullptr;
    TSchPage* sheet = nullptr;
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
    editor->slotSchPage(sheet->treeItem.text(0));
    QMdiSubWindow* window = mdiArea->addSubWindow(editor);
    window->showMaximized();
    return window;
}

void TProjectFabrin::slotOpenSchPage(QString, QString) {}

void TProjectFabrin::slotOpenBoard(QString, QString) {}

void TProjectFabrin::slotShowOnPcb(TProject*) {}

void TProjectFabrin::slotTabClosed(TAbstractSubWindow*) {}

void TProjectFabrin::slotAddSchPage(QString) {}

void TProjectFabrin::slotRenameSchPage(QString, QString) {}

void TProjectFabrin::slotDeleteSchPage(QString, QString) {}

void TProjectFabrin::slotNotesSchPage(QString, QString) {}

void TProjectFabrin::slotAddBoard(QString) {}

void TProjectFabrin::slotDeleteBoard(QString, QString) {}

void TProjectFabrin::slotNotesBoard(QString, QString) {}
