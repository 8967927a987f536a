// Moves pours to another layer and refills them, so that their copper is computed against the
// items of the layer they are on now.
#pragma once

#include "application/Selvane.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class TGraphicsPourItem;

class PROPERTIES_EXPORT TCmdPourLayer : public TCmdProperty<TCmdPourLayer, TGraphicsPourItem, Selvane::Layer>
{
public:
    TCmdPourLayer(QList<TGraphicsPourItem*> const& pours, Selvane::Layer layer);

    static Selvane::Layer Read(TGraphicsPourItem* pour);
    static void Apply(TGraphicsPourItem* pour, Selvane::Layer layer);
};
