// Moves vias to another drill pair, given as the layer pair text of TGraphicsViaItem::ViaGroup.
#pragma once

#include "graphics/board/TGraphicsViaItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QString>

class PROPERTIES_EXPORT TCmdViaGroup : public TCmdProperty<TCmdViaGroup, TGraphicsViaItem, QString>
{
public:
    // Takes the vias of the selection; building changes no item.
    TCmdViaGroup(QList<TGraphicsItem*> const& items, QString const& group);

    static QString Read(TGraphicsViaItem* item);
    static void Apply(TGraphicsViaItem* item, QString const& group);
};
