/*
 * Takes every given port, repeats included, and reads each name's visibility.
 */
#include "properties/commands/TCmdPortNameVis.h"

TCmdPortNameVis::TCmdPortNameVis(QList<TGraphicsPortItem*> ports, bool shown)
    : TCmdProperty(shown)
{
    TakeAll(ports);
}
