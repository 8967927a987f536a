// Makes texts bold or normal in weight; a weight above 57 counts as bold.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

// The old values are the texts' own weights, so that undo gives back a weight such as 63 and not
// the weight that the switch sets.
class PROPERTIES_EXPORT TCmdTextBold : public TCmdProperty<TCmdTextBold, TGraphicsTextItem, bool, TCmdMerge::NoId, int>
{
public:
    // Tags are texts too.
    TCmdTextBold(QList<TGraphicsTextItem*> const& texts, bool bold);

    static bool IsBold(TGraphicsTextItem* text);
    static int Read(TGraphicsTextItem* text);
    static void Apply(TGraphicsTextItem* text, bool bold);
    static void Apply(TGraphicsTextItem* text, int weight);
};
