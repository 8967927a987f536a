// Sets the size of both pads of board net ties; the name and the outline follow.
#pragma once

#include "properties/commands/TCmdNetTieBase.h"

class PROPERTIES_EXPORT TCmdNetTiePadSz : public TCmdNetTieValue<TCmdNetTiePadSz, TGraphicsNetTiePcbItem, double, TCmdMerge::NetTiePadSz>
{
public:
    // The size in millimetres; it is kept, as the old sizes are, in scene units.
    TCmdNetTiePadSz(QList<TGraphicsNetTiePcbItem*> const& ties, double size, TProject* project);

    static double Read(TGraphicsNetTiePcbItem* tie);
    static void Apply(TGraphicsNetTiePcbItem* tie, double size);
};
