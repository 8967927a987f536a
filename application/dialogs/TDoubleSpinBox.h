// Number field of the property panel: takes the point and the comma as decimal separator
// whatever the locale.
#pragma once

#include "application/ApplicationExport.h"

#include <QDoubleSpinBox>

class APPLICATION_EXPORT TDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit TDoubleSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
};
