/*
 * Shows or hides pin numbers; the constructor flags a symbol change.
 */
#include "properties/commands/TCmdPinNumberVis.h"

TCmdPinNumberVis::TCmdPinNumberVis(QList<TGraphicsPinItem*> pins, bool shown)
    : TCmdPinProperty(shown)
{
    TakePins(pins, true);
}
