/*
 * Sets pin electrical types. The pin-list constructor flags a symbol change, and Apply stores the
 * raw value and repaints.
 */
#include "properties/commands/TCmdPinType.h"

TCmdPinType::TCmdPinType(QList<TGraphicsPinItem*> pins, int pinType)
    : TCmdPinProperty(pinType)
{
    TakePins(pins, true);
}

TCmdPinType::TCmdPinType(QList<TGraphicsItem*> selection, int pinType)
    : TCmdPinProperty(pinType)
{
    TakeSelection(selection);
}

void TCmdPinType::Apply(TGraphicsPinItem* pin, int pinType)
{
    pin->pinType = pinType;
    pin->update();
}
