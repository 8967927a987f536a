/*
 * Two length spin boxes side by side make one size row. Each user or programmatic change of the
 * width emits sigWidthChanged and, while the height box is disabled, also moves the height and
 * emits sigHeightChanged. Height edits emit only sigHeightChanged.
 */
#include "properties/panel/TPropertySize.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "properties/panel/LengthSpinBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

TPropertySize::TPropertySize(QString const& caption, double minimum, double maximum, double step, int decimals)
    : TAbstractProperty(caption, nullptr)
{
    auto* box = new QWidget();
    widthBox = NewLengthSpinBox(minimum, maximum, step, decimals);
    heightBox = NewLengthSpinBox(minimum, maximum, step, decimals);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both boxes stretch equally while the "x" label keeps its own width.
    layout->addWidget(widthBox, 1);
    layout->addWidget(new QLabel(QStringLiteral("x"), box), 0);
    layout->addWidget(heightBox, 1);
    editor = box;

    connect(widthBox, SIGNAL(valueChanged(double)), this, SLOT(slotWidthEdited(double)));
    connect(heightBox, SIGNAL(valueChanged(double)), this, SLOT(slotHeightEdited(double)));
}

void TPropertySize::SetSuffix(QString const& suffix)
{
    if (!widthBox || !heightBox)
        return;
    widthBox->setSuffix(suffix);
    heightBox->setSuffix(suffix);
}

void TPropertySize::SetDoubleHeight(bool on)
{
    doubleHeight = on;
    // Reapplies the rule to the current width, so switching the mode updates a following height at
    // once.
    if (widthBox)
        slotWidthChanged(widthBox->value());
}

void TPropertySize::slotWidthChanged(double width)
{
    // The set's own disabling counts, not a disabled panel around the field.
    if (!heightBox || !editor || heightBox->isEnabledTo(editor))
        return;
    // A width of 1.5 gives a height of 3 in double-height mode and 1.5 otherwise.
    const double height = doubleHeight ? 2 * width : width;
    {
        // One change of the width is one change of the height, whether or not the field moves.
        const QSignalBlocker blocker(heightBox.data());
        heightBox->setValue(height);
    }
    emit sigHeightChanged(height);
}

void TPropertySize::slotWidthEdited(double width)
{
    emit sigWidthChanged(width);
    slotWidthChanged(width);
}

void TPropertySize::slotHeightEdited(double height)
{
    emit sigHeightChanged(height);
}
