#include "platform/editor/TBoardEditor.h"

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TLayerStack.h"
#include "objects/project/TProject.h"
#include "platform/editor/EditorPropertySet.h"
#include "platform/tools/SceneItems.h"
#include "platform/tools/TDlgPkgBrowser.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerManager.h"

TBoardEditor::TBoardEditor(Selvane::Program program, TBoard* board, TDlgPkgBrowser* browser)
    : TProjectEditor(program, Selvane::WorkspaceBoard, Selvane::SubWindowBoard, board ? board->project : nullptr)
    , board(board)
    , browser(browser)
{
    if (board) {
        board->SetOpen(true, workspace);
        OfferCopperLayers();
        // The editor owns the items made from the lines; the lines stay until a change rewrites them.
        ShowDocumentItems(board->CreateItemsFromDefines(nullptr));
        // The project's fonts, the board's flags and clearances, which the item lines do not keep.
        board->UpdateFonts();
    }
    UpdateWindowTitle();
    RememberSavedState();
}

TBoardEditor::~TBoardEditor()
{
    DropCommands();
    // Rat lines first, since they hold the pads they join; texts go with their owners.
    QList<TGraphicsItem*> owned;
    for (TGraphicsItem* item : SceneTopItems(workspace)) {
        if (item->type() == Selvane::ItemLinkedText)
            continue;
        if (item->type() == Selvane::ItemRatLine)
            owned.prepend(item);
        else
            owned << item;
    }
    DetachDocumentItems();
    for (TGraphicsItem* item : qAsConst(owned))
        delete item;
    if (board)
        board->SetOpen(false, nullptr);
}

void TBoardEditor::OfferCopperLayers()
{
    // A board view starts without inner layers, and the lines made from the view keep a
    // keepout's inner layers only where the view offers them.
    for (Selvane::Layer layer : board->layerStack->EtchLayers())
        if (TLayer* object = workspace->layerManager->layers.value(layer))
            object->SetEnabled(true);
    FillLayersDock();
}

TBoard* TBoardEditor::Board() const
{
    return board.data();
}

void TBoardEditor::UpdateWindowTitle()
{
    const QString projectName = project ? project->treeItem.text(0) : QString();
    setWindowTitle(board ? projectName + QStringLiteral(" - ") + board->treeItem.text(0) : projectName);
    setObjectName(projectName);
}

void TBoardEditor::SetObjectActive(bool on)
{
    active = on;
    if (board)
        board->SetActive(on);
}

void TBoardEditor::Save()
{
    StoreDocuments();
}

void TBoardEditor::slotZoomToSelect()
{
    QList<TGraphicsItem*> selected = SelectedItems();
    if (selected.isEmpty()) {
        FitItems(workspace);
        return;
    }
    QRectF area;
    for (TGraphicsItem* item : selected)
        area |= item->sceneBoundingRect();
    workspace->fitInView(area, Qt::KeepAspectRatio);
}

QList<TGraphicsItem*> TBoardEditor::Items() const
{
    return SceneTopItems(workspace);
}

void TBoardEditor::StoreDocuments()
{
    if (board)
        board->SaveItemsFromWorkspace();
}

QStringList TBoardEditor::DocumentState() const
{
    return board ? board->itemLines : QStringList();
}

void TBoardEditor::RestoreDocumentState(QStringList const& state)
{
    if (board)
        board->itemLines = state;
}

TPropertySet* TBoardEditor::CreatePropertySet(QList<TGraphicsItem*> const& selected)
{
    return CreateEditorPropertySet(selected, {workspace, project.data(), nullptr, board.data()});
}
