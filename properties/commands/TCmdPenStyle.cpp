/*
 * Sets the pen style of the items TDrawnItemFilter accepts; Apply edits the pen in place and calls
 * update() so the item repaints.
 */
#include "properties/commands/TCmdPenStyle.h"

#include "graphics/primitives/TGraphicsPenItem.h"
#include "properties/commands/TDrawnItemFilter.h"

TCmdPenStyle::TCmdPenStyle(QList<TGraphicsItem*> const& items, Qt::PenStyle style)
    : TCmdProperty(style)
{
    TakeIf(items, TDrawnItemFilter());
}

Qt::PenStyle TCmdPenStyle::Read(TGraphicsPenItem* item)
{
    return item->pen.style();
}

void TCmdPenStyle::Apply(TGraphicsPenItem* item, Qt::PenStyle style)
{
    item->pen.setStyle(style);
    item->update();
}
