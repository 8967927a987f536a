/*
 * Sets pin swap levels from a pin list; no symbol-change flag is set.
 */
#include "properties/commands/TCmdPinSwap.h"

TCmdPinSwap::TCmdPinSwap(QList<TGraphicsPinItem*> pins, int level)
    : TCmdPinProperty(level)
{
    TakePins(pins, false);
}
