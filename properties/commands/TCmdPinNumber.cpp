/*
 * Renumbers pins. Only the pin-list constructor flags a symbol change; the selection constructor
 * leaves the flags at 0.
 */
#include "properties/commands/TCmdPinNumber.h"

TCmdPinNumber::TCmdPinNumber(QList<TGraphicsPinItem*> pins, QString const& number)
    : TCmdPinProperty(number)
{
    TakePins(pins, true);
}

TCmdPinNumber::TCmdPinNumber(QList<TGraphicsItem*> selection, QString const& number)
    : TCmdPinProperty(number)
{
    TakeSelection(selection);
}
