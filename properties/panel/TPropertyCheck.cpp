/*
 * Puts one check box inside a plain widget that serves as the row's editor. The box's toggled
 * signal becomes sigStateChanged, so SetCurrentState emits too whenever the state changes.
 */
#include "properties/panel/TPropertyCheck.h"

#include <QCheckBox>
#include <QHBoxLayout>

TPropertyCheck::TPropertyCheck(QString const& caption)
    : TAbstractProperty(caption, nullptr)
{
    auto* box = new QWidget();
    checkBox = new QCheckBox(box);
    auto* layout = new QHBoxLayout(box);
    // The 5-pixel left margin lines the box up with the two-box widget's leading gap.
    layout->setContentsMargins(5, 0, 0, 0);
    layout->addWidget(checkBox, 0);
    editor = box;
    connect(checkBox, SIGNAL(toggled(bool)), this, SIGNAL(sigStateChanged(bool)));
}

bool TPropertyCheck::CurrentState() const
{
    // checkBox is a QPointer, so once the editor and its child are gone this reads false.
    return checkBox && checkBox->isChecked();
}

void TPropertyCheck::SetCurrentState(bool state)
{
    if (checkBox)
        checkBox->setChecked(state);
}
