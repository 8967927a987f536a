/*
 * Sets pin length kinds. The pin-list constructor leaves the symbol-change flag off, and Apply
 * rebuilds the pin's path for the new length.
 */
#include "properties/commands/TCmdPinLength.h"

TCmdPinLength::TCmdPinLength(QList<TGraphicsPinItem*> pins, int pinLength)
    : TCmdPinProperty(pinLength)
{
    TakePins(pins, false);
}

TCmdPinLength::TCmdPinLength(QList<TGraphicsItem*> selection, int pinLength)
    : TCmdPinProperty(pinLength)
{
    TakeSelection(selection);
}

void TCmdPinLength::Apply(TGraphicsPinItem* pin, int pinLength)
{
    pin->pinLength = pinLength;
    pin->UpdatePath();
}
