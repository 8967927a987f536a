// Opens or closes the solder mask over vias and pads.
#pragma once

#include "graphics/board/TGraphicsViaItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdMaskEn : public TCmdProperty<TCmdMaskEn, TGraphicsViaItem, bool>
{
public:
    // Takes the vias and pads of the selection; building changes no item.
    TCmdMaskEn(QList<TGraphicsItem*> const& items, bool on);

    static bool Read(TGraphicsViaItem* item);
    static void Apply(TGraphicsViaItem* item, bool on);
};
