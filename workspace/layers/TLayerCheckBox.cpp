#include "workspace/layers/TLayerCheckBox.h"

#include <QPainter>

TLayerCheckBox::TLayerCheckBox(const QColor& color, QWidget* parent)
    : QCheckBox(parent)
    , color(color)
{
}

void TLayerCheckBox::paintEvent(QPaintEvent*)
{
    const QRect r = rect();
    const int m = qMin(r.right() - r.left(), r.bottom() - r.top());
    QPainter painter(this);
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(m - 1, m - 1)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    if (isChecked()) {
        painter.drawRect(QRect(QPoint(2, 2), QPoint(m - 2, m - 2)));
    } else {
        // A hidden layer keeps a one-pixel bar of its colour.
        const int x1 = (m - 1) / 2 - (m - 4) / 2;
        const int y = (m - 1) / 2;
        painter.drawRect(QRect(QPoint(x1, y), QPoint(x1 + (m - 4), y)));
    }
}
