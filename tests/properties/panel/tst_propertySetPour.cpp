// The pour rows: names, rows and values for a selection, the command of every edit for placed and
// floating pours alike (run and undone), the Line width row following the fill type, the layers
// offered, and the drawing settings changed without a command.
#include "application/dialogs/TDoubleSpinBox.h"
#include "properties/commands/TCmdPourFillType.h"
#include "properties/commands/TCmdPourMinArea.h"
#include "properties/commands/TCmdPourPrio.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyIntSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertySetForPour.h"
#include "tests/support/BoardScene.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QSpinBox>
#include <QtTest>

using namespace PanelRows;

namespace {

// Scene units per millimetre. A length shown as 0.4 in a row is stored as 0.4 * mm, so every
// expected stored length below is written that way.
constexpr double mm = TWorkspace::SceneUnitsPerMm;

// Every pour field that an edit in this file may change, copied by value so a state taken before
// an edit can be compared after undo.
struct PourState {
    double toEtch, toBorder, toPour, lineWidth, minArea, thermalLine, thermalIsolation;
    bool onlyConnected, thermal;
    int priority, style, layer;
    QString net;
    // Compares each field exactly, doubles included; undo must put back the very values read
    // earlier, so exact equality is the rule checked.
    bool operator==(PourState const& o) const
    {
        return toEtch == o.toEtch && toBorder == o.toBorder && toPour == o.toPour && lineWidth == o.lineWidth
               && minArea == o.minArea && thermalLine == o.thermalLine && thermalIsolation == o.thermalIsolation
               && onlyConnected == o.onlyConnected && thermal == o.thermal && priority == o.priority
               && style == o.style && layer == o.layer && net == o.net;
    }
};

// Reads a pour into a PourState. The brush style is kept as an int, so a Solid or Cross fill
// compares as the Qt::BrushStyle numbers 1 or 11.
PourState StateOf(TGraphicsPourItem* p)
{
    return {p->toEtch,  p->toBorder, p->toPour,   p->lineWidth,       p->minArea,      p->thermalLine,
            p->thermalIsolation, p->onlyConnected, p->thermal, p->priority, int(p->brush.style()), p->layer,
            p->net};
}

} // namespace

