/*
 * Builds a dialog of colour buttons from the ringColors table, one grid column per ring (first,
 * second and third digit, multiplier, tolerance), above a drawing of a resistor whose bands take
 * the colours of the current selections. Each button's click signal reaches a slot of its own, and
 * that slot stores the button as its column's selection through Select. Select then runs Calc,
 * which turns the selected values into the resistance and tolerance text and asks for a repaint.
 * paintEvent reads the same selections to colour the bands. The 4- and 5-ring radio buttons switch
 * the third-digit column and its band on and off through slotRings.
 */
#include "programs/projectFabrin/calculators/TDlgResColor.h"

#include "application/DiagnosticLog.h"
#include "programs/projectFabrin/calculators/TCalcCommon.h"
#include "programs/projectFabrin/calculators/TColorButton.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// One row of the grid per ring colour, from silver to white. A null caption marks a blank cell.
struct TRingColor
{
    // Only marked by QT_TRANSLATE_NOOP in the TDlgResColor context; the grid pass translates it
    // with tr() when it builds the row labels.
    const char* label;
    QColor color;
    int digit; // -1: no digit of this colour
    // Every row has one, so mul gets exactly one button per table row.
    const char* mulCaption;
    int mul; // -2 and -1 stand for division by 100 and by 10
    // Null for Black, Orange, Yellow and White, which then get a blank tolerance cell; the eight
    // captioned rows fill prec in table order.
    const char* precCaption;
    int prec; // tolerance in percent times 100
};

// Row order sets the grid rows and the mul indices, so mul[3] is the Brown x10 button the
// constructor preselects. Digit buttons are indexed by digit instead, and each digit 0 to 9
// appears exactly once here, which the connect loops rely on since they use every entry of dg1,
// dg2 and dg3.
const TRingColor ringColors[12] = {
    {QT_TRANSLATE_NOOP("TDlgResColor", "Silver"), QColor(Qt::lightGray), -1, "/100", -2, "10%", 1000},
    {QT_TRANSLATE_NOOP("TDlgResColor", "Gold"), QColor(230, 210, 10), -1, "/10", -1, "5%", 500},
    {QT_TRANSLATE_NOOP("TDlgResColor", "Black"), QColor(Qt::black), 0, "x1", 1, nullptr, 0},
    {QT_TRANSLATE_NOOP("TDlgResColor", "Brown"), QColor(128, 64, 64), 1, "x10", 10, "1%", 100},
    {QT_TRANSLATE_NOOP("TDlgResColor", "Red"), QColor(Qt::red), 2, "x100", 100, "2%", 200},
    {QT_TRANSLATE_NOOP("TDlgResColor", "Orange"), QColor(255, 128, 0), 3, "x1k", 1000, nullptr, 0},
    {QT_TRANSLATE_NOOP("TDlgResColor", "Yellow"), QColor(Qt::yellow), 4, "x10k", 10000, nullptr, 0},
    {QT_TRANSLATE_NOOP("TDlgResColor", "Green"), QColor(Qt::darkGreen), 5, "x100k", 100000, "0.5%", 50},
    {QT_TRANSLATE_NOOP("TDlgResColor", "Blue"), QColor(Qt::darkBlue), 6, "x1M", 1000000, "0.25%", 25},
    {QT_TRANSLATE_NOOP("TDlgResColor", "Purple"), QColor(128, 0, 128), 7, "x10M", 10000000, "0.1%", 10},
    {QT_TRANSLATE_NOOP("TDlgResColor", "Gray"), QColor(Qt::gray), 8, "x100M", 100000000, "0.05%", 5},
    {QT_TRANSLATE_NOOP("TDlgResColor", "White"), QColor(Qt::white), 9, "x1G", 1000000000, nullptr, 0},
};

} // namespace

