/*
 * Read and Apply for the pad name, for pads among the given items.
 */
#include "properties/commands/TCmdPadName.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdPadName::TCmdPadName(QList<TGraphicsItem*> const& items, QString const& name)
    : TCmdProperty(name)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPad});
}

QString TCmdPadName::Read(TGraphicsPadItem* item)
{
    return item->name;
}

void TCmdPadName::Apply(TGraphicsPadItem* item, QString const& name)
{
    item->name = name;
    // The field is set directly, so the drawn text is rebuilt after it.
    item->UpdateTextPaths();
}
