// Moves the plain drawing items of a selection to another layer.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdLayerPrim
    : public TCmdProperty<TCmdLayerPrim, TGraphicsItem, Selvane::Layer, TCmdMerge::LayerPrim>
{
public:
    TCmdLayerPrim(QList<TGraphicsItem*> const& items, Selvane::Layer layer);

    static Selvane::Layer Read(TGraphicsItem* item) { return Selvane::Layer(item->layer); }
    // The item refuses a layer below 2 and keeps its own.
    static void Apply(TGraphicsItem* item, Selvane::Layer layer) { item->SetLayer(layer); }
};
