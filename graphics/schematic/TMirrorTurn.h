// Schematic symbols that mirror by turning instead of by a transform: a horizontal mirror swaps
// 0 and 180 degrees, a vertical one 90 and 270; at any other angle the item stays as it is.
#pragma once

#include "graphics/GraphicsExport.h"

class TGraphicsItem;

class GRAPHICS_EXPORT TMirrorTurn
{
public:
    // True when the item was turned; the caller then records the mirror flag.
    static bool TurnH(TGraphicsItem* item, bool on);
    static bool TurnV(TGraphicsItem* item, bool on);
};
