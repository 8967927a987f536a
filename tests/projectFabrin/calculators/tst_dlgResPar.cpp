/*
 * Drives the parallel-resistor calculator dialog through its widgets. Each test gets a freshly
 * shown dialog from init, and cleanup deletes it, so no state carries from one test to the next.
 * Values are typed into the two resistor fields, with their units chosen by combo index. The test
 * then reads back the exact parallel value, its chosen unit, and the value rounded to the selected
 * standard series. The static NearestStandard is checked on its own, with values just below, on
 * and above the midpoints between neighbouring series values.
 */
#include "tests/projectFabrin/calculators/CalculatorFixture.h"

#include "programs/projectFabrin/calculators/TDlgResPar.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

class TestDlgResPar : public QObject
{
    Q_OBJECT
private:
    // Owned by the test from init to cleanup, and set back to null after deletion.
    TDlgResPar* dialog = nullptr;

private slots:
    void init()
    {
        dialog = ShowNew<TDlgResPar>();
        // A failed check in init makes QtTest skip the test function that would follow.
        QVERIFY(dialog);
    }
    void cleanup()
    {
        delete dialog;
        dialog = nullptr;
    }

    void startsEmptyWithInputsMarkedInvalid()
    {
        // A new dialog selects E24 and Ohm. Both empty inputs carry the invalid marking, both
        // outputs carry the computed one, and the exact unit box stays disabled until there is a
        // result.
        QCOMPARE(dialog->series->currentText(), QString("E24"));
        QCOMPARE(dialog->unitR1->currentText(), QString("Ohm"));
        QCOMPARE(Base(dialog->editR1), invalid);
        QCOMPARE(Base(dialog->editR2), invalid);
        QCOMPARE(Base(dialog->editExact), computed);
        QCOMPARE(Base(dialog->editStandard), computed);
        QVERIFY(dialog->editExact->text().isEmpty());
        QVERIFY(!dialog->unitExact->isEnabled());
        QCOMPARE(dialog->focusWidget(), dialog->editR1);
    }

    void parallel_data()
    {
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<int>("unit"); // of both inputs
        QTest::addColumn<QString>("exact");
        QTest::addColumn<QString>("exactUnit");
        QTest::addColumn<QString>("e24");
        QTest::addColumn<QString>("e12");
        // Unit is a combo index: 0 Ohm, 1 kOhm, 2 MOhm, as the rows show. 10 kOhm parallel to 10
        // kOhm gives 5 kOhm exact, which E24 rounds to 5.1 and E12 to 4.7.
        QTest::addRow("10k || 10k") << "10" << "10" << 1 << "5.00" << "kOhm" << "5.10" << "4.70";
        // 1 kOhm parallel to 1 kOhm is 500 Ohm, so the exact unit steps down from the inputs'
        // kOhm.
        QTest::addRow("1k || 1k") << "1" << "1" << 1 << "500.00" << "Ohm" << "510.00" << "470.00";
        // 2.1 parallel to 2.1 is 1.05, exactly midway between E24's 1.0 and 1.1, and the tie
        // rounds up.
        QTest::addRow("on a threshold goes up") << "2.1" << "2.1" << 0 << "1.05" << "Ohm" << "1.10" << "1.00";
        QTest::addRow("above the last threshold") << "19.2" << "19.2" << 0 << "9.60" << "Ohm" << "10.00" << "10.00";
        QTest::addRow("below one ohm") << "1" << "1" << 0 << "0.50" << "Ohm" << "0.51" << "0.47";
        QTest::addRow("megohms") << "2" << "2" << 2 << "1.00" << "MOhm" << "1.00" << "1.00";
        // 330 * 100 / 430 = 76.744..., shown with two decimals; 75 is the nearest E24 value and 82
        // the nearest E12 value.
        QTest::addRow("unequal") << "330" << "100" << 0 << "76.74" << "Ohm" << "75.00" << "82.00";
    }
    void parallel()
    {
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        QFETCH(int, unit);
        QFETCH(QString, exact);
        QFETCH(QString, exactUnit);
        QFETCH(QString, e24);
        QFETCH(QString, e12);
        dialog->unitR1->setCurrentIndex(unit);
        dialog->unitR2->setCurrentIndex(unit);
        Type(dialog->editR1, r1);
        Type(dialog->editR2, r2);
        // Once a field holds a usable number, its invalid marking gives way to the plain
        // background.
        QCOMPARE(Base(dialog->editR1), white);
        QCOMPARE(Base(dialog->editR2), white);
        QCOMPARE(dialog->editExact->text(), exact);
        QCOMPARE(dialog->unitExact->currentText(), exactUnit);
        QCOMPARE(dialog->editStandard->text(), e24);
        // The series alone recomputes.
        dialog->series->setCurrentIndex(0);
        // Index 0 of the series box is E12; switching series leaves the exact value untouched.
        QCOMPARE(dialog->editStandard->text(), e12);
        QCOMPARE(dialog->editExact->text(), exact);
    }

