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
    // Corners are geometric points: the outline runs along pixels 0 and m - 1.
    painter.drawRect(QRect(0, 0, m - 1, m - 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    if (isChecked()) {
        painter.drawRect(QRect(2, 2, m - 4, m - 4));
    } else {
        // A hidden layer keeps a one-pixel bar of its colour.
        const int x1 = (m - 1) / 2 - (m - 4) / 2;
        const int y = (m - 1) / 2;
        painter.drawRect(QRect(x1, y, m - 4, 1));
    }
}
