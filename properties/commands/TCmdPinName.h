// Renames schematic pins; "!" marks in the name switch the overline and are not shown.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPinProperty.h"

class PROPERTIES_EXPORT TCmdPinName : public TCmdPinProperty<TCmdPinName, QString>
{
public:
    TCmdPinName(QList<TGraphicsPinItem*> pins, QString const& name);
    TCmdPinName(QList<TGraphicsItem*> selection, QString const& name);

    static QString Read(TGraphicsPinItem* pin) { return pin->name; }
    static void Apply(TGraphicsPinItem* pin, QString const& name) { pin->SetName(name); }
};
