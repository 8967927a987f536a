/*
 * Exercises the hotkey editor dialog against the settings key Commons/Hotkeys, which init() clears
 * before each test. Helpers walk the tree in display order, find a tool's nth row through the tool
 * number kept in the row's Qt::UserRole data, and build the list that OK is expected to store.
 * Tests pick a row with setCurrentItem and send keys to keyEdit through Capture. They then press
 * Apply to copy the captured keys to every row of that tool, and call SaveToReg to write the
 * stored list of number and key-text pairs. main runs the tests under a TApplication rather than
 * through QTEST_MAIN.
 */
#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/dialogs/TDlgHotkeys.h"
#include "application/dialogs/TLineEditWithoutTab.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace Selvane;

namespace {

// The rows in tree order: tool number, or minus the number for a fixed row.
const QList<int> treeOrder = {
    65, 66, 67, 68, 69,
    75, 76, 77, 78, 79, 89, 80, 81, 88,
    95, 96, 97, 105, 106, 107, 108,
    98, 99, 100, 101, 102, 103,
    1, 2, 3, 4, 14, -45, 13, 52, 53, 48, 49, 50, 51,
    11, 47,
    5,
    17, 15, 42, 43, 16, 7, 8, 20, 21, 22, 30,
    19, 44, 9, 42, 38, 39, 40, 41, -37, -36, 10, 34, 23, 33, 31, 26, 43, -46,
    113, 114, 115};

// Rows in tree order, heads left out.
QList<QTreeWidgetItem*> AllRows(QTreeWidget* tree)
{
    // Only two levels below each head are walked: a row and its direct children, which is where a
    // tool's second row can sit (the second Direction row sits under the Wire row).
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* head = tree->topLevelItem(i);
        for (int j = 0; j < head->childCount(); ++j) {
            rows << head->child(j);
            for (int k = 0; k < head->child(j)->childCount(); ++k)
                rows << head->child(j)->child(k);
        }
    }
    return rows;
}

int ToolOf(QTreeWidgetItem* item)
{
    // Editable rows hold their tool number here; fixed rows read as 0, as treeWithNothingStored
    // checks.
    return item->data(0, Qt::UserRole).toInt();
}

// The nth editable row of a tool.
QTreeWidgetItem* Row(TDlgHotkeys& dlg, int tool, int nth = 0)
{
    for (QTreeWidgetItem* item : AllRows(dlg.tree)) {
        // nth is counted down only on matching rows, so nth = 1 returns the tool's second row in
        // tree order.
        if (ToolOf(item) == tool && nth-- == 0)
            return item;
    }
    return nullptr;
}

// The fixed row of a tool, found by its name.
QTreeWidgetItem* FixedRow(TDlgHotkeys& dlg, int tool)
{
    for (QTreeWidgetItem* item : AllRows(dlg.tree)) {
        // Fixed rows hold no tool number, so they are found by their displayed name instead.
        if (ToolOf(item) == 0 && item->text(0) == ToolStr(Tool(tool)))
            return item;
    }
    return nullptr;
}

QStringList Stored()
{
    return TSettings::Store()->value("Commons/Hotkeys").toStringList();
}

// The stored list that OK writes when every row shows its default.
QStringList DefaultList()
{
    QStringList list;
    QList<int> done;
    for (int tool : treeOrder) {
        // Negative entries are fixed rows and are never stored. A tool with two rows is written
        // once, at its first place, and a tool whose default is empty is left out. So 42, which
        // appears twice in treeOrder, gives a single pair.
        if (tool <= 0 || done.contains(tool) || ToolDefHotkey(Tool(tool)).isEmpty())
            continue;
        done << tool;
        list << QString::number(tool) << ToolDefHotkey(Tool(tool));
    }
    return list;
}

// Answers the next modal message box with the given button.
void AnswerMessageBox(QMessageBox::StandardButton answer)
{
    // The timer polls every 10 ms because the message box opens inside a blocking modal call. It
    // deletes itself after it has clicked the answer.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            box->button(answer)->click();
        }
    });
    poll->start(10);
}

void Capture(TDlgHotkeys& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Focus goes to keyEdit first so the key event reaches its capture handling.
    dlg.keyEdit->setFocus();
    QTest::keyClick(dlg.keyEdit, key, modifiers);
}

} // namespace

