/*
 * Toggles one layer on keepouts. The layer is kept in the command, so Read and Apply are members
 * that pass it to the keepout's layer getter and setter.
 */
#include "properties/commands/TCmdKeepoutLayEn.h"

#include "graphics/board/TGraphicsKeepoutItem.h"

TCmdKeepoutLayEn::TCmdKeepoutLayEn(QList<TGraphicsKeepoutItem*> const& keepouts, Selvane::Layer layer, bool on)
    : TCmdProperty(on)
    , layer(layer)
{
    TakeAll(keepouts);
}

bool TCmdKeepoutLayEn::Read(TGraphicsKeepoutItem* keepout) const
{
    return keepout->IsLayerEnable(layer);
}

void TCmdKeepoutLayEn::Apply(TGraphicsKeepoutItem* keepout, bool on) const
{
    keepout->SetLayerEnable(layer, on);
}
