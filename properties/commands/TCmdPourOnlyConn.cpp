/*
 * Takes every given pour, with the flag stored as given.
 */
#include "properties/commands/TCmdPourOnlyConn.h"

TCmdPourOnlyConn::TCmdPourOnlyConn(QList<TGraphicsPourItem*> const& pours, bool only)
    : TCmdPourSetting(only)
{
    TakeAll(pours);
}
