// Makes texts bold or normal in weight; a weight above 57 counts as bold.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdTextBold : public TCmdProperty<TCmdTextBold, TGraphicsTextItem, bool>
{
public:
    // Tags are texts too.
    TCmdTextBold(QList<TGraphicsTextItem*> const& texts, bool bold);

    static bool Read(TGraphicsTextItem* text);
    static void Apply(TGraphicsTextItem* text, bool bold);
};
