// Resizes rectangles and ellipses about their centre, keeping the sign of each rectangle, and
// holes about their origin.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QSizeF>

class TGraphicsRectItem;

class PROPERTIES_EXPORT TCmdRectSize
    : public TCmdProperty<TCmdRectSize, TGraphicsRectItem, QSizeF, TCmdMerge::RectSize>
{
public:
    // Width and height in scene units; the items are taken as given.
    TCmdRectSize(QList<TGraphicsRectItem*> const& items, double width, double height);

    // The local rectangle's size as stored: either side may be negative.
    static QSizeF Read(TGraphicsRectItem* item);
    static void Apply(TGraphicsRectItem* item, QSizeF const& size);
};
