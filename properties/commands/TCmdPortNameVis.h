// Shows or hides the names of schematic ports.
#pragma once

#include "graphics/schematic/TGraphicsPortItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdPortNameVis : public TCmdProperty<TCmdPortNameVis, TGraphicsPortItem, bool>
{
public:
    TCmdPortNameVis(QList<TGraphicsPortItem*> ports, bool shown);

    // Read once per port while the command is built; undo restores this value.
    static bool Read(TGraphicsPortItem* port) { return port->nameVisible; }
    // Redo and undo go through this for every port, in list order.
    static void Apply(TGraphicsPortItem* port, bool shown) { port->SetNameVisible(shown); }
};
