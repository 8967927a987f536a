/*
 * Computes the total resistance of two resistors in parallel as the user types, and the nearest
 * value of the E12 or E24 series. slotCalc reads both inputs, scales them by their unit boxes and
 * writes R1*R2/(R1+R2) in a unit picked for its size, shown in the disabled unit box.
 * NearestStandard then rounds that shown number to the chosen series in the same unit. Input
 * edits, unit changes and series changes all rerun slotCalc, and slotReset clears the fields
 * before calling it.
 */
#include "programs/projectFabrin/calculators/TDlgResPar.h"

#include "application/dialogs/ComboBoxFit.h"
#include "programs/projectFabrin/calculators/TCalcCommon.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtMath>

namespace {

// The series in tenths, so that the means between neighbours compare exactly.
const int seriesE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
// Both series start at 10 and stay below 100; NearestStandard treats 100 as the next decade's 10.
const int seriesE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

} // namespace

TDlgResPar::TDlgResPar(QWidget* parent)
    : QDialog(parent)
{
    TCalcCommon::SetupWindow(this, tr("Parallel resistors"));
    resize(386, 190);

    QLabel* picture = TCalcCommon::NewPicture(QStringLiteral(":/app/resPar.png"), this);
    QValidator* validator = TCalcCommon::NewValidator(this);

    editR1 = new QLineEdit(this);
    editR1->setValidator(validator);
    editR1->setWhatsThis(tr("Resistance of R1"));
    unitR1 = TCalcCommon::NewResistanceUnits(this);
    editR2 = new QLineEdit(this);
    editR2->setValidator(validator);
    editR2->setWhatsThis(tr("Resistance of R2"));
    unitR2 = TCalcCommon::NewResistanceUnits(this);

    editExact = new QLineEdit(this);
    editExact->setReadOnly(true);
    editExact->setFocusPolicy(Qt::NoFocus);
    QFont bold = editExact->font();
    bold.setWeight(75);
    editExact->setFont(bold);
    editExact->setWhatsThis(tr("Total resistance"));
    unitExact = TCalcCommon::NewResistanceUnits(this);
    unitExact->setEnabled(false); // shows the unit the calculation chose

    editStandard = new QLineEdit(this);
    editStandard->setReadOnly(true);
    editStandard->setFocusPolicy(Qt::NoFocus);
    editStandard->setWhatsThis(tr("Nearest standart resistance"));

    series = new QComboBox(this);
    series->addItem(QStringLiteral("E12"));
    series->addItem(QStringLiteral("E24"));
    // Index 1 is E24, which slotCalc detects by currentIndex() == 1.
    series->setCurrentIndex(1);
    FitComboBoxToTexts(series);

    note = new QLabel(this);

    auto* box = new QDialogButtonBox(this);
    QPushButton* reset = TCalcCommon::AddReset(box);
    connect(reset, SIGNAL(clicked()), this, SLOT(slotReset()));
    TCalcCommon::AddClose(box, this);

    for (QLineEdit* field : {editR1, editR2, editExact, editStandard})
        field->setFixedWidth(70);
    // Only user edits and combo changes recompute; the outputs are written with setText and never
    // feed back.
    connect(editR1, SIGNAL(textEdited(QString)), this, SLOT(slotCalc()));
    connect(editR2, SIGNAL(textEdited(QString)), this, SLOT(slotCalc()));
    connect(unitR1, SIGNAL(currentIndexChanged(int)), this, SLOT(slotCalc()));
    connect(unitR2, SIGNAL(currentIndexChanged(int)), this, SLOT(slotCalc()));
    connect(series, SIGNAL(currentIndexChanged(int)), this, SLOT(slotCalc()));

    auto* grid = new QGridLayout(this);
    grid->addWidget(picture, 0, 0, 1, 6, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("R1:"), this), 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(editR1, 1, 1);
    grid->addWidget(unitR1, 1, 2);
    grid->addWidget(new QLabel(tr(" Exact:"), this), 1, 3, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(editExact, 1, 4);
    grid->addWidget(unitExact, 1, 5);
    grid->addWidget(new QLabel(tr("R2:"), this), 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(editR2, 2, 1);
    grid->addWidget(unitR2, 2, 2);
    grid->addWidget(new QLabel(tr("Standard:"), this), 2, 3, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(editStandard, 2, 4);
    grid->addWidget(series, 2, 5);
    grid->addWidget(note, 3, 0, 1, 6);
    grid->addWidget(box, 4, 0, 1, 6);

    setTabOrder(editR1, editR2);
    setTabOrder(editR2, reset);
    editR1->setFocus();
    slotCalc();
}

double TDlgResPar::NearestStandard(double value, bool e24)
{
    // The mantissa is taken from the text with six decimals and compared in millionths, so that
    // a value on the mean of two neighbours goes up whatever the rounding of the arithmetic.
    const QStringList parts = QString::number(value, 'e', 6).split(QLatin1Char('e'));
    // For example, 4.75 gives "4.750000e+00", so mantissa 4750000 and exponent 0. A value that
    // rounds up in the text, such as 9.9999999, arrives as 1.000000e+01.
    const qint64 mantissa = qRound64(parts.at(0).toDouble() * 1000000);
    int exponent = parts.value(1).toInt();
    const int* values = e24 ? seriesE24 : seriesE12;
    const int count = e24 ? int(sizeof(seriesE24) / sizeof(int)) : int(sizeof(seriesE12) / sizeof(int));
    // The midpoint of two tenths values in millionths: 47 and 51 give 98*50000 = 4900000, that is
    // 4.9.
    const auto mean = [](int lower, int upper) { return qint64(lower + upper) * 50000; };
    int tenths = 10;
    int i = 0;
    // Moves up whenever the mantissa reaches the next midpoint, so ties go to the larger value.
    // 4.75 stops at 47 because 4900000 is not reached, giving 4.7.
    while (i + 1 < count && mantissa >= mean(values[i], values[i + 1]))
        ++i;
    // Past the last midpoint, meaning 9.55 and above for E24 or 9.1 and above for E12, the nearest
    // value is 10, returned as 1.0 of the next decade: 9.6 becomes 10.
    if (i + 1 < count || mantissa < mean(values[count - 1], 100))
        tenths = values[i];
    else
        ++exponent;
    return tenths / 10.0 * qPow(10, exponent);
}

void TDlgResPar::slotReset()
{
    for (QLineEdit* field : {editR1, editR2, editExact, editStandard})
        field->clear();
    // Called explicitly because clear() emits no textEdited; this recolours the empty inputs and
    // updates the note.
    slotCalc();
    editR1->setFocus();
}

void TDlgResPar::slotCalc()
{
    // The outputs are emptied first, so every early return below leaves them blank.
    editExact->clear();
    editStandard->clear();
    TCalcCommon::SetBase(editExact, TCalcCommon::computedColor);
    TCalcCommon::SetBase(editStandard, TCalcCommon::computedColor);

    QString why;
    double r1 = TCalcCommon::Read(editR1, &why);
    // Both reads share one note text.
    double r2 = TCalcCommon::Read(editR2, &why);
    TCalcCommon::SetBase(editR1, r1 > 0 ? TCalcCommon::validColor : TCalcCommon::invalidColor);
    TCalcCommon::SetBase(editR2, r2 > 0 ? TCalcCommon::validColor : TCalcCommon::invalidColor);
    note->setText(why);
    // Both values must be above zero; otherwise only the colours and the note are set.
    if (!(r1 > 0 && r2 > 0))
        return;

    r1 *= TCalcCommon::Factor(unitR1);
    r2 *= TCalcCommon::Factor(unitR2);
    double shown = 0;
    // Equal resistors halve: 1000 and 1000 ohms give 500. shown is the total in the unit whose
    // index is returned.
    const int unit = TCalcCommon::ResistanceUnit(r1 * r2 / (r1 + r2), &shown);
    const QString exact = TCalcCommon::Shown(shown, &why);
    note->setText(why);
    // An empty text from Shown ends the calculation with its note shown and the outputs blank.
    if (exact.isEmpty())
        return;
    // No signal of unitExact is connected, so setting it does not recompute.
    unitExact->setCurrentIndex(unit);
    editExact->setText(exact);
    // Rounded from shown, so it is in the same unit as the exact value. A shown 5 gives 5.10 with
    // E24, being between the midpoints 4.9 and 5.35, and 4.70 with E12, being below 5.15.
    editStandard->setText(QString::number(NearestStandard(shown, series->currentIndex() == 1), 'f', 2));
}
