// Sets the fill style of the rectangles, ellipses and polygons of a selection.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QBrush>

class PROPERTIES_EXPORT TCmdBrushStyle : public TCmdProperty<TCmdBrushStyle, TGraphicsItem, Qt::BrushStyle>
{
public:
    // `style` is a Qt brush style.
    TCmdBrushStyle(QList<TGraphicsItem*> const& items, int style);

    static Qt::BrushStyle Read(TGraphicsItem* item);
    static void Apply(TGraphicsItem* item, Qt::BrushStyle style);

private:
    // The fill brush of the item: the polygon's, or the rectangle's (ellipses included).
    static QBrush& Brush(TGraphicsItem* item);
};
