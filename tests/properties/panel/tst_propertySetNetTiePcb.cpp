/*
 * Drives the board net-tie property set through its own rows, the way a user edits them, and
 * checks both what the rows show and what each edit does. Each test builds ties with the Ties
 * helper and wraps them in a set. It then either reads the rows, or makes one edit through
 * MakeEdit while SetCommands captures the commands the set emits. State turns a tie into one
 * string, so a single compare covers name, visibility, layer, pad and wire after emit, run, undo
 * and redo. Placed ties change only when a captured command runs, while a tie flagged FlagTemp is
 * written at once.
 */
#include "properties/panel/TPropertySetForNetTiePcb.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "properties/commands/TCmdNetTieName.h"
#include "properties/commands/TCmdNetTieNameVis.h"
#include "properties/commands/TCmdNetTiePadSz.h"
#include "properties/commands/TCmdNetTiePcbLayer.h"
#include "properties/commands/TCmdNetTieWireWidth.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertyText.h"
#include "tests/support/NetTieProject.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {

// Scene units per millimetre: a length shown as 1.5 in a row reaches the tie as 1.5 * mm. The
// expected strings use the same factor, e.g. an untouched pad of 23.6220 is 2 * mm and a wire of
// 11.8110 is 1 * mm.
constexpr double mm = 11.811023622047244;

// Everything the set can change on a tie, in one comparable line.
QString State(TGraphicsNetTiePcbItem* tie)
{
    // Four decimals keep float noise out of the comparison. The width is widened to double so that
    // it is formatted exactly like the pad size.
    return QStringLiteral("%1 %2 layer %3 pad %4 wire %5")
        .arg(tie->Name())
        .arg(tie->nameVisible ? "shown" : "hidden")
        .arg(tie->layer)
        .arg(tie->PadSize(), 0, 'f', 4)
        .arg(double(tie->width), 0, 'f', 4);
}

// One edit made through the set's rows, as the user makes it.
enum Edit { Rename, HideName, ToBottom, PadSize, WireWidth };

// Each edit goes through the widget a user touches, so the set's own slots handle it. The line
// edit's textChanged is emitted by hand. The check box is clicked, which hides a shown name. The
// layer combo moves to its second entry, which is Bottom, and the spin boxes get values in mm.
void MakeEdit(TPropertySetForNetTiePcb& set, int edit)
{
    switch (edit) {
    case Rename: emit set.nameRow->lineEdit->textChanged(QStringLiteral("GND_TIE")); break;
    case HideName: set.nameRow->checkBox->click(); break;
    case ToBottom: PanelRows::Combo(set.layerRow)->setCurrentIndex(1); break;
    case PadSize: set.padRow->spinBox->setValue(1.5); break;
    case WireWidth: set.wireRow->spinBox->setValue(0.5); break;
    }
}

// Shared by two data functions, because the same edit must leave the same state whether it arrives
// through a command or directly. Every expected line starts from NT7 shown on layer 68 with pad
// 23.6220 and wire 11.8110, and changes only the edited field.
void AddEditRows()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("after");
    // 1.5 mm becomes 17.7165 scene units. The wire goes through float first because the tie stores
    // its width as a float, so the expected text carries the same rounding that State reads back.
    const QString pad = QString::number(1.5 * mm, 'f', 4);
    const QString wire = QString::number(double(float(0.5 * mm)), 'f', 4);
    QTest::newRow("name") << int(Rename) << "GND_TIE shown layer 68 pad 23.6220 wire 11.8110";
    QTest::newRow("visibility") << int(HideName) << "NT7 hidden layer 68 pad 23.6220 wire 11.8110";
    QTest::newRow("layer") << int(ToBottom) << "NT7 shown layer 75 pad 23.6220 wire 11.8110";
    QTest::newRow("pad size") << int(PadSize) << "NT7 shown layer 68 pad " + pad + " wire 11.8110";
    QTest::newRow("wire width") << int(WireWidth) << "NT7 shown layer 68 pad 23.6220 wire " + wire;
}

} // namespace

using NetTieProject::Ties;

