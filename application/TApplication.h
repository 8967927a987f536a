// The application object of the working programs: the shared run-time state of every library
// (settings store, theme and language, hotkeys, the main window's toggles and status bar).
#pragma once

#include "application/ApplicationExport.h"

#include <QApplication>
#include <QPointer>
#include <QStatusBar>
#include <QStringList>
#include <QVector>

class QAction;
class QSettings;
class QTranslator;
class TCharSet;

class APPLICATION_EXPORT TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The global instance, or null when the running application is not the suite's own.
    static TApplication* Instance();
    // Whether the dark theme is on; false when the running application is not the suite's own.
    static bool DarkTheme();

    void SetDarkTheme(bool dark);
    void SetLanguage(bool russian);
    // Tells every view that draws in the default fonts, beyond the editors the main window updates
    // itself, that the fonts dialog changed them.
    void DefaultFontsChanged();

    // Loads every "*.kff" of the fonts folder; false when none could be loaded. Runs the
    // directories dialog when a user folder cannot be written.
    bool LoadFonts();
    // The first loaded font of that exact name, or null.
    TCharSet* CharSet(const QString& name) const;
    QStringList CharSetNames() const;

    QSettings* settings = nullptr;
    bool darkTheme = false;
    bool russian = false;
    bool doubleScale = false;
    QStringList hotkeys;
    QAction* toggleEditToolbar = nullptr;
    QAction* toggleViewToolbar = nullptr;
    QAction* toggleToolsToolbar = nullptr;
    // Guarded: the main window that owns it may go before the application object.
    QPointer<QStatusBar> statusBar;
    QTranslator* translator = nullptr;
    // Qt's own Russian texts (file dialogs, message-box buttons), installed with ours; null in
    // English or when the system has no such catalogue.
    QTranslator* qtTranslator = nullptr;
    // Loaded vector fonts in load order; they live until the process ends.
    QVector<TCharSet*> charSets;

signals:
    void sigDefaultFontsChanged();
};

// Loads a built-in style sheet as the application's whole style sheet; a missing resource
// leaves the current one. Shared by the application object and the launcher.
APPLICATION_EXPORT void InstallStyleSheet(bool dark);

// Path of the built-in Russian catalogue.
static const char* const qmRussian = ":/qm/selvane_ru.qm";
