/*
 * Read and Apply for the pad shape, recorded together with the pad's size so that undo can restore
 * both.
 */
#include "properties/commands/TCmdPadShape.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdPadShape::TCmdPadShape(QList<TGraphicsItem*> const& items, int shape)
    : TCmdProperty(TPadShapeState{shape, QSizeF()})
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPad});
}

TPadShapeState TCmdPadShape::Read(TGraphicsPadItem* item)
{
    return TPadShapeState{item->padShape, item->rect.size()};
}

void TCmdPadShape::Apply(TGraphicsPadItem* item, TPadShapeState const& state)
{
    item->SetPadShape(state.shape);
    // Only recorded old states carry a size, so only undo restores the size exactly.
    if (state.size.isValid())
        item->SetSize(state.size.width(), state.size.height());
}