TDlgResColor::TDlgResColor(QWidget* parent)
    : QDialog(parent)
{
    TCalcCommon::SetupWindow(this, tr("Color marking"));

    // The buttons in slot order; the blank cells follow.
    int precIndex = 0;
    // The first pass creates only the selectable buttons; precIndex gives prec[0] to Silver
    // through prec[7] to Gray, skipping the rows without a caption.
    for (int row = 0; row < 12; ++row) {
        const TRingColor& ring = ringColors[row];
        if (ring.digit >= 0) {
            const QString digit = QString::number(ring.digit);
            dg1[ring.digit] = new TColorButton(ring.color, digit, ring.digit, this);
            dg2[ring.digit] = new TColorButton(ring.color, digit, ring.digit, this);
            dg3[ring.digit] = new TColorButton(ring.color, digit, ring.digit, this);
        }
        mul[row] = new TColorButton(ring.color, QString::fromLatin1(ring.mulCaption), ring.mul, this);
        if (ring.precCaption)
            prec[precIndex++] = new TColorButton(ring.color, QString::fromLatin1(ring.precCaption), ring.prec, this);
    }
    // Index i of each table must name the slot that selects button i of the matching array. The
    // string form of connect reports a wrong slot name only at run time, with a warning.
    const char* const dg1Slots[10] = {
        SLOT(slotDg1_0()),
        SLOT(slotDg1_1()),
        SLOT(slotDg1_2()),
        SLOT(slotDg1_3()),
        SLOT(slotDg1_4()),
        SLOT(slotDg1_5()),
        SLOT(slotDg1_6()),
        SLOT(slotDg1_7()),
        SLOT(slotDg1_8()),
        SLOT(slotDg1_9()),
    };
    const char* const dg2Slots[10] = {
        SLOT(slotDg2_0()),
        SLOT(slotDg2_1()),
        SLOT(slotDg2_2()),
        SLOT(slotDg2_3()),
        SLOT(slotDg2_4()),
        SLOT(slotDg2_5()),
        SLOT(slotDg2_6()),
        SLOT(slotDg2_7()),
        SLOT(slotDg2_8()),
        SLOT(slotDg2_9()),
    };
    const char* const dg3Slots[10] = {
        SLOT(slotDg3_0()),
        SLOT(slotDg3_1()),
        SLOT(slotDg3_2()),
        SLOT(slotDg3_3()),
        SLOT(slotDg3_4()),
        SLOT(slotDg3_5()),
        SLOT(slotDg3_6()),
        SLOT(slotDg3_7()),
        SLOT(slotDg3_8()),
        SLOT(slotDg3_9()),
    };
    const char* const mulSlots[12] = {
        SLOT(slotMul_0()),
        SLOT(slotMul_1()),
        SLOT(slotMul_2()),
        SLOT(slotMul_3()),
        SLOT(slotMul_4()),
        SLOT(slotMul_5()),
        SLOT(slotMul_6()),
        SLOT(slotMul_7()),
        SLOT(slotMul_8()),
        SLOT(slotMul_9()),
        SLOT(slotMul_10()),
        SLOT(slotMul_11()),
    };
    const char* const precSlots[8] = {
        SLOT(slotPrec_0()),
        SLOT(slotPrec_1()),
        SLOT(slotPrec_2()),
        SLOT(slotPrec_3()),
        SLOT(slotPrec_4()),
        SLOT(slotPrec_5()),
        SLOT(slotPrec_6()),
        SLOT(slotPrec_7()),
    };
    for (int i = 0; i < 10; ++i) {
        connect(dg1[i], SIGNAL(sigClick()), this, dg1Slots[i]);
        connect(dg2[i], SIGNAL(sigClick()), this, dg2Slots[i]);
        connect(dg3[i], SIGNAL(sigClick()), this, dg3Slots[i]);
    }
    // The loop counts equal the array sizes; there are eight prec entries only because eight rows
    // carry a tolerance caption.
    for (int i = 0; i < 12; ++i)
        connect(mul[i], SIGNAL(sigClick()), this, mulSlots[i]);
    for (int i = 0; i < 8; ++i)
        connect(prec[i], SIGNAL(sigClick()), this, precSlots[i]);

    auto* grid = new QGridLayout;
    const QString headers[5] = {tr("First digit"), tr("Second digit"), tr("Third digit"), tr("Multiplier"),
                                tr("Precision")};
    for (int column = 0; column < 5; ++column) {
        auto* header = new QLabel(headers[column], this);
        // One column to the right, because grid column 0 holds the colour names.
        grid->addWidget(header, 0, column + 1, Qt::AlignCenter);
        // Kept so that slotRings can hide the Third digit header together with its column.
        if (column == 2)
            headerDg3 = header;
    }
    precIndex = 0;
    // The second pass lays out the grid. row + 1 leaves row 0 for the headers, and precIndex
    // restarts so that each prec button lands on the row whose caption created it.
    for (int row = 0; row < 12; ++row) {
        const TRingColor& ring = ringColors[row];
        grid->addWidget(new QLabel(tr(ring.label), this), row + 1, 0, Qt::AlignRight | Qt::AlignVCenter);
        if (ring.digit >= 0) {
            grid->addWidget(dg1[ring.digit], row + 1, 1);
            grid->addWidget(dg2[ring.digit], row + 1, 2);
            grid->addWidget(dg3[ring.digit], row + 1, 3);
        } else {
            // Silver and Gold have no digit, so their digit cells get unconnected buttons with no
            // colour, caption or value.
            grid->addWidget(new TColorButton(QColor(), QString(), 0, this), row + 1, 1);
            grid->addWidget(new TColorButton(QColor(), QString(), 0, this), row + 1, 2);
            // Only the third-column blanks are kept, indexed by row. Rows 0 and 1 are the only
            // digit-less rows, which is why blankDg3 has two entries.
            blankDg3[row] = new TColorButton(QColor(), QString(), 0, this);
            grid->addWidget(blankDg3[row], row + 1, 3);
        }
        grid->addWidget(mul[row], row + 1, 4);
        if (ring.precCaption)
            grid->addWidget(prec[precIndex++], row + 1, 5);
        else
            grid->addWidget(new TColorButton(QColor(), QString(), 0, this), row + 1, 5);
    }

    result = new QLabel(this);
    QFont font = result->font();
    font.setPointSize(16);
    font.setWeight(75);
    result->setFont(font);
    result->setAlignment(Qt::AlignCenter);

    // rings5 must exist before the first Calc and paintEvent, both of which read its state.
    rings4 = new QRadioButton(tr("4 rings"), this);
    rings5 = new QRadioButton(tr("5 rings"), this);
    rings4->setChecked(true);
    connect(rings4, SIGNAL(clicked()), this, SLOT(slotRings()));
    connect(rings5, SIGNAL(clicked()), this, SLOT(slotRings()));

    auto* box = new QDialogButtonBox(this);
    TCalcCommon::AddClose(box, this);

    auto* rings = new QHBoxLayout;
    rings->addWidget(rings4);
    rings->addWidget(rings5);
    rings->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(100); // the band in which paintEvent draws the resistor
    layout->addWidget(result);
    layout->addLayout(rings);
    layout->addSpacing(10);
    layout->addLayout(grid);
    layout->addSpacing(10);
    layout->addWidget(box);

    // The preselected buttons were built with digits 1 and 0, multiplier 10 and tolerance 500. In
    // 4-ring mode Calc gives 1*10+0 = 10, times 10 = 100, shown as 100.0 Ohm with 5%.
    selDg1 = dg1[1];
    selDg2 = dg2[0];
    selDg3 = dg3[0];
    selMul = mul[3];
    selPrec = prec[1];
    Calc();

    // 600 by 670, or larger where the interface font or language needs more room for the texts;
    // measured with the third-digit column and a result shown.
    const QSize needed = layout->totalMinimumSize();
    setFixedSize(qMax(600, needed.width()), qMax(670, needed.height()));

    // Runs only after setFixedSize. For the default 4-ring mode it hides the third-digit column
    // and recomputes.
    slotRings();
}

