// What the calculators take from the keyboard: every field stays within 0..999 with two
// decimals, and what cannot be computed is refused with a short note instead of an empty or
// infinite result; the unit lists show their whole texts under the program's style sheets.
#include "tests/projectFabrin/calculators/CalculatorFixture.h"

#include "application/TApplication.h"
#include "programs/projectFabrin/calculators/TDlgFilter.h"
#include "programs/projectFabrin/calculators/TDlgResColor.h"
#include "programs/projectFabrin/calculators/TDlgResDiv.h"
#include "programs/projectFabrin/calculators/TDlgResPar.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <memory>

namespace {

// One calculator with a field to type into, its other inputs filled, the field it computes and
// the line that gives its note.
struct Calculator
{
    // Owns the calculator's dialog, so it is deleted when the struct goes out of scope; the three
    // pointers below point at widgets of that dialog and must not be used after it is gone.
    std::unique_ptr<QDialog> dialog;
    QLineEdit* typed = nullptr;
    QLineEdit* computed = nullptr;
    QLabel* note = nullptr;
};

// Builds the calculator for "parallel" or "divider", and the filter for any other kind. Each
// branch types the one other input its starting mode needs, so that typing a single field is
// enough for a result: R2 = 10 for parallel, Uin = 5 and R2 = 1 for the divider, C = 1 for the
// filter.
Calculator Open(QString const& kind)
{
    Calculator calculator;
    if (kind == "parallel") {
        auto* dialog = ShowNew<TDlgResPar>();
        calculator.dialog.reset(dialog);
        Type(dialog->editR2, "10");
        calculator.typed = dialog->editR1;
        calculator.computed = dialog->editExact;
        calculator.note = dialog->note;
    } else if (kind == "divider") {
        auto* dialog = ShowNew<TDlgResDiv>();
        calculator.dialog.reset(dialog);
        Type(dialog->editUin, "5");
        Type(dialog->editR2, "1");
        calculator.typed = dialog->editR1;
        calculator.computed = dialog->editUout;
        calculator.note = dialog->note;
    } else {
        auto* dialog = ShowNew<TDlgFilter>();
        calculator.dialog.reset(dialog);
        Type(dialog->editC, "1");
        calculator.typed = dialog->editR;
        calculator.computed = dialog->editF;
        // The filter has no separate note line, so its time-constant label carries the refusal
        // texts.
        calculator.note = dialog->timeConstant;
    }
    return calculator;
}

// Expected note texts, compared whole, so they must match the dialogs' own texts exactly.
QString const notAbove0 = QStringLiteral("Only values above 0 can be computed");
QString const comma = QStringLiteral("Type the decimals after a point: 1.5");

} // namespace

