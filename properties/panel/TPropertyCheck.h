// A row with one check box; states set by a set are signalled like the user's.
#pragma once

#include "properties/panel/TAbstractProperty.h"

#include <QPointer>

class QCheckBox;

class PROPERTIES_EXPORT TPropertyCheck : public TAbstractProperty
{
    Q_OBJECT
public:
    explicit TPropertyCheck(QString const& caption);

    // False when the row has no check box.
    bool CurrentState() const;
    void SetCurrentState(bool state);

    QPointer<QCheckBox> checkBox;

signals:
    void sigStateChanged(bool state);
};
