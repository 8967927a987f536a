// Makes texts italic or upright; any style but the normal one counts as italic.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QFont>

// The old values are the texts' own styles, so that undo gives an oblique text back oblique and
// not in the italic style that the switch sets.
class PROPERTIES_EXPORT TCmdTextItalic
    : public TCmdProperty<TCmdTextItalic, TGraphicsTextItem, bool, TCmdMerge::NoId, QFont::Style>
{
public:
    // Tags are texts too.
    TCmdTextItalic(QList<TGraphicsTextItem*> const& texts, bool italic);

    static bool IsItalic(TGraphicsTextItem* text);
    static QFont::Style Read(TGraphicsTextItem* text);
    static void Apply(TGraphicsTextItem* text, bool italic);
    static void Apply(TGraphicsTextItem* text, QFont::Style style);
};
