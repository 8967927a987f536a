/*
 * Finds net-tie items by the ids a command recorded. AddId and IndexOf keep ids as 16-bit values.
 * The two Get methods search the schematic sheets or the open board's items and keep only ties
 * whose cid is among the ids.
 */
#include "properties/commands/TCmdNetTieBase.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>

TCmdNetTieBase::TCmdNetTieBase(TProject* project)
    : project(project)
{
}

bool TCmdNetTieBase::AddId(int tieId)
{
    // Narrowed the same way as in IndexOf, so a lookup matches what was stored.
    const auto id16 = static_cast<unsigned short>(tieId);
    if (ids.contains(id16))
        return false;
    ids.append(id16);
    return true;
}

int TCmdNetTieBase::IndexOf(int tieId) const
{
    return ids.indexOf(static_cast<unsigned short>(tieId));
}

QList<TGraphicsNetTieSchItem*> TCmdNetTieBase::GetNetTiesOnSch() const
{
    QList<TGraphicsNetTieSchItem*> found;
    TSchematic* schematic = project ? project->editorSchematic : nullptr;
    // No schematic editor: an empty list, so commands then change nothing on the sheets.
    if (!schematic)
        return found;
    // Without this, the open sheet's page items might not match its view before the pages are
    // walked.
    schematic->SaveTopItemsFromWorkspace();
    for (TSchPage const* page : qAsConst(schematic->pages))
        for (TGraphicsItem* item : page->items)
            if (item->type() == Selvane::ItemNetTieSch) {
                auto* tie = static_cast<TGraphicsNetTieSchItem*>(item);
                // Ties of other ids on the same sheets are left out.
                if (IndexOf(tie->cid) >= 0)
                    found << tie;
            }
    return found;
}

QList<TGraphicsNetTiePcbItem*> TCmdNetTieBase::GetNetTiesOnPcb() const
{
    QList<TGraphicsNetTiePcbItem*> found;
    TBoard* board = project ? project->board : nullptr;
    // Empty list unless the board is open and shown in a workspace.
    if (!board || !board->open || !board->workspace)
        return found;
    for (QGraphicsItem* item : board->workspace->items())
        if (item->type() == Selvane::ItemNetTiePcb) {
            auto* tie = static_cast<TGraphicsNetTiePcbItem*>(item);
            if (IndexOf(tie->cid) >= 0)
                found << tie;
        }
    return found;
}
