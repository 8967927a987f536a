// Locks or unlocks the reference designator or the value text of parts and packages, so that
// moving the item leaves that text where it is. Unlike TCmdLock, it keeps the item's own lock
// field and the lock flag of the one linked text together.
#pragma once

#include "graphics/board/TGraphicsPackageItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

// The two places a lock is kept, recorded apart so that undo gives back each as it was.
struct TLinkedTextLockState
{
    bool field = false; // the item's lock of the text
    bool flag = false;  // the lock flag of the linked text; false without a text
};

class PROPERTIES_EXPORT TCmdLinkedTextLock
    : public TCmdProperty<TCmdLinkedTextLock, TGraphicsPackageItem, bool, TCmdMerge::NoId, TLinkedTextLockState>
{
public:
    enum Text { RefDes, Value };

    // Parts are packages of the schematic.
    TCmdLinkedTextLock(QList<TGraphicsPackageItem*> const& items, Text text, bool locked);
    // The parts and packages of a selection; other items are skipped.
    TCmdLinkedTextLock(QList<TGraphicsItem*> const& items, Text text, bool locked);

    TLinkedTextLockState Read(TGraphicsPackageItem* item) const;
    void Apply(TGraphicsPackageItem* item, bool locked);
    void Apply(TGraphicsPackageItem* item, TLinkedTextLockState const& state);

    Text text;
};
