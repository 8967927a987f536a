// Locks or unlocks the reference designator and value texts of parts and packages, so that moving
// the item leaves them where they are.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdLock : public TCmdProperty<TCmdLock, TGraphicsItem, bool, TCmdMerge::Lock>
{
public:
    // Takes the parts and packages of the selection; building changes no item.
    TCmdLock(QList<TGraphicsItem*> const& items, bool locked);

    static bool Read(TGraphicsItem* item);
    static void Apply(TGraphicsItem* item, bool locked);
};
