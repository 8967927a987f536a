/*
 * Tests the aliases dialog, which lists a component's aliases in a tree sorted by name and edits
 * them through the alias dialog. The rows show what empty texts stand for: the name as value and
 * the component's packages, plus the component's description when the dialog opens. Aliases()
 * gives back the stored texts, four per alias. The tests call slotNew, slotEdit and slotDel
 * directly. The alias dialog or message box they open is answered through OnModal, so each test
 * sets up its answer before calling the slot.
 */
#include "programs/libraryFabrin/dialogs/TDlgAlias.h"
#include "programs/libraryFabrin/dialogs/TDlgAliases.h"

#include "LibraryDialogFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace LibraryDialogFixture;

namespace {

// The first tree found among the dialog's children.
QTreeWidget* Table(const TDlgAliases& dialog) { return dialog.findChild<QTreeWidget*>(); }

// The four columns in order (name, value, description, packages), matching one alias's four texts.
QStringList Row(const QTreeWidgetItem* row)
{
    return {row->text(0), row->text(1), row->text(2), row->text(3)};
}

// Rows in display order, which is the sorted order and not the order given to SetAliases.
QList<QStringList> Rows(const TDlgAliases& dialog)
{
    QList<QStringList> rows;
    for (int i = 0; i < Table(dialog)->topLevelItemCount(); ++i)
        rows << Row(Table(dialog)->topLevelItem(i));
    return rows;
}

// An exact match on the name column; null when no row has that name.
QTreeWidgetItem* FindRow(const TDlgAliases& dialog, const QString& name)
{
    const QList<QTreeWidgetItem*> found = Table(dialog)->findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Answers the next alias dialog: the name is retyped when given, then OK or Cancel.
void AnswerAlias(const QString& name, bool accept, QStringList* taken = nullptr,
                 std::function<void(TDlgAlias*)> more = nullptr)
{
    // The lambda copies name, accept, the taken pointer and more, so the caller's taken list must
    // still exist when the slot opens the dialog.
    OnModal<TDlgAlias>([=](TDlgAlias* alias) {
        QLineEdit* edit = Child<QLineEdit>(*alias, "name");
        if (taken) {
            // Every name the dialog refuses shows the warning.
            for (const QString& other : {QString("R1"), QString("U1"), QString("B"), QString("C"), QString("A")}) {
                // Each candidate is typed into a cleared edit. Those that show the warning are
                // collected, which reveals the names the dialog was given as taken.
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, other);
                if (!Child<QLabel>(*alias, "warning")->isHidden())
                    *taken << other;
            }
        }
        // The probe leaves its last candidate in the edit, so a name given here replaces it. A
        // null name leaves the edit as it is.
        if (!name.isNull()) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, name);
        }
        // This runs after the name is typed and just before the dialog ends, to change or check
        // other fields.
        if (more)
            more(alias);
        // accept() and reject() end the dialog directly, whatever the state of the OK button.
        if (accept)
            alias->accept();
        else
            alias->reject();
    });
}

} // namespace

class TestDlgAliases : public QObject
{
    Q_OBJECT
private slots:
    // With no aliases the table is empty and no row is current, so Edit and Delete are off. The
    // header names the four columns.
    void componentWithoutAliases()
    {
        Library fixture;
        TDlgAliases dialog(fixture.component);
        QCOMPARE(dialog.windowTitle(), QString("Aliases of U1"));
        QCOMPARE(dialog.size(), QSize(800, 600));
        QCOMPARE(Table(dialog)->topLevelItemCount(), 0);
        QVERIFY(!Button(dialog, "Edit...")->isEnabled());
        QVERIFY(!Button(dialog, "Delete...")->isEnabled());
        QVERIFY(dialog.Aliases().isEmpty());
        const QTreeWidgetItem* header = Table(dialog)->headerItem();
        QCOMPARE(Row(header), (QStringList{"Name", "Value", "Description", "Packages"}));
    }

    // Three forms of emptiness. LM2904 has all texts empty and shows its name, the component's
    // description and all packages. A has ";" and shows no packages. Sorting puts A first.
    void rowsShowWhatEmptyTextsStandFor()
    {
        Library fixture;
        fixture.component->SetAliases({"LM2904", "", "", "",          //
                                       "B", "vB", "dB", "DIP8; SO8", //
                                       "A", "vA", "dA", ";"});
        TDlgAliases dialog(fixture.component);
        QCOMPARE(Rows(dialog), (QList<QStringList>{{"A", "vA", "dA", ""},
                                                   {"B", "vB", "dB", "DIP8; SO8"},
                                                   {"LM2904", "LM2904", "Dual amplifier", "SO8; DIP8; SOT23"}}));
        // The component's first alias is current, though sorting put it last.
        QCOMPARE(Table(dialog)->currentItem()->text(0), QString("LM2904"));
        QVERIFY(Button(dialog, "Edit...")->isEnabled());
        QVERIFY(Button(dialog, "Delete...")->isEnabled());
        // ExistAliases gives the names in table order.
        QCOMPARE(dialog.ExistAliases(), (QStringList{"A", "B", "LM2904"}));
    }

    // Accepting used to give back the shown texts: the name as value, the component's description
    // and the explicit package list in place of what the user left empty.
    void acceptingKeepsEmptyValueDescriptionAndPackages()
    {
        Library fixture;
        const QStringList aliases{"A", "vA", "dA", ";", "B", "vB", "dB", "DIP8; SO8", "LM2904", "", "", ""};
        fixture.component->SetAliases(aliases);
        TDlgAliases dialog(fixture.component);
        // The list is already sorted by name, so an exact match shows that none of the shown texts
        // leak back into Aliases().
        QCOMPARE(dialog.Aliases(), aliases);
    }

