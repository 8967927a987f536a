// Link triples: how packages and parts hand out and take back the links between their pads or pins
// and section ends, as (pad or pin, section, end) with end the pointer value 0 or 1.
#pragma once

#include "graphics/schematic/TGraphicsSectionItem.h"

#include <QList>
#include <QVector>

#include <cmath>

namespace TLinkTriples {

inline TGraphicsItem* End(bool second)
{
    return reinterpret_cast<TGraphicsItem*>(quintptr(second ? 1 : 0));
}

// Manhattan distance, which decides whether a section end touches a pad or pin.
inline double Distance(QPointF const& a, QPointF const& b)
{
    return std::fabs(a.x() - b.x()) + std::fabs(a.y() - b.y());
}

// Runs apply(owner, section, second end) for every whole triple whose first item is one of the
// owners and whose second is a section; returns the triples for which apply returned true. The
// first item is compared by address only, so a pad or pin that is no longer the owners' is never
// looked at; a trailing part of a triple is ignored.
template <class Owner, class Apply>
QVector<TGraphicsItem*> ForEach(QVector<TGraphicsItem*> const& links, QList<Owner*> const& owners, Apply apply)
{
    QVector<TGraphicsItem*> result;
    for (int i = 0; i + 2 < links.size(); i += 3) {
        Owner* owner = nullptr;
        for (Owner* candidate : owners)
            if (static_cast<TGraphicsItem*>(candidate) == links.at(i))
                owner = candidate;
        TGraphicsSectionItem* section = owner ? TGraphicsSectionItem::AsSection(links.at(i + 1)) : nullptr;
        if (section && apply(owner, section, links.at(i + 2) != nullptr))
            result << links.at(i) << links.at(i + 1) << links.at(i + 2);
    }
    return result;
}

} // namespace TLinkTriples
