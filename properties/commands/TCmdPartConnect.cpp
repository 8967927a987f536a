/*
 * Connects or disconnects the wires at schematic part pins and records, for each part, the triples
 * a run made or removed, so that the reverse step touches only those. Afterwards the project's
 * board refreshes its pad nets.
 */
#include "properties/commands/TCmdPartConnect.h"

#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"

TCmdPartConnect::TCmdPartConnect(QList<TGraphicsItem*> const& items, TProject* project)
    : project(project)
{
    for (TGraphicsItem* item : items) {
        if (!item || item->type() != Selvane::ItemPart)
            continue;
        auto* part = static_cast<TGraphicsPartItem*>(item);
        parts << part;
        if (!ids.contains(part->componentId))
            ids << part->componentId;
    }
}

void TCmdPartConnect::redo()
{
    Apply(true);
}

void TCmdPartConnect::undo()
{
    Revert(true);
}

void TCmdPartConnect::Apply(bool connect)
{
    links.clear();
    for (TGraphicsPartItem* part : qAsConst(parts))
        links << (connect ? part->Connect({}) : part->Disconnect({}));
    UpdatePCB();
}

void TCmdPartConnect::Revert(bool connect)
{
    // Walks parts and links in step; the size check covers an undo that has no recorded run.
    for (int i = 0; i < parts.size() && i < links.size(); ++i) {
        if (links.at(i).isEmpty())
            continue;
        if (connect)
            parts.at(i)->Disconnect(links.at(i));
        else
            parts.at(i)->Connect(links.at(i));
    }
    UpdatePCB();
}

void TCmdPartConnect::UpdatePCB()
{
    // Skipped unless the project's sync is 1 and its board exists and is open.
    if (!project || project->sync != 1 || !project->board || !project->board->open)
        return;
    project->board->UpdatePadNets(ids, false);
}
