// Makes texts italic or upright; any style but the normal one counts as italic.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class PROPERTIES_EXPORT TCmdTextItalic : public TCmdProperty<TCmdTextItalic, TGraphicsTextItem, bool>
{
public:
    // Tags are texts too.
    TCmdTextItalic(QList<TGraphicsTextItem*> const& texts, bool italic);

    static bool Read(TGraphicsTextItem* text);
    static void Apply(TGraphicsTextItem* text, bool italic);
};
