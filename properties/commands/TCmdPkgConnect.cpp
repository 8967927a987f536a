#include "properties/commands/TCmdPkgConnect.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "objects/project/TBoard.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>
#include <QSet>

namespace {

bool IsKept(QGraphicsItem const* item)
{
    return item->type() == Selvane::ItemPackage || item->type() == Selvane::ItemNetTiePcb;
}

} // namespace

TCmdPkgConnect::TCmdPkgConnect(QList<TGraphicsItem*> const& given, TBoard* board)
    : board(board)
{
    for (TGraphicsItem* item : given)
        if (item && IsKept(item)) {
            items << item;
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
    QSet<QGraphicsItem const*> shown;
    if (workspace && workspace->scene())
        for (QGraphicsItem* item : workspace->scene()->items())
            if (IsKept(item))
                shown.insert(item);
    // Only pointers are compared: a deleted item is never touched.
    for (int i = items.size() - 1; i >= 0; --i)
        if (!shown.contains(items.at(i))) {
            items.removeAt(i);
            if (i < links.size())
                links.removeAt(i);
        }
}

void TCmdPkgConnect::Apply(bool connect)
{
    links.clear();
    if (!workspace)
        return;
    ExistItems();
    QList<unsigned short> numbers;
    for (TGraphicsItem* item : qAsConst(items)) {
        links << Link(item, {}, connect);
        if (!numbers.contains(Number(item)))
            numbers << Number(item);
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
        if (i < links.size() && !links.at(i).isEmpty())
            Link(item, links.at(i), !connect);
        if (!numbers.contains(Number(item)))
            numbers << Number(item);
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

unsigned short TCmdPkgConnect::Number(TGraphicsItem* item)
{
    if (item->type() == Selvane::ItemPackage)
        return static_cast<TGraphicsPackageItem*>(item)->componentId;
    return static_cast<unsigned short>(static_cast<TGraphicsNetTiePcbItem*>(item)->cid);
}
