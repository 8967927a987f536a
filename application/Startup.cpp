/*
 * Provides three start-up steps: a font check that shows a warning box on failure, the splash
 * screen, and a timer probe that only works when an environment variable asks for it. The probe
 * answers message boxes and closes the main window without a user.
 */
#include "application/Startup.h"

#include "application/Selvane.h"
#include "application/SessionGroups.h"
#include "application/TApplication.h"
#include "application/mainwindow/TMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QSplashScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>

bool LoadFontsOrWarn(TApplication& app)
{
    if (app.LoadFonts())
        return true;
    QMessageBox::warning(nullptr, regProgName, TMainWindow::tr("Fonts no found. Exit."), QMessageBox::Ok);
    return false;
}

void ShowSplash(QSplashScreen& splash)
{
    QFont font(splash.font());
    font.setPointSize(9);
    splash.setFont(font);
    splash.show();
    ShowSplashMessage(&splash, QStringLiteral(" Run program..."));
    // Runs pending events so that the splash and its message are painted now, before the set-up
    // work that follows.
    QApplication::processEvents();
}

// The window pointer is taken and captured by reference, so the timer sees the value the caller
// assigns later. That referenced pointer must stay alive as long as the timer, which lasts as long
// as app.
void InstallStartupProbe(QApplication& app, QWidget* const& window)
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
            fprintf(stderr, "probe window: %s%s\n", qPrintable(window->windowTitle()),
                    window->isMaximized() ? " (maximized)" : "");
            window->close();
        }
    });
    // Polls every 100 ms; the timer is a child of app and is deleted with it.
    timer->start(100);
}
