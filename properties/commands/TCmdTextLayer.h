// Moves texts to another layer; a layer below 2 leaves a text where it is.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdTextLayer : public TCmdProperty<TCmdTextLayer, TGraphicsTextItem, Selvane::Layer>
{
public:
    // Tags are texts too.
    TCmdTextLayer(QList<TGraphicsTextItem*> const& texts, Selvane::Layer layer);

    static Selvane::Layer Read(TGraphicsTextItem* text);
    static void Apply(TGraphicsTextItem* text, Selvane::Layer layer);
};
