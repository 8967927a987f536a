// Renumbers schematic pins: only the number text and its place change.
#pragma once

#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdPinProperty.h"

class PROPERTIES_EXPORT TCmdPinNumber : public TCmdPinProperty<TCmdPinNumber, QString>
{
public:
    TCmdPinNumber(QList<TGraphicsPinItem*> pins, QString const& number);
    TCmdPinNumber(QList<TGraphicsItem*> selection, QString const& number);

    static QString Read(TGraphicsPinItem* pin) { return pin->Number(); }
    // The text, its path and its place beside the pin.
    static void Apply(TGraphicsPinItem* pin, QString const& number) { pin->SetNumber(number); }
};
