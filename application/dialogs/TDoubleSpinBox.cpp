#include "application/dialogs/TDoubleSpinBox.h"

TDoubleSpinBox::TDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setDecimals(2);
    setSingleStep(0.05);
    setSuffix(tr(" mm"));
}

QValidator::State TDoubleSpinBox::validate(QString& text, int& pos) const
{
    const QChar point = locale().decimalPoint();
    const QChar other = point == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    // Judge the text as if typed with the locale's separator, but leave what the user typed.
    QString copy = text;
    copy.replace(other, point);
    return QDoubleSpinBox::validate(copy, pos);
}

double TDoubleSpinBox::valueFromText(const QString& text) const
{
    QString copy = text;
    copy.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!suffix().isEmpty())
        copy.remove(suffix());
    bool ok = false;
    const double value = copy.toDouble(&ok);
    if (ok)
        return value;
    copy = text;
    copy.replace(QLatin1Char('.'), QLatin1Char(','));
    return copy.toDouble();
}
