#include "platform/editor/TProjectEditor.h"

#include "application/Hotkeys.h"
#include "application/TUndoCommand.h"
#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TProject.h"
#include "platform/tools/SceneItems.h"
#include "properties/panel/TPropertySet.h"
#include "properties/panel/TPropertySetForPackage.h"
#include "properties/panel/TPropertySetForWire.h"
#include "properties/panel/TPropertyWidget.h"
#include "workspace/TWorkspace.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QTimer>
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

    propertyDock = new QDockWidget();
    propertyDock->setObjectName(QStringLiteral("propertyDock"));
    propertyDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    propertyPanel = new TPropertyWidget(propertyDock);
    propertyDock->setWidget(propertyPanel);
    OwnDock(propertyDock);
    connect(qApp, &QApplication::focusChanged, this, &TProjectEditor::slotFocusChanged);
    TProjectEditor::UpdateTranslate();
}

TProjectEditor::~TProjectEditor()
{
    // Widgets going with the editor move the focus; nothing may reach the half-destroyed editor.
    disconnect(qApp, nullptr, this, nullptr);
    DropCommands();
}

void TProjectEditor::DropCommands()
{
    propertyPanel->SetPropertySet(nullptr);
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
    propertyPanel->UpdateTranslate();
    // The rows take their captions when they are made.
    UpdatePropertySet();
}

void TProjectEditor::AddUndoCmd(TUndoCommand* command)
{
    if (!command)
        return;
    MarkChanged();
    storing = true;
    undoStack->push(command);
    storing = false;
    DocumentChanged();
    if (inSetSignal && PanelHasFocus()) {
        // The shown set made the command from a row the user is typing in or stepping through:
        // that row already shows the value, and its next keys belong to it.
        keptSet = true;
        return;
    }
    UpdatePropertySet();
}

bool TProjectEditor::PanelHasFocus() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && propertyPanel->isAncestorOf(focus);
}

void TProjectEditor::slotFocusChanged(QWidget*, QWidget* now)
{
    // A window losing the focus to another program leaves the row as it is.
    if (!keptSet || !now || propertyPanel->isAncestorOf(now))
        return;
    // The widget that lost the focus is still in its focus-out handling.
    QTimer::singleShot(0, this, &TProjectEditor::UpdateKeptPropertySet);
}

void TProjectEditor::UpdateKeptPropertySet()
{
    if (keptSet && !PanelHasFocus())
        UpdatePropertySet();
}

void TProjectEditor::slotStackChanged()
{
    // A push is handled by AddUndoCmd; here only undo and redo of the user.
    if (storing)
        return;
    MarkChanged();
    DocumentChanged();
    UpdatePropertySet();
}

void TProjectEditor::DocumentChanged()
{
    StoreDocuments();
    hasChanges = true;
    emit sigHasChanges(true);
}

void TProjectEditor::SetSelection(QList<TGraphicsItem*> const& items)
{
    for (TGraphicsItem* item : SceneTopItems(workspace))
        item->setSelected(items.contains(item));
    SelectionChanged();
}

void TProjectEditor::SelectionChanged()
{
    UpdatePropertySet();
}

TPropertySet* TProjectEditor::CreatePropertySet(QList<TGraphicsItem*> const&)
{
    return nullptr;
}

void TProjectEditor::UpdatePropertySet()
{
    if (inSetSignal) {
        // Deleting the set now would pull its rows from under the signal still running in them.
        QTimer::singleShot(0, this, &TProjectEditor::UpdatePropertySet);
        return;
    }
    keptSet = false;
    TPropertySet* set = CreatePropertySet(SelectedItems());
    if (set) {
        connect(set, &TPropertySet::sigCmd, this, &TProjectEditor::slotPropertyCmd);
        if (auto* wire = qobject_cast<TPropertySetForWire*>(set))
            connect(wire, &TPropertySetForWire::sigUpdDark, this, &TProjectEditor::slotUpdateView);
        if (auto* package = qobject_cast<TPropertySetForPackage*>(set))
            connect(package, &TPropertySetForPackage::sigAttr, this, &TProjectEditor::slotPropertyAttr);
    }
    propertyPanel->SetPropertySet(set);
}

void TProjectEditor::slotPropertyCmd(TUndoCommand* command)
{
    const bool nested = inSetSignal;
    inSetSignal = true;
    AddUndoCmd(command);
    inSetSignal = nested;
}

void TProjectEditor::slotPropertyAttr()
{
    MarkChanged();
    DocumentChanged();
}

void TProjectEditor::slotUpdateView()
{
    workspace->viewport()->update();
}

bool TProjectEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == workspace && event->type() == QEvent::KeyPress && propertyPanel->current) {
        const QString key = Selvane::KeyEventText(static_cast<QKeyEvent*>(event));
        if (!key.isEmpty()) {
            // The set may emit a command, which replaces the set later.
            const bool nested = inSetSignal;
            inSetSignal = true;
            propertyPanel->current->KeyPress(key);
            inSetSignal = nested;
        }
    }
    return TAbstractEditor::eventFilter(watched, event);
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

void TProjectEditor::DiscardChanges()
{
    if (hasChanges)
        RestoreDocumentState(savedState);
    hasChanges = false;
}

void TProjectEditor::slotSetChanged(bool changed)
{
    // Sending the state on would return it to the partner, and so on for ever.
    if (changed) {
        MarkChanged();
        // The partner's command may have changed this editor's items too (a component's value or
        // a pad's net carried to the board): the documents take them as they take its own changes.
        StoreDocuments();
    }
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
            DiscardChanges();
        }
    }
    TAbstractEditor::closeEvent(event);
}
