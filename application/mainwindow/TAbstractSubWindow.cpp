/*
 * Gives every hook of the editor interface an empty default, so an editor overrides only the
 * reloads it handles.
 */
#include "application/mainwindow/TAbstractSubWindow.h"

TAbstractSubWindow::TAbstractSubWindow(Selvane::Program program)
    : program(program)
{
}

TAbstractSubWindow::~TAbstractSubWindow() = default;

void TAbstractSubWindow::UpdateTranslate() {}
void TAbstractSubWindow::UpdateTheme() {}
void TAbstractSubWindow::UpdateColorFromReg() {}
void TAbstractSubWindow::UpdateGridsFromReg() {}
void TAbstractSubWindow::UpdateToolsFromReg() {}
void TAbstractSubWindow::UpdateFonts() {}
void TAbstractSubWindow::UpdateHotkeys(const QStringList&) {}
void TAbstractSubWindow::SubWindowActivated() {}

void TAbstractSubWindow::SubWindowDeactivated()
{
    // An override that does not call this base version leaves active set.
    active = false;
}

void TAbstractSubWindow::SetObjectActive(bool) {}
