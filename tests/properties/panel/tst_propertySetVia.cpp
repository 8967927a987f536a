// The via rows: names and rows for a selection, the values shown and accepted in each display unit,
// the command of every edit (run and undone) and the direct change of a via being placed.
#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "properties/commands/TCmdMaskEn.h"
#include "properties/commands/TCmdViaDiam.h"
#include "properties/commands/TCmdViaDrill.h"
#include "properties/commands/TCmdViaGroup.h"
#include "properties/commands/TCmdViaNet.h"
#include "properties/commands/TCmdViaTherm.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertySetForVia.h"
#include "tests/support/BoardScene.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QtTest>

using namespace PanelRows;

namespace {

// Drives TPropertySetForVia over vias, traces and pads on a test Board and checks the rows it
// builds, the values it shows and what its edits do. Each test builds a set over a selection and
// works its row editors, while SetCommands holds the emitted commands without running them;
// RedoAll and UndoAll then apply and revert them. StateOf snapshots every via field an edit can
// touch, so one compare shows that an edit has not run yet or that undo put everything back. A via
// flagged FlagTemp is instead changed at once and yields no command.
constexpr double mm = TWorkspace::SceneUnitsPerMm;

// The drill pair names given to every set; valuesShown expects the pair combo to hold exactly
// these two entries.
const QStringList pairs{"Top-Bottom", "Top-Inner_1"};

// A via of 1.2 mm with a 0.6 mm drill, mask open, on the net.
TGraphicsViaItem* MakeVia(Board& board, QPointF const& p, QString const& net)
{
    // ThermalAlways is the mode the thermal row shows as "Yes"; every before state in the tests
    // starts from these values.
    TGraphicsViaItem* via = board.Via(p, net, TGraphicsViaItem::ThermalAlways);
    // Sizes are scene units, so 1.2 mm is 1.2 * mm, narrowed to float.
    via->SetSize(float(1.2 * mm), float(1.2 * mm));
    via->drill = float(0.6 * mm);
    via->maskEnabled = true;
    return via;
}

// The fields compare exactly, float drill included, because undo must put back the very values
// read before the edit.
struct ViaState {
    QSizeF size;
    float drill;
    int thermal;
    QString group;
    bool mask;
    QString net;
    bool operator==(ViaState const& o) const
    {
        return size == o.size && drill == o.drill && thermal == o.thermal && group == o.group && mask == o.mask
               && net == o.net;
    }
};

ViaState StateOf(TGraphicsViaItem* via)
{
    return {via->rect.size(), via->drill, via->thermal, via->ViaGroup(), via->maskEnabled, via->net};
}

} // namespace

