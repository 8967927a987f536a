// A choice row of the four right angles, in degrees.
#pragma once

#include "properties/panel/TAbstractProperty.h"

class PROPERTIES_EXPORT TPropertyAngleEnum : public TAbstractProperty
{
    Q_OBJECT
public:
    explicit TPropertyAngleEnum(QString const& caption);

    // 0 when the row has no box.
    float CurrentAngle() const;
    // Any angle other than the four changes nothing.
    void SetCurrentAngle(float angle);

signals:
    void sigAngleChanged(float angle);

public slots:
    void slotRowChanged(int index);
};
