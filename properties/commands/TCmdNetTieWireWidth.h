// Sets the width of the copper bridge between the two pads of board net ties.
#pragma once

#include "properties/commands/TCmdNetTieBase.h"

class PROPERTIES_EXPORT TCmdNetTieWireWidth
    : public TCmdNetTieValue<TCmdNetTieWireWidth, TGraphicsNetTiePcbItem, double, TCmdMerge::NetTieWireWidth>
{
public:
    // The width in millimetres; it is kept, as the old widths are, in scene units.
    TCmdNetTieWireWidth(QList<TGraphicsNetTiePcbItem*> const& ties, double width, TProject* project);

    static double Read(TGraphicsNetTiePcbItem* tie);
    static void Apply(TGraphicsNetTiePcbItem* tie, double width);
};
