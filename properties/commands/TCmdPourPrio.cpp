/*
 * Takes every given pour, with the priority stored unconverted.
 */
#include "properties/commands/TCmdPourPrio.h"

TCmdPourPrio::TCmdPourPrio(QList<TGraphicsPourItem*> const& pours, unsigned char priority)
    : TCmdPourSetting(priority)
{
    TakeAll(pours);
}