// Each slot builds its own Ties, so nothing carries over from one test to the next. QtTest runs a
// slot once for each row of its _data table.
class TestPropertySetNetTiePcb : public QObject
{
    Q_OBJECT
private slots:
    // Whatever else is selected, the set takes the ties and shows the one listed last.
    void rowsShowTheLastTie_data()
    {
        QTest::addColumn<bool>("viaFirst");
        QTest::addColumn<bool>("twoTies");
        QTest::newRow("one tie") << false << false;
        QTest::newRow("two ties") << false << true;
        QTest::newRow("a via, then a tie") << true << false;
    }

    void rowsShowTheLastTie()
    {
        QFETCH(bool, viaFirst);
        QFETCH(bool, twoTies);
        Ties t;
        // FIRST keeps the helper's default layer while LAST moves to Bottom. With both ties
        // selected, the layer row therefore has no common value, while every other row reads LAST.
        TGraphicsNetTiePcbItem* first = t.BoardTie(3, "FIRST");
        TGraphicsNetTiePcbItem* last = t.BoardTie(12, "LAST");
        last->SetLayer(Selvane::Bottom);
        last->SetPadSize(1.5 * mm);
        last->SetPenWidth(float(0.7 * mm));
        last->SetNameVisible(false);
        // The via must be skipped: it is never counted in ties and adds no rows.
        TGraphicsViaItem via;
        QList<TGraphicsItem*> items;
        if (viaFirst)
            items << &via;
        if (twoTies)
            items << first;
        items << last;
        TPropertySetForNetTiePcb set(items, t.project.get());
        QCOMPARE(set.name, QString("Net Tie"));
        QCOMPARE(set.ties.size(), twoTies ? 2 : 1);
        // The rows come in this fixed order: name, pad, wire, layer, id.
        QCOMPARE(set.rows, (QList<TAbstractProperty*>{set.nameRow, set.padRow, set.wireRow, set.layerRow, set.idRow}));
        QCOMPARE(set.nameRow->lineEdit->label->text(), QString("LAST"));
        QVERIFY(!set.nameRow->checkBox->isHidden());
        QVERIFY(!set.nameRow->checkBox->isChecked());
        QCOMPARE(set.padRow->spinBox->value(), 1.5);
        // The boxes show millimetres: a stored 0.7 * mm reads 0.7, and 1.5 * mm reads 1.5.
        QCOMPARE(set.wireRow->spinBox->value(), 0.7);
        // The ties differ in their layer: none is shown.
        QCOMPARE(set.layerRow->CurrentLayer(), twoTies ? Selvane::LayerNone : Selvane::Bottom);
        QCOMPARE(set.layerRow->layers, (QList<Selvane::Layer>{Selvane::Top, Selvane::Bottom}));
        // The id row shows the id the tie was built with, 12, and cannot be edited: its editor is
        // disabled and its item has no flags.
        QCOMPARE(set.idRow->lineEdit->label->text(), QString("12"));
        QVERIFY(!set.idRow->editor->isEnabled());
        QCOMPARE(set.idRow->item.flags(), Qt::ItemFlags());
    }

    void noTieGivesANameWithoutRows()
    {
        TGraphicsViaItem via;
        // With no tie and no project the set still gets its name but builds no rows. The two
        // setter calls below must then return without touching a row.
        TPropertySetForNetTiePcb set({&via}, nullptr);
        QCOMPARE(set.name, QString("Net Tie"));
        QVERIFY(set.rows.isEmpty());
        QVERIFY(set.ties.isEmpty());
        set.SetWireWidth(1);
        set.SetName("X");
    }

    // The name commands need the schematic an editor works on.
    void nameRowNeedsAWorkingSchematic_data()
    {
        QTest::addColumn<int>("project");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no project") << 0 << false;
        QTest::newRow("no schematic editor") << 1 << false;
        QTest::newRow("schematic open") << 2 << true;
    }

