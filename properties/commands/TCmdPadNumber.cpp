/*
 * Read and Apply for the pad number, for pads among the given items.
 */
#include "properties/commands/TCmdPadNumber.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdPadNumber::TCmdPadNumber(QList<TGraphicsItem*> const& items, QString const& number)
    : TCmdProperty(number)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPad});
}

QString TCmdPadNumber::Read(TGraphicsPadItem* item)
{
    return item->number;
}

void TCmdPadNumber::Apply(TGraphicsPadItem* item, QString const& number)
{
    item->number = number;
    // The number is drawn too, so the text paths are rebuilt after it.
    item->UpdateTextPaths();
}
