/*
 * Moves drawn items to one layer, taking only those the drawn-item filter accepts.
 */
#include "properties/commands/TCmdLayerPrim.h"

#include "properties/commands/TDrawnItemFilter.h"

TCmdLayerPrim::TCmdLayerPrim(QList<TGraphicsItem*> const& items, Selvane::Layer layer)
    : TCmdProperty(layer)
{
    TakeIf(items, TDrawnItemFilter());
}