    void nameRowNeedsAWorkingSchematic()
    {
        QFETCH(int, project);
        QFETCH(bool, enabled);
        Ties t;
        TGraphicsNetTiePcbItem* tie = t.BoardTie(1, "NT1");
        // Case 1 keeps the project but clears its editorSchematic. The pointer is put back right
        // after the set is built, so the expected state shows that the row's enabled state is
        // fixed at construction.
        TSchematic* working = t.project->editorSchematic;
        if (project == 1)
            t.project->editorSchematic = nullptr;
        TPropertySetForNetTiePcb set({tie}, project ? t.project.get() : nullptr);
        t.project->editorSchematic = working;
        QCOMPARE(set.nameRow->editor->isEnabled(), enabled);
        // Only the name row depends on the schematic; the pad and layer rows stay enabled in all
        // three cases.
        QCOMPARE(set.padRow->editor->isEnabled(), true);
        QCOMPARE(set.layerRow->editor->isEnabled(), true);
    }

    // Each row of placed ties emits one command and changes nothing itself; the command runs and
    // undoes exactly.
    void placedTiesGetOneCommand_data() { AddEditRows(); }

    void placedTiesGetOneCommand()
    {
        QFETCH(int, edit);
        QFETCH(QString, after);
        // Ties(0) builds a project whose board and sheet names are not synchronised, like the sync
        // 0 rows of the last test.
        Ties t(0);
        TGraphicsNetTiePcbItem* tie = t.BoardTie(7, "NT7");
        // A second tie with another id checks that the command, which targets ids, reaches tie 7
        // alone.
        TGraphicsNetTiePcbItem* other = t.BoardTie(8, "NT8");
        const QString before = State(tie);
        const QString otherBefore = State(other);
        TPropertySetForNetTiePcb set({tie}, t.project.get());
        SetCommands commands(&set);
        MakeEdit(set, edit);
        QCOMPARE(commands.Count(), 1);
        // The set only emits: the tie is unchanged until the captured command runs.
        QCOMPARE(State(tie), before);
        switch (edit) {
        case Rename: QVERIFY(commands.Single<TCmdNetTieName>()); break;
        case HideName: QVERIFY(commands.Single<TCmdNetTieNameVis>()); break;
        case ToBottom: QVERIFY(commands.Single<TCmdNetTiePcbLayer>()); break;
        // Commands carry scene units, so 1.5 typed in the box arrives as 1.5 * mm.
        case PadSize: QCOMPARE(commands.Single<TCmdNetTiePadSz>()->value, 1.5 * mm); break;
        case WireWidth: QCOMPARE(commands.Single<TCmdNetTieWireWidth>()->value, 0.5 * mm); break;
        }
        // All five command types share TCmdNetTieBase and address ties by id, here only 7.
        QCOMPARE(static_cast<TCmdNetTieBase*>(commands.emitted.first())->ids, QList<unsigned short>{7});
        commands.Run();
        QCOMPARE(State(tie), after);
        QCOMPARE(State(other), otherBefore);
        // Undo must give back the exact starting state, and redo the exact edited one.
        commands.Undo();
        QCOMPARE(State(tie), before);
        commands.Redo();
        QCOMPARE(State(tie), after);
    }

    // The floating tie of the placing tool is changed at once and nothing is emitted.
    void floatingTieChangesAtOnce_data() { AddEditRows(); }

    void floatingTieChangesAtOnce()
    {
        QFETCH(int, edit);
        QFETCH(QString, after);
        Ties t;
        TGraphicsNetTiePcbItem* tie = t.BoardTie(7, "NT7");
        // With FlagTemp set, the set writes the tie itself and emits nothing. The tie must still
        // end in the same state a placed tie reaches once its command has run.
        tie->SetTFlag(TGraphicsItem::FlagTemp, true);
        TPropertySetForNetTiePcb set({tie}, t.project.get());
        SetCommands commands(&set);
        MakeEdit(set, edit);
        QCOMPARE(commands.Count(), 0);
        QCOMPARE(State(tie), after);
    }

