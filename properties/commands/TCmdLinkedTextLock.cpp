/*
 * Locks one linked text of parts and packages by writing both the item's lock field and the linked
 * text's lock flag. The Text member picks which of the two texts every method touches.
 */
#include "properties/commands/TCmdLinkedTextLock.h"

#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "properties/commands/TItemTypeFilter.h"

TCmdLinkedTextLock::TCmdLinkedTextLock(QList<TGraphicsPackageItem*> const& items, Text text, bool locked)
    : TCmdProperty(locked), text(text)
{
    TakeAll(items);
}

TCmdLinkedTextLock::TCmdLinkedTextLock(QList<TGraphicsItem*> const& items, Text text, bool locked)
    : TCmdProperty(locked), text(text)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPart, Selvane::ItemPackage});
}

TLinkedTextLockState TCmdLinkedTextLock::Read(TGraphicsPackageItem* item) const
{
    TGraphicsLinkedTextItem const* linked = text == RefDes ? item->refDesText : item->valueText;
    return {text == RefDes ? item->refDesLocked : item->valueLocked,
            linked && linked->IsFlag(TGraphicsItem::FlagLocked)};
}

void TCmdLinkedTextLock::Apply(TGraphicsPackageItem* item, bool locked)
{
    // A new value sets the field and the flag alike; only undo, through the state overload,
    // restores them separately.
    Apply(item, TLinkedTextLockState{locked, locked});
}

void TCmdLinkedTextLock::Apply(TGraphicsPackageItem* item, TLinkedTextLockState const& state)
{
    (text == RefDes ? item->refDesLocked : item->valueLocked) = state.field;
    // Without a linked text only the field changes, which matches Read reporting the flag as false
    // in that case.
    if (TGraphicsLinkedTextItem* linked = text == RefDes ? item->refDesText : item->valueText)
        linked->SetTFlag(TGraphicsItem::FlagLocked, state.flag);
}
