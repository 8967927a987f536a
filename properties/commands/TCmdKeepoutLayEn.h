// Switches one copper layer on or off for the keepouts of a selection.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

class TGraphicsKeepoutItem;

class PROPERTIES_EXPORT TCmdKeepoutLayEn : public TCmdProperty<TCmdKeepoutLayEn, TGraphicsKeepoutItem, bool>
{
public:
    // A layer outside the eight copper layers changes nothing.
    TCmdKeepoutLayEn(QList<TGraphicsKeepoutItem*> const& keepouts, Selvane::Layer layer, bool on);

    bool Read(TGraphicsKeepoutItem* keepout) const;
    void Apply(TGraphicsKeepoutItem* keepout, bool on) const;

    Selvane::Layer layer;
};