void TDlgResColor::Calc()
{
    // Read on every call, so a change of ring count needs nothing more than another Calc.
    const bool five = rings5->isChecked();
    // In 4-ring mode the third digit stays selected for a later switch to 5 rings.
    double x = five ? selDg1->value * 100 + selDg2->value * 10 + selDg3->value : selDg1->value * 10 + selDg2->value;
    // m is a plain factor except for -2 and -1, which divide. For example, digits 4 and 7 with the
    // Gold row give 47 / 10 = 4.7 Ohm.
    const int m = selMul->value;
    if (m == -2)
        x /= 100;
    else if (m == -1)
        x /= 10;
    else
        x *= m;

    // The unit steps at each thousand: 1020 is above 999, so it shows as 1.02 kOhm, while 999
    // stays at 999.0 Ohm. The largest case, 999 times x1G, stays in double and shows as 999.0
    // GOhm.
    double shown = x;
    QString unit = tr("Ohm");
    if (x > 999999999) {
        shown = x / 1000000000;
        unit = tr("GOhm");
    } else if (x > 999999) {
        shown = x / 1000000;
        unit = tr("MOhm");
    } else if (x > 999) {
        shown = x / 1000;
        unit = tr("kOhm");
    }
    // The tolerance goes through single precision so that 0.05 reads "0.05".
    const float tolerance = float(selPrec->value) / 100.0f;
    // Five rings carry three significant digits: 1.02 kOhm must not read 1.0 kOhm.
    const int decimals = shown < 1 || (five && shown < 10) ? 2 : 1;
    // Two decimals below 1 keep 0.47 Ohm from reading 0.5. The tolerance value 25 becomes 0.25 and
    // prints as 0.25%.
    result->setText(QString::number(shown, 'f', decimals) + ' ' + unit + ' ' + QChar(0x00B1)
                    + QString::number(double(tolerance), 'g', 6) + '%');
    // Schedules paintEvent, which redraws the bands from the new selections.
    update();
}