    void nearestStandard_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("e24");
        QTest::addColumn<double>("standard");
        QTest::addRow("E24 just below 1.05") << 1.0499 << true << 1.0;
        QTest::addRow("E24 mean of 5.1 and 5.6") << 5.35 << true << 5.6;
        // 9.55 lies midway between E24's 9.1 and 10.0, so 9.54 stays at 9.1 while 9.55 goes up to
        // 10.
        QTest::addRow("E24 below the top threshold") << 9.54 << true << 9.1;
        QTest::addRow("E24 on the top threshold") << 9.55 << true << 10.0;
        QTest::addRow("E12 mean of 1.0 and 1.2") << 1.1 << false << 1.2;
        QTest::addRow("E12 on the top threshold") << 9.1 << false << 10.0;
        // The series repeats each decade: 250 is above the 245 midpoint of 220 and 270, and 0.0951
        // is below the 0.0955 midpoint of 0.091 and 0.1.
        QTest::addRow("E12 hundreds") << 250.0 << false << 270.0;
        QTest::addRow("E24 hundredths") << 0.0951 << true << 0.091;
    }
    void nearestStandard()
    {
        QFETCH(double, value);
        QFETCH(bool, e24);
        QFETCH(double, standard);
        // QCOMPARE on doubles is fuzzy, so a value such as 0.091 need not match bit for bit.
        QCOMPARE(TDlgResPar::NearestStandard(value, e24), standard);
    }

    void invalidInputLeavesTheResultsEmpty()
    {
        Type(dialog->editR1, "10");
        // Zero is refused as a resistance: only that field is marked invalid, and neither result
        // is filled.
        Type(dialog->editR2, "0");
        QCOMPARE(Base(dialog->editR1), white);
        QCOMPARE(Base(dialog->editR2), invalid);
        QVERIFY(dialog->editExact->text().isEmpty());
        QVERIFY(dialog->editStandard->text().isEmpty());
    }

    void resetEmptiesEverything()
    {
        Type(dialog->editR1, "10");
        Type(dialog->editR2, "10");
        QVERIFY(!dialog->editStandard->text().isEmpty());
        // Focus is moved to the second field first, so the last check shows Reset bringing it back
        // to the first.
        dialog->editR2->setFocus();
        // Reset is reached through the first QDialogButtonBox found among the dialog's children.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Reset)->click();
        for (QLineEdit* field : {dialog->editR1, dialog->editR2, dialog->editExact, dialog->editStandard})
            QVERIFY(field->text().isEmpty());
        QCOMPARE(Base(dialog->editR1), invalid);
        QCOMPARE(Base(dialog->editR2), invalid);
        QCOMPARE(dialog->focusWidget(), dialog->editR1);
    }
};

QTEST_MAIN(TestDlgResPar)
#include "tst_dlgResPar.moc"
