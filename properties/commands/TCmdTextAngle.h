// Turns texts to an angle in whole degrees.
#pragma once

#include "graphics/primitives/TGraphicsTextItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

// The texts' own rotations are recorded, so that undo gives back a text turned by 89.6 degrees
// as it was and not rounded.
class PROPERTIES_EXPORT TCmdTextAngle
    : public TCmdProperty<TCmdTextAngle, TGraphicsTextItem, int, TCmdMerge::NoId, double>
{
public:
    TCmdTextAngle(QList<TGraphicsTextItem*> const& texts, int degrees);

    static double Read(TGraphicsTextItem* text);
    static void Apply(TGraphicsTextItem* text, double degrees);
};
