// Sets the swap level of schematic pins; pins of one level may trade places.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPinProperty.h"

class PROPERTIES_EXPORT TCmdPinSwap : public TCmdPinProperty<TCmdPinSwap, int, TCmdMerge::PinSwap>
{
public:
    // The pin keeps the level's low 8 bits: 256 stores 0.
    TCmdPinSwap(QList<TGraphicsPinItem*> pins, int level);

    static int Read(TGraphicsPinItem* pin) { return quint8(pin->swap); }
    static void Apply(TGraphicsPinItem* pin, int level) { pin->swap = qint8(quint8(level & 0xff)); }
};
