/*
 * Tests the RC-filter calculator, which computes one of frequency F, resistance R or capacitance C
 * from the other two and shows the time constant R*C. init shows a fresh dialog and cleanup
 * deletes it, so each test starts in F mode with empty inputs. Radio, Field and Units map a mode
 * letter to its radio button, field and unit box, and any letter other than F or R means C. The
 * table-driven solve test picks a mode, sets unit indices, types the two inputs and then checks
 * the result, its unit, colour and bold weight, and the time-constant line.
 */
#include "tests/projectFabrin/calculators/CalculatorFixture.h"

#include "programs/projectFabrin/calculators/TDlgFilter.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

class TestDlgFilter : public QObject
{
    Q_OBJECT
private:
    TDlgFilter* dialog = nullptr;

    QRadioButton* Radio(const QString& mode) const
    {
        return mode == "F" ? dialog->radioF : mode == "R" ? dialog->radioR : dialog->radioC;
    }
    QLineEdit* Field(const QString& mode) const
    {
        return mode == "F" ? dialog->editF : mode == "R" ? dialog->editR : dialog->editC;
    }
    QComboBox* Units(const QString& mode) const
    {
        return mode == "F" ? dialog->unitF : mode == "R" ? dialog->unitR : dialog->unitC;
    }

private slots:
    void init()
    {
        dialog = ShowNew<TDlgFilter>();
        QVERIFY(dialog);
    }
    void cleanup()
    {
        delete dialog;
        dialog = nullptr;
    }

    void startsComputingTheFrequency()
    {
        QVERIFY(dialog->radioF->isChecked());
        QVERIFY(!dialog->editF->isEnabled());
        QCOMPARE(dialog->focusWidget(), dialog->editR);
        QCOMPARE(dialog->unitF->currentText(), QString("Hz"));
        QCOMPARE(dialog->unitR->currentText(), QString("kOhm"));
        QCOMPARE(dialog->unitC->currentText(), QString("uF"));
        QCOMPARE(Base(dialog->editF), computed);
        QCOMPARE(Base(dialog->editR), invalid);
        QCOMPARE(Base(dialog->editC), invalid);
        QVERIFY(dialog->timeConstant->text().isEmpty());
    }

