/*
 * Tests the resistive-divider calculator, which computes one of Uin, Uout, R1 or R2 from the other
 * three through Uout = Uin·R2/(R1+R2). init shows a fresh dialog and cleanup deletes it, so each
 * test starts in Uout mode with empty fields. Radio and Field map a name to its radio button and
 * field, and any name other than Uin, Uout or R1 means R2. The table-driven solve test picks a
 * mode, sets both resistor units and types the given inputs. It then checks the result, the unit
 * chosen for a computed resistor and which inputs are marked invalid.
 */
#include "tests/projectFabrin/calculators/CalculatorFixture.h"

#include "programs/projectFabrin/calculators/TDlgResDiv.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

class TestDlgResDiv : public QObject
{
    Q_OBJECT
private:
    TDlgResDiv* dialog = nullptr;

    QRadioButton* Radio(const QString& mode) const
    {
        return mode == "Uin" ? dialog->radioUin : mode == "Uout" ? dialog->radioUout
            : mode == "R1"   ? dialog->radioR1
                             : dialog->radioR2;
    }
    QLineEdit* Field(const QString& mode) const
    {
        return mode == "Uin" ? dialog->editUin : mode == "Uout" ? dialog->editUout
            : mode == "R1"   ? dialog->editR1
                             : dialog->editR2;
    }

private slots:
    void init()
    {
        dialog = ShowNew<TDlgResDiv>();
        QVERIFY(dialog);
    }
    void cleanup()
    {
        delete dialog;
        dialog = nullptr;
    }

    void startsComputingUoutFromEmptyInputs()
    {
        QVERIFY(dialog->radioUout->isChecked());
        QCOMPARE(dialog->unitR1->currentText(), QString("kOhm"));
        QCOMPARE(dialog->unitR2->currentText(), QString("kOhm"));
        for (QLineEdit* field : {dialog->editUin, dialog->editR1, dialog->editR2}) {
            QVERIFY(field->text().isEmpty());
            QCOMPARE(Base(field), invalid);
        }
        QCOMPARE(Base(dialog->editUout), computed);
        // The computed Uout is read-only but stays enabled, whereas a computed R1 or R2 is
        // disabled in the tests below.
        QVERIFY(dialog->editUout->isReadOnly());
        QVERIFY(dialog->editUout->isEnabled());
        QCOMPARE(dialog->focusWidget(), dialog->editUin);
    }

