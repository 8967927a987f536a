/*
 * Base of the editor sub windows: a TWorkspace view, a View menu with zoom actions, and a layers
 * dock that lists the layers' check boxes. ShowDocumentItems puts a document's items into the view
 * and sets keepFitted, and while it stays set every show and resize fits the items again. A zoom
 * in or zoom out action, or a mouse press, wheel or key press on the view or its viewport, clears
 * keepFitted. Docks and toolbars registered through OwnDock and OwnToolBar are deleted in the
 * destructor, after the view.
 */
#include "platform/editor/TAbstractEditor.h"

#include "graphics/base/TGraphicsItem.h"
#include "platform/tools/SceneItems.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Grid steps of the stand-in in scene units: 2.5 mm on symbols, 0.05 inch on footprints.
constexpr double SymbolGrid = 29.52755905511811;
constexpr double FootprintGrid = 15.0;

} // namespace

TAbstractEditor::TAbstractEditor(Selvane::Program program, Selvane::Workspace workspaceKind, Selvane::SubWindow kind)
    : QWidget(nullptr)
    , TAbstractSubWindow(program)
    , subWindowKind(kind)
{
    workspace = new TWorkspace(workspaceKind, this);
    workspace->editorKind = kind;
    // The view holds an empty extent until a document is shown.
    workspace->HoldDocument(QRectF());
    // A document's scene is larger than the document: the bars are there after Zoom to all anyway,
    // and bars that came only after it would take their width from the view it was fitted to.
    workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    workspace->setDragMode(QGraphicsView::ScrollHandDrag);
    // subWindowKind is already set by the initializer list, so ApplyGrid picks the step for this
    // editor.
    ApplyGrid();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(workspace);

    actZoomIn = new QAction(this);
    actZoomOut = new QAction(this);
    actZoomAll = new QAction(this);
    actZoomIn->setShortcut(QKeySequence::ZoomIn);
    actZoomOut->setShortcut(QKeySequence::ZoomOut);
    connect(actZoomIn, SIGNAL(triggered()), workspace, SLOT(slotZoomIn()));
    connect(actZoomOut, SIGNAL(triggered()), workspace, SLOT(slotZoomOut()));
    // Zoom to all fits again without clearing keepFitted.
    connect(actZoomAll, SIGNAL(triggered()), this, SLOT(slotZoomToAll()));
    // Whatever the user does to the view ends its keeping fitted.
    for (QAction* zoom : {actZoomIn, actZoomOut})
        connect(zoom, &QAction::triggered, this, [this] { keepFitted = false; });
    // Both are filtered because mouse and wheel events reach the viewport while key presses reach
    // the view.
    workspace->installEventFilter(this);
    workspace->viewport()->installEventFilter(this);
    menuView = new QMenu(this);
    menuView->addActions({actZoomIn, actZoomOut, actZoomAll});
    menus << menuView;

    // The dock must exist before UpdateTranslate, which sets its title.
    CreateLayersDock();
    // Qualified, so only this class's texts are set here while derived parts are not built yet.
    TAbstractEditor::UpdateTranslate();
}

TAbstractEditor::~TAbstractEditor()
{
    DetachDocumentItems();
    // The view goes first: its layers still point at check boxes that sit in the layers dock.
    delete workspace;
    // Null, so a later DetachDocumentItems does nothing.
    workspace = nullptr;
    // A QPointer reads as null once its widget is gone, and deleting null does nothing.
    for (QPointer<QWidget> const& widget : ownedWidgets)
        delete widget.data();
}

void TAbstractEditor::CreateLayersDock()
{
    // No parent: OwnDock records the dock and the destructor deletes it.
    layersDock = new QDockWidget();
    layersDock->setObjectName(QStringLiteral("layersDock"));
    layersDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    layersArea = new QScrollArea();
    layersArea->setWidgetResizable(true);
    layersDock->setWidget(layersArea);
    FillLayersDock();
    OwnDock(layersDock);
}

void TAbstractEditor::FillLayersDock()
{
    // The check boxes are the layers' own: they leave the old panel before it goes with them.
    if (QWidget* old = layersArea->widget()) {
        for (TLayer* layer : workspace->layerManager->layers)
            if (layer->checkBox->parent() == old)
                layer->checkBox->setParent(nullptr);
    }
    auto* panel = new QWidget();
    auto* grid = new QGridLayout(panel);
    int row = 0;
    for (TLayer* layer : workspace->layerManager->layers) {
        // Layers whose check box is disabled get no row.
        if (!layer->checkBox->isEnabled())
            continue;
        grid->addWidget(layer->checkBox, row, 0);
        grid->addWidget(new QLabel(layer->name, panel), row, 1);
        // UniqueConnection keeps a refilled panel from connecting the same box twice.
        connect(layer->checkBox, SIGNAL(toggled(bool)), this, SLOT(slotLayerToggled()), Qt::UniqueConnection);
        ++row;
    }
    // The stretch under the last row keeps the rows at the top.
    grid->setRowStretch(row, 1);
    layersArea->setWidget(panel);
}