    // A row filled by hand shows the name as value and all packages for the empty packages text,
    // but leaves the description column empty. Aliases() still reads the stored texts.
    void setupAliasTwiKeepsEmptyDescription()
    {
        Library fixture;
        TDlgAliases dialog(fixture.component);
        auto* row = new QTreeWidgetItem(Table(dialog));
        dialog.SetupAliasTwi(row, {"X", "", "", ""});
        QCOMPARE(Row(row), (QStringList{"X", "X", "", "SO8; DIP8; SOT23"}));
        QCOMPARE(dialog.Aliases(), (QStringList{"X", "", "", ""}));
    }

    // The probe finds R1, U1 and B taken and A free. The new alias has every package unchecked, so
    // it is stored with ";". The new row becomes current, and Aliases() comes back sorted with A
    // before B.
    void newAliasJoinsTheTable()
    {
        Library fixture;
        fixture.component->SetAliases({"B", "", "", ""});
        TDlgAliases dialog(fixture.component);
        QStringList taken;
        AnswerAlias("A", true, &taken, [](TDlgAlias* alias) {
            QListWidget* list = Child<QListWidget>(*alias, "packages");
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setCheckState(Qt::Unchecked);
        });
        dialog.slotNew();
        QCOMPARE(taken, (QStringList{"R1", "U1", "B"}));
        QCOMPARE(Table(dialog)->currentItem()->text(0), QString("A"));
        QCOMPARE(dialog.Aliases(), (QStringList{"A", "", "", ";", "B", "", "", ""}));
        QCOMPARE(Row(FindRow(dialog, "A")), (QStringList{"A", "A", "", ""}));
    }

    // Cancelling the alias dialog leaves the table empty.
    void cancelledNewAddsNothing()
    {
        Library fixture;
        TDlgAliases dialog(fixture.component);
        AnswerAlias("A", false);
        dialog.slotNew();
        QCOMPARE(Table(dialog)->topLevelItemCount(), 0);
    }

    // Editing A shows its own name as free while B, R1 and U1 are taken, so an alias can keep its
    // name.
    void editKeepsOwnNameFree()
    {
        Library fixture;
        fixture.component->SetAliases({"A", "1", "", "", "B", "", "", ""});
        TDlgAliases dialog(fixture.component);
        Table(dialog)->setCurrentItem(FindRow(dialog, "A"));
        QStringList taken;
        AnswerAlias("A", true, &taken, [](TDlgAlias* alias) {
            // The dialog opens on the alias's own texts, not on the shown ones.
            QVERIFY(Child<QPlainTextEdit>(*alias, "description")->toPlainText().isEmpty());
            Child<QLineEdit>(*alias, "value")->setText("2");
        });
        dialog.slotEdit();
        QCOMPARE(taken, (QStringList{"R1", "U1", "B"}));
        // Only the value changed; the description stays empty and does not take the shown
        // component description.
        QCOMPARE(dialog.Aliases(), (QStringList{"A", "2", "", "", "B", "", "", ""}));
    }

    // Renaming A to C keeps A's value, description and packages. It replaces the A row, and the
    // sort puts C after B, with C current.
    void renameReplacesTheRow()
    {
        Library fixture;
        fixture.component->SetAliases({"A", "1", "d", "SO8", "B", "", "", ""});
        TDlgAliases dialog(fixture.component);
        Table(dialog)->setCurrentItem(FindRow(dialog, "A"));
        AnswerAlias("C", true);
        dialog.slotEdit();
        QCOMPARE(dialog.Aliases(), (QStringList{"B", "", "", "", "C", "1", "d", "SO8"}));
        QCOMPARE(Table(dialog)->currentItem()->text(0), QString("C"));
    }

    // Activating a row, as a double click or Enter does, runs the same edit as the Edit button, so
    // A is renamed to Z.
    void activatingARowEdits()
    {
        Library fixture;
        fixture.component->SetAliases({"A", "", "", ""});
        TDlgAliases dialog(fixture.component);
        AnswerAlias("Z", true);
        emit Table(dialog)->itemActivated(FindRow(dialog, "A"), 0);
        QCOMPARE(dialog.ExistAliases(), QStringList{"Z"});
    }

    // Yes removes the current row A; No keeps both rows.
    void deleteAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::addRow("yes") << int(QMessageBox::Yes) << QStringList{"B"};
        QTest::addRow("no") << int(QMessageBox::No) << QStringList{"A", "B"};
    }
    void deleteAsks()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        Library fixture;
        fixture.component->SetAliases({"A", "", "", "", "B", "", "", ""});
        TDlgAliases dialog(fixture.component);
        Table(dialog)->setCurrentItem(FindRow(dialog, "A"));
        QString title, text;
        // Notes the box's title and text, then clicks the standard button that the row's answer
        // names.
        OnModal<QMessageBox>([&, answer](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        dialog.slotDel();
        QCOMPARE(title, QString("Aliases"));
        QCOMPARE(text, QString("Delete alias A?"));
        QCOMPARE(dialog.ExistAliases(), left);
    }

    // The only alias is current when the dialog opens, so Delete acts without a selection. Once
    // the alias is gone, Edit and Delete turn off.
    void deletingTheLastRowDisablesEdit()
    {
        Library fixture;
        fixture.component->SetAliases({"A", "", "", ""});
        TDlgAliases dialog(fixture.component);
        OnModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        dialog.slotDel();
        QVERIFY(!Button(dialog, "Edit...")->isEnabled());
        QVERIFY(!Button(dialog, "Delete...")->isEnabled());
    }
};

QTEST_MAIN(TestDlgAliases)
#include "tst_dlgAliases.moc"
