#include "programs/projectFabrin/calculators/TCalcValidator.h"

#include <QRegularExpression>

TCalcValidator::TCalcValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State TCalcValidator::validate(QString& input, int&) const
{
    // No exponent and no fourth digit before the point: nothing typed goes past the range.
    static const QRegularExpression form(QStringLiteral("^-?[0-9]{0,3}([.,][0-9]{0,2})?$"));
    if (!form.match(input).hasMatch())
        return Invalid;
    bool ok = false;
    const double value = QString(input).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && value > top)
        return Invalid;
    return ok && value > 0 && !input.contains(QLatin1Char(',')) ? Acceptable : Intermediate;
}
