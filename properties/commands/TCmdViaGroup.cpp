/*
 * Moves vias to another group; only items of type ItemVia are taken, Read records ViaGroup() for
 * undo and Apply calls SetViaGroup.
 */
#include "properties/commands/TCmdViaGroup.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdViaGroup::TCmdViaGroup(QList<TGraphicsItem*> const& items, QString const& group)
    : TCmdProperty(group)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemVia});
}

QString TCmdViaGroup::Read(TGraphicsViaItem* item)
{
    return item->ViaGroup();
}

void TCmdViaGroup::Apply(TGraphicsViaItem* item, QString const& group)
{
    item->SetViaGroup(group);
}
