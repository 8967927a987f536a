/*
 * The row's editor is a TCheckBox2Widget, and both of its signals are forwarded. The accessors
 * find the widget again through the editor pointer each time, so once the editor is destroyed they
 * read false and set nothing.
 */
#include "properties/panel/TPropertyCheck2.h"

#include "properties/panel/TCheckBox2Widget.h"

#include <QCheckBox>

TPropertyCheck2::TPropertyCheck2(QString const& caption, QString const& caption1, QString const& caption2)
    : TAbstractProperty(caption, nullptr)
{
    auto* boxes = new TCheckBox2Widget(caption1, caption2, nullptr);
    editor = boxes;
    connect(boxes, SIGNAL(sigChecked1(bool)), this, SIGNAL(sigChecked1(bool)));
    connect(boxes, SIGNAL(sigChecked2(bool)), this, SIGNAL(sigChecked2(bool)));
}

TCheckBox2Widget* TPropertyCheck2::Boxes() const
{
    // qobject_cast gives null when the editor is gone or is some other kind of widget.
    return qobject_cast<TCheckBox2Widget*>(editor.data());
}

bool TPropertyCheck2::IsChecked1() const
{
    TCheckBox2Widget* boxes = Boxes();
    return boxes && boxes->checkBox1->isChecked();
}

bool TPropertyCheck2::IsChecked2() const
{
    TCheckBox2Widget* boxes = Boxes();
    return boxes && boxes->checkBox2->isChecked();
}

void TPropertyCheck2::SetChecked1(bool checked)
{
    // Setting a state fires toggled, so sigChecked1 is emitted whenever the state changes, just as
    // with a click.
    if (TCheckBox2Widget* boxes = Boxes())
        boxes->checkBox1->setChecked(checked);
}

void TPropertyCheck2::SetChecked2(bool checked)
{
    if (TCheckBox2Widget* boxes = Boxes())
        boxes->checkBox2->setChecked(checked);
}
