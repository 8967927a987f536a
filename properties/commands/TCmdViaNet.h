// Puts vias on another net.
#pragma once

#include "graphics/board/TGraphicsViaItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QString>

class PROPERTIES_EXPORT TCmdViaNet : public TCmdProperty<TCmdViaNet, TGraphicsViaItem, QString>
{
public:
    // Takes the vias of the selection; building changes no item.
    TCmdViaNet(QList<TGraphicsItem*> const& items, QString const& net);

    static QString Read(TGraphicsViaItem* item);
    static void Apply(TGraphicsViaItem* item, QString const& net);
};
