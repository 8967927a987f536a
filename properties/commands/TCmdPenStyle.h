// Sets the line style (solid, dashed, dotted...) of plain drawing items of a selection.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class TGraphicsPenItem;

class PROPERTIES_EXPORT TCmdPenStyle
    : public TCmdProperty<TCmdPenStyle, TGraphicsPenItem, Qt::PenStyle, TCmdMerge::PenStyle>
{
public:
    TCmdPenStyle(QList<TGraphicsItem*> const& items, Qt::PenStyle style);

    static Qt::PenStyle Read(TGraphicsPenItem* item);
    static void Apply(TGraphicsPenItem* item, Qt::PenStyle style);
};
