/*
 * Moves SMD pads to another side; only pads that actually move are taken, so undo never touches
 * others.
 */
#include "properties/commands/TCmdPadSide.h"

TCmdPadSide::TCmdPadSide(QList<TGraphicsItem*> const& items, Selvane::Layer side)
    : TCmdProperty(side)
{
    TakeIf(items, [side](TGraphicsItem* item) {
        if (item->type() != Selvane::ItemPad)
            return false;
        auto* pad = static_cast<TGraphicsPadItem*>(item);
        // Through-hole pads and pads already on the target side are skipped, so they get no old
        // value.
        return pad->IsSMD() && pad->fromLayer != side;
    });
}

Selvane::Layer TCmdPadSide::Read(TGraphicsPadItem* item)
{
    return Selvane::Layer(item->fromLayer);
}

void TCmdPadSide::Apply(TGraphicsPadItem* item, Selvane::Layer side)
{
    item->SetPadSide(side);
}
