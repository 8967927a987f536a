/*
 * A step that keeps nothing: its arguments are dropped, redo does nothing, and undo walks lists
 * that stay empty.
 */
#include "properties/commands/TCmdPrimCenter.h"

#include "graphics/base/TGraphicsItem.h"
#include "properties/commands/TCmdMerge.h"

TCmdPrimCenter::TCmdPrimCenter(QList<TGraphicsItem*> const&, double, double)
{
    setObsolete(true);
}

void TCmdPrimCenter::redo() {}

void TCmdPrimCenter::undo()
{
    // The loop is bounded by both list sizes, so neither list is indexed past its end.
    for (int i = 0; i < items.size() && i < oldPositions.size(); ++i)
        items.at(i)->setPos(oldPositions.at(i));
}

int TCmdPrimCenter::id() const
{
    return TCmdMerge::PrimCenter;
}
