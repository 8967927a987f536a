// Shared by the working programs' sessions and start-up: the order of the numbered session groups
// and the messages on the start-up splash screen.
#pragma once

#include "application/ApplicationExport.h"

#include <QString>
#include <QStringList>

class QSplashScreen;

// Puts the groups "<prefix><n>" in the order of their numbers (the store lists "…10" before "…2");
// other groups keep their text order after them.
APPLICATION_EXPORT void SortSessionGroups(QStringList& groups, const QString& prefix);
// A start-up message at the splash screen's bottom left; no splash, no message.
APPLICATION_EXPORT void ShowSplashMessage(QSplashScreen* splash, const QString& text);
