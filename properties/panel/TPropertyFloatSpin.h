// A length row: a number field in millimetres and an "En" box that sets may offer.
#pragma once

#include "properties/panel/TAbstractProperty.h"

#include <QPointer>

class QCheckBox;
class TDoubleSpinBox;

class PROPERTIES_EXPORT TPropertyFloatSpin : public TAbstractProperty
{
    Q_OBJECT
public:
    TPropertyFloatSpin(QString const& caption, double minimum, double maximum, double step, int decimals);

    // Sets work on the field and the box directly; they go with the editor.
    QPointer<TDoubleSpinBox> spinBox;
    QPointer<QCheckBox> checkBox;

signals:
    void sigValueChanged(double value);
    void sigEditFinish();
    void sigCheckChanged(bool checked);

public slots:
    void slotDoubleToFloat(double value);
};
