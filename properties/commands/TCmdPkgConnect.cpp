/*
 * Connects or disconnects the traces at board packages and net ties, keeping for each item the
 * triples a run made or removed. Items are held through TKeptBoardItems, and ExistItems finds them
 * again before every run, so each run works on the items now in the scene. Revert replays recorded
 * triples only while the pads still match those noted at the last Apply. Both steps finish by
 * rebuilding the rat lines for the component numbers they touched.
 */
#include "properties/commands/TCmdPkgConnect.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "objects/project/TBoard.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>

TCmdPkgConnect::TCmdPkgConnect(QList<TGraphicsItem*> const& given, TBoard* board)
    : board(board)
{
    for (TGraphicsItem* item : given)
        if (kept.Add(item)) {
            items << item;
            // This is the workspace of the last kept item. It stays null when no item is kept, and
            // then Apply and Revert do nothing.
            workspace = item->workspace;
        }
}

void TCmdPkgConnect::redo()
{
    Apply(true);
}

void TCmdPkgConnect::undo()
{
    Revert(true);
}

void TCmdPkgConnect::ExistItems()
{
    // No kept pointer is compared or followed: a deleted item's address may hold a new item.
    const QList<TGraphicsItem*> found = kept.Find(workspace ? workspace->scene() : nullptr);
    // Runs backwards so that removing an entry leaves the indices still to be visited unchanged,
    // which keeps items, kept and links parallel.
    for (int i = items.size() - 1; i >= 0; --i) {
        items[i] = found.at(i);
        if (!items.at(i)) {
            items.removeAt(i);
            kept.RemoveAt(i);
            if (i < links.size())
                links.removeAt(i);
        }
    }
}

void TCmdPkgConnect::Apply(bool connect)
{
    links.clear();
    if (!workspace)
        return;
    ExistItems();
    QList<unsigned short> numbers;
    for (int i = 0; i < items.size(); ++i) {
        TGraphicsItem* item = items.at(i);
        links << Link(item, {}, connect);
        // Notes the pads this run used, for SamePads to check on the next Revert.
        kept.NotePads(i, item);
        const unsigned short number = TKeptBoardItems::IdOf(item);
        if (!numbers.contains(number))
            numbers << number;
    }
    if (board)
        board->UpdateRats(numbers);
}

void TCmdPkgConnect::Revert(bool connect)
{
    if (!workspace)
        return;
    ExistItems();
    QList<unsigned short> numbers;
    for (int i = 0; i < items.size(); ++i) {
        TGraphicsItem* item = items.at(i);
        // Triples taken from pads that synchronisation has since replaced are dropped.
        if (i < links.size() && !links.at(i).isEmpty() && kept.SamePads(i, item))
            Link(item, links.at(i), !connect);
        const unsigned short number = TKeptBoardItems::IdOf(item);
        if (!numbers.contains(number))
            numbers << number;
    }
    if (board)
        board->UpdateRats(numbers);
}

QVector<TGraphicsItem*> TCmdPkgConnect::Link(TGraphicsItem* item, QVector<TGraphicsItem*> const& triples, bool connect)
{
    if (item->type() == Selvane::ItemPackage) {
        auto* package = static_cast<TGraphicsPackageItem*>(item);
        return connect ? package->Connect(triples, false) : package->Disconnect(triples, false);
    }
    auto* tie = static_cast<TGraphicsNetTiePcbItem*>(item);
    return connect ? tie->Connect(triples) : tie->Disconnect(triples);
}
