/*
 * Renames buses by writing the net field of each taken bus and repainting it.
 */
#include "properties/commands/TCmdBusName.h"

TCmdBusName::TCmdBusName(QList<TGraphicsBusItem*> const& buses, QString const& name)
    : TCmdProperty(name)
{
    TakeAll(buses);
}

void TCmdBusName::Apply(TGraphicsBusItem* bus, QString const& name)
{
    bus->net = name;
    bus->update();
}
