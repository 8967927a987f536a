// Moves board net ties to a copper side; their name and outline follow to that side's silkscreen.
#pragma once

#include "application/Selvane.h"
#include "properties/commands/TCmdNetTieBase.h"

class PROPERTIES_EXPORT TCmdNetTiePcbLayer
    : public TCmdNetTieValue<TCmdNetTiePcbLayer, TGraphicsNetTiePcbItem, Selvane::Layer>
{
public:
    TCmdNetTiePcbLayer(QList<TGraphicsNetTiePcbItem*> const& ties, Selvane::Layer layer, TProject* project);

    static Selvane::Layer Read(TGraphicsNetTiePcbItem* tie);
    // Layers 0 and 1 are no side and leave the tie alone.
    static void Apply(TGraphicsNetTiePcbItem* tie, Selvane::Layer layer);
};
