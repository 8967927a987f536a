// Shows or hides the numbers of schematic pins.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPinProperty.h"

// Takes only pin lists and uses the default merge id.
class PROPERTIES_EXPORT TCmdPinNumberVis : public TCmdPinProperty<TCmdPinNumberVis, bool>
{
public:
    // The command is flagged as a symbol change.
    TCmdPinNumberVis(QList<TGraphicsPinItem*> pins, bool shown);

    static bool Read(TGraphicsPinItem* pin) { return pin->numberVisible; }
    // Goes through SetNumberVisible rather than writing the field that Read takes.
    static void Apply(TGraphicsPinItem* pin, bool shown) { pin->SetNumberVisible(shown); }
};
