// Shared by the tests of the board: stands in for the board editor window. It shows the project's
// board in a board workspace, made from the board's item lines, and marks the board open as the
// editor does; the items it shows are deleted and the board closed when it goes.
#pragma once

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>

class TBoardEditorStandIn
{
public:
    explicit TBoardEditorStandIn(TBoard* board)
        : board(board)
        , workspace(Selvane::WorkspaceBoard)
    {
        board->SetOpen(true, &workspace);
        board->SetActive(true);
        for (TGraphicsItem* item : board->CreateItemsFromDefines(nullptr))
            item->ToScene(&workspace);
    }

    ~TBoardEditorStandIn()
    {
        // Rat lines first, since they hold the pads they join; texts go with their owners.
        QList<TGraphicsItem*> owned;
        for (QGraphicsItem* shown : workspace.scene()->items()) {
            auto* item = dynamic_cast<TGraphicsItem*>(shown);
            if (!item || item->parentItem() || item->type() == Selvane::ItemLinkedText)
                continue;
            if (item->type() == Selvane::ItemRatLine)
                owned.prepend(item);
            else
                owned << item;
        }
        for (TGraphicsItem* item : owned)
            delete item;
        board->SetOpen(false, nullptr);
    }

    // Puts an item on the board, as the user would draw it; the stand-in owns it from then on.
    void Draw(TGraphicsItem* item) { item->ToScene(&workspace); }

    // Takes the items shown into the board's lines, as the editor does at every change.
    void Store() { board->SaveItemsFromWorkspace(); }

    QList<TGraphicsItem*> Shown(int type) const
    {
        QList<TGraphicsItem*> found;
        for (QGraphicsItem* shown : workspace.scene()->items())
            if (shown->type() == type)
                found << static_cast<TGraphicsItem*>(shown);
        return found;
    }

    TBoard* board;
    TWorkspace workspace;
};
