// Moves single-layer pads to the other outer copper layer; through-hole pads have no side.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdPadSide : public TCmdProperty<TCmdPadSide, TGraphicsPadItem, Selvane::Layer>
{
public:
    // Takes the single-layer pads of the selection that are not on that side yet.
    TCmdPadSide(QList<TGraphicsItem*> const& items, Selvane::Layer side);

    static Selvane::Layer Read(TGraphicsPadItem* item);
    static void Apply(TGraphicsPadItem* item, Selvane::Layer side);
};