// Every click slot funnels through here. The pointer changes before Calc runs, so both the text
// and the repaint Calc requests already see the new button.
void TDlgResColor::Select(TColorButton** selection, TColorButton* button)
{
    *selection = button;
    Calc();
}

// sigClick carries no argument, so each slot names its own array and index, and that index must
// match the slot tables in the constructor.
void TDlgResColor::slotDg1_0()
{
    Select(&selDg1, dg1[0]);
}

void TDlgResColor::slotDg1_1()
{
    Select(&selDg1, dg1[1]);
}

void TDlgResColor::slotDg1_2()
{
    Select(&selDg1, dg1[2]);
}

void TDlgResColor::slotDg1_3()
{
    Select(&selDg1, dg1[3]);
}

void TDlgResColor::slotDg1_4()
{
    Select(&selDg1, dg1[4]);
}

void TDlgResColor::slotDg1_5()
{
    Select(&selDg1, dg1[5]);
}

void TDlgResColor::slotDg1_6()
{
    Select(&selDg1, dg1[6]);
}

void TDlgResColor::slotDg1_7()
{
    Select(&selDg1, dg1[7]);
}

void TDlgResColor::slotDg1_8()
{
    Select(&selDg1, dg1[8]);
}

void TDlgResColor::slotDg1_9()
{
    Select(&selDg1, dg1[9]);
}

void TDlgResColor::slotDg2_0()
{
    Select(&selDg2, dg2[0]);
}

void TDlgResColor::slotDg2_1()
{
    Select(&selDg2, dg2[1]);
}

void TDlgResColor::slotDg2_2()
{
    Select(&selDg2, dg2[2]);
}

void TDlgResColor::slotDg2_3()
{
    Select(&selDg2, dg2[3]);
}

void TDlgResColor::slotDg2_4()
{
    Select(&selDg2, dg2[4]);
}

void TDlgResColor::slotDg2_5()
{
    Select(&selDg2, dg2[5]);
}

void TDlgResColor::slotDg2_6()
{
    Select(&selDg2, dg2[6]);
}

void TDlgResColor::slotDg2_7()
{
    Select(&selDg2, dg2[7]);
}

void TDlgResColor::slotDg2_8()
{
    Select(&selDg2, dg2[8]);
}

void TDlgResColor::slotDg2_9()
{
    Select(&selDg2, dg2[9]);
}

void TDlgResColor::slotDg3_0()
{
    Select(&selDg3, dg3[0]);
}

void TDlgResColor::slotDg3_1()
{
    Select(&selDg3, dg3[1]);
}

void TDlgResColor::slotDg3_2()
{
    Select(&selDg3, dg3[2]);
}

void TDlgResColor::slotDg3_3()
{
    Select(&selDg3, dg3[3]);
}

void TDlgResColor::slotDg3_4()
{
    Select(&selDg3, dg3[4]);
}

void TDlgResColor::slotDg3_5()
{
    Select(&selDg3, dg3[5]);
}

void TDlgResColor::slotDg3_6()
{
    Select(&selDg3, dg3[6]);
}

void TDlgResColor::slotDg3_7()
{
    Select(&selDg3, dg3[7]);
}

void TDlgResColor::slotDg3_8()
{
    Select(&selDg3, dg3[8]);
}

void TDlgResColor::slotDg3_9()
{
    Select(&selDg3, dg3[9]);
}

// mul is indexed by table row, not by digit: mul[0] and mul[1] are the Silver and Gold dividers.
void TDlgResColor::slotMul_0()
{
    Select(&selMul, mul[0]);
}

