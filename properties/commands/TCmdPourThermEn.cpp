/*
 * Takes every given pour, with the flag stored as given.
 */
#include "properties/commands/TCmdPourThermEn.h"

TCmdPourThermEn::TCmdPourThermEn(QList<TGraphicsPourItem*> const& pours, bool enabled)
    : TCmdPourSetting(enabled)
{
    TakeAll(pours);
}
