// The main window's Settings and Help entries and its stored window state.
#include "application/mainwindow/TMainWindow.h"

#include "application/DiagnosticLog.h"
#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/dialogs/TDlgAbout.h"
#include "application/dialogs/TDlgColors.h"
#include "application/dialogs/TDlgDirectories.h"
#include "application/dialogs/TDlgFonts.h"
#include "application/dialogs/TDlgHotkeys.h"
#include "application/dialogs/tools/TDlgToolsSetup.h"
#include "application/mainwindow/TAbstractSubWindow.h"
#include "application/mainwindow/TMdiArea.h"
#include "application/update/TDlgNewVersion.h"
#include "application/update/TMakerSite.h"

#include <QAction>
#include <QDebug>
#include <QDesktopServices>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

namespace {

// Writes one value in the regCommons group and leaves the group again, so the shared store's
// current group is as before. For example, ("Lang", "RU") is what the window's constructor reads
// back as Russian.
void WriteCommon(const char* key, const QString& value)
{
    QSettings* settings = TSettings::Store();
    settings->beginGroup(regCommons);
    settings->setValue(key, value);
    settings->endGroup();
}

} // namespace

void TMainWindow::CheckChoice(QAction* chosen, QAction* other)
{
    chosen->setChecked(true);
    other->setChecked(false);
}

void TMainWindow::slotLang()
{
    // Any sender other than the Russian entry counts as English.
    const bool russian = sender() == actRussian;
    WriteCommon("Lang", russian ? QStringLiteral("RU") : QStringLiteral("EN"));
    // The application is told first; UpdateTranslate then relabels the window and every editor.
    if (TApplication* app = TApplication::Instance())
        app->SetLanguage(russian);
    CheckChoice(russian ? actRussian : actEnglish, russian ? actEnglish : actRussian);
    UpdateTranslate();
}

void TMainWindow::slotTheme()
{
    // The choice is stored as "Dark" or "Light" in the common group, and SetTheme then applies it.
    const bool dark = sender() == actDark;
    qCDebug(lcDiagnostic) << (dark ? "Set dark theme" : "Set light theme");
    WriteCommon("Theme", dark ? QStringLiteral("Dark") : QStringLiteral("Light"));
    CheckChoice(dark ? actDark : actLight, dark ? actLight : actDark);
    SetTheme(dark);
}

void TMainWindow::SetTheme(bool dark)
{
    // UpdateTheme is virtual, so a program's own window re-themes its parts after the application
    // has switched.
    if (TApplication* app = TApplication::Instance())
        app->SetDarkTheme(dark);
    UpdateTheme();
}

void TMainWindow::slotInterfaceScale()
{
    // Only stored: the scale factor must be in the environment before the application object exists.
    const bool x1 = sender() == actScaleX1;
    qCDebug(lcDiagnostic) << (x1 ? "Set interface scale x1" : "Set interface scale x2");
    WriteCommon("InterfaceScale", x1 ? QStringLiteral("x1") : QStringLiteral("x2"));
    CheckChoice(x1 ? actScaleX1 : actScaleX2, x1 ? actScaleX2 : actScaleX1);
    // The box has no parent, so it is not tied to this window.
    QMessageBox::information(nullptr, regProgName,
                             tr("The scale of the interface has been changed. \nPlease restart the program."),
                             QMessageBox::Ok);
}

void TMainWindow::slotToolsSetup()
{
    // The current subwindow is the active one, or the last active one when the main window itself
    // is inactive.
    QMdiSubWindow* window = mdiArea->currentSubWindow();
    TAbstractSubWindow* editor = window ? dynamic_cast<TAbstractSubWindow*>(window->widget()) : nullptr;
    if (!editor) {
        QMessageBox::information(nullptr, tr("Tools"), tr("Open the editor whose tools you need to configure."),
                                 QMessageBox::Ok);
        return;
    }
    // The dialog opens for the editor's program and kind. Only acceptance makes every editor, of
    // any program, reload its tools.
    TDlgToolsSetup dialog(editor->program, editor->SubWindowKind(), nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (TAbstractSubWindow* each : SubWindows())
        each->UpdateToolsFromReg();
}

void TMainWindow::slotColors()
{
    TDlgColors dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    qCDebug(lcDiagnostic) << "Save colors";
    // Colors are stored only on acceptance, before the editors reread them.
    dialog.SaveToRegistry();
    for (TAbstractSubWindow* editor : SubWindows())
        editor->UpdateColorFromReg();
}

void TMainWindow::slotFonts()
{
    // An empty font map and no project name select the default fonts, which the dialog stores itself.
    TDlgFonts dialog{QMap<QString, QString>(), QString()};
    if (dialog.exec() != QDialog::Accepted)
        return;
    qCDebug(lcDiagnostic) << "Update fonts";
    for (TAbstractSubWindow* editor : SubWindows())
        editor->UpdateFonts();
    // The previews of the browsers and dialogs follow them as the editors do.
    if (TApplication* app = TApplication::Instance())
        app->DefaultFontsChanged();
}

void TMainWindow::slotDirectories()
{
    // What the dialog stores is its own business.
    TDlgDirectories dialog(nullptr);
    dialog.exec();
}

void TMainWindow::slotHotkeys()
{
    TDlgHotkeys dialog(nullptr);
    // Acceptance reloads the stored list through UpdateHotkeys, so the window's actions and every
    // editor follow it.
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

void TMainWindow::SaveMainWindowState(const QString& group)
{
    QSettings* settings = TSettings::Store();
    // Everything goes under the program's group: Geometry, Maximized, Pos and Size, then a nested
    // Toolbars group with four flags. The two groups are closed in reverse order.
    settings->beginGroup(group);
    settings->setValue("Geometry", saveGeometry());
    settings->setValue("Maximized", isMaximized());
    // A maximized window keeps the normal position and size stored before, for un-maximizing later.
    if (!isMaximized()) {
        settings->setValue("Pos", pos());
        settings->setValue("Size", size());
    }
    settings->beginGroup("Toolbars");
    settings->setValue("File", actTbFile->isChecked());
    settings->setValue("Edit", actTbEdit->isChecked());
    settings->setValue("View", actTbView->isChecked());
    settings->setValue("Tools", actTbTools->isChecked());
    settings->endGroup();
    settings->endGroup();
}

void TMainWindow::LoadMainWindowState(const QString& group)
{
    QSettings* settings = TSettings::Store();
    settings->beginGroup(group);
    // Bytes that are no saved geometry (absent, or another writer's value) are refused by Qt.
    restoreGeometry(settings->value("Geometry").toByteArray());
    // A missing Maximized key reads as true, so a first run shows the window maximized. Pos and
    // Size fall back to the current position and size.
    if (settings->value("Maximized", true).toBool()) {
        showMaximized();
    } else {
        move(settings->value("Pos", pos()).toPoint());
        resize(settings->value("Size", size()).toSize());
        show();
    }
    settings->beginGroup("Toolbars");
    // The File toolbar is shown or hidden directly and its toggle follows; the other three are
    // toggles only, each defaulting to checked.
    tbFile->setVisible(settings->value("File", true).toBool());
    actTbEdit->setChecked(settings->value("Edit", true).toBool());
    actTbView->setChecked(settings->value("View", true).toBool());
    actTbTools->setChecked(settings->value("Tools", true).toBool());
    settings->endGroup();
    settings->endGroup();
}