void TDlgResColor::slotMul_1()
{
    Select(&selMul, mul[1]);
}

void TDlgResColor::slotMul_2()
{
    Select(&selMul, mul[2]);
}

void TDlgResColor::slotMul_3()
{
    Select(&selMul, mul[3]);
}

void TDlgResColor::slotMul_4()
{
    Select(&selMul, mul[4]);
}

void TDlgResColor::slotMul_5()
{
    Select(&selMul, mul[5]);
}

void TDlgResColor::slotMul_6()
{
    Select(&selMul, mul[6]);
}

void TDlgResColor::slotMul_7()
{
    Select(&selMul, mul[7]);
}

void TDlgResColor::slotMul_8()
{
    Select(&selMul, mul[8]);
}

void TDlgResColor::slotMul_9()
{
    Select(&selMul, mul[9]);
}

void TDlgResColor::slotMul_10()
{
    Select(&selMul, mul[10]);
}

void TDlgResColor::slotMul_11()
{
    Select(&selMul, mul[11]);
}

// prec follows the captioned rows only: prec[0] is Silver 10% and prec[7] is Gray 0.05%.
void TDlgResColor::slotPrec_0()
{
    Select(&selPrec, prec[0]);
}

void TDlgResColor::slotPrec_1()
{
    Select(&selPrec, prec[1]);
}

void TDlgResColor::slotPrec_2()
{
    Select(&selPrec, prec[2]);
}

void TDlgResColor::slotPrec_3()
{
    Select(&selPrec, prec[3]);
}

void TDlgResColor::slotPrec_4()
{
    Select(&selPrec, prec[4]);
}

void TDlgResColor::slotPrec_5()
{
    Select(&selPrec, prec[5]);
}

void TDlgResColor::slotPrec_6()
{
    Select(&selPrec, prec[6]);
}

void TDlgResColor::slotPrec_7()
{
    Select(&selPrec, prec[7]);
}

void TDlgResColor::slotRings()
{
    const bool five = rings5->isChecked();
    headerDg3->setVisible(five);
    // The blank Silver and Gold cells go too, so no empty third column remains in 4-ring mode.
    for (TColorButton* blank : blankDg3)
        blank->setVisible(five);
    for (TColorButton* button : dg3)
        button->setVisible(five);
    // Calc switches the formula to the new ring count and triggers the repaint that adds or drops
    // the third band.
    Calc();
}

void TDlgResColor::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Each band is a vertical stroke 30 pixels wide with flat caps, so it ends exactly at top and
    // bottom.
    const auto ring = [&painter](const QColor& color, int x, int top, int bottom) {
        painter.setPen(QPen(color, 30, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        painter.drawLine(x, top, x, bottom);
    };
    const bool five = rings5->isChecked();
    // The outer bands span 10 to 100, the height of the outline's wider end caps; the inner bands
    // cover only the body from 20 to 90.
    ring(selDg1->color, 195, 10, 100);
    ring(selDg2->color, 245, 20, 90);
    if (five)
        ring(selDg3->color, 295, 20, 90);
    // With four rings the multiplier takes the third-digit position at 295, and 345 stays empty.
    ring(selMul->color, five ? 345 : 295, 20, 90);
    ring(selPrec->color, 395, 10, 100);

    // Drawn after the bands, so its 2-pixel line lies on top of them. The leads run out to x 115
    // and 475 at height 55 and retrace themselves back to the body.
    static const QPoint outline[] = {{150, 20}, {160, 10}, {220, 10}, {230, 20},  {360, 20},  {370, 10},
                                     {430, 10}, {440, 20}, {440, 55}, {475, 55},  {440, 55},  {440, 90},
                                     {430, 100}, {370, 100}, {360, 90}, {230, 90}, {220, 100}, {160, 100},
                                     {150, 90}, {150, 55}, {115, 55}, {150, 55},  {150, 20}};
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.drawPolyline(outline, int(sizeof(outline) / sizeof(outline[0])));
    // The painter is ended before the base class paints the same widget.
    painter.end();
    QDialog::paintEvent(event);
}

void TDlgResColor::resizeEvent(QResizeEvent* event)
{
    // Logs every size change to the diagnostic category before QDialog's own handling.
    qCDebug(lcDiagnostic) << "Color marking dialog size" << event->size();
    QDialog::resizeEvent(event);
}
