/*
 * Undoable change of the rat-line priority of named nets. The constructor, redo and undo all try
 * to record the old priorities, because recording needs an open schematic editor with a net model.
 * SetPriorities then writes the table and the shown rat lines.
 */
#include "properties/commands/TCmdNetPrio.h"

#include "graphics/board/TGraphicsRatLineItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchematic.h"
#include "properties/commands/TCmdBoardItems.h"

TCmdNetPrio::TCmdNetPrio(QStringList const& nets, QString const& priority, TProject* project)
    : project(project)
    , nets(nets)
    , priority(priority)
{
    RecordOldPriorities();
}

void TCmdNetPrio::RecordOldPriorities()
{
    TSchematic const* schematic = project->editorSchematic;
    // Records once only: a non-empty list is kept, so later runs never overwrite the priorities
    // from before the first change.
    if (!oldPriorities.isEmpty() || !schematic || !schematic->netModel)
        return;
    for (QString const& net : qAsConst(nets))
        oldPriorities << schematic->netModel->Priority(net);
}

void TCmdNetPrio::redo()
{
    RecordOldPriorities();
    // One copy of the new priority per net, so that SetPriorities pairs them by index.
    QStringList priorities;
    for (int i = 0; i < nets.size(); ++i)
        priorities << priority;
    SetPriorities(priorities);
}

void TCmdNetPrio::undo()
{
    RecordOldPriorities();
    // If nothing was ever recorded, this list is empty and undo changes nothing.
    SetPriorities(oldPriorities);
}

void TCmdNetPrio::SetPriorities(QStringList const& priorities)
{
    TSchematic* schematic = project->editorSchematic;
    if (!schematic || !schematic->netModel)
        return;
    for (int i = 0; i < priorities.size(); ++i)
        schematic->netModel->SetPriority(nets.at(i), priorities.at(i));

    TBoard* board = project->board;
    if (!board || !board->open)
        return;
    for (TGraphicsItem* item : TCmdBoardItems::Shown(project)) {
        if (item->type() != Selvane::ItemRatLine)
            continue;
        const int k = nets.indexOf(item->Net());
        // Skips rat lines of other nets, and all of them when the list is shorter, as an
        // unrecorded old list is.
        if (k >= 0 && k < priorities.size())
            static_cast<TGraphicsRatLineItem*>(item)->SetPriority(priorities.at(k));
    }
    board->RatPriority(-1);
}
