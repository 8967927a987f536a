// Sets the length kind of schematic pins (zero, short, middle, long).
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPinProperty.h"

class PROPERTIES_EXPORT TCmdPinLength : public TCmdPinProperty<TCmdPinLength, int, TCmdMerge::PinLength>
{
public:
    TCmdPinLength(QList<TGraphicsPinItem*> pins, int pinLength);
    TCmdPinLength(QList<TGraphicsItem*> selection, int pinLength);

    static int Read(TGraphicsPinItem* pin) { return pin->pinLength; }
    static void Apply(TGraphicsPinItem* pin, int pinLength);
};