    // Inputs: "Uin Uout R1 R2" with "-" for a field left empty; units are the box indices of R1, R2.
    void solve_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("unitR1");
        QTest::addColumn<int>("unitR2");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultUnit"); // index of the computed resistor's unit, or -1
        QTest::addColumn<QStringList>("invalidFields");
        // 10·10/(10+10) = 5.
        QTest::addRow("Uout") << "Uout" << QStringList{"10", "-", "10", "10"} << 1 << 1 << "5" << -1 << QStringList();
        // With R2 at 10 MOhm: 10·10000/10010 ≈ 9.99001.
        QTest::addRow("Uout with R2 in MOhm")
            << "Uout" << QStringList{"10", "-", "10", "10"} << 1 << 2 << "9.99001" << -1 << QStringList();
        // R1 = R2·(Uin−Uout)/Uout = 10·5/5 = 10 kOhm, and R1's unit box moves from index 0 to
        // kOhm.
        QTest::addRow("R1 in kOhm") << "R1" << QStringList{"10", "5", "-", "10"} << 0 << 1 << "10" << 1 << QStringList();
        // R2 = R1·Uout/(Uin−Uout) = 1·1/4 = 0.25 kOhm, which is switched to 250 Ohm.
        QTest::addRow("R2 switched to Ohm")
            << "R2" << QStringList{"5", "1", "1", "-"} << 1 << 1 << "250" << 0 << QStringList();
        // R1 = 999·9/1 = 8991 kOhm, which is switched to 8.991 MOhm.
        QTest::addRow("R1 in MOhm") << "R1" << QStringList{"10", "1", "-", "999"} << 1 << 1 << "8.991" << 2 << QStringList();
        // Uin = Uout·(R1+R2)/R2 = 999·(999e6 + 0.01)/0.01 ≈ 9.98001e+13, far longer than any typed
        // value could be.
        QTest::addRow("Uin longer than typed")
            << "Uin" << QStringList{"-", "999", "999", "0.01"} << 2 << 0 << "9.98001e+13" << -1 << QStringList();
        // 2.5·(1+1)/1 = 5.
        QTest::addRow("Uin") << "Uin" << QStringList{"-", "2.5", "1", "1"} << 1 << 1 << "5" << -1 << QStringList();
        // Uout must stay below Uin. An equal or higher Uout marks both voltages invalid and leaves
        // the result empty.
        QTest::addRow("R1 with Uout equal to Uin")
            << "R1" << QStringList{"5", "5", "-", "10"} << 1 << 1 << "" << -1 << QStringList{"Uin", "Uout"};
        QTest::addRow("R2 with Uout above Uin")
            << "R2" << QStringList{"5", "6", "1", "-"} << 1 << 1 << "" << -1 << QStringList{"Uin", "Uout"};
        // A missing or zero input marks only that field invalid.
        QTest::addRow("R1 with R2 empty") << "R1" << QStringList{"10", "5", "-", "-"} << 1 << 1 << "" << -1 << QStringList{"R2"};
        QTest::addRow("R1 with Uout empty") << "R1" << QStringList{"10", "-", "-", "10"} << 1 << 1 << "" << -1 << QStringList{"Uout"};
        QTest::addRow("Uout with a zero R1") << "Uout" << QStringList{"10", "-", "0", "10"} << 1 << 1 << "" << -1 << QStringList{"R1"};
    }
    void solve()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, inputs);
        QFETCH(int, unitR1);
        QFETCH(int, unitR2);
        QFETCH(QString, result);
        QFETCH(int, resultUnit);
        QFETCH(QStringList, invalidFields);

        QTest::mouseClick(Radio(mode), Qt::LeftButton);
        QVERIFY(Radio(mode)->isChecked());
        dialog->unitR1->setCurrentIndex(unitR1);
        dialog->unitR2->setCurrentIndex(unitR2);
        const QStringList names{"Uin", "Uout", "R1", "R2"};
        // Fields given as "-" are not typed and stay empty, and the computed field is never typed.
        for (int i = 0; i < 4; ++i)
            if (names.at(i) != mode && inputs.at(i) != "-")
                Type(Field(names.at(i)), inputs.at(i));

        QCOMPARE(Field(mode)->text(), result);
        QCOMPARE(Base(Field(mode)), computed);
        // -1 skips the unit check, for rows that compute a voltage or nothing at all.
        if (resultUnit >= 0)
            QCOMPARE((mode == "R1" ? dialog->unitR1 : dialog->unitR2)->currentIndex(), resultUnit);
        for (const QString& name : names)
            if (name != mode)
                QCOMPARE(Base(Field(name)), invalidFields.contains(name) ? invalid : white);
    }

    void switchingModesFreesTheFieldComputedBefore()
    {
        QTest::mouseClick(dialog->radioR1, Qt::LeftButton);
        Type(dialog->editUin, "10");
        Type(dialog->editUout, "5");
        Type(dialog->editR2, "10");
        // R1 = 10·(10−5)/5 = 10 kOhm. While computed, R1 is disabled and bold.
        QCOMPARE(dialog->editR1->text(), QString("10"));
        QVERIFY(!dialog->editR1->isEnabled());
        QCOMPARE(dialog->editR1->font().weight(), 75);

        QTest::mouseClick(dialog->radioUout, Qt::LeftButton);
        QVERIFY(dialog->editR1->isEnabled());
        QVERIFY(!dialog->editR1->isReadOnly());
        QCOMPARE(dialog->editR1->font().weight(), 50);
        QCOMPARE(Base(dialog->editR1), white);
        // The kept R1 now serves as an input: 10 V over 10 kOhm and 10 kOhm.
        QCOMPARE(dialog->editUout->text(), QString("5"));
        QVERIFY(dialog->editUout->isReadOnly());
        QCOMPARE(dialog->editUout->font().weight(), 75);
        QCOMPARE(dialog->focusWidget(), dialog->editUin);

        // The R2 typed before is no input of the R2 mode: it is emptied, and stays empty without
        // the voltages.
        Type(dialog->editUin, "");
        QTest::mouseClick(dialog->radioR2, Qt::LeftButton);
        QVERIFY(dialog->editR2->text().isEmpty());
        QCOMPARE(Base(dialog->editR2), computed);
        QVERIFY(!dialog->editR2->isEnabled());
        QCOMPARE(dialog->focusWidget(), dialog->editUout);
    }

    void longResultStaysWholeAsAnInput()
    {
        // Index 2 puts R2 in MOhm, so the divider is 10 kOhm over 10 MOhm.
        dialog->unitR2->setCurrentIndex(2);
        Type(dialog->editUin, "10");
        Type(dialog->editR1, "10");
        Type(dialog->editR2, "10");
        QCOMPARE(dialog->editUout->text(), QString("9.99001"));
        QTest::mouseClick(dialog->radioR1, Qt::LeftButton);
        // Uout keeps its full text, and R1 is computed from it. The exact quotient would give 10,
        // but from the shown 9.99001 it gives 10000·0.00999/9.99001 ≈ 9.99999 kOhm.
        QCOMPARE(dialog->editUout->text(), QString("9.99001"));
        QCOMPARE(dialog->editR1->text(), QString("9.99999"));
        QCOMPARE(dialog->unitR1->currentText(), QString("kOhm"));
    }

    void resetEmptiesTheFieldsAndKeepsTheirColours()
    {
        Type(dialog->editUin, "10");
        Type(dialog->editR1, "10");
        // The colours are recorded before Reset is clicked.
        QList<QColor> before;
        for (QLineEdit* field : {dialog->editUin, dialog->editUout, dialog->editR1, dialog->editR2})
            before << Base(field);
        auto* box = dialog->findChild<QDialogButtonBox*>();
        box->button(QDialogButtonBox::Reset)->click();
        QList<QColor> after;
        for (QLineEdit* field : {dialog->editUin, dialog->editUout, dialog->editR1, dialog->editR2}) {
            QVERIFY(field->text().isEmpty());
            after << Base(field);
        }
        QCOMPARE(after, before);
        // Uin held 10, so its colour was white, and it stays white once the field is emptied.
        QCOMPARE(before.at(0), white);
    }

    void numbersAreTypedWithAPointInAnyLanguage()
    {
        delete dialog;
        // Only the dialog's construction runs under the Russian locale, whose decimal separator is
        // a comma; the default goes back to C straight afterwards.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        dialog = new TDlgResDiv(nullptr);
        QLocale::setDefault(QLocale::c());
        Type(dialog->editUin, "2.5");
        Type(dialog->editR1, "1.5");
        Type(dialog->editR2, "1.5");
        QCOMPARE(dialog->editUin->text(), QString("2.5"));
        // 2.5·1.5/(1.5+1.5) = 1.25.
        QCOMPARE(dialog->editUout->text(), QString("1.25"));
    }
};

QTEST_MAIN(TestDlgResDiv)
#include "tst_dlgResDiv.moc"
