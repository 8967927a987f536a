/*
 * Tests the colour-code calculator, whose columns of TColorButton swatches pick digits, multiplier
 * and tolerance, with a result label showing the value. init shows a fresh dialog and cleanup
 * deletes it, and each test clicks swatches with the left button. The rings4 and rings5 radio
 * buttons switch between two and three digit columns. Five rings show the third digit column and
 * move the multiplier band of the drawing one place to the right. Pixel colours from grab check
 * the drawn bands and swatch captions, and signal spies check which cells emit clicks.
 */
#include "tests/projectFabrin/calculators/CalculatorFixture.h"

#include "programs/projectFabrin/calculators/TColorButton.h"
#include "programs/projectFabrin/calculators/TDlgResColor.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Exact colours that swatches and drawn bands are compared against.
const QColor brown(128, 64, 64);
const QColor orange(255, 128, 0);
const QColor purple(128, 0, 128);

// The colour of the drawing band at (x, 50), inside every ring and between the body lines.
QColor BandPixel(TDlgResColor& dialog, int x)
{
    // Renders the whole dialog on every call, so the pixel reflects the latest click.
    return dialog.grab().toImage().pixelColor(x, 50);
}

} // namespace

class TestDlgResColor : public QObject
{
    Q_OBJECT
private:
    TDlgResColor* dialog = nullptr;

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

private slots:
    void init()
    {
        dialog = ShowNew<TDlgResColor>();
        QVERIFY(dialog);
    }
    void cleanup()
    {
        delete dialog;
        dialog = nullptr;
    }

    // Brown, black, brown is 10 × 10 = 100 Ohm, and the (230, 210, 10) tolerance colour stands for
    // 5%.
    void startsWithFourRingsOfOneHundredOhms()
    {
        QVERIFY(dialog->rings4->isChecked());
        QCOMPARE(dialog->result->text(), QString("100.0 Ohm \u00b15%"));
        QCOMPARE(dialog->selDg1->color, brown);
        QCOMPARE(dialog->selDg2->color, QColor(Qt::black));
        QCOMPARE(dialog->selMul->color, brown);
        QCOMPARE(dialog->selPrec->color, QColor(230, 210, 10));
        // With four rings the third digit column, its header and its blank cells stay hidden.
        QVERIFY(dialog->headerDg3->isHidden());
        QVERIFY(dialog->dg3[0]->isHidden());
        QVERIFY(dialog->blankDg3[1]->isHidden());
        // A fixed size of 600 by 670 at least, more where the font needs it.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        // expandedTo leaves the size unchanged only when it is at least 600 by 670. Equal minimum
        // and maximum sizes make it fixed.
        QCOMPARE(dialog->size().expandedTo(QSize(600, 670)), dialog->size());
    }

    void valueAndTolerance_data()
    {
        QTest::addColumn<bool>("five");
        QTest::addColumn<QVector<int>>("digits");
        QTest::addColumn<int>("multiplier"); // index in the column, "/100" first
        QTest::addColumn<int>("precision");  // index in the column, "10%" first
        QTest::addColumn<QString>("text");
        // The multiplier rows run /100, /10, ×1, ×10, ×100 and so on, so 10 / 100 = 0.10 and 47 /
        // 10 = 4.7.
        QTest::addRow("brown-black /100") << false << QVector<int>{1, 0} << 0 << 1 << "0.10 Ohm \u00b15%";
        QTest::addRow("yellow-purple /10") << false << QVector<int>{4, 7} << 1 << 1 << "4.7 Ohm \u00b15%";
        QTest::addRow("999 ohm stays in ohm") << true << QVector<int>{9, 9, 9} << 2 << 1 << "999.0 Ohm \u00b15%";
        // Five rings carry three significant digits, and the text shows all three.
        QTest::addRow("1000 ohm is 1 kOhm") << true << QVector<int>{1, 0, 0} << 3 << 1 << "1.00 kOhm \u00b15%";
        QTest::addRow("five rings 1.02 kOhm") << true << QVector<int>{1, 0, 2} << 3 << 1 << "1.02 kOhm \u00b15%";
        QTest::addRow("five rings 4.99 kOhm") << true << QVector<int>{4, 9, 9} << 3 << 1 << "4.99 kOhm \u00b15%";
        // Index 4 is ×100: 499 × 100 = 49.9 kOhm.
        QTest::addRow("five rings 49.9 kOhm") << true << QVector<int>{4, 9, 9} << 4 << 1 << "49.9 kOhm \u00b15%";
        QTest::addRow("five rings 1.05 Ohm") << true << QVector<int>{1, 0, 5} << 0 << 1 << "1.05 Ohm \u00b15%";
        QTest::addRow("four rings 4.7 kOhm") << false << QVector<int>{4, 7} << 4 << 1 << "4.7 kOhm \u00b15%";
        // Index 7 is ×10^5: 10 × 10^5 = 1 MOhm.
        QTest::addRow("10^6 ohm is 1 MOhm") << false << QVector<int>{1, 0} << 7 << 1 << "1.0 MOhm \u00b15%";
        // Index 11 is ×10^9, so 999 × 10^9 is shown as 999.0 GOhm.
        QTest::addRow("999 x1G") << true << QVector<int>{9, 9, 9} << 11 << 1 << "999.0 GOhm \u00b15%";
        // The tolerance column in order. Each row uses brown, black, ×10, that is 100 Ohm, so only
        // the tolerance changes.
        const char* tolerances[] = {"10", "5", "1", "2", "0.5", "0.25", "0.1", "0.05"};
        for (int i = 0; i < 8; ++i)
            QTest::addRow("tolerance %s", tolerances[i])
                << false << QVector<int>{1, 0} << 3 << i << QString("100.0 Ohm \u00b1%1%").arg(tolerances[i]);
    }
    void valueAndTolerance()
    {
        QFETCH(bool, five);
        QFETCH(QVector<int>, digits);
        QFETCH(int, multiplier);
        QFETCH(int, precision);
        QFETCH(QString, text);
        if (five)
            Click(dialog->rings5);
        // The digit columns in order. A row with two digits leaves the third column untouched.
        TColorButton** columns[] = {dialog->dg1, dialog->dg2, dialog->dg3};
        for (int i = 0; i < digits.size(); ++i)
            Click(columns[i][digits.at(i)]);
        Click(dialog->mul[multiplier]);
        Click(dialog->prec[precision]);
        QCOMPARE(dialog->result->text(), text);
    }

