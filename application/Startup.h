// The start-up steps the two working programs share: the font check with its warning, the splash
// screen, and the start-up probe of their start-up tests.
#pragma once

#include "application/ApplicationExport.h"

class QApplication;
class QSplashScreen;
class QWidget;
class TApplication;

// Loads the vector fonts; without any, warns "Fonts no found. Exit." in a box titled with the
// suite's name and gives false, after which the program ends with code 0.
APPLICATION_EXPORT bool LoadFontsOrWarn(TApplication& app);

// Shows the splash screen with a 9-point copy of its font and the message " Run program...".
APPLICATION_EXPORT void ShowSplash(QSplashScreen& splash);

// Does nothing unless SELVANE_STARTUP_PROBE is set. Then every message box that comes up is
// written to the error output ("probe box: title | text") and answered with its escape button, and
// the window `window` refers to, once it is set and visible, has its title written ("probe window:
// title", with " (maximized)" added when it is) and is closed, so that the program ends by itself.
APPLICATION_EXPORT void InstallStartupProbe(QApplication& app, QWidget* const& window);
