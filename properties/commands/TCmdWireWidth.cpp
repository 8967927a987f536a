/*
 * Applies one width to board trace sections through the shared property command, which collects
 * the sections and later calls Read and Apply for each one. Apply sets the pen, then resizes the
 * junctions at either end, then refreshes the section's net path.
 */
#include "properties/commands/TCmdWireWidth.h"

#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"

TCmdWireWidth::TCmdWireWidth(QList<TGraphicsWireItem*> const& sections, double width)
    : TCmdProperty(width)
{
    TakeAll(sections);
}

double TCmdWireWidth::Read(TGraphicsWireItem* section)
{
    // The stored width, not the drawn pen, which is cut to whole view pixels.
    return section->width;
}

void TCmdWireWidth::SetWireWidth(TGraphicsWireItem* section, double width)
{
    // The width is narrowed to float for the pen, while Read answers the stored width.
    section->SetPenWidth(float(width));
    QList<TGraphicsJunctionItem*> junctions;
    // Only ends linked to a junction are gathered; a null link, or a link to any other kind of
    // item, is left as it is.
    for (TGraphicsItem* link : {section->link1, section->link2}) {
        if (link && link->type() == Selvane::ItemJunction)
            junctions << static_cast<TGraphicsJunctionItem*>(link);
    }
    for (int i = junctions.size() - 1; i >= 0; --i)
        junctions.at(i)->UpdateDiameter();
    section->UpdateNetPath();
}
