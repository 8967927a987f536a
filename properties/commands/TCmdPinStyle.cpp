/*
 * Sets the pin drawing style. Apply rebuilds the path and then moves the number text, and the
 * pin-list constructor sets no symbol flag.
 */
#include "properties/commands/TCmdPinStyle.h"

TCmdPinStyle::TCmdPinStyle(QList<TGraphicsPinItem*> pins, int pinStyle)
    : TCmdPinProperty(pinStyle)
{
    TakePins(pins, false);
}

TCmdPinStyle::TCmdPinStyle(QList<TGraphicsItem*> selection, int pinStyle)
    : TCmdPinProperty(pinStyle)
{
    TakeSelection(selection);
}

void TCmdPinStyle::Apply(TGraphicsPinItem* pin, int pinStyle)
{
    pin->pinStyle = pinStyle;
    pin->UpdatePath();
    pin->UpdateNumberPos();
}
