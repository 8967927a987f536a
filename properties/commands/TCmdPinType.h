// Sets the electrical type of schematic pins.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPinProperty.h"

class PROPERTIES_EXPORT TCmdPinType : public TCmdPinProperty<TCmdPinType, int, TCmdMerge::PinType>
{
public:
    // A value outside the pin types is stored as it is.
    TCmdPinType(QList<TGraphicsPinItem*> pins, int pinType);
    TCmdPinType(QList<TGraphicsItem*> selection, int pinType);

    static int Read(TGraphicsPinItem* pin) { return pin->pinType; }
    static void Apply(TGraphicsPinItem* pin, int pinType);
};
