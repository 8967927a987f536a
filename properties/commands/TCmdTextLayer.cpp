/*
 * Moves texts to another layer; Read casts each text's stored layer to Selvane::Layer for undo,
 * and Apply calls SetLayer.
 */
#include "properties/commands/TCmdTextLayer.h"

TCmdTextLayer::TCmdTextLayer(QList<TGraphicsTextItem*> const& texts, Selvane::Layer layer)
    : TCmdProperty(layer)
{
    TakeAll(texts);
}

Selvane::Layer TCmdTextLayer::Read(TGraphicsTextItem* text)
{
    return Selvane::Layer(text->layer);
}

void TCmdTextLayer::Apply(TGraphicsTextItem* text, Selvane::Layer layer)
{
    text->SetLayer(layer);
}
