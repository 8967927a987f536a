#include "platform/editor/TBoardEditor.h"

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "platform/tools/SceneItems.h"
#include "platform/tools/TDlgPkgBrowser.h"
#include "workspace/TWorkspace.h"


TBoardEditor::TBoardEditor(Selvane::Program program, TBoard* board, TDlgPkgBrowser* browser)
    : TProjectEditor(program, Selvane::WorkspaceBoard, Selvane::SubWindowBoard, board ? board->project : nullptr)
    , board(board)
    , browser(browser)
{
    if (board) {
        board->SetOpen(true, workspace);
        // The board's items are made from its item lines by the board itself once it can; until
        // then its lines stay as they are and the view shows none of them.
        ShowDocumentItems(items);
    }
    UpdateWindowTitle();
    RememberSavedState();
}

TBoardEditor::~TBoardEditor()
{
    DropCommands();
    DetachDocumentItems();
    while (!items.isEmpty())
        delete items.takeLast();
    if (board)
        board->SetOpen(false, nullptr);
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

void TBoardEditor::StoreDocuments()
{
    // The item lines are written by the board from its view once it can; they stay until then.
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
