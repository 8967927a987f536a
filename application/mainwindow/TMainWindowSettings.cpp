// The main window's Settings and Help entries.
#include "application/mainwindow/TMainWindow.h"

#include "application/dialogs/TDlgAbout.h"
#include "application/dialogs/TDlgDirectories.h"
#include "application/dialogs/TDlgHotkeys.h"
#include "application/update/TDlgNewVersion.h"
#include "application/update/TMakerSite.h"

#include <QDesktopServices>
#include <QTimer>

// Language, theme and interface-scale switches and the dialogs of colours, default fonts and
// tools setup are wired here by the settings step; the actions are already connected to them.
void TMainWindow::slotLang() {}
void TMainWindow::slotTheme() {}
void TMainWindow::slotInterfaceScale() {}
void TMainWindow::slotToolsSetup() {}
void TMainWindow::slotColors() {}
void TMainWindow::slotFonts() {}

void TMainWindow::slotDirectories()
{
    // What the dialog stores is its own business.
    TDlgDirectories dialog(nullptr);
    dialog.exec();
}

void TMainWindow::slotHotkeys()
{
    TDlgHotkeys dialog(nullptr);
    if (dialog.exec() == QDialog::Accepted)
        UpdateHotkeys();
}

void TMainWindow::slotUpdate()
{
    // Opening the dialog by hand cancels the announcement still pending from the start-up check.
    dlgNewVersion->timer->stop();
    dlgNewVersion->exec();
}

void TMainWindow::slotAbout()
{
    TDlgAbout dialog(nullptr);
    dialog.exec();
}

void TMainWindow::slotHelp()
{
    QDesktopServices::openUrl(TMakerSite::HelpPage());
}

void TMainWindow::slotSupport()
{
    QDesktopServices::openUrl(TMakerSite::SupportPage());
}
