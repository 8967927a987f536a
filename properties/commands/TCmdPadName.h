// Sets the name shown on pads.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QString>

class PROPERTIES_EXPORT TCmdPadName : public TCmdProperty<TCmdPadName, TGraphicsPadItem, QString>
{
public:
    // Takes the pads of the selection; building changes no item.
    TCmdPadName(QList<TGraphicsItem*> const& items, QString const& name);

    static QString Read(TGraphicsPadItem* item);
    static void Apply(TGraphicsPadItem* item, QString const& name);
};
