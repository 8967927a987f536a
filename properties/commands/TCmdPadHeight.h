// Sets the height of pads; on round, square and octagon pads this sets the width as well.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdPadHeight : public TCmdProperty<TCmdPadHeight, TGraphicsPadItem, double, TCmdMerge::PadHeight>
{
public:
    // Takes the pads of the selection (millimetres); building changes no item.
    TCmdPadHeight(QList<TGraphicsItem*> const& items, double mm);

    static double Read(TGraphicsPadItem* item);
    static void Apply(TGraphicsPadItem* item, double height);
};
