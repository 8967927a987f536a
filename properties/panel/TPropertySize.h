// A width-and-height row; while the height field is disabled it follows the width, doubled
// in double-height mode.
#pragma once

#include "properties/panel/TAbstractProperty.h"

#include <QPointer>

class TDoubleSpinBox;

class PROPERTIES_EXPORT TPropertySize : public TAbstractProperty
{
    Q_OBJECT
public:
    TPropertySize(QString const& caption, double minimum, double maximum, double step, int decimals);

    void SetSuffix(QString const& suffix);
    void SetDoubleHeight(bool on);

    QPointer<TDoubleSpinBox> widthBox;
    QPointer<TDoubleSpinBox> heightBox;
    bool doubleHeight = false;

signals:
    void sigWidthChanged(double width);
    void sigHeightChanged(double height);

public slots:
    void slotWidthChanged(double width);

private slots:
    void slotWidthEdited(double width);
    void slotHeightEdited(double height);
};
