// Gives texts another stroke width, the width their vector strokes are drawn with; 0 lets each
// text draw with the width that follows from its size.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdTextLineWidth : public TCmdProperty<TCmdTextLineWidth, TGraphicsTextItem, float, TCmdMerge::TextLineWidth>
{
public:
    // The width in millimetres; tags are texts too.
    TCmdTextLineWidth(QList<TGraphicsTextItem*> const& texts, double mm);

    static float Read(TGraphicsTextItem* text);
    static void Apply(TGraphicsTextItem* text, float width);
};
