/*
 * Tests the alias dialog of a component through its widgets, which are found by object name. It
 * checks what the dialog shows for a new or an existing alias, how the typed name switches OK and
 * the warning, and how the checked packages become the fourth text of Alias(). Alias() gives name,
 * value, description and packages, in that order. Each test builds the fixture library and a
 * dialog on the stack, never runs it modally, and reads the widgets right after the key clicks.
 */
#include "programs/libraryFabrin/dialogs/TDlgAlias.h"

#include "LibraryDialogFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace LibraryDialogFixture;

namespace {

// Each lookup goes by object name, so a renamed widget makes these return null and the test then
// dereferences it.
QLineEdit* NameEdit(const TDlgAlias& dialog) { return Child<QLineEdit>(dialog, "name"); }
QLineEdit* ValueEdit(const TDlgAlias& dialog) { return Child<QLineEdit>(dialog, "value"); }
QListWidget* Packages(const TDlgAlias& dialog) { return Child<QListWidget>(dialog, "packages"); }
QLabel* Warning(const TDlgAlias& dialog) { return Child<QLabel>(dialog, "warning"); }

// Names of the checked rows in list order, which is the component's package order here, so
// comparisons also check that order.
QStringList Checked(const TDlgAlias& dialog)
{
    QStringList names;
    QListWidget* list = Packages(dialog);
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            names << list->item(i)->text();
    }
    return names;
}

