/*
 * Keeps only the items for which IsTopLevel holds; their altColor is recorded and set.
 */
#include "properties/commands/TCmdUserColor.h"

TCmdUserColor::TCmdUserColor(QList<TGraphicsItem*> const& items, QColor const& color)
    : TCmdProperty(color)
{
    TakeIf(items, [](TGraphicsItem* item) { return item->IsTopLevel(); });
}
