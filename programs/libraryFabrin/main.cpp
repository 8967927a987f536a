// Start-up of libraryFabrin: interface scale, application, fonts, splash screen, main window, the
// library folder's index, the last session and the window state, then the event loop.
#include "application/Selvane.h"
#include "application/TApplication.h"
#include "objects/library/TLibModel.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include <QAbstractButton>
#include <QDebug>
#include <QFont>
#include <QMessageBox>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>

#include <cstdio>

namespace {

// For the start-up tests only, when SELVANE_STARTUP_PROBE is set: every message box that comes up
// is written to the error output and answered with its escape button, and the main window, once
// shown, has its title written and is closed, so that the program ends by itself.
void InstallStartupProbe(TApplication& app, TLibraryFabrin* const& window)
{
    if (!qEnvironmentVariableIsSet("SELVANE_STARTUP_PROBE"))
        return;
    auto* timer = new QTimer(&app);
    QObject::connect(timer, &QTimer::timeout, [&window] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            fprintf(stderr, "probe box: %s | %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
            QAbstractButton* button = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
            if (button)
                button->click();
        } else if (window && window->isVisible()) {
            fprintf(stderr, "probe window: %s\n", qPrintable(window->windowTitle()));
            window->close();
        }
    });
    timer->start(100);
}

} // namespace

int main(int argc, char** argv)
{
    Selvane::SetupInterfaceScale();
    TApplication app(argc, argv);
    TLibraryFabrin* window = nullptr;
    InstallStartupProbe(app, window);

    if (!app.LoadFonts()) {
        QMessageBox::warning(nullptr, regProgName, TMainWindow::tr("Fonts no found. Exit."), QMessageBox::Ok);
        return 0;
    }

    QSplashScreen splash(QPixmap(QStringLiteral(":/app/splashLib.jpg")));
    QFont splashFont(splash.font());
    splashFont.setPointSize(9);
    splash.setFont(splashFont);
    splash.show();
    TLibraryFabrin::ShowSplashMessage(&splash, QStringLiteral(" Run program..."));
    app.processEvents();

    TLibraryFabrin mainWindow(nullptr);
    mainWindow.UpdateTranslate();
    mainWindow.UpdateTheme();

    // Owned by the window; the scan shows each library on the splash screen.
    auto* model = new TLibModel(&mainWindow, &splash);
    mainWindow.SetLibModel(model);
    qDebug() << "Libraries loaded";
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