// Checks exactly the rows whose text is in names and unchecks every other row, so an empty list
// leaves nothing checked.
void SetChecked(const TDlgAlias& dialog, const QStringList& names)
{
    QListWidget* list = Packages(dialog);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(names.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
}

// Replaces the whole text by keystrokes, so the dialog's validator and change handling see it as
// typing. Select plus Delete clears it first, and an empty text leaves the edit empty.
void Retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

class TestDlgAlias : public QObject
{
    Q_OBJECT
private slots:
    // A new alias starts with an empty text list. The name is empty, so OK is off and the warning
    // is hidden, though its text and orange colour are already set. The value and description
    // placeholders show the component's own texts, and every package starts checked.
    void newAlias()
    {
        Library fixture;
        TDlgAlias dialog(fixture.component, {"A1", "R1", "U1"}, QStringList());
        QCOMPARE(dialog.windowTitle(), QString("Alias of U1"));
        QCOMPARE(NameEdit(dialog)->placeholderText(), QString("Enter the name of alias"));
        QCOMPARE(ValueEdit(dialog)->placeholderText(), QString("LM358"));
        QCOMPARE(Child<QPlainTextEdit>(dialog, "description")->placeholderText(), QString("Dual amplifier"));
        QCOMPARE(Checked(dialog), (QStringList{"SO8", "DIP8", "SOT23"}));
        QVERIFY(!Button(dialog, "OK")->isEnabled());
        QVERIFY(Warning(dialog)->isHidden());
        QCOMPARE(Warning(dialog)->text(), QString("A component or alias with this name already exists"));
        // The colour is checked for the inactive and disabled groups, so the warning stays orange
        // when the window is not active.
        QCOMPARE(Warning(dialog)->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(200, 100, 0));
        QCOMPARE(Warning(dialog)->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(200, 100, 0));
    }

    // Rows give the typed name, OK's state, the warning's visibility and the value placeholder.
    // The placeholder follows the name and falls back to the component's value when the name is
    // empty. Taken names match only in the same letter case, so a1 is free while A1 is taken.
    void nameDecidesOkAndWarning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("valuePlaceholder");
        QTest::addRow("empty") << "" << false << false << "LM358";
        QTest::addRow("another component") << "R1" << false << true << "R1";
        QTest::addRow("another alias") << "A1" << false << true << "A1";
        QTest::addRow("other letter case") << "a1" << true << false << "a1";
        QTest::addRow("free") << "LM2904" << true << false << "LM2904";
    }
    void nameDecidesOkAndWarning()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(bool, warning);
        QFETCH(QString, valuePlaceholder);
        Library fixture;
        TDlgAlias dialog(fixture.component, {"A1", "R1", "U1"}, QStringList());
        // Typing X first makes even the empty row a real change of text, so clearing it goes
        // through the same handling as the other rows.
        QTest::keyClicks(NameEdit(dialog), "X");
        Retype(NameEdit(dialog), typed);
        QCOMPARE(Button(dialog, "OK")->isEnabled(), enabled);
        QCOMPARE(!Warning(dialog)->isHidden(), warning);
        QCOMPARE(ValueEdit(dialog)->placeholderText(), valuePlaceholder);
    }

    // One more letter after a taken name (R1 becomes R10) hides the warning and enables OK again,
    // so the check runs on each change.
    void warningGoesWithTheNextFreeName()
    {
        Library fixture;
        TDlgAlias dialog(fixture.component, {"R1"}, QStringList());
        QTest::keyClicks(NameEdit(dialog), "R1");
        QVERIFY(!Warning(dialog)->isHidden());
        QTest::keyClicks(NameEdit(dialog), "0");
        QVERIFY(Warning(dialog)->isHidden());
        QVERIFY(Button(dialog, "OK")->isEnabled());
    }

    // The validator drops the quote and semicolon keystrokes and keeps the letters around them in
    // order.
    void validatorRefusesSigns()
    {
        Library fixture;
        TDlgAlias dialog(fixture.component, {}, QStringList());
        QTest::keyClicks(NameEdit(dialog), "A\"B;C");
        QCOMPARE(NameEdit(dialog)->text(), QString("ABC"));
    }

    // An existing alias comes as four texts and its name is filled in, so OK is on. The taken list
    // holds only R1, and the empty value shows the alias name as its placeholder.
    void existingAliasOpens()
    {
        Library fixture;
        TDlgAlias dialog(fixture.component, {"R1"}, {"LM2904", "", "", "DIP8"});
        QCOMPARE(NameEdit(dialog)->text(), QString("LM2904"));
        QVERIFY(NameEdit(dialog)->placeholderText().isEmpty());
        QVERIFY(ValueEdit(dialog)->text().isEmpty());
        QCOMPARE(ValueEdit(dialog)->placeholderText(), QString("LM2904"));
        QVERIFY(Button(dialog, "OK")->isEnabled());
        // What the alias left empty comes back empty.
        QCOMPARE(dialog.Alias(), (QStringList{"LM2904", "", "", "DIP8"}));
    }

    // The fourth text is split on semicolons. Empty means all packages are checked, and checked
    // rows keep the component's order, not the text's order. Unknown names and empty pieces are
    // dropped, and if no known name is left the text counts as all. The lone ";" means none.
    void packagesOfExistingAlias_data()
    {
        QTest::addColumn<QString>("packages");
        QTest::addColumn<QStringList>("checked");
        QTest::addRow("empty means all") << "" << QStringList{"SO8", "DIP8", "SOT23"};
        QTest::addRow("one") << "SOT23" << QStringList{"SOT23"};
        QTest::addRow("order of the component") << "SOT23; SO8" << QStringList{"SO8", "SOT23"};
        QTest::addRow("empty pieces and missing names dropped") << "GONE; ; DIP8" << QStringList{"DIP8"};
        QTest::addRow("only missing names means all") << "GONE; OLD" << QStringList{"SO8", "DIP8", "SOT23"};
        QTest::addRow("no packages") << ";" << QStringList();
    }
    void packagesOfExistingAlias()
    {
        QFETCH(QString, packages);
        QFETCH(QStringList, checked);
        Library fixture;
        // Only the fourth text matters here; A, 1 and d just fill the other places.
        TDlgAlias dialog(fixture.component, {}, {"A", "1", "d", packages});
        QCOMPARE(Checked(dialog), checked);
    }

    // The reverse mapping: all checked gives an empty text, and a subset gives the names joined by
    // "; " in list order. None checked gives ";", so it is not read back as all.
    void packagesText_data()
    {
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("packages");
        QTest::addRow("all") << QStringList{"SO8", "DIP8", "SOT23"} << "";
        QTest::addRow("some") << QStringList{"SO8", "SOT23"} << "SO8; SOT23";
        QTest::addRow("one") << QStringList{"DIP8"} << "DIP8";
        QTest::addRow("none differs from all") << QStringList() << ";";
    }
    void packagesText()
    {
        QFETCH(QStringList, checked);
        QFETCH(QString, packages);
        Library fixture;
        TDlgAlias dialog(fixture.component, {}, QStringList());
        // Every field is typed, so the check covers each text in its place in Alias().
        QTest::keyClicks(NameEdit(dialog), "LM2904");
        QTest::keyClicks(ValueEdit(dialog), "2904");
        QTest::keyClicks(Child<QPlainTextEdit>(dialog, "description"), "Automotive");
        SetChecked(dialog, checked);
        QCOMPARE(dialog.Alias(), (QStringList{"LM2904", "2904", "Automotive", packages}));
    }

    // Without packages checking none and all are the same.
    void componentWithoutPackages()
    {
        Library fixture;
        TDlgAlias dialog(fixture.resistor, {}, {"R", "", "", ""});
        QCOMPARE(Packages(dialog)->count(), 0);
        // Alias() gives the empty text here, not the ";" that stands for none on a component with
        // packages.
        QCOMPARE(dialog.Alias().at(3), QString());
    }

    // Round trip: an alias saved with nothing checked is stored as ";" and reopens with nothing
    // checked rather than as all.
    void noPackagesAliasReopensUnchecked()
    {
        Library fixture;
        TDlgAlias first(fixture.component, {}, {"A", "", "", ""});
        SetChecked(first, {});
        // SetAliases takes the flat list of four texts per alias, and Alias(name) reads one
        // alias's four texts back.
        fixture.component->SetAliases(first.Alias());
        TDlgAlias second(fixture.component, {}, fixture.component->Alias("A"));
        QVERIFY(Checked(second).isEmpty());
        QCOMPARE(second.Alias(), (QStringList{"A", "", "", ";"}));
    }
};

QTEST_MAIN(TestDlgAlias)
#include "tst_dlgAlias.moc"
