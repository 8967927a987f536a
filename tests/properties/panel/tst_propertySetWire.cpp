// The trace rows: rows for a selection and a project, the width hotkeys, the width in each display
// unit, layer changes and the signal after them, the layers offered to a trace being placed, the
// via options of the trace tool in the settings, and the net class and colour commands. Every
// command taken is run and undone.
#include "application/TSettings.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsMeanderItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchematic.h"
#include "properties/commands/TCmdNetClass.h"
#include "properties/commands/TCmdNetColorPcb.h"
#include "properties/commands/TCmdWireLayer.h"
#include "properties/commands/TCmdWireWidth.h"
#include "properties/panel/TPropertyColor.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertySetForWire.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"
#include "tests/support/TBoardEditorStandIn.h"
#include "tests/support/TSchematicEditorStandIn.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QCheckBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PanelRows;

namespace {

constexpr double mm = TWorkspace::SceneUnitsPerMm;

// A project with the nets A (class Power, board colour #00ff00) and B, its board open in a board
// editor and, on request, its schematic in a schematic editor.
struct Project {
    explicit Project(bool sync = true, bool schematicOpen = true)
    {
        project.reset(new TProject(dir.filePath("wires.kpr")));
        project->CreateSchPage("S1", QSize(297, 210));
        project->schematic->AddNetClass(new TNetClass("Power"));
        // Net A is in Power with board colour #00ff00, the value the Color row shows; B stays in
        // Default.
        project->schematic->netModel->AddNet("A", "Power", "#ff0000", "#00ff00", 1);
        project->schematic->netModel->AddNet("B", "Default", "", "", 2);
        project->sync = sync ? 1 : 0;
        board = project->CreateBoard("PCB");
        if (schematicOpen)
            schematicEditor.reset(new TSchematicEditorStandIn(project.get()));
        boardEditor.reset(new TBoardEditorStandIn(board));
    }

    // The board editor's view, whose unit sets the spin box suffix and whose enabled layers set
    // the copper layers offered.
    TWorkspace& View() { return boardEditor->workspace; }

    // A trace of 0.25 mm between two points given in millimetres.
    template <class T = TGraphicsWireItem>
    T* Trace(QPointF const& a, QPointF const& b, QString const& net = "A", Selvane::Layer layer = Selvane::Top)
    {
        auto* trace = new T;
        trace->SetLayer(layer);
        trace->SetPoint1(a * mm);
        trace->SetPoint2(b * mm);
        trace->SetPenWidth(float(0.25 * mm));
        trace->SetNet(net);
        boardEditor->Draw(trace);
        return trace;
    }

    template <class T>
    T* Add(QPointF const& p)
    {
        auto* item = new T;
        item->SetLayer(Selvane::Top);
        item->setPos(p * mm);
        boardEditor->Draw(item);
        return item;
    }

    // Enables Inner_1 up to Inner_count by adding i to Inner1, which relies on the inner layers
    // being consecutive in Selvane::Layer; EnableInner(2) turns on Inner_1 and Inner_2.
    void EnableInner(int count)
    {
        for (int i = 0; i < count; ++i)
            View().layerManager->layers.value(Selvane::Layer(Selvane::Inner1 + i))->checkBox->setEnabled(true);
    }

    // Declared first, so it is destroyed last, after the project whose file lies inside it.
    QTemporaryDir dir;
    std::unique_ptr<TProject> project;
    TBoard* board = nullptr;
    // The board editor goes before the schematic editor.
    std::unique_ptr<TSchematicEditorStandIn> schematicEditor;
    std::unique_ptr<TBoardEditorStandIn> boardEditor;
};

QList<float> Widths(QList<TGraphicsWireItem*> const& traces)
{
    QList<float> widths;
    for (TGraphicsWireItem* trace : traces)
        widths << trace->width;
    return widths;
}

// Reads a trace tool key from the settings store; the result is invalid while nothing has been
// stored.
QVariant StoredTool(QString const& key)
{
    return TSettings::Store()->value(QStringLiteral("ProjectFabrin/PCBEditor/Tools/") + key);
}

} // namespace

