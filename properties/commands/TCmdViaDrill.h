// Sets the drill of vias and through-hole pads (single-layer pads have none); kept in single precision.
#pragma once

#include "graphics/board/TGraphicsViaItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdViaDrill : public TCmdProperty<TCmdViaDrill, TGraphicsViaItem, double, TCmdMerge::ViaDrill>
{
public:
    // Takes the vias and through-hole pads of the selection (millimetres); building changes no item.
    TCmdViaDrill(QList<TGraphicsItem*> const& items, double mm);

    static double Read(TGraphicsViaItem* item);
    static void Apply(TGraphicsViaItem* item, double drill);
};