class TestCalculatorInputs : public QObject
{
    Q_OBJECT
private slots:
    // Builds the same ten rows for each of the three calculators, thirty rows in all.
    void typedValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown"); // the field's text after the keys
        QTest::addColumn<bool>("computes");
        QTest::addColumn<QString>("note"); // "" for none; the filter's line then shows its time constant
        for (char const* kind : {"parallel", "divider", "filter"}) {
            // Names each row "kind: name" and fills its first column with the kind, so the rows
            // below add only the other four columns.
            const auto row = [kind](char const* name) -> QTestData& { return QTest::addRow("%s: %s", kind, name) << QString(kind); };
            row("ordinary") << "4.7" << "4.7" << true << "";
            // The field holds at most three digits before the point, so the fourth key of "5000"
            // is dropped and 500 remains.
            row("a fourth digit is refused") << "5000" << "500" << true << "";
            // "e" is refused, so "1e5" leaves "15". With "1e300" the 1, 3 and first 0 land to give
            // "130", and the next 0 would make a fourth digit.
            row("no exponent") << "1e5" << "15" << true << "";
            row("no huge exponent") << "1e300" << "130" << true << "";
            // The 5 is refused because 999.5 would pass 999, while the point itself stays in the
            // field.
            row("above 999 after the point") << "999.5" << "999." << true << "";
            // Only two decimals are taken, so the final 5 of 12.345 is dropped.
            row("two decimals") << "12.345" << "12.34" << true << "";
            // These keys all land in the field but give no result, and the note line says why.
            row("the sign stays and is told") << "-1" << "-1" << false << notAbove0;
            row("zero is told") << "0" << "0" << false << notAbove0;
            row("zero with decimals is told") << "0.00" << "0.00" << false << notAbove0;
            row("a decimal comma is told") << "1,5" << "1,5" << false << comma;
        }
    }

    // Each row types into a fresh calculator. It checks the field's text, its colour, the computed
    // field and the note, and then that a valid value recovers.
    void typedValues()
    {
        QFETCH(QString, kind);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, computes);
        QFETCH(QString, note);
        Calculator calculator = Open(kind);
        QVERIFY(calculator.dialog);
        calculator.typed->setFocus();
        Type(calculator.typed, keys);
        QCOMPARE(calculator.typed->text(), shown);
        // A refused value leaves the field in its invalid colour, and a computable one turns it
        // white.
        QCOMPARE(Base(calculator.typed), computes ? white : invalid);
        const QString result = calculator.computed->text();
        // A result appears exactly when the row says it computes. An empty result text is the
        // refusal.
        QCOMPARE(!result.isEmpty(), computes);
        // Neither an accepted nor a refused value may show an infinite or not-a-number text.
        QVERIFY2(!result.contains("inf") && !result.contains("nan"), qPrintable(result));
        if (computes) {
            QVERIFY2(result.toDouble() > 0, qPrintable(result));
            // The filter's line shows its time constant on success, so only the other two
            // calculators are checked for an empty note.
            if (kind != "filter")
                QVERIFY2(calculator.note->text().isEmpty(), qPrintable(calculator.note->text()));
        } else {
            QCOMPARE(calculator.note->text(), note);
        }
        // A good value afterwards computes again and takes the note away.
        Type(calculator.typed, "2");
        // "2" is accepted by all three calculators, so a result must be shown again.
        QVERIFY(!calculator.computed->text().isEmpty());
        // Passes when the old note is gone, or when the row expected no note at all.
        QVERIFY(calculator.note->text() != note || note.isEmpty());
    }

    // A frequency that rounds to nothing is refused, not shown as 0.00 Hz.
    void filterRefusesWhatRoundsToNothing()
    {
        // The test owns the dialog that ShowNew returns, and the unique_ptr deletes it at the end.
        std::unique_ptr<TDlgFilter> dialog(ShowNew<TDlgFilter>());
        QVERIFY(dialog);
        dialog->unitR->setFocus();
        // End selects the last resistance unit, index 2, which is MOhm in this list.
        QTest::keyClick(dialog->unitR, Qt::Key_End);
        QCOMPARE(dialog->unitR->currentIndex(), 2);
        // 999 MOhm with 999 uF makes RC about 998001 s. The frequency 1/(2πRC) is then near 1.6e-7
        // Hz, which rounds to 0.00.
        Type(dialog->editR, "999");
        Type(dialog->editC, "999");
        QVERIFY2(dialog->editF->text().isEmpty(), qPrintable(dialog->editF->text()));
        QCOMPARE(dialog->timeConstant->text(), QStringLiteral("The result is out of the range that can be shown"));
        // 1 MOhm with 1 uF makes RC = 1 s, and 1/(2π) ≈ 0.159 Hz is shown as 0.16.
        Type(dialog->editR, "1");
        Type(dialog->editC, "1");
        QCOMPARE(dialog->editF->text(), QStringLiteral("0.16"));
        QVERIFY(dialog->timeConstant->text().startsWith("T = R*C = "));
    }

    // Every unit list shows its longest text whole, in the light and the dark style.
    void unitListsFitTheirTexts_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // For each item, the pixel width of its text in the box's own font must not exceed the width
    // the style gives the combo box's edit field.
    void unitListsFitTheirTexts()
    {
        QFETCH(bool, dark);
        // The theme is switched before the dialogs are built, so each dialog is created under this
        // row's style sheet.
        TApplication::Instance()->SetDarkTheme(dark);
        std::unique_ptr<QDialog> dialogs[] = {std::unique_ptr<QDialog>(ShowNew<TDlgResPar>()),
                                              std::unique_ptr<QDialog>(ShowNew<TDlgResDiv>()),
                                              std::unique_ptr<QDialog>(ShowNew<TDlgFilter>())};
        for (auto const& dialog : dialogs) {
            QVERIFY(dialog);
            // Every combo box in the dialog is treated as a unit list.
            for (QComboBox* units : dialog->findChildren<QComboBox*>()) {
                QStyleOptionComboBox option;
                option.initFrom(units);
                // The option is filled from the box itself, so the style computes the field from
                // this box's size and state.
                const QRect field = units->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                   QStyle::SC_ComboBoxEditField, units);
                for (int i = 0; i < units->count(); ++i)
                    QVERIFY2(units->fontMetrics().horizontalAdvance(units->itemText(i)) <= field.width(),
                             qPrintable(dialog->windowTitle() + ": " + units->itemText(i)));
            }
        }
    }
};

// The program's own application object is built before the test runs. The light theme is set
// first, so the run starts from a known style.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.SetDarkTheme(false);
    TestCalculatorInputs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calculatorInputs.moc"
