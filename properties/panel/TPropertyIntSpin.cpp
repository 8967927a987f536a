/*
 * Uses a QSpinBox as the row's editor and reports each value change as sigValueChanged with the
 * box's current value. The getters and setters reach the box through SpinBox() and do nothing, or
 * give 0, when it is gone.
 */
#include "properties/panel/TPropertyIntSpin.h"

#include <QSpinBox>

TPropertyIntSpin::TPropertyIntSpin(QString const& caption, int minimum, int maximum, int step)
    : TAbstractProperty(caption, nullptr)
{
    auto* box = new QSpinBox();
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    editor = box;
    connect(box, SIGNAL(valueChanged(int)), this, SLOT(slotChange()));
}

QSpinBox* TPropertyIntSpin::SpinBox() const
{
    // qobject_cast yields null both when the editor pointer is cleared and when it holds another
    // widget type, and every caller checks for that.
    return qobject_cast<QSpinBox*>(editor.data());
}

int TPropertyIntSpin::CurrentValue() const
{
    QSpinBox* box = SpinBox();
    return box ? box->value() : 0;
}

void TPropertyIntSpin::SetCurrentValue(int value)
{
    if (QSpinBox* box = SpinBox())
        box->setValue(value);
}

void TPropertyIntSpin::SetRange(int minimum, int maximum)
{
    if (QSpinBox* box = SpinBox())
        box->setRange(minimum, maximum);
}

void TPropertyIntSpin::SetStep(int step)
{
    if (QSpinBox* box = SpinBox())
        box->setSingleStep(step);
}

void TPropertyIntSpin::SetSuffix(QString const& suffix)
{
    if (QSpinBox* box = SpinBox())
        box->setSuffix(suffix);
}

void TPropertyIntSpin::slotChange()
{
    if (QSpinBox* box = SpinBox())
        emit sigValueChanged(box->value());
}
