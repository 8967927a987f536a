/*
 * Solves an unloaded two-resistor divider live as the user types. A radio button picks the
 * unknown; slotParam turns that field into a bold, coloured output and the other three into
 * inputs. slotCalc reads the three inputs, colours each one valid or invalid and writes the
 * fourth. Edits of the inputs and changes of either resistance unit rerun slotCalc, and clicking a
 * radio button runs slotParam, which ends in slotCalc. Resistances are scaled by their unit
 * factors, voltages are used as typed, and a computed resistance is written back in a unit chosen
 * for its size.
 */
#include "programs/projectFabrin/calculators/TDlgResDiv.h"

#include "programs/projectFabrin/calculators/TCalcCommon.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDlgResDiv::TDlgResDiv(QWidget* parent)
    : QDialog(parent)
{
    TCalcCommon::SetupWindow(this, tr("Resistive divider"));

    QLabel* picture = TCalcCommon::NewPicture(QStringLiteral(":/app/resDiv.png"), this);

    radioUin = new QRadioButton(tr("Uin:"), this);
    radioUout = new QRadioButton(tr("Uout:"), this);
    radioR1 = new QRadioButton(tr("R1:"), this);
    radioR2 = new QRadioButton(tr("R2:"), this);
    editR1 = new QLineEdit(this);
    editR2 = new QLineEdit(this);
    editUin = new QLineEdit(this);
    editUout = new QLineEdit(this);
    unitR1 = TCalcCommon::NewResistanceUnits(this);
    unitR2 = TCalcCommon::NewResistanceUnits(this);
    unitR1->setCurrentIndex(1);
    unitR2->setCurrentIndex(1);

    QValidator* validator = TCalcCommon::NewValidator(this);
    // One maximum width for all four fields: the advance of a ten-character number in the field
    // font.
    const int width = editR1->fontMetrics().horizontalAdvance(QStringLiteral("9999.99999"));
    for (QLineEdit* field : {editR1, editR2, editUin, editUout}) {
        field->setValidator(validator);
        field->setMaxLength(TypedLength(field));
        field->setMaximumWidth(width);
        // textEdited fires only on user edits, never on setText or clear, so slotCalc writing a
        // result does not call itself through this signal.
        connect(field, SIGNAL(textEdited(QString)), this, SLOT(slotCalc()));
    }
    editR1->setWhatsThis(tr("Resistance of R1"));
    editR2->setWhatsThis(tr("Resistance of R2"));
    editUin->setWhatsThis(tr("Input voltage"));
    editUout->setWhatsThis(tr("Output voltage"));
    // These also fire when WriteResistance changes a unit, which leads to the single extra
    // recalculation noted there.
    connect(unitR1, SIGNAL(currentIndexChanged(int)), this, SLOT(slotCalc()));
    connect(unitR2, SIGNAL(currentIndexChanged(int)), this, SLOT(slotCalc()));
    for (QRadioButton* radio : {radioUin, radioUout, radioR1, radioR2}) {
        // Without focus, clicking a radio button leaves focus where slotParam puts it.
        radio->setFocusPolicy(Qt::NoFocus);
        connect(radio, SIGNAL(clicked()), this, SLOT(slotParam()));
    }

    note = new QLabel(this);

    auto* box = new QDialogButtonBox(this);
    QPushButton* reset = TCalcCommon::AddReset(box);
    connect(reset, SIGNAL(clicked()), this, SLOT(slotReset()));
    TCalcCommon::AddClose(box, this);

    auto* pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    pictureRow->addWidget(picture);
    pictureRow->addStretch();

    // Six columns of two: the voltages with their "V", then the resistors with their units.
    auto* fields = new QHBoxLayout;
    // Stacks two widgets in one column of the row, so the upper and lower rows stay aligned across
    // all six columns.
    const auto column = [this, fields](QWidget* top, QWidget* bottom) {
        auto* pair = new QVBoxLayout;
        pair->addWidget(top);
        pair->addWidget(bottom);
        fields->addLayout(pair);
    };
    column(radioUin, radioUout);
    column(editUin, editUout);
    column(new QLabel(tr("V"), this), new QLabel(tr("V"), this));
    fields->addSpacing(10);
    column(radioR1, radioR2);
    column(editR1, editR2);
    column(unitR1, unitR2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictureRow);
    layout->addSpacing(10);
    layout->addLayout(fields);
    layout->addSpacing(10);
    layout->addWidget(note);
    layout->addWidget(box);

    // Uout is the default unknown; slotParam sets up the fields and computes once.
    radioUout->setChecked(true);
    slotParam();
}

int TDlgResDiv::TypedLength(const QLineEdit* field) const
{
    return field == editR1 || field == editR2 ? 6 : 5;
}

