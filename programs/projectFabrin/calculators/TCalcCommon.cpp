/*
 * Static helpers that the calculator dialogs call while they build and recompute: window setup,
 * field colouring through the palette's base colour, reading inputs with a reason for any
 * rejection, formatting results, resistance unit boxes with their factors, and the standard
 * buttons. Read and Shown write a note only while it is still empty. A dialog can therefore pass
 * one string through several calls and show the first reason.
 */
#include "programs/projectFabrin/calculators/TCalcCommon.h"

#include "application/dialogs/ComboBoxFit.h"
#include "programs/projectFabrin/calculators/TCalcValidator.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QtMath>

const QColor TCalcCommon::validColor(255, 255, 255);
const QColor TCalcCommon::invalidColor(255, 128, 128);
const QColor TCalcCommon::computedColor(230, 230, 230);

void TCalcCommon::SetupWindow(QDialog* dialog, const QString& title)
{
    // Setting the flags outright leaves out the minimise and maximise hints, so only the title and
    // the close button are asked for.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(title);
}

QPalette TCalcCommon::WithBase(QPalette palette, const QColor& color)
{
    palette.setColor(QPalette::All, QPalette::Base, color);
    // Disabled and inactive fields show the same colour as the active ones.
    palette.setColor(QPalette::Disabled, QPalette::Base, color);
    palette.setColor(QPalette::Inactive, QPalette::Base, color);
    return palette;
}

void TCalcCommon::SetBase(QLineEdit* field, const QColor& color)
{
    field->setPalette(WithBase(field->palette(), color));
}

QValidator* TCalcCommon::NewValidator(QObject* parent)
{
    // Each call makes a new validator owned by `parent`; the RC filter shares one among three
    // fields.
    return new TCalcValidator(parent);
}

double TCalcCommon::Read(const QLineEdit* field, QString* note)
{
    const QString text = field->text().trimmed();
    QString why;
    bool ok = false;
    double value = text.toDouble(&ok);
    if (text.contains(QLatin1Char(','))) {
        why = tr("Type the decimals after a point: 1.5");
        value = 0;
    } else if (text.startsWith(QLatin1Char('-')) || (ok && value <= 0)) {
        why = tr("Only values above 0 can be computed");
        value = 0;
    } else if (!ok || !qIsFinite(value) || value > TCalcValidator::top) {
        // Empty or unfinished text such as "." reads as 0 with no note, and so does a value past
        // TCalcValidator::top.
        value = 0;
    }
    // Only an empty note is written, so when several fields are read into one note the first
    // reason stays.
    if (note && note->isEmpty())
        *note = why;
    return value;
}

QString TCalcCommon::Shown(double value, QString* note)
{
    // The value must round to at least 0.01: 0.004 gives 0.4 hundredths, which rounds to 0 and is
    // refused, as is any infinite value.
    if (qIsFinite(value) && qRound64(value * 100) > 0)
        return QString::number(value, 'f', 2);
    if (note && note->isEmpty())
        *note = tr("The result is out of the range that can be shown");
    return QString();
}

QComboBox* TCalcCommon::NewResistanceUnits(QWidget* parent)
{
    auto* units = new QComboBox(parent);
    // The item data is the factor that Factor returns: 2.2 in kOhm reads as 2200 ohms.
    units->addItem(tr("Ohm"), 1.0);
    units->addItem(tr("kOhm"), 1000.0);
    units->addItem(tr("MOhm"), 1000000.0);
    FitComboBoxToTexts(units);
    return units;
}

double TCalcCommon::Factor(const QComboBox* units)
{
    return units->currentData().toDouble();
}

int TCalcCommon::ResistanceUnit(double ohms, double* shown)
{
    // Index order matches NewResistanceUnits: 1500 ohms gives index 1 and shows 1.5, and exactly
    // 1000000 gives index 2 and shows 1.
    if (ohms >= 1000000) {
        *shown = ohms / 1000000;
        return 2;
    }
    if (ohms >= 1000) {
        *shown = ohms / 1000;
        return 1;
    }
    *shown = ohms;
    return 0;
}

QLabel* TCalcCommon::NewPicture(const QString& resource, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap(resource));
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

QPushButton* TCalcCommon::AddClose(QDialogButtonBox* box, QDialog* dialog, bool help)
{
    QPushButton* close = box->addButton(QDialogButtonBox::Close);
    close->setText(tr("Close"));
    if (help)
        close->setWhatsThis(tr("Close this dialog"));
    // close() hides the dialog, which its menu action can show again.
    QObject::connect(close, SIGNAL(clicked()), dialog, SLOT(close()));
    return close;
}

QPushButton* TCalcCommon::AddReset(QDialogButtonBox* box)
{
    // Nothing is connected here; the caller decides what Reset clears by connecting the returned
    // button.
    QPushButton* reset = box->addButton(QDialogButtonBox::Reset);
    reset->setText(tr("Reset"));
    reset->setWhatsThis(tr("Clear R1 and R2 values"));
    return reset;
}
