// Sets the solder-mask clearance of vias and pads; the items keep it in single precision.
#pragma once

#include "graphics/board/TGraphicsViaItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdMaskClearance : public TCmdProperty<TCmdMaskClearance, TGraphicsViaItem, double, TCmdMerge::MaskClearance>
{
public:
    // Takes the vias and pads of the selection (millimetres); building changes no item.
    TCmdMaskClearance(QList<TGraphicsItem*> const& items, double mm);

    static double Read(TGraphicsViaItem* item);
    static void Apply(TGraphicsViaItem* item, double clearance);
};
