#include "programs/projectFabrin/calculators/TCalcCommon.h"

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

const QColor TCalcCommon::validColor(255, 255, 255);
const QColor TCalcCommon::invalidColor(255, 128, 128);
const QColor TCalcCommon::computedColor(230, 230, 230);

void TCalcCommon::SetupWindow(QDialog* dialog, const QString& title)
{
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

QDoubleValidator* TCalcCommon::NewValidator(QObject* parent)
{
    auto* validator = new QDoubleValidator(0, 999, 2, parent);
    validator->setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
    return validator;
}

QComboBox* TCalcCommon::NewResistanceUnits(QWidget* parent)
{
    auto* units = new QComboBox(parent);
    units->addItem(tr("Ohm"), 1.0);
    units->addItem(tr("kOhm"), 1000.0);
    units->addItem(tr("MOhm"), 1000000.0);
    return units;
}

double TCalcCommon::Factor(const QComboBox* units)
{
    return units->currentData().toDouble();
}

int TCalcCommon::ResistanceUnit(double ohms, double* shown)
{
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
    QObject::connect(close, SIGNAL(clicked()), dialog, SLOT(close()));
    return close;
}

QPushButton* TCalcCommon::AddReset(QDialogButtonBox* box)
{
    QPushButton* reset = box->addButton(QDialogButtonBox::Reset);
    reset->setText(tr("Reset"));
    reset->setWhatsThis(tr("Clear R1 and R2 values"));
    return reset;
}