class TestPropertySetWire : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, so via options stored by one test never reach the next.
    void init() { TSettings::Store()->clear(); }

    // Letters: a/b a trace of net A/B, n a trace without a net, f a trace being placed (net A),
    // v a via, m a meander.
    void rows_data()
    {
        // Traces of two nets drop the class and colour rows and show an empty net. A trace without
        // a net keeps only width and layer. With sync off class and colour go even for one net,
        // and a trace being placed adds the two via rows. A selection with no trace gives no rows,
        // yet the name is still "Wire".
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("schematicOpen");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("net");
        QTest::addColumn<bool>("netRowsEnabled");
        const QStringList full{"Width:", "Net:", "Net class:", "Color:", "Layer:"};
        QTest::addRow("vias and meanders") << "vm" << true << true << QStringList() << "" << false;
        QTest::addRow("one trace") << "a" << true << true << full << "A" << true;
        QTest::addRow("two traces of one net") << "aa" << true << true << full << "A" << true;
        QTest::addRow("traces of two nets") << "ab" << true << true << QStringList{"Width:", "Net:", "Layer:"} << ""
                                            << false;
        QTest::addRow("a trace without a net") << "n" << true << true << QStringList{"Width:", "Layer:"} << ""
                                               << false;
        QTest::addRow("sync off") << "a" << false << true << QStringList{"Width:", "Net:", "Layer:"} << "A" << false;
        QTest::addRow("no schematic editor") << "a" << true << false << full << "A" << false;
        QTest::addRow("a trace being placed")
            << "f" << true << true << QStringList{"Width:", "Net:", "Net class:", "Color:", "Layer:", "Via Diameter:", "Via Drill:"}
            << "A" << true;
    }
    void rows()
    {
        QFETCH(QString, selection);
        QFETCH(bool, sync);
        QFETCH(bool, schematicOpen);
        QFETCH(QStringList, rows);
        QFETCH(QString, net);
        QFETCH(bool, netRowsEnabled);
        Project p(sync, schematicOpen);
        QList<TGraphicsItem*> items;
        for (QChar c : selection) {
            if (c == 'v')
                items << p.Add<TGraphicsViaItem>({0, 0});
            else if (c == 'm')
                items << p.Trace<TGraphicsMeanderItem>({0, 0}, {10, 0});
            else
                items << p.Trace({0, 0}, {10, 0}, c == 'n' ? "" : c == 'b' ? "B" : "A");
            // f falls into the trace branch above, so it is a trace on A that is then flagged as
            // being placed.
            if (c == 'f')
                items.last()->SetTFlag(TGraphicsItem::FlagTemp, true);
        }
        TPropertySetForWire set(items, p.project.get());
        QCOMPARE(set.name, QString("Wire"));
        QCOMPARE(Captions(set), rows);
        if (set.netRow) {
            QCOMPARE(set.netRow->lineEdit->label->text(), net);
            // The net is shown here but can never be typed into.
            QVERIFY(!set.netRow->lineEdit->editable);
        }
        if (set.netClassRow) {
            // Class and colour come from net A's record, the colour in the lower-case form it was
            // stored in.
            QCOMPARE(set.netClassRow->CurrentText(), QString("Power"));
            QCOMPARE(set.netClassRow->editor->isEnabled(), netRowsEnabled);
            QCOMPARE(Combo(set.colorRow)->currentText(), QString("#00ff00"));
            QCOMPARE(set.colorRow->editor->isEnabled(), netRowsEnabled);
        }
    }

    // Net C names a class that has no TNetClass record, so the class row is shown but disabled
    // while the colour stays editable.
    void netWithoutClassRecordDisablesClassRow()
    {
        Project p;
        p.project->editorSchematic->netModel->AddNet("C", "Missing", "", "", 0);
        TPropertySetForWire set({p.Trace({0, 0}, {10, 0}, "C")}, p.project.get());
        QVERIFY(set.netClassRow);
        QVERIFY(!set.netClassRow->editor->isEnabled());
        QVERIFY(set.colorRow->editor->isEnabled());
    }

    // Class and colour belong to the net, so even a trace being placed yields a command for each,
    // in edit order, and the net model changes only when they run.
    void classAndColourEditsAreCommands()
    {
        Project p;
        TGraphicsWireItem* trace = p.Trace({0, 0}, {10, 0}, "A");
        trace->SetTFlag(TGraphicsItem::FlagTemp, true);
        TPropertySetForWire set({trace}, p.project.get());
        SetCommands taken(&set);
        QVERIFY(Choose(set.netClassRow, "Default"));
        // The chosen colour is upper-case, but it is checked as a QColor, so case does not matter.
        QVERIFY(Choose(set.colorRow, "#FF0000"));
        QCOMPARE(taken.Count(), 2);
        QVERIFY(taken.At<TCmdNetClass>(0));
        QVERIFY(taken.At<TCmdNetColorPcb>(1));
        TNetModel* table = p.project->editorSchematic->netModel;
        taken.RedoAll();
        QCOMPARE(table->NetClass("A"), QString("Default"));
        QCOMPARE(table->ColorPcb(table->NetRow("A")), QColor("#ff0000"));
        taken.UndoAll();
        QCOMPARE(table->NetClass("A"), QString("Power"));
        QCOMPARE(table->ColorPcb(table->NetRow("A")), QColor("#00ff00"));
    }

    // Three traces in a row, the middle one and the first selected; a fourth beyond a via.
    void hotkeys_data()
    {
        // A digit key sets the width to a tenth of the digit in mm on the two selected traces.
        // Shift with a digit does the same along the linked traces up to the via, so t3 changes
        // too while t4 stays, and Shift+0 means 1.0 mm. A plain 0, a lower-case shift, Ctrl, two
        // digits or Shift alone leave every trace at 0.25 mm. changed counts the traces altered:
        // 0, 2 or 3.
        QTest::addColumn<bool>("floating");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("changed");
        for (bool floating : {false, true}) {
            const char* tag = floating ? "floating, " : "";
            QTest::addRow("%s7", tag) << floating << "7" << 0.7 << 2;
            QTest::addRow("%s1", tag) << floating << "1" << 0.1 << 2;
            QTest::addRow("%sShift+0", tag) << floating << "Shift+0" << 1.0 << 3;
            QTest::addRow("%sShift+3", tag) << floating << "Shift+3" << 0.3 << 3;
            QTest::addRow("%s0", tag) << floating << "0" << 0.25 << 0;
            QTest::addRow("%sshift+3", tag) << floating << "shift+3" << 0.25 << 0;
            QTest::addRow("%sCtrl+7", tag) << floating << "Ctrl+7" << 0.25 << 0;
            QTest::addRow("%s77", tag) << floating << "77" << 0.25 << 0;
            QTest::addRow("%sShift+", tag) << floating << "Shift+" << 0.25 << 0;
        }
    }
    void hotkeys()
    {
        QFETCH(bool, floating);
        QFETCH(QString, key);
        QFETCH(double, width);
        QFETCH(int, changed);
        Project p;
        TGraphicsWireItem* t1 = p.Trace({0, 0}, {10, 0});
        TGraphicsWireItem* t2 = p.Trace({10, 0}, {20, 0});
        TGraphicsWireItem* t3 = p.Trace({20, 0}, {30, 0});
        auto* via = p.Add<TGraphicsViaItem>({30, 0});
        TGraphicsWireItem* t4 = p.Trace({30, 0}, {40, 0});
        // Links are made from both ends so each neighbour knows the other; t3 and t4 meet only at
        // the via.
        QVERIFY(t2->LinkToFirst(t1) && t2->LinkToLast(t3) && t3->LinkToLast(via) && t4->LinkToFirst(via));
        QVERIFY(t1->LinkToLast(t2) && t3->LinkToFirst(t2));
        // Only t2, the first item of the set, carries the flag, yet the floating cases expect t1
        // and t3 to change directly too, with no command.
        t2->SetTFlag(TGraphicsItem::FlagTemp, floating);
        const QList<TGraphicsWireItem*> all{t1, t2, t3, t4};
        const QList<float> before = Widths(all);
        TPropertySetForWire set({t2, t1}, p.project.get());
        SetCommands taken(&set);
        set.KeyPress(key);

        // Expected widths are in scene units and indexed as in all: 0 is t1, 1 is t2, 2 is t3, and
        // t4 never changes.
        const float w = float(width * mm);
        QList<float> expected = before;
        if (changed >= 2)
            expected[0] = expected[1] = w;
        if (changed == 3)
            expected[2] = w;
        if (floating) {
            QCOMPARE(taken.Count(), 0);
            QCOMPARE(Widths(all), expected);
            return;
        }
        QCOMPARE(taken.Count(), changed ? 1 : 0);
        if (!changed)
            return;
        auto* command = taken.Single<TCmdWireWidth>();
        QVERIFY(command);
        // The literal is mm written out, so 0.7 mm is about 8.268 scene units.
        QCOMPARE(command->value, width * 11.811023622047244);
        const QList<TGraphicsWireItem*> listed = command->items;
        // The command lists the selection first in set order, t2 then t1, then any trace Shift
        // reached; the widths stay as they were until it runs.
        QCOMPARE(listed.mid(0, 2), (QList<TGraphicsWireItem*>{t2, t1}));
        QCOMPARE(listed.size(), changed);
        QCOMPARE(Widths(all), before);
        taken.RedoAll();
        QCOMPARE(Widths(all), expected);
        taken.UndoAll();
        QCOMPARE(Widths(all), before);
    }

    // The width is shown and typed in the view's unit and reaches the command in millimetres.
    void widthInDisplayUnits_data()
    {
        // 0.25 mm is 9.84 mil or 0.00984 inch, shown rounded as 9.8 and 0.0098; typing 40 mil
        // gives 1.016 mm.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("typedMm");
        QTest::addRow("mm") << int(TWorkspace::UnitMm) << " mm" << 0.25 << 0.01 << 0.4 << 0.4;
        QTest::addRow("mil") << int(TWorkspace::UnitMil) << " mil" << 9.8 << 0.4 << 40.0 << 1.016;
        QTest::addRow("inch") << int(TWorkspace::UnitInch) << " inch" << 0.0098 << 0.0004 << 0.05 << 1.27;
    }
    void widthInDisplayUnits()
    {
        QFETCH(int, unit);
        QFETCH(QString, suffix);
        QFETCH(double, shown);
        QFETCH(double, minimum);
        QFETCH(double, typed);
        QFETCH(double, typedMm);
        Project p;
        p.View().unit = unit;
        TGraphicsWireItem* trace = p.Trace({0, 0}, {10, 0});
        TPropertySetForWire set({trace}, p.project.get());
        SetCommands taken(&set);
        QCOMPARE(set.widthRow->spinBox->suffix(), suffix);
        QCOMPARE(set.widthRow->spinBox->value(), shown);
        QCOMPARE(set.widthRow->spinBox->minimum(), minimum);
        set.widthRow->spinBox->setValue(typed);
        auto* command = taken.Single<TCmdWireWidth>();
        QVERIFY(command);
        // The command holds the width as a double, hence the tight 1e-9, while the trace stores a
        // float, hence 1e-4 after running.
        QVERIFY(qAbs(command->value - typedMm * mm) < 1e-9);
        taken.RedoAll();
        QVERIFY(qAbs(trace->width - typedMm * mm) < 1e-4);
        taken.UndoAll();
        QCOMPARE(trace->width, float(0.25 * mm));
    }

    void layerChangeThenSignal_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::addRow("placed") << false;
        QTest::addRow("floating") << true;
    }
    // A placed trace emits its layer command before sigUpdDark and keeps its layer until the
    // command runs. A floating trace moves to Bottom at once, and only sigUpdDark is seen.
    void layerChangeThenSignal()
    {
        QFETCH(bool, floating);
        Project p;
        TGraphicsWireItem* trace = p.Trace({0, 0}, {10, 0});
        trace->SetTFlag(TGraphicsItem::FlagTemp, floating);
        TPropertySetForWire set({trace}, p.project.get());
        // Records the order in which the two signals arrive.
        QStringList events;
        SetCommands taken(&set);
        connect(&set, &TPropertySet::sigCmd, [&](TUndoCommand* command) {
            events << (dynamic_cast<TCmdWireLayer*>(command) ? "layer command" : "other command");
        });
        connect(&set, &TPropertySetForWire::sigUpdDark, [&]() { events << "dark"; });
        QVERIFY(Choose(set.layerRow, "Bottom"));
        if (floating) {
            QCOMPARE(events, QStringList{"dark"});
            QCOMPARE(trace->layer, int(Selvane::Bottom));
            return;
        }
        QCOMPARE(events, (QStringList{"layer command", "dark"}));
        QCOMPARE(trace->layer, int(Selvane::Top));
        taken.At(0)->redo();
        QCOMPARE(trace->layer, int(Selvane::Bottom));
        taken.At(0)->undo();
        QCOMPARE(trace->layer, int(Selvane::Top));
    }

    // A trace being placed offers the layers of the via or pad it starts from, passing over the
    // highlighted traces placed before it; a placed one every copper layer of the view.
    void layersOffered_data()
    {
        // The via spans Top to Inner_1. before1 runs from the via to before2, and before2 ends
        // where the Inner_2 trace starts. Reaching the via only through highlighted traces yields
        // the via's layers; a plain trace, a junction or a loop yields just Inner_2.
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<QStringList>("layers");
        const QStringList copper{"Top", "Inner_1", "Inner_2", "Bottom"};
        QTest::addRow("placed") << "via" << false << copper;
        QTest::addRow("from nowhere") << "none" << true << copper;
        // The trace's own layer, not among the via's, is put first by the row.
        const QStringList viaLayers{"Inner_2", "Top", "Inner_1"};
        QTest::addRow("from a via") << "via" << true << viaLayers;
        QTest::addRow("from a via behind highlighted traces") << "highlighted" << true << viaLayers;
        QTest::addRow("from a trace not highlighted") << "plain" << true << QStringList{"Inner_2"};
        QTest::addRow("from a junction") << "junction" << true << QStringList{"Inner_2"};
        QTest::addRow("from a loop of highlighted traces") << "loop" << true << QStringList{"Inner_2"};
    }
    void layersOffered()
    {
        QFETCH(QString, start);
        QFETCH(bool, floating);
        QFETCH(QStringList, layers);
        Project p;
        p.EnableInner(2);
        auto* via = p.Add<TGraphicsViaItem>({0, 0});
        // With toLayer at Inner_1 the via etches Top and Inner_1, as checked next.
        via->toLayer = Selvane::Inner1;
        QCOMPARE(via->EtchLayers(), (QList<Selvane::Layer>{Selvane::Top, Selvane::Inner1}));
        TGraphicsWireItem* before1 = p.Trace({0, 0}, {5, 0});
        TGraphicsWireItem* before2 = p.Trace({5, 0}, {10, 0});
        QVERIFY(before1->LinkToFirst(via));
        TGraphicsWireItem* trace = p.Trace({10, 0}, {20, 0}, "A", Selvane::Inner2);
        if (start == "via") {
            QVERIFY(trace->LinkToFirst(via));
        } else if (start == "highlighted" || start == "plain" || start == "loop") {
            QVERIFY(before2->LinkToFirst(before1));
            QVERIFY(trace->LinkToFirst(before2));
            const bool lit = start != "plain";
            before1->SetTFlag(TGraphicsItem::FlagHighlighted, lit);
            before2->SetTFlag(TGraphicsItem::FlagHighlighted, lit);
            // Pointing before1's link1 at before2 closes a loop, and the walk then ends with only
            // the trace's own layer.
            if (start == "loop")
                before1->link1 = before2;
        } else if (start == "junction") {
            QVERIFY(trace->LinkToFirst(p.Add<TGraphicsJunctionItem>({10, 0})));
        }
        trace->SetTFlag(TGraphicsItem::FlagTemp, floating);
        TPropertySetForWire set({trace}, p.project.get());
        QCOMPARE(Texts(set.layerRow), layers);
        QCOMPARE(set.layerRow->CurrentLayer(), Selvane::Inner2);
        // The loop is undone by pointing link1 back at the via before the fixture is torn down.
        if (start == "loop")
            before1->link1 = via;
    }

    void viaOptionsFollowDrillAndAreStored_data()
    {
        // With Auto on the diameter follows the drill through the SPR rule: 0.6 + 2 * 0.3 = 1.2.
        // Without an SPR rule the diameter equals the drill.
        QTest::addColumn<double>("spr");
        QTest::addColumn<double>("drill");
        QTest::addColumn<double>("diameter");
        QTest::addRow("SPR 0.3") << 0.3 << 0.6 << 1.2;
        QTest::addRow("no SPR rule") << -1.0 << 0.6 << 0.6;
    }
    void viaOptionsFollowDrillAndAreStored()
    {
        QFETCH(double, spr);
        QFETCH(double, drill);
        QFETCH(double, diameter);
        Project p;
        if (spr < 0)
            p.board->rulesDRC.remove("SPR");
        else
            p.board->rulesDRC["SPR"] = float(spr);
        TGraphicsWireItem* trace = p.Trace({0, 0}, {10, 0});
        trace->SetTFlag(TGraphicsItem::FlagTemp, true);
        TPropertySetForWire set({trace}, p.project.get());
        SetCommands taken(&set);
        // Nothing stored: Auto on, a drill of 1.
        QVERIFY(set.viaDiameterRow->checkBox->isVisible() || !set.viaDiameterRow->checkBox->isHidden());
        QVERIFY(set.viaDiameterRow->checkBox->isChecked());
        QCOMPARE(set.viaDiameterRow->checkBox->text(), QString("Auto"));
        QVERIFY(!set.viaDiameterRow->spinBox->isEnabled());
        QCOMPARE(set.viaDrillRow->spinBox->value(), 1.0);
        // With nothing stored the drill is 1, so the Auto diameter is 1 + 2 * 0.3 = 1.6, or 1 with
        // no rule.
        QCOMPARE(set.viaDiameterRow->spinBox->value(), 1.0 + 2 * qMax(spr, 0.0));

        // The Auto diameter follows the drill at once, but nothing is stored until editing
        // finishes.
        set.viaDrillRow->spinBox->setValue(drill);
        QCOMPARE(set.viaDiameterRow->spinBox->value(), diameter);
        QVERIFY(!StoredTool("WireViaDr").isValid());
        // editingFinished stores drill, diameter and the Auto state together.
        emit set.viaDrillRow->spinBox->editingFinished();
        QCOMPARE(StoredTool("WireViaDr").toDouble(), drill);
        QCOMPARE(StoredTool("WireViaDm").toDouble(), diameter);
        QCOMPARE(StoredTool("WireViaAuto").toBool(), true);

        // Unchecking Auto is stored at once and enables the diameter spin box, whose own value is
        // stored only on editingFinished.
        set.viaDiameterRow->checkBox->click();
        QVERIFY(set.viaDiameterRow->spinBox->isEnabled());
        QCOMPARE(StoredTool("WireViaAuto").toBool(), false);
        set.viaDiameterRow->spinBox->setValue(2.5);
        QCOMPARE(StoredTool("WireViaDm").toDouble(), diameter);
        emit set.viaDiameterRow->spinBox->editingFinished();
        QCOMPARE(StoredTool("WireViaDm").toDouble(), 2.5);
        // With Auto off the drill no longer moves the diameter. This drill is never finished, so
        // it is not stored.
        set.viaDrillRow->spinBox->setValue(0.8);
        QCOMPARE(set.viaDiameterRow->spinBox->value(), 2.5);
        QCOMPARE(taken.Count(), 0);

        // A new set reads them back.
        TPropertySetForWire again({trace}, p.project.get());
        // The new set reads Auto off, the diameter 2.5 and the drill stored earlier, not the
        // unfinished 0.8.
        QVERIFY(!again.viaDiameterRow->checkBox->isChecked());
        QCOMPARE(again.viaDiameterRow->spinBox->value(), 2.5);
        QCOMPARE(again.viaDrillRow->spinBox->value(), drill);
    }

    // A composition mode change lands straight on a placed trace and yields no command.
    void compositionModeChangesWithoutCommand()
    {
        Project p;
        TGraphicsWireItem* trace = p.Trace({0, 0}, {10, 0});
        TPropertySetForWire set({trace}, p.project.get());
        SetCommands taken(&set);
        set.SetCompMode(QPainter::CompositionMode_Multiply);
        QCOMPARE(trace->compositionMode, int(QPainter::CompositionMode_Multiply));
        QCOMPARE(taken.Count(), 0);
    }
};

QTEST_MAIN(TestPropertySetWire)
#include "tst_propertySetWire.moc"
