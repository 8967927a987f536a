#include "application/mainwindow/TMdiArea.h"

#include <QPainter>
#include <QPixmap>

TMdiArea::TMdiArea(QWidget* parent)
    : QMdiArea(parent)
{
}

void TMdiArea::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    const QPixmap logo(QStringLiteral(":/menu/mdiLogo.png"));
    if (logo.isNull())
        return;
    // Bottom-left, 20 pixels above the bottom edge, so it follows the window when resized.
    QPainter painter(viewport());
    painter.drawPixmap(0, viewport()->height() - logo.height() - 20, logo);
}
