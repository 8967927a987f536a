// Moves every item of a selection to one point of the scene; undo puts each back on its own place.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QPointF>

class PROPERTIES_EXPORT TCmdItemPos : public TCmdProperty<TCmdItemPos, TGraphicsItem, QPointF, TCmdMerge::ItemPos>
{
public:
    // Scene coordinates; every item is taken, those inside another item too.
    TCmdItemPos(QList<TGraphicsItem*> const& items, double x, double y);

    static QPointF Read(TGraphicsItem* item) { return item->pos(); }
    static void Apply(TGraphicsItem* item, QPointF const& p) { item->setPos(p); }
};