class TestPropertySetVia : public QObject
{
    Q_OBJECT
private slots:
    // Letters build the selection in order: v a new via on N1 at (100, 0), l the via on N2 that a
    // trace is linked to, t that trace, any other letter a pad. The name turns plural with two
    // items, and there are no rows when no via is selected. A lone linked via has no Net row; with
    // a free via after it the row returns and shows the free via's N1, though the linked via comes
    // first.
    void namesAndRows_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("net");
        const QStringList all{"Diameter:", "Drill:", "Thermal:", "Drill pair:", "Mask:", "Net:"};
        const QStringList linked = all.mid(0, 5);
        QTest::addRow("one via") << "v" << "Via" << all << "N1";
        QTest::addRow("a via and a trace") << "vt" << "Vias" << all << "N1";
        QTest::addRow("a via reached by a trace") << "l" << "Via" << linked << "";
        QTest::addRow("a linked via before a free one") << "lv" << "Vias" << all << "N1";
        QTest::addRow("a trace only") << "t" << "Via" << QStringList() << "";
        QTest::addRow("a pad only") << "p" << "Via" << QStringList() << "";
    }
    void namesAndRows()
    {
        QFETCH(QString, selection);
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        QFETCH(QString, net);
        Board board;
        // The count check proves the via records the trace, which is what makes it the linked via.
        TGraphicsViaItem* linkedVia = MakeVia(board, {0, 0}, "N2");
        TGraphicsWireItem* trace = board.Trace({0, 0}, {50, 0}, "N2");
        QVERIFY(trace->LinkToFirst(linkedVia));
        QCOMPARE(linkedVia->linkedWires.size(), 1);
        QList<TGraphicsItem*> items;
        for (QChar c : selection) {
            if (c == 'v')
                items << MakeVia(board, {100, 0}, "N1");
            else if (c == 'l')
                items << linkedVia;
            else if (c == 't')
                items << trace;
            else
                items << board.Add(new TGraphicsPadItem);
        }
        TPropertySetForVia set(items, pairs);
        QCOMPARE(set.name, name);
        QCOMPARE(Captions(set), rows);
        // The expected net is checked only when a Net row exists; the empty expectations of the
        // other cases go unused.
        if (set.netRow)
            QCOMPARE(set.netRow->lineEdit->label->text(), net);
    }

    // Each edit of placed vias is one command for all of them, run and undone.
    void editsOfPlacedVias_data()
    {
        // The value is a spin value in millimetres, a combo entry or a net name; the mask case
        // ignores it and clears the mask that MakeVia set.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("value");
        QTest::addRow("diameter") << "diameter" << "0.8";
        QTest::addRow("drill") << "drill" << "0.4";
        QTest::addRow("thermal No") << "thermal" << "No";
        QTest::addRow("thermal Auto") << "thermal" << "Auto";
        QTest::addRow("drill pair") << "pair" << "Top-Inner_1";
        QTest::addRow("mask") << "mask" << "";
        QTest::addRow("net") << "net" << "N9";
    }
    void editsOfPlacedVias()
    {
        QFETCH(QString, row);
        QFETCH(QString, value);
        Board board;
        board.workspace.layerManager->layers.value(Selvane::Inner1)->checkBox->setEnabled(true);
        QList<TGraphicsViaItem*> vias{MakeVia(board, {0, 0}, "N1"), MakeVia(board, {50, 0}, "N1")};
        const QList<ViaState> before{StateOf(vias[0]), StateOf(vias[1])};
        TPropertySetForVia set({vias[0], vias[1]}, pairs);
        // The commands are held, not run, so the vias keep their state until RedoAll.
        SetCommands taken(&set);
        if (row == "diameter")
            set.diameterRow->spinBox->setValue(value.toDouble());
        else if (row == "drill")
            set.drillRow->spinBox->setValue(value.toDouble());
        else if (row == "thermal")
            QVERIFY(Choose(set.thermalRow, value));
        else if (row == "pair")
            QVERIFY(Choose(set.pairRow, value));
        else if (row == "mask")
            set.maskRow->SetCurrentState(false);
        else
            Type(set.netRow, value);
        // One command covers both vias, and the first via is still untouched because that command
        // has not run.
        QCOMPARE(taken.Count(), 1);
        QCOMPARE(StateOf(vias[0]), before[0]);

        // Each via must now carry the new value; thermal "No" is stored as 2 and "Auto" as 0.
        taken.RedoAll();
        for (TGraphicsViaItem* via : vias) {
            if (row == "diameter")
                QCOMPARE(via->rect.size(), QSizeF(float(0.8 * mm), float(0.8 * mm)));
            else if (row == "drill")
                QCOMPARE(via->drill, float(0.4 * mm));
            else if (row == "thermal")
                QCOMPARE(via->thermal, value == "No" ? 2 : 0);
            else if (row == "pair")
                QCOMPARE(via->ViaGroup(), value);
            else if (row == "mask")
                QVERIFY(!via->maskEnabled);
            else
                QCOMPARE(via->net, value);
        }
        // The diameter command holds the full size in scene units, both sides 0.8 * mm, and the
        // thermal command the int mode.
        if (row == "diameter")
            QCOMPARE(taken.Single<TCmdViaDiam>()->value, QSizeF(float(0.8 * mm), float(0.8 * mm)));
        if (row == "thermal")
            QCOMPARE(taken.Single<TCmdViaTherm>()->value, value == "No" ? 2 : 0);
        taken.UndoAll();
        QCOMPARE(StateOf(vias[0]), before[0]);
        QCOMPARE(StateOf(vias[1]), before[1]);
    }

    void floatingViaChangesAtOnce()
    {
        Board board;
        TGraphicsViaItem* via = MakeVia(board, {0, 0}, "N1");
        // FlagTemp marks the via as being placed, so each edit below lands on it directly.
        via->SetTFlag(TGraphicsItem::FlagTemp, true);
        TPropertySetForVia set({via}, pairs);
        SetCommands taken(&set);
        set.diameterRow->spinBox->setValue(0.8);
        // 9.448819160461426 is float(0.8 * mm), so the new diameter is compared exactly in scene
        // units.
        QCOMPARE(via->rect.width(), 9.448819160461426);
        QCOMPARE(via->rect.height(), 9.448819160461426);
        set.drillRow->spinBox->setValue(0.35);
        QCOMPARE(via->drill, float(0.35 * mm));
        QVERIFY(Choose(set.thermalRow, "Auto"));
        QCOMPARE(via->thermal, 0);
        set.maskRow->SetCurrentState(false);
        QVERIFY(!via->maskEnabled);
        Type(set.netRow, "N5");
        QCOMPARE(via->net, QString("N5"));
        QCOMPARE(taken.Count(), 0);
    }

    // The first via's values; a choice the vias differ in shows no entry.
    void valuesShown_data()
    {
        // The second via differs from the first in pair or thermal mode; the pair combo keeps both
        // offered pairs even when it shows nothing.
        QTest::addColumn<QString>("secondPair");
        QTest::addColumn<int>("secondThermal");
        QTest::addColumn<QString>("thermal");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QStringList>("offered");
        const int always = TGraphicsViaItem::ThermalAlways;
        QTest::addRow("same pair") << "Top-Bottom" << always << "Yes" << "Top-Bottom" << pairs;
        QTest::addRow("different pairs") << "Top-Inner_1" << always << "Yes" << "" << pairs;
        QTest::addRow("different thermal modes") << "Top-Bottom" << int(TGraphicsViaItem::ThermalNever) << ""
                                                 << "Top-Bottom" << pairs;
    }
    void valuesShown()
    {
        QFETCH(QString, secondPair);
        QFETCH(int, secondThermal);
        QFETCH(QString, thermal);
        QFETCH(QString, pair);
        QFETCH(QStringList, offered);
        Board board;
        board.workspace.layerManager->layers.value(Selvane::Inner1)->checkBox->setEnabled(true);
        TGraphicsViaItem* a = MakeVia(board, {0, 0}, "N1");
        TGraphicsViaItem* b = MakeVia(board, {50, 0}, "N1");
        b->SetViaGroup(secondPair);
        b->thermal = secondThermal;
        QCOMPARE(b->ViaGroup(), secondPair);
        TPropertySetForVia set({a, b}, pairs);
        QCOMPARE(set.thermalRow->CurrentText(), thermal);
        QCOMPARE(set.pairRow->CurrentText(), pair);
        QCOMPARE(Combo(set.pairRow)->count(), offered.size());
        QVERIFY(set.maskRow->CurrentState());
        // The unit is left as the board created it, which reads the 1.2 mm via as 1.2, as in the
        // mm row of displayUnits.
        QCOMPARE(set.diameterRow->spinBox->value(), 1.2);
        QCOMPARE(set.drillRow->spinBox->value(), 0.6);
    }

    // A via pair that is not among the offered names is inserted at index 0 and selected, so the
    // combo can show it.
    void unknownPairIsPutFirst()
    {
        Board board;
        board.workspace.layerManager->layers.value(Selvane::Inner2)->checkBox->setEnabled(true);
        TGraphicsViaItem* via = MakeVia(board, {0, 0}, "N1");
        via->SetViaGroup("Inner_2-Bottom");
        TPropertySetForVia set({via}, pairs);
        QCOMPARE(Combo(set.pairRow)->itemText(0), QString("Inner_2-Bottom"));
        QCOMPARE(set.pairRow->CurrentText(), QString("Inner_2-Bottom"));
    }

    // Values are shown and typed in the view's unit and reach the commands as millimetres.
    void displayUnits_data()
    {
        // A mil is 0.0254 mm, so 1.2 mm shows as 47.24 rounded to 47.2, and 10 mm is 393.7 mil or
        // 0.3937 inch. Typing 40 mil gives 40 * 0.0254 = 1.016 mm, and 0.05 inch gives 1.27 mm.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("diameterShown");
        QTest::addColumn<double>("drillShown");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("typedMm");
        QTest::addRow("mm") << int(TWorkspace::UnitMm) << " mm" << 1.2 << 0.6 << 0.1 << 10.0 << 0.8 << 0.8;
        QTest::addRow("mil") << int(TWorkspace::UnitMil) << " mil" << 47.2 << 23.6 << 4.0 << 393.7 << 40.0 << 1.016;
        QTest::addRow("24 mil") << int(TWorkspace::UnitMil) << " mil" << 47.2 << 23.6 << 4.0 << 393.7 << 24.0 << 0.6096;
        QTest::addRow("inch") << int(TWorkspace::UnitInch) << " inch" << 0.0472 << 0.0236 << 0.004 << 0.3937 << 0.05
                              << 1.27;
    }
    void displayUnits()
    {
        QFETCH(int, unit);
        QFETCH(QString, suffix);
        QFETCH(double, diameterShown);
        QFETCH(double, drillShown);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, typed);
        QFETCH(double, typedMm);
        Board board;
        board.workspace.unit = unit;
        TGraphicsViaItem* via = MakeVia(board, {0, 0}, "N1");
        TPropertySetForVia set({via}, pairs);
        SetCommands taken(&set);
        for (TPropertyFloatSpin* row : {set.diameterRow, set.drillRow}) {
            QCOMPARE(row->spinBox->suffix(), suffix);
            QCOMPARE(row->spinBox->minimum(), minimum);
            QCOMPARE(row->spinBox->maximum(), maximum);
        }
        QCOMPARE(set.diameterRow->spinBox->value(), diameterShown);
        QCOMPARE(set.drillRow->spinBox->value(), drillShown);

        set.diameterRow->spinBox->setValue(typed);
        QCOMPARE(set.diameterRow->spinBox->value(), typed);
        // The drill is typed as half the diameter; 20 mil reaches the command as 0.508 mm.
        set.drillRow->spinBox->setValue(typed / 2);
        // Two edits give two commands in edit order, diameter then drill, each in scene units;
        // 1e-4 absorbs the float rounding.
        QCOMPARE(taken.Count(), 2);
        TCmdViaDiam* diam = taken.At<TCmdViaDiam>(0);
        TCmdViaDrill* drill = taken.At<TCmdViaDrill>(1);
        QVERIFY(diam && drill);
        QVERIFY(qAbs(diam->value.width() - typedMm * mm) < 1e-4);
        QVERIFY(qAbs(drill->value - typedMm / 2 * mm) < 1e-4);
        // The snapshot is taken only now, because the held commands have not yet changed the via.
        const ViaState before = StateOf(via);
        taken.RedoAll();
        QVERIFY(qAbs(via->rect.width() - typedMm * mm) < 1e-4);
        taken.UndoAll();
        QCOMPARE(StateOf(via), before);
    }
};

QTEST_MAIN(TestPropertySetVia)
#include "tst_propertySetVia.moc"
