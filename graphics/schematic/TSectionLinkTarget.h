// The side of a link that a non-section item keeps when a section end is joined to it: pins,
// junctions, vias, pads and bus entries record, forget and re-point the sections joined to them.
#pragma once

#include "graphics/GraphicsExport.h"

class TGraphicsSectionItem;

class GRAPHICS_EXPORT TSectionLinkTarget
{
public:
    virtual ~TSectionLinkTarget() = default;

    // Records the section as joined to this item; false when the item keeps no such link, so the
    // section's end stays as it was.
    virtual bool AddSectionLink(TGraphicsSectionItem* section) = 0;
    // Forgets the section when this item records it; nothing otherwise.
    virtual void RemoveSectionLink(TGraphicsSectionItem* section) = 0;
    // The link that named oldSection names newSection instead; either may be null.
    virtual void ReplaceSectionLink(TGraphicsSectionItem* oldSection, TGraphicsSectionItem* newSection) = 0;
};
