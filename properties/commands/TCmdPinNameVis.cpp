/*
 * Shows or hides pin names; the constructor flags a symbol change.
 */
#include "properties/commands/TCmdPinNameVis.h"

TCmdPinNameVis::TCmdPinNameVis(QList<TGraphicsPinItem*> pins, bool shown)
    : TCmdPinProperty(shown)
{
    TakePins(pins, true);
}
