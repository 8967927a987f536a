// Shows or hides the names of schematic pins.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPinProperty.h"

// Takes only pin lists and uses the default merge id.
class PROPERTIES_EXPORT TCmdPinNameVis : public TCmdPinProperty<TCmdPinNameVis, bool>
{
public:
    // The command is flagged as a symbol change.
    TCmdPinNameVis(QList<TGraphicsPinItem*> pins, bool shown);

    static bool Read(TGraphicsPinItem* pin) { return pin->nameVisible; }
    // Goes through SetNameVisible rather than writing the field that Read takes.
    static void Apply(TGraphicsPinItem* pin, bool shown) { pin->SetNameVisible(shown); }
};
