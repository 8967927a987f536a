#include "properties/commands/TCmdLock.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdLock::TCmdLock(QList<TGraphicsItem*> const& items, bool locked)
    : TCmdProperty(locked)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPart, Selvane::ItemPackage});
}

bool TCmdLock::Read(TGraphicsItem* item)
{
    return item->IsFlag(TGraphicsItem::FlagLocked);
}

void TCmdLock::Apply(TGraphicsItem* item, bool locked)
{
    item->SetTFlag(TGraphicsItem::FlagLocked, locked);
}
