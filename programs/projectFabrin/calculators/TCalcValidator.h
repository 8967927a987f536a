// The input rule of the calculators' number fields: up to 999 with at most two decimals, typed
// in plain digits. A minus sign and a decimal comma are let through, so that the field shows
// them and the calculator can say why it does not compute, instead of dropping them unseen.
#pragma once

#include <QValidator>

class TCalcValidator : public QValidator
{
    Q_OBJECT
public:
    explicit TCalcValidator(QObject* parent);

    State validate(QString& input, int& position) const override;

    // The largest value a field takes.
    static constexpr double top = 999;
};
