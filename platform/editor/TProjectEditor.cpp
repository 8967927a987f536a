#include "platform/editor/TProjectEditor.h"

#include "application/TUndoCommand.h"
#include "objects/project/TProject.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QUndoStack>

TProjectEditor::TProjectEditor(Selvane::Program program, Selvane::Workspace workspaceKind, Selvane::SubWindow kind,
                               TProject* project)
    : TAbstractEditor(program, workspaceKind, kind)
    , project(project)
{
    undoStack = new QUndoStack(this);
    actUndo = undoStack->createUndoAction(this);
    actRedo = undoStack->createRedoAction(this);
    actUndo->setShortcut(QKeySequence::Undo);
    actRedo->setShortcut(QKeySequence::Redo);
    actSelect = new QAction(this);
    connect(actSelect, SIGNAL(triggered()), this, SLOT(slotSelectTool()));
    connect(undoStack, SIGNAL(indexChanged(int)), this, SLOT(slotStackChanged()));

    menuEdit = new QMenu(this);
    menuEdit->addActions({actUndo, actRedo});
    menuEdit->addSeparator();
    menuEdit->addAction(actSelect);
    menus.prepend(menuEdit);
    TProjectEditor::UpdateTranslate();
}

TProjectEditor::~TProjectEditor()
{
    DropCommands();
}

void TProjectEditor::DropCommands()
{
    // Clearing the stack reports a new index, which must not write the emptied view into the documents.
    undoStack->disconnect(this);
    undoStack->clear();
}

TProject* TProjectEditor::Project() const
{
    return project.data();
}

int TProjectEditor::Kind() const
{
    return const_cast<TProjectEditor*>(this)->SubWindowKind();
}

void TProjectEditor::UpdateTranslate()
{
    TAbstractEditor::UpdateTranslate();
    menuEdit->setTitle(tr("Edit"));
    actUndo->setText(tr("Undo"));
    actRedo->setText(tr("Redo"));
    actSelect->setText(tr("Select"));
}

void TProjectEditor::AddUndoCmd(TUndoCommand* command)
{
    if (!command)
        return;
    MarkChanged();
    storing = true;
    undoStack->push(command);
    storing = false;
    StoreDocuments();
    hasChanges = true;
    emit sigHasChanges(true);
}

void TProjectEditor::slotStackChanged()
{
    // A push is handled by AddUndoCmd; here only undo and redo of the user.
    if (storing)
        return;
    MarkChanged();
    StoreDocuments();
    hasChanges = true;
    emit sigHasChanges(true);
}

void TProjectEditor::MarkChanged()
{
    if (!hasChanges)
        RememberSavedState();
}

void TProjectEditor::RememberSavedState()
{
    savedState = DocumentState();
}

void TProjectEditor::slotSetTool(int tool)
{
    TAbstractEditor::slotSetTool(tool);
}

void TProjectEditor::slotSetChanged(bool changed)
{
    // Sending the state on would return it to the partner, and so on for ever.
    if (changed)
        MarkChanged();
    hasChanges = changed;
}

void TProjectEditor::slotSelectTool()
{
    TAbstractEditor::slotSetTool(0);
    emit sigSetTool(0);
}

void TProjectEditor::closeEvent(QCloseEvent* event)
{
    if (hasChanges && project) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            nullptr, tr("Project Fabrin"),
            tr("The project \"%1\" has unsaved changes.\nSave them?").arg(project->treeItem.text(0)),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            event->ignore();
            return;
        }
        if (answer == QMessageBox::Yes) {
            emit sigSaveProject(project->FilePath());
            // The program clears the flag once the project is written; a failed write keeps the tab.
            if (hasChanges) {
                event->ignore();
                return;
            }
        } else {
            RestoreDocumentState(savedState);
            hasChanges = false;
        }
    }
    TAbstractEditor::closeEvent(event);
}