    // Inputs are "text:unit index" for the two fields other than the computed one, in F, R, C order.
    void solve_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("label");
        // f = 1/(2π·1 kOhm·1 uF) = 1/(2π·1 ms) ≈ 159.15 Hz, and R*C = 1000 us.
        QTest::addRow("F from 1 kOhm and 1 uF")
            << "F" << QStringList{"1:1", "1:2"} << "159.15" << "Hz" << "T = R*C = 1000.00 us";
        // R = 1/(2π·1 kHz·100 nF) ≈ 1591.5 Ohm, shown as 1.59 kOhm. T uses the rounded value: 1.59
        // kOhm·100 nF = 159 us.
        QTest::addRow("R from 1 kHz and 100 nF")
            << "R" << QStringList{"1:1", "100:1"} << "1.59" << "kOhm" << "T = R*C = 159.00 us";
        // C = 1/(2π·50 Hz·10 kOhm) ≈ 318.31 nF, and T = 10 kOhm·318.31 nF ≈ 3.18 ms.
        QTest::addRow("C from 50 Hz and 10 kOhm")
            << "C" << QStringList{"50:0", "10:1"} << "318.31" << "nF" << "T = R*C = 3.18 ms";
        QTest::addRow("F from 1 MOhm and 1 uF")
            << "F" << QStringList{"1:2", "1:2"} << "0.16" << "Hz" << "T = R*C = 1000.00 ms";
        // Capacitance index 0 is pF. 1 Ohm·10 pF = 10 ps, and 1/(2π·10 ps) ≈ 1.59e10 Hz is still
        // shown in MHz as 15915.49.
        QTest::addRow("F above a million hertz, T in ps")
            << "F" << QStringList{"1:0", "10:0"} << "15915.49" << "MHz" << "T = R*C = 10.00 ps";
        // 100 Ohm·100 pF = 10 ns, which gives about 15.92 MHz.
        QTest::addRow("F in MHz, T in ns")
            << "F" << QStringList{"100:0", "100:0"} << "15.92" << "MHz" << "T = R*C = 10.00 ns";
        // A frequency that rounds to 0.00 Hz is refused, and so is a zero input, each with a word.
        QTest::addRow("F from 10 MOhm and 999 uF rounds to nothing")
            << "F" << QStringList{"10:2", "999:2"} << "" << "Hz" << "The result is out of the range that can be shown";
        QTest::addRow("zero resistance")
            << "F" << QStringList{"0:1", "1:2"} << "" << "Hz" << "Only values above 0 can be computed";
        // An empty input gives no result and no note, unlike a zero.
        QTest::addRow("empty capacity") << "R" << QStringList{"1:1", ":2"} << "" << "kOhm" << "";
    }
    void solve()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, inputs);
        QFETCH(QString, result);
        QFETCH(QString, unit);
        QFETCH(QString, label);
        QTest::mouseClick(Radio(mode), Qt::LeftButton);
        int input = 0;
        // Inputs are used in F, R, C order, skipping the quantity being computed.
        for (const QString name : {"F", "R", "C"}) {
            if (name == mode)
                continue;
            const QStringList value = inputs.at(input++).split(':');
            Units(name)->setCurrentIndex(value.at(1).toInt());
            Type(Field(name), value.at(0));
            // Typed inputs are white when above zero and invalid otherwise. In QFont's scale here,
            // 50 is normal weight and 75 is bold.
            QCOMPARE(Base(Field(name)), value.at(0).toDouble() > 0 ? white : invalid);
            QCOMPARE(Field(name)->font().weight(), 50);
        }
        QCOMPARE(Field(mode)->text(), result);
        QCOMPARE(Units(mode)->currentText(), unit);
        QCOMPARE(Base(Field(mode)), computed);
        QCOMPARE(Field(mode)->font().weight(), 75);
        QCOMPARE(dialog->timeConstant->text(), label);
    }

    void unitChangesRecompute()
    {
        Type(dialog->editR, "1");
        Type(dialog->editC, "1");
        QCOMPARE(dialog->editF->text(), QString("159.15"));
        // The computed quantity's unit goes back to the one its result needs.
        dialog->unitF->setCurrentIndex(2);
        QCOMPARE(dialog->unitF->currentIndex(), 0);
        QCOMPARE(dialog->editF->text(), QString("159.15"));
        // With 1 nF instead of 1 uF the frequency is 1000 times higher, 159.15 kHz, and T drops to
        // 1000 ns.
        dialog->unitC->setCurrentIndex(1);
        QCOMPARE(dialog->editF->text(), QString("159.15"));
        QCOMPARE(dialog->unitF->currentText(), QString("kHz"));
        QCOMPARE(dialog->timeConstant->text(), QString("T = R*C = 1000.00 ns"));
    }

    void switchingTheModeEmptiesEverything()
    {
        Type(dialog->editR, "1");
        Type(dialog->editC, "1");
        QVERIFY(!dialog->timeConstant->text().isEmpty());
        // Changing the mode clears all three fields and the time constant. R becomes the disabled
        // computed field, and focus moves to C.
        QTest::mouseClick(dialog->radioR, Qt::LeftButton);
        for (QLineEdit* field : {dialog->editF, dialog->editR, dialog->editC})
            QVERIFY(field->text().isEmpty());
        QVERIFY(dialog->timeConstant->text().isEmpty());
        QVERIFY(dialog->editF->isEnabled());
        QVERIFY(!dialog->editR->isEnabled());
        QCOMPARE(dialog->focusWidget(), dialog->editC);
        QCOMPARE(dialog->editF->font().weight(), 50);
    }
};

QTEST_MAIN(TestDlgFilter)
#include "tst_dlgFilter.moc"