    void fiveRingsBringBackTheThirdDigitAndMoveTheMultiplier()
    {
        // With four rings the bands are brown and black digits, then the multiplier at x = 295: 10
        // × 1k = 10 kOhm.
        Click(dialog->mul[5]); // orange, x1k
        QCOMPARE(BandPixel(*dialog, 295), orange);
        QCOMPARE(BandPixel(*dialog, 245), QColor(Qt::black));

        // With five rings the third digit starts at black, giving 100 × 1k = 100 kOhm.
        Click(dialog->rings5);
        QVERIFY(dialog->dg3[0]->isVisible());
        QVERIFY(dialog->headerDg3->isVisible());
        QCOMPARE(dialog->result->text(), QString("100.0 kOhm \u00b15%"));
        Click(dialog->dg3[7]);
        // Purple is 7, so 107 × 1k. The band at x = 295 now shows the third digit, and the
        // multiplier has moved to x = 345.
        QCOMPARE(dialog->result->text(), QString("107.0 kOhm \u00b15%"));
        QCOMPARE(BandPixel(*dialog, 295), purple);
        QCOMPARE(BandPixel(*dialog, 345), orange);

        // Four rings ignore the third digit but keep it for the next switch.
        Click(dialog->rings4);
        QVERIFY(dialog->dg3[7]->isHidden());
        QCOMPARE(dialog->result->text(), QString("10.0 kOhm \u00b15%"));
        QCOMPARE(BandPixel(*dialog, 295), orange);
        QVERIFY(BandPixel(*dialog, 345) != orange);
        Click(dialog->rings5);
        QCOMPARE(dialog->result->text(), QString("107.0 kOhm \u00b15%"));
    }

    void captionColour_data()
    {
        QTest::addColumn<int>("row"); // multiplier row, silver first
        QTest::addColumn<QColor>("caption");
        // Multiplier rows from silver to white. whiteCaption marks the rows whose caption is drawn
        // in white.
        const char* names[] = {"silver", "gold", "black", "brown", "red", "orange",
                               "yellow", "green", "blue", "purple", "gray", "white"};
        const bool whiteCaption[] = {false, false, true, true, false, false, false, true, true, true, false, false};
        for (int row = 0; row < 12; ++row)
            QTest::addRow("%s", names[row]) << row << QColor(whiteCaption[row] ? Qt::white : Qt::black);
    }
    void captionColour()
    {
        QFETCH(int, row);
        QFETCH(QColor, caption);
        QCOMPARE(dialog->mul[row]->textColor, caption);
        // The caption is drawn in that colour in the middle of the swatch.
        const QImage image = dialog->mul[row]->grab().toImage();
        bool found = false;
        // Searches rows 8 to 21 of the grabbed swatch for any pixel in the caption colour; the
        // swatch's size hint is 30 pixels high.
        for (int x = 0; x < image.width() && !found; ++x)
            for (int y = 8; y < 22 && !found; ++y)
                found = image.pixelColor(x, y) == caption;
        QVERIFY(found);
    }

    void blankCellIgnoresClicks()
    {
        Click(dialog->rings5);
        const QString before = dialog->result->text();
        // A blank cell of the third digit column has an invalid colour and must not emit sigClick.
        TColorButton* blank = dialog->blankDg3[0];
        QVERIFY(!blank->color.isValid());
        QSignalSpy blankClicks(blank, SIGNAL(sigClick()));
        Click(blank);
        QCOMPARE(blankClicks.count(), 0);
        QCOMPARE(dialog->result->text(), before);

        // A coloured swatch emits exactly one sigClick per click.
        QSignalSpy clicks(dialog->mul[4], SIGNAL(sigClick()));
        Click(dialog->mul[4]);
        QCOMPARE(clicks.count(), 1);
    }

    void swatchSizeAndColourChange()
    {
        // The size hint must be 100 by 30, and the value argument, 3, must be stored.
        TColorButton button(QColor(Qt::white), "x", 3, nullptr);
        QCOMPARE(button.sizeHint(), QSize(100, 30));
        QCOMPARE(button.value, 3);
        QCOMPARE(button.textColor, QColor(Qt::black));
        // The caption turns white on purple and back to black for an invalid colour.
        button.SetColor(purple);
        QCOMPARE(button.textColor, QColor(Qt::white));
        button.SetColor(QColor());
        QCOMPARE(button.textColor, QColor(Qt::black));
    }
};

QTEST_MAIN(TestDlgResColor)
#include "tst_dlgResColor.moc"
