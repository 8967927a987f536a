// Links the free trace ends touching the pads of board packages and net ties and keeps the links
// made, so that undo takes back exactly those; the rat lines of the components are rebuilt.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdMerge.h"
#include "properties/commands/TKeptBoardItems.h"

#include <QList>
#include <QVector>

class TBoard;
class TGraphicsItem;
class TWorkspace;

class PROPERTIES_EXPORT TCmdPkgConnect : public TUndoCommand
{
public:
    // Keeps the packages and board net ties among the items; other items are ignored.
    TCmdPkgConnect(QList<TGraphicsItem*> const& items, TBoard* board);

    void redo() override;
    void undo() override;
    int id() const override { return TCmdMerge::NoId; }

    // Finds the kept items again (the same ones, or those of their ids that synchronisation made
    // in their place) and drops those no longer shown, with their recorded triples.
    void ExistItems();

    TBoard* board;
    TWorkspace* workspace = nullptr;
    QList<TGraphicsItem*> items;
    QList<QVector<TGraphicsItem*> > links; // per item: the triples the last redo made or removed

protected:
    void Apply(bool connect);
    void Revert(bool connect);

private:
    // Connects or disconnects one kept item (a package on all its pads) and returns the triples.
    static QVector<TGraphicsItem*> Link(TGraphicsItem* item, QVector<TGraphicsItem*> const& triples, bool connect);

    TKeptBoardItems kept; // parallel to the items
};
