/*
 * Lays out two check boxes in one row and forwards each box's toggled signal under its own signal
 * name. A row can then listen to this widget without reaching into the boxes.
 */
#include "properties/panel/TCheckBox2Widget.h"

#include <QCheckBox>
#include <QHBoxLayout>

TCheckBox2Widget::TCheckBox2Widget(QString const& caption1, QString const& caption2, QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(20);
    checkBox1 = new QCheckBox(caption1, this);
    checkBox2 = new QCheckBox(caption2, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A 5-pixel gap comes before the first box; stretch 1 on both boxes splits the rest of the
    // width evenly.
    layout->addSpacing(5);
    layout->addWidget(checkBox1, 1);
    layout->addWidget(checkBox2, 1);
    connect(checkBox1, SIGNAL(toggled(bool)), this, SIGNAL(sigChecked1(bool)));
    connect(checkBox2, SIGNAL(toggled(bool)), this, SIGNAL(sigChecked2(bool)));
}
