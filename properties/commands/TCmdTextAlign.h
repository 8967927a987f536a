// Aligns texts to another side of their origin (Qt alignment flags).
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdTextAlign : public TCmdProperty<TCmdTextAlign, TGraphicsTextItem, int>
{
public:
    // Tags are texts too.
    TCmdTextAlign(QList<TGraphicsTextItem*> const& texts, int align);
    // Only the plain texts at the top level of the selection: no tags, none inside a part.
    TCmdTextAlign(QList<TGraphicsItem*> const& items, int align);

    static int Read(TGraphicsTextItem* text);
    static void Apply(TGraphicsTextItem* text, int align);
};
