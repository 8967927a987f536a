// Sets the drawing style of schematic pins (plain or inverted).
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPinProperty.h"

class PROPERTIES_EXPORT TCmdPinStyle : public TCmdPinProperty<TCmdPinStyle, int, TCmdMerge::PinStyle>
{
public:
    TCmdPinStyle(QList<TGraphicsPinItem*> pins, int pinStyle);
    TCmdPinStyle(QList<TGraphicsItem*> selection, int pinStyle);

    static int Read(TGraphicsPinItem* pin) { return pin->pinStyle; }
    static void Apply(TGraphicsPinItem* pin, int pinStyle);
};
