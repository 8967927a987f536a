/*
 * Solves f = 1/(2πRC) for whichever of frequency, resistance or capacitance its radio button
 * marks, using the other two fields. Every edit or unit change calls slotCalc, which hands Calc
 * the computed field, its unit box and the two inputs in a fixed order. slotRadio clears all three
 * fields and disables the one to compute. Calc works in Hz, ohms and picofarads and picks the
 * result's unit index. Under the fields it writes either the time constant R·C or the reason
 * nothing was computed.
 */
#include "programs/projectFabrin/calculators/TDlgFilter.h"

#include "application/dialogs/ComboBoxFit.h"
#include "programs/projectFabrin/calculators/TCalcCommon.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// A field's value in its base unit (Hz, Ohm, pF): each step of its unit box is a factor of 1000.
double InBaseUnits(double value, const QComboBox* units)
{
    // Index 1 multiplies by 1000 and index 2 by a million: 4.7 in kOhm gives 4700, and 1 in uF
    // gives 1000000 pF.
    return value * qPow(1000, units->currentIndex());
}

} // namespace

TDlgFilter::TDlgFilter(QWidget* parent)
    : QDialog(parent)
{
    TCalcCommon::SetupWindow(this, tr("RC-filter"));

    QLabel* picture = TCalcCommon::NewPicture(QStringLiteral(":/app/rc_filter.png"), this);

    editF = new QLineEdit(this);
    editF->setWhatsThis(tr("Frequency"));
    unitF = new QComboBox(this);
    unitF->addItems({tr("Hz"), tr("kHz"), tr("MHz")});
    FitComboBoxToTexts(unitF);
    // The starting units are Hz (index 0), kOhm (index 1) and uF (index 2).
    unitF->setCurrentIndex(0);
    editR = new QLineEdit(this);
    editR->setWhatsThis(tr("Resistance"));
    unitR = new QComboBox(this);
    unitR->addItems({tr("Ohm"), tr("kOhm"), tr("MOhm")});
    FitComboBoxToTexts(unitR);
    unitR->setCurrentIndex(1);
    editC = new QLineEdit(this);
    editC->setWhatsThis(tr("Capacity"));
    unitC = new QComboBox(this);
    unitC->addItems({tr("pF"), tr("nF"), tr("uF")});
    FitComboBoxToTexts(unitC);
    unitC->setCurrentIndex(2);

    // One validator serves all three fields; validate keeps nothing per field.
    QValidator* validator = TCalcCommon::NewValidator(this);
    for (QLineEdit* field : {editF, editR, editC}) {
        field->setValidator(validator);
        field->setFixedWidth(70);
        // textEdited fires only on typing, not on setText, so writing the computed result does not
        // call slotCalc again.
        connect(field, SIGNAL(textEdited(QString)), this, SLOT(slotCalc()));
    }
    for (QComboBox* units : {unitF, unitR, unitC})
        connect(units, SIGNAL(currentIndexChanged(QString)), this, SLOT(slotCalc()));

    radioF = new QRadioButton(tr("F"), this);
    radioR = new QRadioButton(tr("R"), this);
    radioC = new QRadioButton(tr("C"), this);
    radioF->setChecked(true);
    for (QRadioButton* radio : {radioF, radioR, radioC})
        connect(radio, SIGNAL(clicked()), this, SLOT(slotRadio()));

    timeConstant = new QLabel(this);
    timeConstant->setFrameShape(QFrame::StyledPanel);
    timeConstant->setFrameShadow(QFrame::Plain);
    auto* box = new QDialogButtonBox(this);
    TCalcCommon::AddClose(box, this, false);

    auto* quantities = new QHBoxLayout;
    const auto group = [quantities](QRadioButton* radio, QLineEdit* field, QComboBox* units) {
        quantities->addWidget(radio);
        quantities->addWidget(field);
        quantities->addWidget(units);
    };
    group(radioF, editF, unitF);
    quantities->addSpacing(40);
    group(radioR, editR, unitR);
    quantities->addSpacing(40);
    group(radioC, editC, unitC);
    quantities->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(timeConstant);
    bottom->addStretch();
    bottom->addWidget(box);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addSpacing(10);
    layout->addLayout(quantities);
    layout->addSpacing(10);
    layout->addLayout(bottom);

    // Runs the field setup with F checked, so the dialog opens with F disabled and R focused.
    slotRadio();
}

