/*
 * Collects the graphics items of the project's board view by walking the view's scene items and
 * keeping those that are TGraphicsItem.
 */
#include "properties/commands/TCmdBoardItems.h"

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "workspace/TWorkspace.h"

namespace TCmdBoardItems {

QList<TGraphicsItem*> Shown(TProject* project)
{
    QList<TGraphicsItem*> shown;
    TBoard* board = project ? project->board : nullptr;
    // Any missing link (no project, no board, a closed board or no view) yields the empty list, so
    // callers need no checks of their own.
    if (!board || !board->open || !board->workspace)
        return shown;
    for (QGraphicsItem* item : board->workspace->items())
        if (auto* graphics = dynamic_cast<TGraphicsItem*>(item))
            shown << graphics;
    return shown;
}

} // namespace TCmdBoardItems
