// Rows through which a value is typed or ticked: text, integer, length, size, checks, separator.
#include "application/dialogs/TDoubleSpinBox.h"
#include "properties/panel/TCheckBox2Widget.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyCheck2.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyIntSpin.h"
#include "properties/panel/TPropertySeparator.h"
#include "properties/panel/TPropertySize.h"
#include "properties/panel/TPropertyText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

class TestValueRows : public QObject
{
    Q_OBJECT
private:
    // Selecting all first makes the typed text replace the shown value instead of joining it.
    // Return then commits the edit, which is the point where the finish signal is expected.
    static void Type(QAbstractSpinBox* box, QString const& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    // The constructor arguments are label, minimum, maximum, step and decimals. The label lands in
    // column 1 of the item, and the suffix defaults to " mm". The enable box starts hidden and
    // unchecked.
    void floatRowSetUp()
    {
        TPropertyFloatSpin row("Width", 0.1, 10, 0.1, 2);
        QCOMPARE(row.item.text(1), QString("Width"));
        QCOMPARE(row.spinBox->suffix(), QString(" mm"));
        QCOMPARE(row.spinBox->minimum(), 0.1);
        QCOMPARE(row.spinBox->maximum(), 10.0);
        QCOMPARE(row.spinBox->singleStep(), 0.1);
        QCOMPARE(row.spinBox->decimals(), 2);
        QVERIFY(row.spinBox->keyboardTracking());
        QCOMPARE(row.editor->height(), 20);
        QVERIFY(row.checkBox->isHidden());
        QVERIFY(!row.checkBox->isChecked());
        // The row's own decimals come after the field's default of 2.
        TPropertyFloatSpin fine("Drill", 0, 1, 0.001, 3);
        // With three decimals the stored value is rounded: 0.1234 becomes 0.123, where two
        // decimals would give 0.12.
        fine.spinBox->setValue(0.1234);
        QCOMPARE(fine.spinBox->value(), 0.123);
    }

    // Comma and point are both accepted as the decimal separator. A value under the minimum, such
    // as 0,05, ends as the minimum 0.1 once committed.
    void floatRowTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addRow("comma") << "1,5" << 1.5;
        QTest::addRow("point") << "2.25" << 2.25;
        // The digit that would pass the maximum is refused as it is typed.
        QTest::addRow("above maximum") << "25" << 2.0;
        QTest::addRow("below minimum") << "0,05" << 0.1;
        QTest::addRow("minimum") << "0,1" << 0.1;
    }
    // Each row types its text into a fresh row with range 0.1 to 10. It then checks the stored
    // value, the last change signal, the finish signal and that the suffix is still shown.
    void floatRowTyped()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        TPropertyFloatSpin row("Width", 0.1, 10, 0.1, 2);
        row.editor->show();
        QSignalSpy changed(&row, SIGNAL(sigValueChanged(double)));
        QSignalSpy finished(&row, SIGNAL(sigEditFinish()));
        Type(row.spinBox, typed);
        QCOMPARE(row.spinBox->value(), value);
        // A result of 0.1 need not differ from the value the box started with, so no change signal
        // is demanded for it.
        if (value != 0.1) {
            QVERIFY(changed.count() > 0);
            QCOMPARE(changed.last().first().toDouble(), value);
        }
        QVERIFY(finished.count() > 0);
        QVERIFY(row.spinBox->text().endsWith(" mm"));
    }

    // setValue clamps like typing does: 25 against a maximum of 10 stores 10.0, and the suffix
    // stays on the text.
    void floatRowClampsSetValue()
    {
        TPropertyFloatSpin row("Width", 0.1, 10, 0.1, 2);
        row.spinBox->setValue(25);
        QCOMPARE(row.spinBox->value(), 10.0);
        QVERIFY(row.spinBox->text().endsWith(" mm"));
    }

    // Only a user's click is signalled. setChecked(true) emits nothing, and the click that follows
    // unchecks the box, so the single signal carries false.
    void floatRowEnBoxSignalsClicksOnly()
    {
        TPropertyFloatSpin row("Clearance", 0, 1, 0.01, 2);
        row.checkBox->show();
        row.editor->show();
        QSignalSpy clicked(&row, SIGNAL(sigCheckChanged(bool)));
        row.checkBox->setChecked(true);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(row.checkBox, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toBool(), false);
    }

    // Width changes with the height field enabled or disabled (following the width).
    void sizeRowHeightFollowsWidth_data()
    {
        QTest::addColumn<bool>("heightEnabled");
        QTest::addColumn<bool>("doubleHeight");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("heightSignals");
        // With height disabled and double height on, width 1.5 gives height 3.0. With double
        // height off it gives 1.5. An enabled height keeps its 0.5 and emits nothing.
        QTest::addRow("disabled, double") << false << true << 3.0 << 1;
        QTest::addRow("disabled, single") << false << false << 1.5 << 1;
        QTest::addRow("enabled, double") << true << true << 0.5 << 0;
    }
    void sizeRowHeightFollowsWidth()
    {
        QFETCH(bool, heightEnabled);
        QFETCH(bool, doubleHeight);
        QFETCH(double, height);
        QFETCH(int, heightSignals);
        TPropertySize row("Size", 0.1, 10, 0.1, 2);
        // The C locale fixes the separator, so cleanText can be compared with QLocale::c()
        // formatting, for example "3.00".
        row.heightBox->setLocale(QLocale::c());
        // The height is set before the spies exist, so this change is never counted among the
        // height signals.
        row.heightBox->setValue(0.5);
        row.heightBox->setEnabled(heightEnabled);
        row.SetDoubleHeight(doubleHeight);
        QSignalSpy widths(&row, SIGNAL(sigWidthChanged(double)));
        QSignalSpy heights(&row, SIGNAL(sigHeightChanged(double)));
        row.widthBox->setValue(1.5);
        QCOMPARE(widths.count(), 1);
        QCOMPARE(widths.first().first().toDouble(), 1.5);
        QCOMPARE(heights.count(), heightSignals);
        if (heightSignals)
            QCOMPARE(heights.first().first().toDouble(), height);
        QCOMPARE(row.heightBox->value(), height);
        QCOMPARE(row.heightBox->cleanText(), QLocale::c().toString(height, 'f', 2));
    }

    // Switching double height on applies at once: width 2 gives height 4.0, with one height signal
    // and no width signal.
    void sizeRowDoubleHeightAtOnce()
    {
        TPropertySize row("Size", 0.1, 10, 0.1, 2);
        row.heightBox->setEnabled(false);
        row.widthBox->setValue(2);
        QSignalSpy widths(&row, SIGNAL(sigWidthChanged(double)));
        QSignalSpy heights(&row, SIGNAL(sigHeightChanged(double)));
        row.SetDoubleHeight(true);
        QCOMPARE(widths.count(), 0);
        QCOMPARE(heights.count(), 1);
        QCOMPARE(heights.first().first().toDouble(), 4.0);
        QCOMPARE(row.heightBox->value(), 4.0);
        // A disabled panel is not a disabled height field: the set's own choice counts.
        row.heightBox->setEnabled(true);
        row.editor->setEnabled(false);
        heights.clear();
        // The height field's own flag is enabled although its parent editor is disabled, so width
        // 3 leaves the height at 4.0 with no signal.
        row.widthBox->setValue(3);
        QCOMPARE(heights.count(), 0);
        QCOMPARE(row.heightBox->value(), 4.0);
    }

    // SetSuffix reaches both fields, replacing the default " mm" on width and height alike.
    void sizeRowSuffix()
    {
        TPropertySize row("Size", 0, 10, 0.1, 2);
        QCOMPARE(row.widthBox->suffix(), QString(" mm"));
        row.SetSuffix(" mil");
        QCOMPARE(row.widthBox->suffix(), QString(" mil"));
        QCOMPARE(row.heightBox->suffix(), QString(" mil"));
    }

    // The third constructor argument is false, and the visibility box then starts hidden but
    // checked. Programmatic setChecked and setText emit nothing. The click re-checks the box, so
    // its signal carries true.
    void textRowSignalsUserOnly()
    {
        TPropertyText row("Name", "U1", false);
        QVERIFY(row.checkBox->isHidden());
        QVERIFY(row.checkBox->isChecked());
        row.checkBox->show();
        row.editor->show();
        QSignalSpy visible(&row, SIGNAL(sigVisibleChanged(bool)));
        QSignalSpy text(&row, SIGNAL(sigTextChanged(QString)));
        row.checkBox->setChecked(false);
        row.lineEdit->setText("U2");
        QCOMPARE(visible.count(), 0);
        QCOMPARE(text.count(), 0);
        QTest::mouseClick(row.checkBox, Qt::LeftButton);
        QCOMPARE(visible.count(), 1);
        QCOMPARE(visible.first().first().toBool(), true);

        // The text is reached as a user reaches it: a double-click on the row's label, typing into
        // the inner line edit, then Return. This path gives exactly one text signal.
        QTest::mouseDClick(row.lineEdit->label, Qt::LeftButton);
        row.lineEdit->lineEdit->setText("U3");
        QTest::keyClick(row.lineEdit->lineEdit, Qt::Key_Return);
        QCOMPARE(text.count(), 1);
        QCOMPARE(text.first().first().toString(), QString("U3"));
    }

    // The editor is a plain QSpinBox, and the constructor's last argument is its step. Setting 4
    // twice signals once. SetRange(5, 8) then pulls the current 4 up to 5.
    void intRow()
    {
        TPropertyIntSpin row("Priority", 1, 10, 2);
        auto* box = qobject_cast<QSpinBox*>(row.editor.data());
        QVERIFY(box);
        QCOMPARE(box->singleStep(), 2);
        QSignalSpy changed(&row, SIGNAL(sigValueChanged(int)));
        row.SetCurrentValue(4);
        row.SetCurrentValue(4);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(row.CurrentValue(), 4);
        row.SetRange(5, 8);
        QCOMPARE(row.CurrentValue(), 5);
        row.SetStep(3);
        row.SetSuffix(" %");
        QCOMPARE(box->singleStep(), 3);
        QCOMPARE(box->suffix(), QString(" %"));
    }

    // Repeating a state signals only once. SetChecked2 touches only the second box and leaves the
    // first unchecked and silent.
    void checkRows()
    {
        TPropertyCheck check("Locked");
        QSignalSpy state(&check, SIGNAL(sigStateChanged(bool)));
        check.SetCurrentState(true);
        check.SetCurrentState(true);
        QCOMPARE(state.count(), 1);
        QVERIFY(check.CurrentState());

        TPropertyCheck2 two("Mirror", "H", "V");
        QSignalSpy first(&two, SIGNAL(sigChecked1(bool)));
        QSignalSpy second(&two, SIGNAL(sigChecked2(bool)));
        two.SetChecked2(true);
        QCOMPARE(first.count(), 0);
        QCOMPARE(second.count(), 1);
        QVERIFY(!two.IsChecked1());
        QVERIFY(two.IsChecked2());
    }

    // A non-empty caption is shown bold; an empty one is not.
    void separatorCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        QTest::addRow("caption") << "Position" << true;
        QTest::addRow("empty") << QString() << false;
    }
    // A separator has no editor, only the caption in column 1. Weight 75 is Qt 5's QFont::Bold, so
    // the weight check and bold() must agree.
    void separatorCaption()
    {
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        TPropertySeparator row(caption);
        QVERIFY(!row.editor);
        QCOMPARE(row.item.text(1), caption);
        QCOMPARE(row.item.font(1).weight() == 75, bold);
        QCOMPARE(row.item.font(1).bold(), bold);
    }

    // After each row's editor is deleted, the getters fall back to defaults: 0, false, false,
    // false. The spin box pointer of the length row turns null along with the editor.
    void rowsWithoutEditorAnswerDefaults()
    {
        TPropertyIntSpin integer("I", 0, 9, 1);
        TPropertyCheck check("C");
        TPropertyCheck2 two("T", "1", "2");
        TPropertySize size("S", 0, 9, 1, 2);
        TPropertyFloatSpin length("L", 0, 9, 1, 2);
        integer.SetCurrentValue(5);
        check.SetCurrentState(true);
        two.SetChecked1(true);
        for (TAbstractProperty* row : QList<TAbstractProperty*>{&integer, &check, &two, &size, &length})
            delete row->editor.data();
        QCOMPARE(integer.CurrentValue(), 0);
        QCOMPARE(check.CurrentState(), false);
        QCOMPARE(two.IsChecked1(), false);
        QCOMPARE(two.IsChecked2(), false);
        QVERIFY(length.spinBox.isNull());
        // Setters are ignored.
        integer.SetCurrentValue(3);
        integer.SetRange(1, 2);
        check.SetCurrentState(false);
        two.SetChecked2(true);
        size.SetDoubleHeight(true);
        size.SetSuffix(" mm");
        integer.SetEnabled(false);
        // With no editor, SetEnabled(false) still clears every flag of the tree item.
        QCOMPARE(integer.item.flags(), Qt::ItemFlags());
    }
};

QTEST_MAIN(TestValueRows)
#include "tst_valueRows.moc"
