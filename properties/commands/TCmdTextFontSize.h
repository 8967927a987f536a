// Gives texts another font size in points; the fonts keep pixel sizes in scene units.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

// A text's own pixel size, recorded for undo: a size that is no whole number of points (51
// pixels) would not come back through the points.
struct TTextPixelSize
{
    int pixels = 0;
};

class PROPERTIES_EXPORT TCmdTextFontSize
    : public TCmdProperty<TCmdTextFontSize, TGraphicsTextItem, int, TCmdMerge::TextFontSize, TTextPixelSize>
{
public:
    // Tags are texts too.
    TCmdTextFontSize(QList<TGraphicsTextItem*> const& texts, int points);
    // Only the plain texts at the top level of the selection: no tags, none inside a part.
    TCmdTextFontSize(QList<TGraphicsItem*> const& items, int points);

    static TTextPixelSize Read(TGraphicsTextItem* text);
    // A size of less than one pixel leaves the font as it is; the path is rebuilt all the same.
    static void Apply(TGraphicsTextItem* text, int points);
    static void Apply(TGraphicsTextItem* text, TTextPixelSize const& size);
};
