// Sets the land diameter of vias. Vias read from other tools may be oval, so width and height are
// recorded apart and undo gives back both.
#pragma once

#include "graphics/board/TGraphicsViaItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QSizeF>

class PROPERTIES_EXPORT TCmdViaDiam : public TCmdProperty<TCmdViaDiam, TGraphicsViaItem, QSizeF, TCmdMerge::ViaDiam>
{
public:
    // Takes the vias of the selection (millimetres, kept in single precision); building changes no item.
    TCmdViaDiam(QList<TGraphicsItem*> const& items, double mm);

    static QSizeF Read(TGraphicsViaItem* item);
    static void Apply(TGraphicsViaItem* item, QSizeF const& size);
};
