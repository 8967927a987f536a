/*
 * Tests TDoubleSpinBox, a millimetre field with two decimals, a 0.05 step and a " mm" suffix. The
 * field must read either a comma or a point as the decimal separator, whatever its locale. Each
 * parsing case runs under both the C locale and a Russian one, so the same typed text has to give
 * the same value either way.
 */
#include "application/dialogs/TDoubleSpinBox.h"

#include <QtTest>

class TestDoubleSpinBox : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        TDoubleSpinBox field;
        QCOMPARE(field.decimals(), 2);
        QCOMPARE(field.singleStep(), 0.05);
        QCOMPARE(field.suffix(), QString(" mm"));
    }

    void valueFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addRow("comma with suffix") << "1,5 mm" << 1.5;
        QTest::addRow("point with suffix") << "1.5 mm" << 1.5;
        QTest::addRow("comma") << "1,5" << 1.5;
        QTest::addRow("negative") << "-0,25 mm" << -0.25;
        // Text with no number reads as 0 rather than as an error.
        QTest::addRow("letters") << "abc" << 0.0;
        QTest::addRow("empty") << "" << 0.0;
    }
    void valueFromText()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QLocale::c() uses a point and the Russian locale uses a comma, so each row is tried once
        // with a separator that matches the locale and once with one that does not.
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)}) {
            TDoubleSpinBox field;
            field.setLocale(locale);
            QCOMPARE(field.valueFromText(text), value);
        }
    }

    void typedSeparatorsGiveTheSameValue_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addRow("point locale, comma") << QLocale::c() << "1,5";
        QTest::addRow("point locale, point") << QLocale::c() << "1.5";
        QTest::addRow("comma locale, point") << QLocale(QLocale::Russian, QLocale::Russia) << "1.5";
        QTest::addRow("comma locale, comma") << QLocale(QLocale::Russian, QLocale::Russia) << "1,5";
    }
    void typedSeparatorsGiveTheSameValue()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        TDoubleSpinBox field;
        field.setLocale(locale);
        field.setRange(-100, 100);
        QString text = typed + field.suffix();
        int pos = typed.size();
        // validate must accept the text and leave it unchanged, so a foreign separator is neither
        // rewritten nor stripped while typing.
        QCOMPARE(field.validate(text, pos), QValidator::Acceptable);
        QCOMPARE(text, typed + field.suffix());

        // Typing after Delete goes through the real line edit, which shows the keystrokes
        // themselves are not refused.
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Delete);
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.text(), typed + field.suffix());
        field.interpretText();
        QCOMPARE(field.value(), 1.5);
    }

    // A value typed below the minimum used to lose its comma in the correction: "0,05" became 5.
    void belowMinimumKeepsTheComma_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addRow("point locale, comma") << QLocale::c() << "0,05";
        QTest::addRow("point locale, point") << QLocale::c() << "0.05";
        QTest::addRow("comma locale, comma") << QLocale(QLocale::Russian, QLocale::Russia) << "0,05";
        QTest::addRow("comma locale, point") << QLocale(QLocale::Russian, QLocale::Russia) << "0.05";
    }
    void belowMinimumKeepsTheComma()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        TDoubleSpinBox field;
        field.setLocale(locale);
        field.setRange(0.1, 10);
        field.setValue(0.4);
        field.show();
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, typed);
        // Return with 0.05, which is below the 0.1 minimum, leaves the value at its last good 0.4.
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(field.value(), 0.4);
        QString text = "0,05";
        // The corrected text must still parse as 0.05 under either locale.
        field.fixup(text);
        QCOMPARE(field.valueFromText(text), 0.05);
    }

    void ownDisplayReadsBack()
    {
        TDoubleSpinBox field;
        field.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        field.setRange(-100, 100);
        field.setValue(12.25);
        // In the Russian locale the field displays a comma, and valueFromText must read its own
        // display back to the same number.
        QCOMPARE(field.text(), QString("12,25 mm"));
        QCOMPARE(field.valueFromText(field.text()), 12.25);
    }
};

QTEST_MAIN(TestDoubleSpinBox)
#include "tst_doubleSpinBox.moc"
