// Gives the top-level items of a selection a colour of the user's own instead of their layer's.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QColor>

class PROPERTIES_EXPORT TCmdUserColor
    : public TCmdProperty<TCmdUserColor, TGraphicsItem, QColor, TCmdMerge::UserColor>
{
public:
    // Items of every kind are taken, but not those inside another item (texts of a part).
    TCmdUserColor(QList<TGraphicsItem*> const& items, QColor const& color);

    static QColor Read(TGraphicsItem* item) { return item->altColor; }
    static void Apply(TGraphicsItem* item, QColor const& color) { item->SetAltColor(color); }
};
