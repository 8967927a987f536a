// Mirrors texts vertically or takes the mirror off.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdTextMirrV : public TCmdProperty<TCmdTextMirrV, TGraphicsTextItem, bool>
{
public:
    // Tags are texts too.
    TCmdTextMirrV(QList<TGraphicsTextItem*> const& texts, bool mirrored);

    static bool Read(TGraphicsTextItem* text);
    static void Apply(TGraphicsTextItem* text, bool mirrored);
};
