// Locks or unlocks the reference designator and value texts of parts and packages, so that moving
// the item leaves them where they are.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

// What a lock change touches on one item: its lock flag and, on a part or package, the locks of
// its two texts, which may differ from each other.
struct TLockState {
    bool flag = false;
    bool refDes = false;
    bool value = false;
};

class PROPERTIES_EXPORT TCmdLock
    : public TCmdProperty<TCmdLock, TGraphicsItem, bool, TCmdMerge::Lock, TLockState>
{
public:
    // Takes the parts and packages of the selection; building changes no item.
    TCmdLock(QList<TGraphicsItem*> const& items, bool locked);

    static TLockState Read(TGraphicsItem* item);
    // The flag and both text locks; the item's own lock fields are what its moves obey.
    static void Apply(TGraphicsItem* item, bool locked);
    static void Apply(TGraphicsItem* item, TLockState const& state);
};
