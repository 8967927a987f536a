// Sets the paste clearance of pads; the pads keep it in single precision.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdPasteClearance : public TCmdProperty<TCmdPasteClearance, TGraphicsPadItem, double, TCmdMerge::PasteClearance>
{
public:
    // Takes the pads of the selection (millimetres); building changes no item.
    TCmdPasteClearance(QList<TGraphicsItem*> const& items, double mm);

    static double Read(TGraphicsPadItem* item);
    static void Apply(TGraphicsPadItem* item, double clearance);
};
