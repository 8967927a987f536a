// Base of the stand-in editor windows: a tab widget that shows a document's items in a workspace
// (zoom, pan, grid, layer visibility; no drawing tools), keeps the has-changes state the programs
// set and read, its selection and tool number, and sends the signals every editor sends.
// The project program's editors (TProjectEditor, TSchematicEditor, TBoardEditor) derive from it too.
#pragma once

#include "application/mainwindow/TAbstractSubWindow.h"
#include "platform/editor/EditorExport.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class QAction;
class QCloseEvent;
class QResizeEvent;
class QScrollArea;
class QShowEvent;
class QDockWidget;
class QMenu;
class QToolBar;
class TGraphicsItem;
class TLibrary;
class TWorkspace;

class EDITOR_EXPORT TAbstractEditor : public QWidget, public TAbstractSubWindow
{
    Q_OBJECT
public:
    ~TAbstractEditor() override;

    // The library of the edited object; null for editors of other documents.
    virtual TLibrary* Library() const;

    // Marks (select true) or unmarks the top-level items lying wholly inside the scene rectangle;
    // a null rectangle takes every item.
    void SelectItems(bool select, QRectF const& rect);
    QList<TGraphicsItem*> SelectedItems() const;
    int Tool() const;

    Selvane::SubWindow SubWindowKind() override;
    void UpdateTranslate() override;
    void UpdateColorFromReg() override;
    void UpdateGridsFromReg() override;
    // A stand-in prints and exports nothing.
    void Print() override;
    void Export() override;

    TWorkspace* workspace = nullptr;

signals:
    void sigHasChanges(bool changed);
    void sigCloseSubWindow(TAbstractSubWindow* window);
    void sigUpdGrids();

public slots:
    // Raises the has-changes state.
    void slotHasChanges();
    void slotSetChanged(bool changed);
    // 0 is the select tool; the stand-in has no other and only remembers the number.
    void slotSetTool(int tool);
    void slotZoomToAll();

protected:
    TAbstractEditor(Selvane::Program program, Selvane::Workspace workspaceKind, Selvane::SubWindow kind);

    // Replaces the items on the view by these (not owned) and fits the view to them; the scene
    // holds them and the document's own extent (a sheet's frame; null for none). The view
    // stays fitted while the editor gets its size (it has none before it is shown, and the window
    // adds the editor's docks and toolbars after showing it) until the user zooms or pans.
    void ShowDocumentItems(QList<TGraphicsItem*> const& items, QRectF const& extent = QRectF());
    // Takes the shown items off the view, leaving them to their document.
    void DetachDocumentItems();
    // Keeps the widgets the main window may reparent, so that the editor can delete them.
    void OwnDock(QDockWidget* dock);
    void OwnToolBar(QToolBar* toolbar);
    // After the selection or the shown items changed.
    virtual void SelectionChanged() {}
    // Lists the view's enabled layers in the layers dock again, after the layers on offer changed.
    void FillLayersDock();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMenu* menuView = nullptr;

private slots:
    void slotLayerToggled();

private:
    void CreateLayersDock();
    void ApplyGrid();

    Selvane::SubWindow subWindowKind;
    int tool = 0;
    // The view is fitted again whenever the editor is shown or resized.
    bool keepFitted = false;
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actZoomAll = nullptr;
    QDockWidget* layersDock = nullptr;
    QScrollArea* layersArea = nullptr;
    QList<QPointer<QWidget>> ownedWidgets;
};
