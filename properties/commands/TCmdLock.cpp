/*
 * Locks parts and packages: the item's lock flag plus, on packages, the separate reference
 * designator and value locks. Read captures all three so that undo restores each one.
 */
#include "properties/commands/TCmdLock.h"

#include "graphics/board/TGraphicsPackageItem.h"
#include "properties/commands/TItemTypeFilter.h"

TCmdLock::TCmdLock(QList<TGraphicsItem*> const& items, bool locked)
    : TCmdProperty(locked)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPart, Selvane::ItemPackage});
}

TLockState TCmdLock::Read(TGraphicsItem* item)
{
    TLockState state;
    state.flag = item->IsFlag(TGraphicsItem::FlagLocked);
    // Items that are not packages leave both text locks false, and Apply skips them for such
    // items.
    if (auto* package = dynamic_cast<TGraphicsPackageItem*>(item)) {
        state.refDes = package->refDesLocked;
        state.value = package->valueLocked;
    }
    return state;
}

void TCmdLock::Apply(TGraphicsItem* item, bool locked)
{
    // A new value sets all three locks alike.
    Apply(item, TLockState{locked, locked, locked});
}

void TCmdLock::Apply(TGraphicsItem* item, TLockState const& state)
{
    item->SetTFlag(TGraphicsItem::FlagLocked, state.flag);
    // After the flag, which reaches the texts too: each text ends with its own lock.
    if (auto* package = dynamic_cast<TGraphicsPackageItem*>(item)) {
        package->SetRefDesLocked(state.refDes);
        package->SetValueLocked(state.value);
    }
}
