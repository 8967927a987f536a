/*
 * Add marks a new pin or pad as drawing nothing and unplaced; Place moves it once, on the first
 * call that names it.
 */
#include "objects/project/TStandIns.h"

#include "graphics/base/TGraphicsItem.h"

void TStandIns::Add(TGraphicsItem* item)
{
    // It holds the joint only and draws nothing.
    item->setFlag(QGraphicsItem::ItemHasNoContents);
    unplaced.insert(item);
}

void TStandIns::Place(TGraphicsItem* target, QPointF const& end)
{
    // The removal succeeds only the first time, so later sections joined to the same target leave
    // it where the first one put it.
    if (!target || !unplaced.remove(target) || !target->parentItem())
        return;
    target->setPos(target->parentItem()->mapFromScene(end));
}
