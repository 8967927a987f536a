// Sets the thermal relief mode (TGraphicsViaItem::TypeThermal) of vias and pads.
#pragma once

#include "graphics/board/TGraphicsViaItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdViaTherm : public TCmdProperty<TCmdViaTherm, TGraphicsViaItem, int>
{
public:
    // Takes the vias and pads of the selection; building changes no item.
    TCmdViaTherm(QList<TGraphicsItem*> const& items, int mode);

    static int Read(TGraphicsViaItem* item);
    static void Apply(TGraphicsViaItem* item, int mode);
};
