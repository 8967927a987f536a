// Makes pads single-layer (SMD) or through-hole.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdPadType : public TCmdProperty<TCmdPadType, TGraphicsPadItem, bool>
{
public:
    // Takes the pads of the selection; building changes no item.
    TCmdPadType(QList<TGraphicsItem*> const& items, bool smd);

    static bool Read(TGraphicsPadItem* item);
    static void Apply(TGraphicsPadItem* item, bool smd);
};
