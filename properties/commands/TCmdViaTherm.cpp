#include "properties/commands/TCmdViaTherm.h"

#include "properties/commands/TItemTypeFilter.h"

TCmdViaTherm::TCmdViaTherm(QList<TGraphicsItem*> const& items, int mode)
    : TCmdProperty(mode)
{
    TakeIf(items, TItemTypeFilter{Selvane::ItemVia, Selvane::ItemPad});
}

int TCmdViaTherm::Read(TGraphicsViaItem* item)
{
    return item->thermal;
}

void TCmdViaTherm::Apply(TGraphicsViaItem* item, int mode)
{
    // Only the pour refill reads the mode; nothing to repaint.
    item->thermal = mode;
}
