#include "application/mainwindow/TBusyStatus.h"

#include <QApplication>
#include <QStatusBar>

TBusyStatus::TBusyStatus(QStatusBar* bar, QString const& text, int timeout)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!bar)
        return;
    bar->showMessage(text, timeout);
    // The whole window, so that a dialog just closed over it does not stay painted there.
    QWidget* window = bar->window();
    if (window && window->isVisible())
        window->repaint();
}

TBusyStatus::~TBusyStatus()
{
    QApplication::restoreOverrideCursor();
}
