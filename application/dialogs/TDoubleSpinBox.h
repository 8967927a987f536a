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
    // Qt's own fixup drops the locale's group separator, which would read a typed "0,05"
    // as 5 in a locale that groups with the comma.
    void fixup(QString& text) const override;
    double valueFromText(const QString& text) const override;

private:
    // The text with the other separator written as the locale's decimal point.
    QString WithLocalePoint(const QString& text) const;
};