    void padSizeOutsideItsRangeCannotBeEntered_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("kept");
        // The pad box holds 0.3 to 10.0 mm: a typed 0.2 is clamped to 0.3 and 10.5 to 10.0, while
        // 4.25 passes unchanged.
        QTest::newRow("below") << 0.2 << 0.3;
        QTest::newRow("above") << 10.5 << 10.0;
        QTest::newRow("inside") << 4.25 << 4.25;
    }

    void padSizeOutsideItsRangeCannotBeEntered()
    {
        QFETCH(double, typed);
        QFETCH(double, kept);
        Ties t;
        TGraphicsNetTiePcbItem* tie = t.BoardTie(7, "NT7");
        TPropertySetForNetTiePcb set({tie}, t.project.get());
        SetCommands commands(&set);
        TDoubleSpinBox* box = set.padRow->spinBox;
        // The text is validated as a user types it, number plus suffix, with the cursor at the
        // end. Only an in-range value counts as Acceptable.
        QString text = QString::number(typed) + box->suffix();
        int at = text.size();
        QCOMPARE(box->validate(text, at) == QValidator::Acceptable, typed == kept);
        box->setValue(typed);
        QCOMPARE(box->value(), kept);
        // The clamped value reaches the command, not the typed one: 10.5 arrives as 10.0 * mm.
        QCOMPARE(commands.Single<TCmdNetTiePadSz>()->value, kept * mm);
        commands.Run();
        QCOMPARE(tie->PadSize(), kept * mm);
        commands.Undo();
        // Undo returns the tie to the size it was built with, DefaultPadSize.
        QCOMPARE(tie->PadSize(), TGraphicsNetTiePcbItem::DefaultPadSize);
    }

    // The name commands reach the sheets as the project keeps them: a rename only while it is
    // synchronised, a visibility change never.
    void nameEditsReachTheSheetsAsTheProjectKeepsThem_data()
    {
        QTest::addColumn<int>("sync");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("sheetName");
        QTest::newRow("rename, synchronised") << 1 << int(Rename) << "GND_TIE";
        QTest::newRow("rename, not synchronised") << 0 << int(Rename) << "NT7";
        QTest::newRow("hide, synchronised") << 1 << int(HideName) << "NT7";
        QTest::newRow("hide, not synchronised") << 0 << int(HideName) << "NT7";
    }

    void nameEditsReachTheSheetsAsTheProjectKeepsThem()
    {
        QFETCH(int, sync);
        QFETCH(int, edit);
        QFETCH(QString, sheetName);
        // sync 1 builds a project that keeps board and sheet names synchronised; 0 builds one that
        // does not.
        Ties t{quint32(sync)};
        TGraphicsNetTieSchItem* onSheet = t.SheetTie(7, "NT7");
        // The same tie id on a second sheet shows that a rename reaches every sheet tie with that
        // id, not just the first one.
        TGraphicsNetTieSchItem* onSecond = t.SheetTie(7, "NT7", true);
        TGraphicsNetTiePcbItem* onBoard = t.BoardTie(7, "NT7");
        // The sheet ties' visibility is remembered as built, since hiding the name on the board
        // must never change it.
        const bool sheetShown = onSheet->nameVisible;
        TPropertySetForNetTiePcb set({onBoard}, t.project.get());
        SetCommands commands(&set);
        MakeEdit(set, edit);
        commands.Run();
        QCOMPARE(onBoard->Name(), QString(edit == Rename ? "GND_TIE" : "NT7"));
        QCOMPARE(onBoard->nameVisible, edit != HideName);
        QCOMPARE(onSheet->Name(), sheetName);
        QCOMPARE(onSecond->Name(), sheetName);
        QCOMPARE(onSheet->nameVisible, sheetShown);
        QCOMPARE(onSecond->nameVisible, sheetShown);
        // Undo restores the board tie and every sheet tie the rename reached.
        commands.Undo();
        QCOMPARE(onBoard->Name(), QString("NT7"));
        QCOMPARE(onBoard->nameVisible, true);
        QCOMPARE(onSheet->Name(), QString("NT7"));
        QCOMPARE(onSecond->Name(), QString("NT7"));
    }
};

// QTEST_MAIN creates the Qt application and runs every private slot. The moc include below
// supplies the meta data of the slots declared in this file.
QTEST_MAIN(TestPropertySetNetTiePcb)
#include "tst_propertySetNetTiePcb.moc"
