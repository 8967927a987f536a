#include "properties/commands/TCmdPourLayer.h"

#include "graphics/board/TGraphicsPourItem.h"

TCmdPourLayer::TCmdPourLayer(QList<TGraphicsPourItem*> const& pours, Selvane::Layer layer)
    : TCmdProperty(layer)
{
    TakeAll(pours);
}

Selvane::Layer TCmdPourLayer::Read(TGraphicsPourItem* pour)
{
    return Selvane::Layer(pour->layer);
}

void TCmdPourLayer::Apply(TGraphicsPourItem* pour, Selvane::Layer layer)
{
    pour->SetLayer(layer);
    // The fill of the old layer would stay on show (and in exports) otherwise.
    pour->Fill();
}
