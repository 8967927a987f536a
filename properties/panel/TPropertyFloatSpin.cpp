/*
 * Puts a length spin box and a hidden, unchecked "En" box into one 20-pixel-high widget that
 * becomes the row's editor, with the spin box taking the stretch. Value changes, finished edits
 * and clicks on the box are forwarded as the row's own signals.
 */
#include "properties/panel/TPropertyFloatSpin.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "properties/panel/LengthSpinBox.h"

#include <QCheckBox>
#include <QHBoxLayout>

TPropertyFloatSpin::TPropertyFloatSpin(QString const& caption, double minimum, double maximum, double step,
                                       int decimals)
    : TAbstractProperty(caption, nullptr)
{
    auto* box = new QWidget();
    box->setFixedHeight(20);
    spinBox = NewLengthSpinBox(minimum, maximum, step, decimals);
    spinBox->setParent(box);
    checkBox = new QCheckBox(tr("En"), box);
    // Stays hidden until a set shows it; setChecked emits no clicked signal, so this start state
    // reports nothing.
    checkBox->hide();
    checkBox->setChecked(false);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spinBox, 1);
    layout->addWidget(checkBox, 0);
    editor = box;

    connect(spinBox, SIGNAL(valueChanged(double)), this, SLOT(slotDoubleToFloat(double)));
    connect(spinBox, SIGNAL(editingFinished()), this, SIGNAL(sigEditFinish()));
    connect(checkBox, SIGNAL(clicked(bool)), this, SIGNAL(sigCheckChanged(bool)));
}

void TPropertyFloatSpin::slotDoubleToFloat(double value)
{
    emit sigValueChanged(value);
}
