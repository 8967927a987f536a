// Base of the project program's editor windows (schematic and board): the project, an undo stack
// whose commands keep the project's documents in step with what the editor shows, the pairing
// signals and slots, and the question about unsaved changes when the tab closes.
#pragma once

#include "platform/editor/TAbstractEditor.h"

class QTreeWidget;
class QUndoStack;
class TProject;
class TPropertySet;
class TPropertyWidget;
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
    // The property panel in the editor's dock; it shows the set of the selected items.
    TPropertyWidget* PropertyPanel() const { return propertyPanel; }
    // Selects these items alone, as the select tool does, and shows their properties.
    void SetSelection(QList<TGraphicsItem*> const& items);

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
    // Shows a new set for the selected items, so that the panel never holds a set whose items
    // were changed or taken away.
    void UpdatePropertySet();
    // Gives the documents back as they were saved and drops the changed state.
    void DiscardChanges();
    // The partner's tool and changed state, taken without sending them back.
    void slotSetTool(int tool);
    void slotSetChanged(bool changed);

protected:
    TProjectEditor(Selvane::Program program, Selvane::Workspace workspaceKind, Selvane::SubWindow kind,
                   TProject* project);

    // Writes what the editor shows into the project's documents.
    virtual void StoreDocuments() = 0;
    // The property set for these selected items; none by default.
    virtual TPropertySet* CreatePropertySet(QList<TGraphicsItem*> const& selected);
    // The documents' content that a later "No" on closing returns to, and that return.
    virtual QStringList DocumentState() const = 0;
    virtual void RestoreDocumentState(QStringList const& state) = 0;
    // Takes the documents as they are as the saved state; the subclasses call it once they show them.
    void RememberSavedState();
    // Frees the property set and the commands without touching the documents; the subclasses
    // call it first when they go, while the items the set and the commands refer to still live.
    void DropCommands();

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SelectionChanged() override;

    QPointer<TProject> project;

private slots:
    void slotSelectTool();
    void slotStackChanged();
    // A command of the shown set, and a direct change of the items it made.
    void slotPropertyCmd(TUndoCommand* command);
    void slotPropertyAttr();
    void slotUpdateView();
    // The keyboard focus moved; a set kept while the user edited one of its rows is replaced
    // once the focus has left the panel.
    void slotFocusChanged(QWidget* old, QWidget* now);
    void UpdateKeptPropertySet();

private:
    // Remembers the documents as saved when the editor goes from unchanged to changed.
    void MarkChanged();
    // Writes the documents and raises the has-changes state.
    void DocumentChanged();
    // Whether the keyboard focus is in one of the panel's rows.
    bool PanelHasFocus() const;

    QUndoStack* undoStack = nullptr;
    QMenu* menuEdit = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QAction* actSelect = nullptr;
    QStringList savedState;
    // Set while the stack runs a command or an undo that this editor started.
    bool storing = false;
    QDockWidget* propertyDock = nullptr;
    TPropertyWidget* propertyPanel = nullptr;
    // Set while a command of the shown set runs: that set is still in its signal and is replaced
    // once the event loop is back.
    bool inSetSignal = false;
    // Set when a command of the shown set ran while the user was editing a row: replacing the set
    // then would take the row from under the user's keys, so it waits until the focus leaves.
    bool keptSet = false;
};
