// Sets the width of board and footprint pads; the pad keeps its shape rule (round pads stay round).
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdPadWidth : public TCmdProperty<TCmdPadWidth, TGraphicsPadItem, double, TCmdMerge::PadWidth>
{
public:
    // Takes the pads of the selection (millimetres); building changes no item.
    TCmdPadWidth(QList<TGraphicsItem*> const& items, double mm);

    static double Read(TGraphicsPadItem* item);
    static void Apply(TGraphicsPadItem* item, double width);
};
