/*
 * Renames pins. Only the pin-list constructor flags a symbol change; the selection constructor
 * leaves the flags word at 0.
 */
#include "properties/commands/TCmdPinName.h"

TCmdPinName::TCmdPinName(QList<TGraphicsPinItem*> pins, QString const& name)
    : TCmdPinProperty(name)
{
    TakePins(pins, true);
}

TCmdPinName::TCmdPinName(QList<TGraphicsItem*> selection, QString const& name)
    : TCmdPinProperty(name)
{
    TakeSelection(selection);
}
