/*
 * Qt Test cases for the colors dialog, which shows the layer colors of the schematic or the board
 * workspace in four tree lists plus a transparency slider. It writes them under Commons/Colors in
 * the TSettings store. The cases check each workspace's default layers and colors, which keys
 * SaveToRegistry writes, and the Default, OK and Cancel buttons. They also check the color
 * chooser, the unsaved-changes question when switching workspace, and that a stored transparency
 * is the one a TWorkspace view reads. init clears the whole store, so every case starts with no
 * keys.
 */
#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/dialogs/TDlgColors.h"
#include "workspace/TWorkspace.h"

#include "DialogTestHelpers.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTreeWidget>
#include <QtTest>

using namespace Selvane;

namespace {

// Shorthand for the settings store that both the dialog and TWorkspace read, so values written
// here are seen by both.
QSettings* Store()
{
    return TSettings::Store();
}

// Layers of each list as the dialog shows them, per workspace.
const QList<QList<int>> schematicLists = {
    {2, 5, 4, 3, 14, 11, 10, 12},
    {31, 34, 35, 36, 32, 33},
    {22, 23, 24, 25, 26, 27},
    {16, 18, 19, 20, 21, 15, 37, 38}};
// The board lists in the same four-list order. Each number is the layer value an item keeps as its
// UserRole data, not a position.
const QList<QList<int>> boardLists = {
    {43, 46, 45, 44, 55, 52, 51, 53},
    {60, 61, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 82, 83},
    {102, 103, 104, 105, 106, 107, 108, 109},
    {94, 97, 95, 90, 91, 96, 92, 98}};

// Reads the UserRole data of column 0 of each top-level item in display order, so the comparisons
// also check ordering.
QList<int> Layers(const QTreeWidget* list)
{
    QList<int> layers;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        layers << list->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    return layers;
}

// Looks up a push button by its exact shown text and returns nullptr when no button has it.
QPushButton* Button(TDlgColors& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QStringList ColorKeys()
{
    // Only the key names under Commons/Colors are used, sorted so that comparisons do not depend
    // on the store's order.
    QStringList keys = StoredTexts("Commons/Colors").keys();
    keys.sort();
    return keys;
}

// The key set expected after saving one workspace: its transparency key plus every listed layer as
// decimal text, e.g. "43" for the first board item, sorted like ColorKeys.
QStringList KeysOf(const QList<QList<int>>& lists, const char* transparencyKey)
{
    QStringList keys{transparencyKey};
    for (const QList<int>& list : lists) {
        for (int layer : list)
            keys << QString::number(layer);
    }
    keys.sort();
    return keys;
}

} // namespace

class TestDlgColors : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Store()->clear();
    }

    void freshStoreShowsDefaults_data()
    {
        QTest::addColumn<int>("workspace");
        QTest::addColumn<int>("transparency");
        QTest::addColumn<QStringList>("titles");
        QTest::addRow("schematic") << 0 << 100 << QStringList{"Workspace", "Component", "Port", "Other"};
        QTest::addRow("pcb") << 1 << 50 << QStringList{"Workspace", "Main layers", "User layers", "Other"};
    }
    void freshStoreShowsDefaults()
    {
        QFETCH(int, workspace);
        QFETCH(int, transparency);
        QFETCH(QStringList, titles);
        TDlgColors dialog;
        QCOMPARE(dialog.windowTitle(), QString("Colors"));
        QVERIFY(dialog.rbSchematic->isChecked());
        // Every dialog opens on the schematic workspace. The board row reaches its view by
        // clicking rbPcb, which sets workspace to 1.
        if (workspace == 1)
            dialog.rbPcb->click();
        QCOMPARE(dialog.workspace, workspace);
        QVERIFY(!dialog.changed);
        // With nothing stored, the schematic slider starts at 100 and the board slider at 50, and
        // the label shows the value followed by " %".
        QCOMPARE(dialog.transparencySlider->value(), transparency);
        QCOMPARE(dialog.transparencyLabel->text(), QString("%1 %").arg(transparency));
        const QList<QList<int>>& expected = workspace == 0 ? schematicLists : boardLists;
        for (int i = 0; i < TDlgColors::ListCount; ++i) {
            QCOMPARE(dialog.groups[i]->title(), titles[i]);
            QCOMPARE(Layers(dialog.lists[i]), expected[i]);
            QTreeWidgetItem* item = dialog.lists[i]->topLevelItem(0);
            // The first item of every list shows its layer's default color name in column 0 and
            // has an icon in column 1.
            QCOMPARE(item->text(0), LayerDefColor(Layer(expected[i][0])).name());
            QVERIFY(!item->icon(1).isNull());
        }
        // Column 1 holds the layer's caption; the schematic one ends in a blank, and the
        // comparison keeps that blank.
        QCOMPARE(dialog.lists[1]->topLevelItem(0)->text(1), workspace == 0 ? QString("Symbol ") : QString("Top finish"));
    }

    void storedColorIsShownAndSaved()
    {
        Store()->setValue("Commons/Colors/16", "#123456");
        TDlgColors dialog;
        QCOMPARE(dialog.lists[3]->topLevelItem(0)->text(0), QString("#123456"));
        // SchNet is the layer behind the first item of list 3, which the stored key 16 coloured,
        // so setting it changes that row.
        dialog.SetColor(SchNet, "#abcdef");
        dialog.SetColor(Top, "#000000"); // not shown: nothing happens
        QCOMPARE(dialog.lists[3]->topLevelItem(0)->text(0), QString("#abcdef"));
        dialog.SaveToRegistry();
        QCOMPARE(Store()->value("Commons/Colors/16").toString(), QString("#abcdef"));
        // Saving writes aSch and every key of the shown schematic layers, including colors that
        // were never changed.
        QCOMPARE(ColorKeys(), KeysOf(schematicLists, "aSch"));
    }

    void okOnPcbWritesOnlyPcbKeys()
    {
        Store()->setValue("Commons/Colors/2", "#010203");
        Store()->setValue("Commons/Colors/aSch", 40);
        TDlgColors dialog;
        dialog.rbPcb->click();
        dialog.SaveToRegistry();
        // Saving from the board view adds the board keys and aPcb, and leaves the schematic keys 2
        // and aSch as they were. aPcb gets the board default of 50 because the slider was never
        // moved.
        QStringList expected = KeysOf(boardLists, "aPcb") + QStringList{"2", "aSch"};
        expected.sort();
        QCOMPARE(ColorKeys(), expected);
        QCOMPARE(Store()->value("Commons/Colors/2").toString(), QString("#010203"));
        QCOMPARE(Store()->value("Commons/Colors/aSch").toInt(), 40);
        QCOMPARE(Store()->value("Commons/Colors/aPcb").toInt(), 50);
    }

    void defaultThenCancelStoresNothing()
    {
        Store()->setValue("Commons/Colors/31", "#ff00ff");
        TDlgColors dialog;
        // Default puts the shown colors back and marks the dialog changed. Cancel then rejects
        // without writing, so the only key is still the one set before.
        Button(dialog, "Default")->click();
        QVERIFY(dialog.changed);
        QCOMPARE(dialog.lists[1]->topLevelItem(0)->text(0), LayerDefColor(SchPart).name());
        Button(dialog, "Cancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(ColorKeys(), QStringList{"31"});
        QCOMPARE(Store()->value("Commons/Colors/31").toString(), QString("#ff00ff"));
    }

    void defaultThenOkStoresDefaults()
    {
        Store()->setValue("Commons/Colors/68", "#ff00ff");
        Store()->setValue("Commons/Colors/aPcb", 90);
        TDlgColors dialog;
        dialog.rbPcb->click();
        QCOMPARE(dialog.transparencySlider->value(), 90);
        // Default also resets the board transparency from 90 to 50. After OK and saving, layer 68
        // holds the Top layer's default color.
        Button(dialog, "Default")->click();
        Button(dialog, "OK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.SaveToRegistry(); // as the main window does after an accepted run
        QCOMPARE(Store()->value("Commons/Colors/68").toString(), LayerDefColor(Top).name());
        QCOMPARE(Store()->value("Commons/Colors/aPcb").toInt(), 50);
    }

    void colorChooser_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addRow("accepted") << true;
        QTest::addRow("cancelled") << false;
    }
    void colorChooser()
    {
        QFETCH(bool, accept);
        TDlgColors dialog;
        QTreeWidgetItem* item = dialog.lists[0]->topLevelItem(1);
        const QString before = item->text(0);
        QString offered;
        OnModal<QColorDialog>([accept, &offered](QColorDialog* chooser) {
            offered = chooser->currentColor().name();
            chooser->setCurrentColor(QColor("#204060"));
            accept ? chooser->accept() : chooser->reject();
        });
        // The item is selected first so the case can see slotClickItem clear the selection
        // whatever the answer; the chooser must open on the item's current color.
        item->setSelected(true);
        dialog.slotClickItem(item, 1);
        QCOMPARE(offered, before);
        // Accepting sets the item to the chosen color and marks the dialog changed; cancelling
        // leaves both as they were.
        QCOMPARE(item->text(0), accept ? QString("#204060") : before);
        QCOMPARE(dialog.changed, accept);
        QVERIFY(!item->isSelected());
    }

    void switchAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stored");
        QTest::addRow("yes") << int(QMessageBox::Yes) << true;
        QTest::addRow("no") << int(QMessageBox::No) << false;
    }
    void switchAsksAboutUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, stored);
        TDlgColors dialog;
        // Moving the slider alone marks the dialog changed and rewrites the label, here as "70 %".
        dialog.transparencySlider->setValue(70);
        QVERIFY(dialog.changed);
        QCOMPARE(dialog.transparencyLabel->text(), QString("70 %"));
        QString question;
        OnModal<QMessageBox>([answer, &question](QMessageBox* box) {
            question = box->windowTitle() + '|' + box->text();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        // A real mouse click raises the question. With either answer the view moves to the board,
        // changed resets and the lists reload. Only Yes writes aSch, and neither answer writes
        // aPcb.
        QTest::mouseClick(dialog.rbPcb, Qt::LeftButton);
        QCOMPARE(question, QString("Warning|Schematic workspace colors has been changed \nDo you want to save the changes?"));
        QVERIFY(dialog.rbPcb->isChecked());
        QVERIFY(!dialog.rbSchematic->isChecked());
        QCOMPARE(dialog.workspace, 1);
        QVERIFY(!dialog.changed);
        QCOMPARE(Layers(dialog.lists[0]), boardLists[0]);
        QCOMPARE(Store()->contains("Commons/Colors/aSch"), stored);
        QCOMPARE(Store()->contains("Commons/Colors/aPcb"), false);
        if (stored)
            QCOMPARE(Store()->value("Commons/Colors/aSch").toInt(), 70);
    }

    void switchWithoutChangesAsksNothing()
    {
        TDlgColors dialog;
        bool asked = false;
        // The hook stays armed through the qWait below, so a question box, if one appeared, would
        // set asked.
        OnModal<QMessageBox>([&asked](QMessageBox* box) { asked = true; box->reject(); }, 5);
        QTest::mouseClick(dialog.rbPcb, Qt::LeftButton);
        QTest::qWait(100);
        QVERIFY(!asked);
        QCOMPARE(dialog.workspace, 1);
        // The shown workspace's button rebuilds its items from the store.
        Store()->setValue("Commons/Colors/43", "#0a0b0c");
        QTest::mouseClick(dialog.rbPcb, Qt::LeftButton);
        QCOMPARE(dialog.lists[0]->topLevelItem(0)->text(0), QString("#0a0b0c"));
        // The one key is the one the case wrote, so switching or clicking the shown workspace's
        // button saved nothing.
        QVERIFY(Store()->allKeys().size() == 1);
    }

    void unknownListNumbersDoNothing()
    {
        TDlgColors dialog;
        const int before = dialog.lists[0]->topLevelItemCount();
        // List numbers 4 and -1 are outside the four lists and add nothing, and SetGroupName
        // ignores 4. Workspace 2 is neither kind, and switching to it leaves every list empty.
        dialog.AddColorItem(4, "x", Top);
        dialog.AddColorItem(-1, "x", Top);
        dialog.SetGroupName(4, "x");
        QCOMPARE(dialog.lists[0]->topLevelItemCount(), before);
        dialog.slotWorkspaceChanged(2);
        for (QTreeWidget* list : dialog.lists)
            QCOMPARE(list->topLevelItemCount(), 0);
    }

    // The slider offered values the view refused (it replaced anything under 20 by its default).
    void transparencyStoredByDialogIsWhatViewShows_data()
    {
        QTest::addColumn<int>("workspace");
        QTest::addColumn<int>("value");
        for (int workspace : {0, 1}) {
            for (int value : {20, 35, 100})
                QTest::addRow("%s %d", workspace ? "pcb" : "sch", value) << workspace << value;
        }
    }
    void transparencyStoredByDialogIsWhatViewShows()
    {
        QFETCH(int, workspace);
        QFETCH(int, value);
        TDlgColors dialog;
        // The slider runs from 20 to 100, the same range the view accepts, so any value the slider
        // offers is read back unchanged by both a view and a new dialog.
        QCOMPARE(dialog.transparencySlider->minimum(), 20);
        QCOMPARE(dialog.transparencySlider->maximum(), 100);
        if (workspace == 1)
            dialog.rbPcb->click();
        dialog.SetTransparency(0); // out of the view's range: held at the lowest offered
        QCOMPARE(dialog.transparencySlider->value(), 20);
        QCOMPARE(dialog.transparencyLabel->text(), QString("20 %"));
        dialog.transparencySlider->setValue(value);
        dialog.SaveToRegistry();
        // A fresh TWorkspace without a parent reads the store, so equality shows the view takes
        // the value the dialog saved.
        TWorkspace view(Workspace(workspace), nullptr);
        QCOMPARE(view.transparency, value);
        TDlgColors again;
        if (workspace == 1)
            again.rbPcb->click();
        QCOMPARE(again.transparencySlider->value(), value);
    }

    void transparencyOutsideViewRangeShowsViewDefault_data()
    {
        QTest::addColumn<int>("workspace");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");
        QTest::addRow("sch 0") << 0 << QVariant(0) << 100;
        QTest::addRow("sch 19") << 0 << QVariant(19) << 100;
        QTest::addRow("pcb 5") << 1 << QVariant(5) << 50;
        QTest::addRow("pcb 150") << 1 << QVariant(150) << 50;
        QTest::addRow("pcb text") << 1 << QVariant("abc") << 50;
    }
    void transparencyOutsideViewRangeShowsViewDefault()
    {
        QFETCH(int, workspace);
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        // A stored value below 20, above 100 or not a number makes both the dialog and the view
        // show the workspace default: 100 for the schematic and 50 for the board, e.g. a stored
        // 150 is shown as 50.
        Store()->setValue(workspace ? "Commons/Colors/aPcb" : "Commons/Colors/aSch", stored);
        TDlgColors dialog;
        if (workspace == 1)
            dialog.rbPcb->click();
        QCOMPARE(dialog.transparencySlider->value(), shown);
        QCOMPARE(dialog.transparencyLabel->text(), QString("%1 %").arg(shown));
        QCOMPARE(TWorkspace(Workspace(workspace), nullptr).transparency, shown);
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestDlgColors test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dlgColors.moc"
