/*
 * A combo offers 0, 90, 180 and 270 degrees, each entry carrying its angle as double data. Reading
 * and selecting go through that data, and index changes are re-emitted as the angle.
 */
#include "properties/panel/TPropertyAngleEnum.h"

#include <QComboBox>

TPropertyAngleEnum::TPropertyAngleEnum(QString const& caption)
    : TAbstractProperty(caption, nullptr)
{
    auto* combo = new QComboBox();
    for (int angle : {0, 90, 180, 270})
        combo->addItem(QString::number(angle) + QChar(0x00B0), double(angle));
    editor = combo;
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(slotRowChanged(int)));
}

float TPropertyAngleEnum::CurrentAngle() const
{
    QComboBox* combo = Combo();
    return combo ? float(combo->currentData().toDouble()) : 0.0f;
}

void TPropertyAngleEnum::SetCurrentAngle(float angle)
{
    // The angle is compared as a double, so 90.0f finds the entry for 90.
    SelectValue(Combo(), double(angle));
}

void TPropertyAngleEnum::slotRowChanged(int index)
{
    QComboBox* combo = Combo();
    // Index -1, as after ShowNoChoice, emits nothing.
    if (combo && index >= 0)
        emit sigAngleChanged(float(combo->itemData(index).toDouble()));
}
