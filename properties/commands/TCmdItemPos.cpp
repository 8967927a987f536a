/*
 * Moves all given items to one point; the filter accepts every item.
 */
#include "properties/commands/TCmdItemPos.h"

TCmdItemPos::TCmdItemPos(QList<TGraphicsItem*> const& items, double x, double y)
    : TCmdProperty(QPointF(x, y))
{
    TakeIf(items, [](TGraphicsItem*) { return true; });
}
