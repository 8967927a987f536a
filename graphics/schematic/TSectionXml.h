// The open element of a net wire or bus section: its first end, and its second end only where the
// wiring does not go on into a section of the same kind (the next section's first end gives it).
// The sheet writer appends the link attributes and closes the element.
#pragma once

#include "graphics/GraphicsExport.h"

#include <QString>

class TGraphicsSectionItem;

class GRAPHICS_EXPORT TSectionXml
{
public:
    static QString Open(TGraphicsSectionItem* section, QString const& element);
    // Reads both ends (an absent end reads as (0, 0)) and applies them first end first.
    static void Read(TGraphicsSectionItem* section, QString& line);
};
