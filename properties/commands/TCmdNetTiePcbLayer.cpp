/*
 * Read and Apply for the layer of board net ties, used by the shared net-tie template.
 */
#include "properties/commands/TCmdNetTiePcbLayer.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"

TCmdNetTiePcbLayer::TCmdNetTiePcbLayer(QList<TGraphicsNetTiePcbItem*> const& ties, Selvane::Layer layer,
                                       TProject* project)
    : TCmdNetTieValue(ties, layer, project)
{
}

Selvane::Layer TCmdNetTiePcbLayer::Read(TGraphicsNetTiePcbItem* tie)
{
    // The tie keeps its layer as a plain number, so it is cast back to the enum.
    return static_cast<Selvane::Layer>(tie->layer);
}

void TCmdNetTiePcbLayer::Apply(TGraphicsNetTiePcbItem* tie, Selvane::Layer layer)
{
    tie->SetLayer(layer);
}
