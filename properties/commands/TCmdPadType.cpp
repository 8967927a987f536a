#include "properties/commands/TCmdPadType.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdPadType::TCmdPadType(QList<TGraphicsItem*> const& items, bool smd)
    : TCmdProperty(smd)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemPad});
}

bool TCmdPadType::Read(TGraphicsPadItem* item)
{
    return item->IsSMD();
}

void TCmdPadType::Apply(TGraphicsPadItem* item, bool smd)
{
    item->SetTypeSMD(smd);
}
