/*
 * Makes a millimetre spin box with two decimals. Validation and fixup see either separator
 * rewritten as the locale's decimal point, and parsing reads the comma as a point.
 */
#include "application/dialogs/TDoubleSpinBox.h"

TDoubleSpinBox::TDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setDecimals(2);
    setSingleStep(0.05);
    setSuffix(tr(" mm"));
}

QString TDoubleSpinBox::WithLocalePoint(const QString& text) const
{
    const QChar point = locale().decimalPoint();
    // In a locale whose decimal point is the comma, "0.05" becomes "0,05"; in a point locale,
    // "0,05" becomes "0.05". One character replaces another, so the cursor position stays valid.
    const QChar other = point == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    QString copy = text;
    copy.replace(other, point);
    return copy;
}

QValidator::State TDoubleSpinBox::validate(QString& text, int& pos) const
{
    // Judge the text as if typed with the locale's separator, but leave what the user typed.
    QString copy = WithLocalePoint(text);
    return QDoubleSpinBox::validate(copy, pos);
}

void TDoubleSpinBox::fixup(QString& text) const
{
    text = WithLocalePoint(text);
    QDoubleSpinBox::fixup(text);
}

double TDoubleSpinBox::valueFromText(const QString& text) const
{
    // Parses in the C locale, so "0,05 mm" becomes "0.05" once the comma is turned into a point
    // and the " mm" suffix is removed.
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
