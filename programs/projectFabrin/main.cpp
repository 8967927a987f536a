// Start-up of projectFabrin: interface scale, application, fonts, splash screen, main window, the
// library model and the browsers, the last session and the window state, then the event loop.
#include "application/Selvane.h"
#include "application/Startup.h"
#include "application/TApplication.h"
#include "application/launcher/HeapPages.h"
#include "objects/library/TLibModel.h"
#include "programs/projectFabrin/TProjectFabrin.h"

#include <QPixmap>
#include <QSplashScreen>

int main(int argc, char** argv)
{
    // Before any thread runs, as it changes the environment.
    HeapPages::KeepFromStartedPrograms();
    Selvane::SetupInterfaceScale();
    TApplication app(argc, argv);
    QWidget* window = nullptr;
    InstallStartupProbe(app, window);

    if (!LoadFontsOrWarn(app))
        return 0;

    QSplashScreen splash(QPixmap(QStringLiteral(":/app/splashProj.jpg")));
    ShowSplash(splash);

    // Declared after the splash screen, so that it goes first when main ends.
    TProjectFabrin mainWindow(nullptr);
    mainWindow.UpdateTranslate();
    mainWindow.UpdateTheme();

    // Owned by the window; the scan shows each library on the splash screen.
    auto* model = new TLibModel(&mainWindow, &splash);
    mainWindow.SetLibModel(model);
    mainWindow.LoadSession(&splash);
    mainWindow.LoadMainWindowState(regProjFabrin);
    splash.finish(&mainWindow);
    window = &mainWindow;

    const int result = app.exec();
    window = nullptr;
    return result;
}