double TDlgResDiv::GetValue(QLineEdit* field, bool* ok, const QPalette& valid, const QPalette& invalid)
{
    // Read receives the note's current text and the note shows whatever Read leaves. slotCalc
    // clears the note once before its reads, so each read starts from what the earlier ones left.
    QString why = note->text();
    const double value = TCalcCommon::Read(field, &why);
    note->setText(why);
    // ok is only ever cleared here, never set, so one bad field among the three keeps the result
    // from being written.
    if (value <= 0)
        *ok = false;
    field->setPalette(value <= 0 ? invalid : valid);
    return value;
}

void TDlgResDiv::WriteResistance(double ohms, QComboBox* units, QLineEdit* field)
{
    double shown = 0;
    // A change of the unit recomputes through the box's signal and writes the same text.
    units->setCurrentIndex(TCalcCommon::ResistanceUnit(ohms, &shown));
    field->setText(QString::number(shown, 'g', 6));
}

void TDlgResDiv::slotParam()
{
    // On this weight scale 50 is normal and 75 is bold. Every field is reset first, so only the
    // computed one ends up bold and unlimited.
    QFont font = editUin->font();
    font.setWeight(50);
    for (QLineEdit* field : {editR1, editR2, editUin, editUout}) {
        field->setEnabled(true);
        field->setReadOnly(false);
        // A longer result computed before stays whole when its field becomes an input.
        field->setMaxLength(qMax(TypedLength(field), field->text().size()));
        field->setFont(font);
    }
    QLineEdit* computed = radioUin->isChecked() ? editUin
        : radioUout->isChecked()                ? editUout
        : radioR1->isChecked()                  ? editR1
                                                : editR2;
    TCalcCommon::SetBase(computed, TCalcCommon::computedColor);
    // The limit is for typing: a result of six significant digits, such as 9.99001, would be cut
    // to a wrong number.
    computed->setMaxLength(32767);
    font.setWeight(75);
    computed->setFont(font);
    // Uout stays enabled but read-only, while any other computed field is disabled. Focus goes to
    // a voltage field that is an input in each case.
    if (computed == editUout) {
        editUout->setReadOnly(true);
        editUin->setFocus();
    } else {
        computed->setEnabled(false);
        editUout->setFocus();
    }
    slotCalc();
}

void TDlgResDiv::slotReset()
{
    // clear() emits no textEdited, so no recalculation follows here.
    for (QLineEdit* field : {editR1, editR2, editUin, editUout})
        field->clear();
}

void TDlgResDiv::slotCalc()
{
    // Both palettes copy editUin's palette and change only the base colour.
    const QPalette valid = TCalcCommon::WithBase(editUin->palette(), TCalcCommon::validColor);
    const QPalette invalid = TCalcCommon::WithBase(editUin->palette(), TCalcCommon::invalidColor);
    bool ok = true;
    note->clear();

    // Uout = Uin*R2/(R1+R2): 10 V over 1000 and 1000 ohms gives 5 V.
    if (radioUout->isChecked()) {
        editUout->clear();
        const double uin = GetValue(editUin, &ok, valid, invalid);
        const double r1 = GetValue(editR1, &ok, valid, invalid) * TCalcCommon::Factor(unitR1);
        const double r2 = GetValue(editR2, &ok, valid, invalid) * TCalcCommon::Factor(unitR2);
        if (ok)
            editUout->setText(QString::number(uin * r2 / (r1 + r2), 'g', 6));
    } else if (radioUin->isChecked()) {
        // Uin = Uout*(R1+R2)/R2: 5 V with R1 of 3000 and R2 of 1000 ohms gives 20 V.
        editUin->clear();
        const double uout = GetValue(editUout, &ok, valid, invalid);
        const double r1 = GetValue(editR1, &ok, valid, invalid) * TCalcCommon::Factor(unitR1);
        const double r2 = GetValue(editR2, &ok, valid, invalid) * TCalcCommon::Factor(unitR2);
        if (ok)
            editUin->setText(QString::number(uout * (r1 + r2) / r2, 'g', 6));
    } else {
        const bool upper = radioR1->isChecked();
        QLineEdit* computed = upper ? editR1 : editR2;
        computed->clear();
        // All three inputs are read even after one fails, so each gets its colour.
        const double uout = GetValue(editUout, &ok, valid, invalid);
        const double uin = GetValue(editUin, &ok, valid, invalid);
        const double other = upper ? GetValue(editR2, &ok, valid, invalid) * TCalcCommon::Factor(unitR2)
                                   : GetValue(editR1, &ok, valid, invalid) * TCalcCommon::Factor(unitR1);
        // A divider never gives out more than it takes in.
        if (uout >= uin) {
            editUout->setPalette(invalid);
            editUin->setPalette(invalid);
        } else if (ok) {
            // ratio = Uin/Uout - 1 = R1/R2. For 12 V in and 3 V out it is 3, so an R2 of 1000 ohms
            // gives R1 = 3000 and an R1 of 3000 gives R2 = 1000. The Uout < Uin test and ok (Uout
            // > 0) keep ratio above zero.
            const double ratio = uin / uout - 1;
            WriteResistance(upper ? other * ratio : other / ratio, upper ? unitR1 : unitR2, computed);
        }
    }
}
