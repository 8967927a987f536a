// Base of the project program's editor windows (schematic and board): the project, an undo stack
// whose commands keep the project's documents in step with what the editor shows, the pairing
// signals and slots, and the question about unsaved changes when the tab closes.
#pragma once

#include "platform/editor/TAbstractEditor.h"

class QTreeWidget;
class QUndoStack;
class TProject;
class TUndoCommand;

class EDITOR_EXPORT TProjectEditor : public TAbstractEditor
{
    Q_OBJECT
public:
    ~TProjectEditor() override;

    // The project of the edited document; null once it is gone.
    TProject* Project() const;
    // 3 schematic, 4 board.
    int Kind() const;
    QUndoStack* UndoStack() const { return undoStack; }

    void UpdateTranslate() override;

    // The project tree of the program; not owned.
    QTreeWidget* navigator = nullptr;

signals:
    void sigSaveProject(QString projectPath);
    // A command for the partner, which owns and runs it.
    void sigCmd(TUndoCommand* command);
    void sigSetTool(int tool);

public slots:
    // Takes the command and runs it on the undo stack; it counts as a change.
    void AddUndoCmd(TUndoCommand* command);
    // The partner's tool and changed state, taken without sending them back.
    void slotSetTool(int tool);
    void slotSetChanged(bool changed);

protected:
    TProjectEditor(Selvane::Program program, Selvane::Workspace workspaceKind, Selvane::SubWindow kind,
                   TProject* project);

    // Writes what the editor shows into the project's documents.
    virtual void StoreDocuments() = 0;
    // The documents' content that a later "No" on closing returns to, and that return.
    virtual QStringList DocumentState() const = 0;
    virtual void RestoreDocumentState(QStringList const& state) = 0;
    // Takes the documents as they are as the saved state; the subclasses call it once they show them.
    void RememberSavedState();
    // Frees the commands without touching the documents; the subclasses call it first when they
    // go, while the items the commands refer to still live.
    void DropCommands();

    void closeEvent(QCloseEvent* event) override;

    QPointer<TProject> project;

private slots:
    void slotSelectTool();
    void slotStackChanged();

private:
    // Remembers the documents as saved when the editor goes from unchanged to changed.
    void MarkChanged();

    QUndoStack* undoStack = nullptr;
    QMenu* menuEdit = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QAction* actSelect = nullptr;
    QStringList savedState;
    // Set while the stack runs a command or an undo that this editor started.
    bool storing = false;
};
