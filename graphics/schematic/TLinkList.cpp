#include "graphics/schematic/TLinkList.h"

#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsSectionItem.h"

#include <cmath>

double TLinkList::Distance(QPointF const& a, QPointF const& b)
{
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y());
}

void TLinkList::LinkPin(TGraphicsPinItem* pin, TGraphicsSectionItem* section, int end)
{
    // Each side holds one link: whatever either held before lets go on both sides, so nothing
    // is left pointing at an item that may go away.
    if (pin->linkedSection && pin->linkedSection != section)
        pin->linkedSection->ClearLink(pin);
    TGraphicsItem* held = end == 0 ? section->link1 : section->link2;
    if (held && held != pin)
        section->UnlinkFrom(held);
    pin->linkedSection = section;
    pin->update();
    (end == 0 ? section->link1 : section->link2) = pin;
    section->update();
}

void TLinkList::UnlinkPin(TGraphicsPinItem* pin, TGraphicsSectionItem* section, int end)
{
    if (pin->linkedSection == section)
        pin->linkedSection = nullptr;
    pin->update();
    TGraphicsItem*& link = end == 0 ? section->link1 : section->link2;
    if (link == pin)
        link = nullptr;
    section->update();
}
