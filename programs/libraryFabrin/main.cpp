// Start-up of libraryFabrin: interface scale, application, fonts, splash screen, main window, the
// library folder's index, the last session and the window state, then the event loop.
#include "application/DiagnosticLog.h"
#include "application/Selvane.h"
#include "application/Startup.h"
#include "application/TApplication.h"
#include "application/launcher/HeapPages.h"
#include "objects/library/TLibModel.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include <QDebug>
#include <QMessageBox>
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

    QSplashScreen splash(QPixmap(QStringLiteral(":/app/splashLib.jpg")));
    ShowSplash(splash);

    TLibraryFabrin mainWindow(nullptr);
    mainWindow.UpdateTranslate();
    mainWindow.UpdateTheme();

    // Owned by the window; the scan shows each library on the splash screen.
    auto* model = new TLibModel(&mainWindow, &splash);
    mainWindow.SetLibModel(model);
    qCDebug(lcDiagnostic) << "Libraries loaded";
    mainWindow.LoadSession(&splash);
    mainWindow.LoadMainWindowState(regLibFabrin);
    splash.finish(&mainWindow);
    window = &mainWindow;
    if (!model->unreadableLibraries.isEmpty())
        QMessageBox::warning(nullptr, QStringLiteral("Library Fabrin"),
                             TMainWindow::tr("Libraries of the library folder that cannot be read are left out:\n")
                                 + model->unreadableLibraries.join('\n'),
                             QMessageBox::Ok);

    const int result = app.exec();
    window = nullptr;
    return result;
}