void TDlgFilter::slotRadio()
{
    for (QLineEdit* field : {editF, editR, editC}) {
        field->clear();
        field->setEnabled(true);
    }
    // The field to compute is disabled; focus goes to R, or to C when R is the one computed.
    QLineEdit* computed = radioF->isChecked() ? editF : radioR->isChecked() ? editR : editC;
    QLineEdit* next = radioR->isChecked() ? editC : editR;
    computed->setEnabled(false);
    next->selectAll();
    next->setFocus();
    slotCalc();
}

void TDlgFilter::slotCalc()
{
    // Each branch passes the computed field and its units first. The inputs follow as R then C for
    // F, F then C for R, and R then F for C, which decides whose note shows first.
    if (radioF->isChecked())
        Calc(unitF, unitR, unitC, editF, editR, editC);
    else if (radioR->isChecked())
        Calc(unitR, unitF, unitC, editR, editF, editC);
    else
        Calc(unitC, unitR, unitF, editC, editR, editF);
}

void TDlgFilter::Calc(QComboBox* units, QComboBox* units1, QComboBox* units2, QLineEdit* computed,
                      QLineEdit* input1, QLineEdit* input2)
{
    TCalcCommon::SetBase(computed, TCalcCommon::computedColor);
    computed->clear();
    QFont font = computed->font();
    font.setWeight(50);
    input1->setFont(font);
    input2->setFont(font);
    // The computed field is drawn heavier than the two inputs.
    font.setWeight(75);
    computed->setFont(font);

    // The time-constant line says why nothing is computed.
    QString why;
    double a = TCalcCommon::Read(input1, &why);
    double b = TCalcCommon::Read(input2, &why);
    // Read returns 0 for any rejected field, so a positive value alone marks a field as usable.
    const bool ok1 = a > 0;
    const bool ok2 = b > 0;
    TCalcCommon::SetBase(input1, ok1 ? TCalcCommon::validColor : TCalcCommon::invalidColor);
    TCalcCommon::SetBase(input2, ok2 ? TCalcCommon::validColor : TCalcCommon::invalidColor);
    timeConstant->setText(why);
    // With either input unusable, the computed field stays empty and the line shows the first
    // reason, or nothing for empty fields.
    if (!ok1 || !ok2)
        return;

    a = InBaseUnits(a, units1);
    b = InBaseUnits(b, units2);
    // In Hz, Ohm and pF the relation reads: quantity = 10^12 / (2*pi * product of the other two).
    const double r = 1000000000.0 / (a * 6.283185307179586 * b) * 1000;
    // For R = 10 kOhm and C = 1 uF the result is 1e12 / (2π · 10000 · 1000000) ≈ 15.92 Hz, which
    // is below 1000 and stays at index 0; 4700 would show as 4.70 at index 1.
    int index = 0;
    double shown = r;
    // The test is strictly above, so exactly 1000 stays at index 0 and shows as 1000.00.
    if (r > 1000000) {
        index = 2;
        shown = r / 1000 / 1000;
    } else if (r > 1000) {
        index = 1;
        shown = r / 1000;
    }
    // A result that rounds below 0.01 in its unit, such as a very small capacitance from a high
    // frequency and resistance, is refused with Shown's note.
    const QString text = TCalcCommon::Shown(shown, &why);
    if (text.isEmpty()) {
        timeConstant->setText(why);
        return;
    }
    // A change of the unit recomputes through the box's signal and writes the same result.
    units->setCurrentIndex(index);
    computed->setText(text);

    // The time constant uses the rounded text of the computed field, as the user reads it.
    bool okR = false;
    bool okC = false;
    // When F is computed both R and C are inputs; otherwise one of them is the field just written.
    const double ohms = InBaseUnits(editR->text().toDouble(&okR), unitR);
    const double picofarads = InBaseUnits(editC->text().toDouble(&okC), unitC);
    // If either field does not parse, the line keeps the text set above.
    if (!okR || !okC)
        return;
    double t = ohms * picofarads; // picoseconds
    QString unit = tr(" ps");
    // The product is in picoseconds: 10000 ohms · 1000000 pF = 1e10 ps, which is above 1e9 and
    // shows as 10.00 ms.
    if (t > 1e12) {
        t = t / 1000 / 1000 / 1000 / 1000;
        unit = tr(" s");
    } else if (t > 1e9) {
        t = t / 1000 / 1000 / 1000;
        unit = tr(" ms");
    } else if (t > 1e6) {
        t = t / 1000 / 1000;
        unit = tr(" us");
    } else if (t > 1000) {
        t = t / 1000;
        unit = tr(" ns");
    }
    timeConstant->setText(tr("T = R*C = ") + QString::number(t, 'f', 2) + unit);
}
