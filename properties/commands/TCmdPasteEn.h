// Opens or closes the paste stencil over pads.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdPasteEn : public TCmdProperty<TCmdPasteEn, TGraphicsPadItem, bool>
{
public:
    // Takes the pads of the selection; building changes no item.
    TCmdPasteEn(QList<TGraphicsItem*> const& items, bool on);

    static bool Read(TGraphicsPadItem* item);
    static void Apply(TGraphicsPadItem* item, bool on);
};
