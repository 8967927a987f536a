/*
 * Puts vias on another net; only ItemVia items are taken, Read records Net() for undo and Apply
 * calls SetNet.
 */
#include "properties/commands/TCmdViaNet.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdViaNet::TCmdViaNet(QList<TGraphicsItem*> const& items, QString const& net)
    : TCmdProperty(net)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemVia});
}

QString TCmdViaNet::Read(TGraphicsViaItem* item)
{
    return item->Net();
}

void TCmdViaNet::Apply(TGraphicsViaItem* item, QString const& net)
{
    item->SetNet(net);
}