class TestHotkeysDialog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->remove("Commons/Hotkeys");
    }

    void treeWithNothingStored()
    {
        TDlgHotkeys dlg(nullptr);
        // There are ten head items, and each is checked to be bold, spanning both columns and
        // expanded.
        QCOMPARE(dlg.tree->topLevelItemCount(), 10);
        QCOMPARE(dlg.tree->topLevelItem(0)->text(0), QString("File:"));
        QCOMPARE(dlg.tree->topLevelItem(9)->text(0), QString("Window:"));
        QVERIFY(dlg.tree->topLevelItem(4)->font(0).bold());
        QVERIFY(dlg.tree->topLevelItem(4)->isFirstColumnSpanned());
        QVERIFY(dlg.tree->topLevelItem(4)->isExpanded());
        // Apply starts disabled because nothing has been captured yet.
        QVERIFY(!dlg.applyButton->isEnabled());

        const QList<QTreeWidgetItem*> rows = AllRows(dlg.tree);
        // The rows match treeOrder one to one, repeated tools included.
        QCOMPARE(rows.size(), treeOrder.size());
        for (int i = 0; i < rows.size(); ++i) {
            const int tool = qAbs(treeOrder.at(i));
            const bool fixed = treeOrder.at(i) < 0;
            QCOMPARE(rows.at(i)->text(0), ToolStr(Tool(tool)));
            QCOMPARE(rows.at(i)->text(1), ToolDefHotkey(Tool(tool)));
            QCOMPARE(ToolOf(rows.at(i)), fixed ? 0 : tool);
            QCOMPARE(bool(rows.at(i)->flags() & Qt::ItemIsEnabled), !fixed);
            if (rows.at(i)->childCount() > 0)
                QVERIFY(rows.at(i)->isExpanded());
        }
        // ToolItems leaves out the four fixed rows (-45, -37, -36, -46), so it is four short of
        // all rows.
        QCOMPARE(dlg.ToolItems().size(), rows.size() - 4);
    }

    // OK, reopen, OK again gives the same list: the defaults, without the tools that have no row.
    void okWithoutChangeStoresDefaults()
    {
        {
            TDlgHotkeys dlg(nullptr);
            // SaveToReg writes the list and also accepts the dialog.
            dlg.SaveToReg();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        const QStringList first = Stored();
        QCOMPARE(first, DefaultList());
        // Tool 32 has no row in treeOrder and tool 45 only a fixed one, so neither is stored.
        QVERIFY(!first.contains("32"));
        QVERIFY(!first.contains("45"));
        QCOMPARE(first.mid(0, 2), QStringList({"65", "Ctrl+N"}));
        {
            TDlgHotkeys dlg(nullptr);
            dlg.SaveToReg();
        }
        // Saving a second time gives the same list, so reading the stored list back loses nothing.
        QCOMPARE(Stored(), first);
    }

    void applySetsEveryRowOfTheTool()
    {
        TDlgHotkeys dlg(nullptr);
        dlg.show();
        dlg.tree->setCurrentItem(Row(dlg, ToolSave));
        QCOMPARE(dlg.keyEdit->text(), QString("Ctrl+S"));
        Capture(dlg, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dlg.keyEdit->text(), QString("Ctrl+Shift+S"));
        QVERIFY(dlg.applyButton->isEnabled());
        dlg.applyButton->click();
        QVERIFY(dlg.applyButton->isEnabled());
        QCOMPARE(Row(dlg, ToolSave)->text(1), QString("Ctrl+Shift+S"));
        // Another tool with the same keys keeps them.
        QCOMPARE(Row(dlg, ToolSaveAll)->text(1), QString("Ctrl+Shift+S"));

        // A tool with two rows changes on both.
        dlg.tree->setCurrentItem(Row(dlg, ToolDirection, 0));
        // Moving to another row resets the capture, so Apply stays off until a new key is taken.
        QVERIFY(!dlg.applyButton->isEnabled());
        Capture(dlg, Qt::Key_D);
        dlg.applyButton->click();
        QCOMPARE(Row(dlg, ToolDirection, 1)->text(1), QString("D"));
        // The second Direction row is a child of the Wire row, which is reached through the second
        // level of AllRows.
        QCOMPARE(Row(dlg, ToolDirection, 1)->parent(), Row(dlg, ToolWire));

        dlg.SaveToReg();
        const QStringList stored = Stored();
        QCOMPARE(stored.at(stored.indexOf("67") + 1), QString("Ctrl+Shift+S"));
        QCOMPARE(stored.at(stored.indexOf("68") + 1), QString("Ctrl+Shift+S"));
        QCOMPARE(stored.at(stored.indexOf("42") + 1), QString("D"));
        // The tool is stored once even though it appears on two rows.
        QCOMPARE(stored.count("42"), 1);
    }

    void applyOnHeadOrFixedRowChangesNothing()
    {
        TDlgHotkeys dlg(nullptr);
        dlg.show();
        // Top-level item 0 is a head. Apply on it, and on a fixed row, must leave every row
        // unchanged.
        for (QTreeWidgetItem* item : {dlg.tree->topLevelItem(0), FixedRow(dlg, ToolLineWidth)}) {
            dlg.tree->setCurrentItem(item);
            Capture(dlg, Qt::Key_X);
            dlg.applyButton->click();
        }
        for (QTreeWidgetItem* item : AllRows(dlg.tree)) {
            // Fixed rows read as tool 0, so they are checked against the LineWidth default, and
            // only the row whose name matches is compared.
            const int tool = ToolOf(item) ? ToolOf(item) : int(ToolLineWidth);
            if (item->text(0) == ToolStr(Tool(tool)))
                QCOMPARE(item->text(1), ToolDefHotkey(Tool(tool)));
        }
        QCOMPARE(dlg.tree->topLevelItem(0)->text(1), QString());
    }

    void deleteEmptiesRow()
    {
        {
            TDlgHotkeys dlg(nullptr);
            dlg.show();
            dlg.tree->setFocus();
            dlg.tree->setCurrentItem(Row(dlg, ToolLine));
            // The key's text as an X server gives it, which a plain item view would take for a search.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
            QApplication::sendEvent(dlg.tree, &press);
            QCOMPARE(Row(dlg, ToolLine)->text(1), QString());
            // The first of the two Direction rows is emptied; the other one is stored.
            dlg.tree->setCurrentItem(Row(dlg, ToolDirection, 0));
            QTest::keyClick(dlg.tree, Qt::Key_Delete);
            // Escape and Enter in the tree do not close the dialog.
            QTest::keyClick(dlg.tree, Qt::Key_Escape);
            QTest::keyClick(dlg.tree, Qt::Key_Return);
            QVERIFY(dlg.isVisible());
            // These keys neither accept nor reject the dialog; result stays at QDialog's initial
            // Rejected value.
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            dlg.SaveToReg();
        }
        const QStringList stored = Stored();
        // An emptied row drops its tool from the stored list, and a reopened dialog falls back to
        // the default L.
        QVERIFY(!stored.contains("1"));
        QCOMPARE(stored.at(stored.indexOf("42") + 1), QString("Space"));
        TDlgHotkeys again(nullptr);
        QCOMPARE(Row(again, ToolLine)->text(1), QString("L"));
    }

    void capture_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("tab") << int(Qt::Key_Tab) << 0 << "Tab" << true;
        QTest::addRow("shift tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << "Shift+Tab" << true;
        // Tab and Backtab are captured as key text instead of moving the focus; Backtab with Shift
        // comes out as Shift+Tab.
        QTest::addRow("backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Shift+Tab" << true;
        QTest::addRow("backspace") << int(Qt::Key_Backspace) << 0 << "Backspace" << true;
        // A modifier pressed alone changes nothing: the field keeps the row's Ctrl+S and Apply
        // stays off.
        QTest::addRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "Ctrl+S" << false;
        QTest::addRow("control alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << "Ctrl+S" << false;
        QTest::addRow("shift a") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "Shift+A" << true;
        QTest::addRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << "Num++" << true;
        QTest::addRow("f5") << int(Qt::Key_F5) << 0 << "F5" << true;
        // Escape alone empties the field but leaves Apply off. After another key has been captured
        // it leaves Apply on, as escapeThenApplyEmptiesTool shows.
        QTest::addRow("escape") << int(Qt::Key_Escape) << 0 << "" << false;
        // Alt+O is taken as a hotkey rather than as a button mnemonic, and the dialog stays open.
        QTest::addRow("mnemonic of ok") << int(Qt::Key_O) << int(Qt::AltModifier) << "Alt+O" << true;
        QTest::addRow("ctrl return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "Ctrl+Return" << true;
    }
    // Keys land in the capture field without moving the focus or editing the text.
    void capture()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        TDlgHotkeys dlg(nullptr);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.tree->setCurrentItem(Row(dlg, ToolSave));
        Capture(dlg, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dlg.keyEdit->text(), text);
        QCOMPARE(dlg.applyButton->isEnabled(), enabled);
        QCOMPARE(dlg.focusWidget(), static_cast<QWidget*>(dlg.keyEdit));
        QVERIFY(dlg.isVisible());
    }

    void escapeThenApplyEmptiesTool()
    {
        TDlgHotkeys dlg(nullptr);
        dlg.show();
        dlg.tree->setCurrentItem(Row(dlg, ToolUndo));
        Capture(dlg, Qt::Key_U);
        Capture(dlg, Qt::Key_Escape);
        QCOMPARE(dlg.keyEdit->text(), QString());
        QVERIFY(dlg.applyButton->isEnabled());
        dlg.applyButton->click();
        QCOMPARE(Row(dlg, ToolUndo)->text(1), QString());
        dlg.SaveToReg();
        QVERIFY(!Stored().contains("75"));
    }

    void restoreDefaults()
    {
        TSettings::Store()->setValue("Commons/Hotkeys", QStringList({"1", "Ctrl+L"}));
        TDlgHotkeys dlg(nullptr);
        // The No answer is set up before slotDefault opens its question, so the current keys are
        // kept.
        AnswerMessageBox(QMessageBox::No);
        dlg.slotDefault();
        QCOMPARE(Row(dlg, ToolLine)->text(1), QString("Ctrl+L"));

        AnswerMessageBox(QMessageBox::Yes);
        dlg.slotDefault();
        QCOMPARE(Row(dlg, ToolLine)->text(1), QString("L"));
        dlg.reject();
        // Restoring defaults changes only the rows, and reject leaves the stored list as it was.
        QCOMPARE(Stored(), QStringList({"1", "Ctrl+L"}));
    }

    void storedList_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("line");
        // The list is read as number then text. The first pair for a tool wins, and a trailing
        // number with no text is ignored. A non-number, a negative number or one beyond 16 bits is
        // skipped together with its text. +1 still reads as 1, and an empty text is kept as empty.
        QTest::addRow("one pair") << QStringList({"1", "Ctrl+L"}) << "Ctrl+L";
        QTest::addRow("first pair wins") << QStringList({"1", "K", "1", "J"}) << "K";
        QTest::addRow("last text alone") << QStringList({"66", "O", "1"}) << "L";
        QTest::addRow("no number") << QStringList({"x", "1", "1", "M"}) << "M";
        QTest::addRow("out of 16 bits") << QStringList({"65537", "Z"}) << "L";
        QTest::addRow("negative") << QStringList({"-1", "Z", "+1", "Y"}) << "Y";
        QTest::addRow("stored empty text") << QStringList({"1", ""}) << "";
    }
    void storedList()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, line);
        TSettings::Store()->setValue("Commons/Hotkeys", stored);
        TDlgHotkeys dlg(nullptr);
        QCOMPARE(Row(dlg, ToolLine)->text(1), line);
        // Tools missing from the list keep their defaults.
        QCOMPARE(Row(dlg, ToolSave)->text(1), QString("Ctrl+S"));
    }

    // A stored pair of a fixed row is shown, leaves the row enabled and is not written back.
    void storedPairOfFixedRow()
    {
        TSettings::Store()->setValue("Commons/Hotkeys", QStringList({"45", "Q", "36", "W"}));
        TDlgHotkeys dlg(nullptr);
        QTreeWidgetItem* row = FixedRow(dlg, ToolLineWidth);
        QCOMPARE(row->text(1), QString("Q"));
        // Only the LineWidth fixed row is enabled by its stored pair; the ArcNode fixed row stays
        // disabled.
        QVERIFY(row->flags() & Qt::ItemIsEnabled);
        QVERIFY(!(FixedRow(dlg, ToolArcNode)->flags() & Qt::ItemIsEnabled));
        dlg.SaveToReg();
        // SaveToReg writes only editable rows, so the stored pairs of fixed rows vanish and the
        // list equals the defaults.
        QCOMPARE(Stored(), DefaultList());
    }
};

int main(int argc, char** argv)
{
    // The application object is a TApplication, and qExec is called by hand instead of through
    // QTEST_MAIN.
    TApplication app(argc, argv);
    TestHotkeysDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hotkeysDialog.moc"