void TAbstractEditor::OwnDock(QDockWidget* dock)
{
    docks << dock;
    ownedWidgets << dock;
}

void TAbstractEditor::OwnToolBar(QToolBar* toolbar)
{
    toolbars << toolbar;
    ownedWidgets << toolbar;
}

Selvane::SubWindow TAbstractEditor::SubWindowKind()
{
    return subWindowKind;
}

TLibrary* TAbstractEditor::Library() const
{
    return nullptr;
}

void TAbstractEditor::ShowDocumentItems(QList<TGraphicsItem*> const& items, QRectF const& extent)
{
    DetachDocumentItems();
    ShowItems(workspace, items);
    workspace->HoldDocument(extent);
    // Fitted now only when visible; a hidden editor is fitted in showEvent, because keepFitted
    // stays set.
    keepFitted = true;
    if (isVisible())
        FitItems(workspace);
    SelectionChanged();
}

void TAbstractEditor::DetachDocumentItems()
{
    if (workspace)
        DetachItems(workspace);
}

void TAbstractEditor::SelectItems(bool select, QRectF const& rect)
{
    for (TGraphicsItem* item : SceneTopItems(workspace)) {
        // A null rect selects or deselects every top item; otherwise only the items whose scene
        // bounds lie wholly inside the rect are affected.
        if (rect.isNull() || rect.contains(item->sceneBoundingRect()))
            item->setSelected(select);
    }
    SelectionChanged();
}

QList<TGraphicsItem*> TAbstractEditor::SelectedItems() const
{
    QList<TGraphicsItem*> list;
    for (TGraphicsItem* item : SceneTopItems(workspace)) {
        if (item->IsFlag(TGraphicsItem::FlagSelected))
            list << item;
    }
    return list;
}

int TAbstractEditor::Tool() const
{
    return tool;
}

void TAbstractEditor::slotHasChanges()
{
    slotSetChanged(true);
}

void TAbstractEditor::slotSetChanged(bool changed)
{
    hasChanges = changed;
    emit sigHasChanges(changed);
}

void TAbstractEditor::slotSetTool(int newTool)
{
    tool = newTool;
}

void TAbstractEditor::slotZoomToAll()
{
    FitItems(workspace);
}

void TAbstractEditor::slotLayerToggled()
{
    // Every item again: a pad also draws its mask and paste, which follow their own layers.
    for (TGraphicsItem* item : SceneTopItems(workspace))
        item->UpdateLayer();
    workspace->viewport()->update();
}

void TAbstractEditor::UpdateTranslate()
{
    menuView->setTitle(tr("View"));
    actZoomIn->setText(tr("Zoom in"));
    actZoomOut->setText(tr("Zoom out"));
    actZoomAll->setText(tr("Zoom to all"));
    layersDock->setWindowTitle(tr("Layers"));
}

void TAbstractEditor::UpdateColorFromReg()
{
    // Colors are read again first, then each item updates its layer look, then the viewport
    // repaints.
    workspace->UpdateColors();
    for (TGraphicsItem* item : SceneTopItems(workspace))
        item->UpdateLayer();
    workspace->viewport()->update();
}

void TAbstractEditor::ApplyGrid()
{
    // Package and board editors use the footprint step, all other kinds the symbol step, and grid
    // and snap share the same step.
    const double step = subWindowKind == Selvane::SubWindowPackage || subWindowKind == Selvane::SubWindowBoard
                            ? FootprintGrid
                            : SymbolGrid;
    workspace->gridStep = step;
    workspace->snapStep = step;
}

void TAbstractEditor::UpdateGridsFromReg()
{
    ApplyGrid();
    workspace->viewport()->update();
}

void TAbstractEditor::Print() {}

void TAbstractEditor::Export() {}

void TAbstractEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // This covers a document shown while the editor was hidden.
    if (keepFitted)
        FitItems(workspace);
}

void TAbstractEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (keepFitted && isVisible())
        FitItems(workspace);
}

bool TAbstractEditor::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        keepFitted = false;
        break;
    default:
        break;
    }
    // The base result is returned, so the filter only watches and never consumes the event.
    return QWidget::eventFilter(watched, event);
}

void TAbstractEditor::closeEvent(QCloseEvent* event)
{
    // Listeners are told first, then the close goes ahead.
    emit sigCloseSubWindow(this);
    event->accept();
}
