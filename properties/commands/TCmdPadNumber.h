// Sets the number of pads, the key by which pins are assigned to them.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QString>

class PROPERTIES_EXPORT TCmdPadNumber : public TCmdProperty<TCmdPadNumber, TGraphicsPadItem, QString>
{
public:
    // Takes the pads of the selection; building changes no item.
    TCmdPadNumber(QList<TGraphicsItem*> const& items, QString const& number);

    static QString Read(TGraphicsPadItem* item);
    static void Apply(TGraphicsPadItem* item, QString const& number);
};
