/*
 * Paints the ordinary tree, then outlines each visible top-level row and draws a vertical line at
 * the right edge of each visible column after the first, down to the bottom of the rows.
 */
#include "properties/panel/TTreeWidget.h"

#include <QHeaderView>
#include <QPainter>

TTreeWidget::TTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
}

void TTreeWidget::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);

    QPainter painter(viewport());
    painter.setPen(Qt::lightGray);
    painter.setBrush(Qt::NoBrush);
    int total = 0;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = topLevelItem(i);
        if (row->isHidden())
            continue;
        const QRect r = visualItemRect(row);
        painter.drawRect(r);
        total += r.bottom() - r.top() + 1;
    }
    // With no visible rows, no column lines are drawn.
    if (total == 0)
        return;
    // Starting at -1 places each line on the last pixel of its column.
    int x = -1;
    for (int column = 1; column < columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        x += columnWidth(column);
        painter.drawLine(x, 0, x, total);
    }
}