class TestPropertySetPour : public QObject
{
    Q_OBJECT
private slots:
    void namesAndRows_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        // The captions in panel order; every selection that holds a pour shows all ten.
        const QStringList all{"Fill type:",       "Line width:",   "Clearance to etch:", "Minimum area:", "Priority:",
                              "Thermal enable:",  "Thermal line:", "Thermal isolation:", "Layer:",        "Net:"};
        QTest::addRow("one pour") << "p" << "Pour" << all;
        // One pour with a trace already takes the plural name and the full set of pour rows.
        QTest::addRow("a pour and a trace") << "pt" << "Pours" << all;
        // A trace alone yields no rows, and the name stays singular.
        QTest::addRow("a trace only") << "t" << "Pour" << QStringList();
    }
    void namesAndRows()
    {
        QFETCH(QString, selection);
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        Board board;
        QList<TGraphicsItem*> items;
        // Each 'p' adds a pour on GND and any other letter adds a trace, in the order written.
        for (QChar c : selection)
            items << (c == 'p' ? static_cast<TGraphicsItem*>(board.Pour({0, 0, 100, 100}, "GND"))
                               : board.Trace({0, 0}, {50, 0}, "GND"));
        TPropertySetForPour set(items);
        QCOMPARE(set.name, name);
        QCOMPARE(Captions(set), rows);
    }

    // The last pour's values; the lengths in millimetres whatever the view shows.
    void valuesOfTheLastPour()
    {
        Board board;
        // The view is switched to mils, so the checks below show that the rows still give
        // millimetres.
        board.workspace.unit = TWorkspace::UnitMil;
        // The first pour keeps its defaults, so a row that matches the last pour's values shows
        // which pour the set reads.
        TGraphicsPourItem* first = board.Pour({0, 0, 100, 100}, "GND");
        TGraphicsPourItem* last = board.Pour({200, 0, 100, 100}, "VCC");
        last->toEtch = 0.4 * mm;
        last->lineWidth = 0.5 * mm;
        // minArea is stored without the mm factor: a stored 3 is shown as 3 mm², unlike the
        // lengths, which are divided back out of scene units.
        last->minArea = 3;
        last->priority = 7;
        last->thermal = false;
        last->thermalLine = 0.3 * mm;
        last->thermalIsolation = 0.35 * mm;
        last->brush.setStyle(Qt::CrossPattern);
        last->SetLayer(Selvane::Bottom);
        TPropertySetForPour set({first, last});
        QCOMPARE(set.clearanceRow->spinBox->value(), 0.4);
        QCOMPARE(set.clearanceRow->spinBox->suffix(), QString(" mm"));
        QCOMPARE(set.lineWidthRow->spinBox->value(), 0.5);
        QCOMPARE(set.minAreaRow->spinBox->value(), 3.0);
        QCOMPARE(set.minAreaRow->spinBox->suffix(), QString(" mm") + QChar(0x00B2));
        QCOMPARE(set.priorityRow->CurrentValue(), 7);
        QVERIFY(!set.thermalRow->CurrentState());
        QCOMPARE(set.thermalLineRow->spinBox->value(), 0.3);
        QCOMPARE(set.thermalIsolationRow->spinBox->value(), 0.35);
        QCOMPARE(set.fillTypeRow->CurrentText(), QString("Cross"));
        QCOMPARE(set.layerRow->CurrentLayer(), Selvane::Bottom);
        QCOMPARE(set.netRow->lineEdit->label->text(), QString("VCC"));
        // The fill is Cross, so the Line width row stays enabled; edits shows that a Solid fill
        // disables it.
        QVERIFY(set.lineWidthRow->editor->isEnabled());
    }

    // Each edit is one command for every pour, for a pour being drawn too; run and undone.
    void edits_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("lineWidthEnabled");
        // Every edit runs twice: once with both pours placed and once with the first pour
        // floating.
        for (bool floating : {false, true}) {
            const char* tag = floating ? "floating, " : "";
            // Solid is the only fill here that is expected to disable the Line width row.
            QTest::addRow("%sSolid", tag) << floating << "fill" << "Solid" << false;
            QTest::addRow("%sCross", tag) << floating << "fill" << "Cross" << true;
            QTest::addRow("%sarea", tag) << floating << "area" << "2" << true;
            QTest::addRow("%sline width", tag) << floating << "line" << "0.45" << true;
            QTest::addRow("%sclearance", tag) << floating << "clearance" << "0.5" << true;
            // 15 is the top of the range checked in priorityRangeEndsAtFifteen, so the value is
            // taken without clamping.
            QTest::addRow("%spriority", tag) << floating << "priority" << "15" << true;
            // Thermal off and only connected are toggles with a fixed target, so their value
            // column stays empty and is not read.
            QTest::addRow("%sthermal off", tag) << floating << "thermal" << "" << true;
            QTest::addRow("%sthermal line", tag) << floating << "thermalLine" << "0.4" << true;
            QTest::addRow("%sthermal isolation", tag) << floating << "isolation" << "0.6" << true;
            QTest::addRow("%slayer", tag) << floating << "layer" << "Bottom" << true;
            QTest::addRow("%snet", tag) << floating << "net" << "AGND" << true;
            QTest::addRow("%sborder", tag) << floating << "border" << "1.5" << true;
            QTest::addRow("%sto pour", tag) << floating << "toPour" << "0.7" << true;
            QTest::addRow("%sonly connected", tag) << floating << "only" << "" << true;
        }
    }
    void edits()
    {
        QFETCH(bool, floating);
        QFETCH(QString, edit);
        QFETCH(QString, value);
        QFETCH(bool, lineWidthEnabled);
        Board board;
        QList<TGraphicsPourItem*> pours{board.Pour({0, 0, 100, 100}, "GND"), board.Pour({200, 0, 100, 100}, "GND")};
        // Only the first pour is made floating, so the floating rows check a mixed selection of a
        // floating pour and a placed one.
        pours[0]->SetTFlag(TGraphicsItem::FlagTemp, floating);
        // Both pours start with a horizontal pattern. Choosing Solid or Cross is then a real
        // change, and the Line width row starts enabled.
        for (TGraphicsPourItem* pour : pours)
            pour->brush.setStyle(Qt::HorPattern);
        // Taken before the set is built, so the later comparison also shows that building the set
        // changes nothing.
        const QList<PourState> before{StateOf(pours[0]), StateOf(pours[1])};
        TPropertySetForPour set({pours[0], pours[1]});
        SetCommands taken(&set);
        // An empty value gives 0 here; only the thermal and only-connected branches get one, and
        // they ignore number.
        const double number = value.toDouble();
        if (edit == "fill")
            QVERIFY(Choose(set.fillTypeRow, value));
        else if (edit == "area")
            set.minAreaRow->spinBox->setValue(number);
        else if (edit == "line")
            set.lineWidthRow->spinBox->setValue(number);
        else if (edit == "clearance")
            set.clearanceRow->spinBox->setValue(number);
        else if (edit == "priority")
            set.priorityRow->SetCurrentValue(int(number));
        else if (edit == "thermal")
            set.thermalRow->SetCurrentState(false);
        else if (edit == "thermalLine")
            set.thermalLineRow->spinBox->setValue(number);
        else if (edit == "isolation")
            set.thermalIsolationRow->spinBox->setValue(number);
        else if (edit == "layer")
            QVERIFY(Choose(set.layerRow, value));
        else if (edit == "net")
            Type(set.netRow, value);
        else if (edit == "border")
            set.SetClearanceToBorder(number);
        else if (edit == "toPour")
            set.SetClearanceToPour(number);
        else
            set.SetOnlyConnected(true);
        // Exactly one command covers both pours.
        QCOMPARE(taken.Count(), 1);
        // Even the floating pour is unchanged until the command runs: for pours, the set never
        // writes an edit directly.
        QCOMPARE(StateOf(pours[0]), before[0]);
        QCOMPARE(set.lineWidthRow->editor->isEnabled(), lineWidthEnabled);
        if (edit == "fill")
            QCOMPARE(int(taken.Single<TCmdPourFillType>()->value), value == "Solid" ? 1 : 11);
        if (edit == "area")
            QCOMPARE(taken.Single<TCmdPourMinArea>()->value, 2.0);
        if (edit == "priority")
            QCOMPARE(int(taken.Single<TCmdPourPrio>()->value), 15);

        // Running the command applies the value to both pours, the floating one included.
        taken.RedoAll();
        for (TGraphicsPourItem* pour : pours) {
            if (edit == "fill")
                QCOMPARE(int(pour->brush.style()), value == "Solid" ? 1 : 11);
            else if (edit == "area")
                QCOMPARE(pour->minArea, 2.0);
            else if (edit == "line")
                QCOMPARE(pour->lineWidth, 0.45 * mm);
            else if (edit == "clearance")
                QCOMPARE(pour->toEtch, 0.5 * mm);
            else if (edit == "priority")
                QCOMPARE(int(pour->priority), 15);
            else if (edit == "thermal")
                QVERIFY(!pour->thermal);
            else if (edit == "thermalLine")
                QCOMPARE(pour->thermalLine, 0.4 * mm);
            else if (edit == "isolation")
                QCOMPARE(pour->thermalIsolation, 0.6 * mm);
            else if (edit == "layer")
                QCOMPARE(pour->layer, int(Selvane::Bottom));
            else if (edit == "net")
                QCOMPARE(pour->net, value);
            else if (edit == "border")
                QCOMPARE(pour->toBorder, 1.5 * mm);
            else if (edit == "toPour")
                QCOMPARE(pour->toPour, 0.7 * mm);
            else
                QVERIFY(pour->onlyConnected);
        }
        // Undo must restore every captured field of both pours, not only the field that was
        // edited.
        taken.UndoAll();
        QCOMPARE(StateOf(pours[0]), before[0]);
        QCOMPARE(StateOf(pours[1]), before[1]);
    }

    void priorityRangeEndsAtFifteen()
    {
        Board board;
        TPropertySetForPour set({board.Pour({0, 0, 100, 100}, "GND")});
        // The priority editor must be a QSpinBox; a null cast means the row uses another widget,
        // and the check fails there.
        auto* box = qobject_cast<QSpinBox*>(set.priorityRow->editor.data());
        QVERIFY(box);
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 15);
    }

    void layersOffered_data()
    {
        QTest::addColumn<bool>("inner");
        QTest::addColumn<QStringList>("layers");
        QTest::addRow("no inner layers") << false << QStringList{"Top", "Bottom"};
        QTest::addRow("two inner layers") << true << QStringList{"Top", "Inner_1", "Inner_2", "Bottom"};
    }
    void layersOffered()
    {
        QFETCH(bool, inner);
        QFETCH(QStringList, layers);
        Board board;
        // Enabling or disabling the check boxes of both inner layers decides whether the layer row
        // offers them; when enabled, they sit between Top and Bottom.
        for (Selvane::Layer l : {Selvane::Inner1, Selvane::Inner2})
            board.workspace.layerManager->layers.value(l)->checkBox->setEnabled(inner);
        TPropertySetForPour set({board.Pour({0, 0, 100, 100}, "GND")});
        QCOMPARE(Texts(set.layerRow), layers);
    }

    void drawingSettingsChangeWithoutCommand()
    {
        Board board;
        QList<TGraphicsPourItem*> pours{board.Pour({0, 0, 100, 100}, "GND"), board.Pour({200, 0, 100, 100}, "GND")};
        TPropertySetForPour set({pours[0], pours[1]});
        SetCommands taken(&set);
        // Composition mode and alpha are written to every pour at once; a count of zero means they
        // stay out of the undo history.
        set.SetCompMode(QPainter::CompositionMode_Multiply);
        set.SetAlpha(200);
        for (TGraphicsPourItem* pour : pours) {
            QCOMPARE(pour->compositionMode, int(QPainter::CompositionMode_Multiply));
            QCOMPARE(pour->alpha, 200);
        }
        QCOMPARE(taken.Count(), 0);
    }

    void thermalTypeEnablesThermalLine()
    {
        Board board;
        TPropertySetForPour set({board.Pour({0, 0, 100, 100}, "GND")});
        // Type 1 disables the Thermal line editor and type 0 enables it again, so the row follows
        // the type both ways.
        set.ThermalTypeChanged(1);
        QVERIFY(!set.thermalLineRow->editor->isEnabled());
        set.ThermalTypeChanged(0);
        QVERIFY(set.thermalLineRow->editor->isEnabled());
    }
};

QTEST_MAIN(TestPropertySetPour)
#include "tst_propertySetPour.moc"
