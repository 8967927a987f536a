// An integer row: a spin box with a range and a step.
#pragma once

#include "properties/panel/TAbstractProperty.h"

class QSpinBox;

class PROPERTIES_EXPORT TPropertyIntSpin : public TAbstractProperty
{
    Q_OBJECT
public:
    TPropertyIntSpin(QString const& caption, int minimum, int maximum, int step);

    // 0 when the row has no spin box.
    int CurrentValue() const;
    void SetCurrentValue(int value);
    void SetRange(int minimum, int maximum);
    void SetStep(int step);
    void SetSuffix(QString const& suffix);

signals:
    void sigValueChanged(int value);

public slots:
    void slotChange();

private:
    QSpinBox* SpinBox() const;
};
