/*
 * Turns pads single-layer or through-hole through SetTypeSMD, while Read and the pair overload of
 * Apply save and restore each pad's from and to layers instead of the flag.
 */
#include "properties/commands/TCmdPadType.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdPadType::TCmdPadType(QList<TGraphicsItem*> const& items, bool smd)
    : TCmdProperty(smd)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPad});
}

QPair<int, int> TCmdPadType::Read(TGraphicsPadItem* item)
{
    return qMakePair(item->fromLayer, item->toLayer);
}

void TCmdPadType::Apply(TGraphicsPadItem* item, bool smd)
{
    item->SetTypeSMD(smd);
}

void TCmdPadType::Apply(TGraphicsPadItem* item, QPair<int, int> const& layers)
{
    item->fromLayer = layers.first;
    item->toLayer = layers.second;
    item->UpdateColor();
}
