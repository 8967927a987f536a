// Renames schematic buses: the name every bus section keeps. Nothing else on the sheet follows
// the name, so the sections are only repainted.
#pragma once

#include "graphics/schematic/TGraphicsBusItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdBusName : public TCmdProperty<TCmdBusName, TGraphicsBusItem, QString>
{
public:
    TCmdBusName(QList<TGraphicsBusItem*> const& buses, QString const& name);

    static QString Read(TGraphicsBusItem* bus) { return bus->net; }
    static void Apply(TGraphicsBusItem* bus, QString const& name);
};
