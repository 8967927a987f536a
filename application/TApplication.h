// The application object of the working programs: the shared run-time state of every library
// (settings store, theme and language, hotkeys, the main window's toggles and status bar).
#pragma once

#include "application/ApplicationExport.h"

#include <QApplication>
#include <QStringList>

class QAction;
class QSettings;
class QStatusBar;
class QTranslator;

class APPLICATION_EXPORT TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The global instance, or null when the running application is not the suite's own.
    static TApplication* Instance();

    void SetDarkTheme(bool dark);
    void SetLanguage(bool russian);

    QSettings* settings = nullptr;
    bool darkTheme = false;
    bool russian = false;
    bool doubleScale = false;
    QStringList hotkeys;
    QAction* toggleEditToolbar = nullptr;
    QAction* toggleViewToolbar = nullptr;
    QAction* toggleToolsToolbar = nullptr;
    QStatusBar* statusBar = nullptr;
    QTranslator* translator = nullptr;
};

// Loads a built-in style sheet as the application's whole style sheet; a missing resource
// leaves the current one. Shared by the application object and the launcher.
APPLICATION_EXPORT void InstallStyleSheet(bool dark);

// Path of the built-in Russian catalogue.
static const char* const qmRussian = ":/qm/selvane_ru.qm";
