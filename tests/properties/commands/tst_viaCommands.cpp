/*
 * Tests the via commands: drill, diameter, drill pair group, net and thermal relief. Each is built
 * on a selection that may mix vias, pads and other items; the tests check which items it keeps,
 * the old values recorded when it is built, redo and undo, and merging on a QUndoStack. Settings
 * are cleared before each test.
 */
#include "properties/commands/TCmdViaDiam.h"
#include "properties/commands/TCmdViaDrill.h"
#include "properties/commands/TCmdViaGroup.h"
#include "properties/commands/TCmdViaNet.h"
#include "properties/commands/TCmdViaTherm.h"

#include "graphics/board/TGraphicsPadItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerManager.h"

#include <QUndoStack>
#include <QtTest>

namespace {

// Scene units per millimetre.
constexpr double mm = 11.811023622047244;

} // namespace

class TestViaCommands : public QObject
{
    Q_OBJECT
private slots:
    void init() { TSettings::Store()->clear(); }

    // The top-only pad with no drill is dropped. Old values are taken when the command is built,
    // so through.drill = 5 set afterwards is overwritten on redo; 0.6 mm becomes 7.0866 as a
    // float.
    void drillKeepsViasAndThroughHolePads()
    {
        TGraphicsViaItem via;
        TGraphicsPadItem through;
        TGraphicsPadItem smd;
        smd.fromLayer = smd.toLayer = Selvane::Top;
        smd.drill = 0;
        TCmdViaDrill cmd({&via, &through, &smd}, 0.6);
        QCOMPARE(cmd.items, (QList<TGraphicsViaItem*>{&via, &through}));
        QCOMPARE(cmd.oldValues, (QList<double>{double(TGraphicsViaItem::DefaultDrill),
                                               double(TGraphicsPadItem::DefaultPadDrill)}));
        through.drill = 5;
        cmd.redo();
        QCOMPARE(via.drill, float(7.086614173228346));
        QCOMPARE(through.drill, float(7.086614173228346));
        QCOMPARE(smd.drill, 0.0f);
        cmd.undo();
        QCOMPARE(via.drill, TGraphicsViaItem::DefaultDrill);
    }

    // Both pushes hold the same vias and merge; one undo restores the values from before the first
    // push: 5 for a, the default for b.
    void drillCommandsOnTheSameViasMerge()
    {
        TGraphicsViaItem a, b;
        a.drill = 5;
        QUndoStack stack;
        stack.push(new TCmdViaDrill({&a, &b}, 0.3));
        stack.push(new TCmdViaDrill({&a, &b}, 0.4));
        QCOMPARE(stack.count(), 1);
        QCOMPARE(a.drill, float(0.4 * mm));
        stack.undo();
        QCOMPARE(a.drill, 5.0f);
        QCOMPARE(b.drill, TGraphicsViaItem::DefaultDrill);
    }

    void diameterUndoGivesBackAnOvalVia()
    {
        TGraphicsViaItem oval;
        oval.SetSize(1.2 * mm, 0.8 * mm);
        TGraphicsViaItem round;
        TGraphicsPadItem pad;
        QUndoStack stack;
        stack.push(new TCmdViaDiam({&oval, &round, &pad}, 0.9));
        stack.push(new TCmdViaDiam({&oval, &round}, 1.0));
        QCOMPARE(stack.count(), 1); // the pad was never kept, so both hold the same vias
        // Diameter 1.0 mm makes the oval round, mm × mm stored as float, centred at the origin;
        // the pad keeps its default size.
        QCOMPARE(oval.rect.size(), QSizeF(double(float(mm)), double(float(mm))));
        QCOMPARE(oval.rect.center(), QPointF(0, 0));
        QCOMPARE(pad.rect.size(), QSizeF(TGraphicsPadItem::DefaultPadSize, TGraphicsPadItem::DefaultPadSize));
        stack.undo();
        // Undo gives back the oval 1.2 × 0.8 mm, not a round size.
        QCOMPARE(oval.rect.size(), QSizeF(1.2 * mm, 0.8 * mm));
        QCOMPARE(round.rect.size(), QSizeF(TGraphicsViaItem::DefaultSize, TGraphicsViaItem::DefaultSize));
    }

    void thermalChangesViasAndPadsEachUndoneToItsOwn()
    {
        TGraphicsViaItem via;
        via.thermal = TGraphicsViaItem::ThermalNever;
        TGraphicsPadItem pad;
        // The pad uses the via's thermal constants, and undo gives each item its own earlier mode.
        pad.thermal = TGraphicsViaItem::ThermalByPour;
        TCmdViaTherm cmd({&via, &pad}, TGraphicsViaItem::ThermalAlways);
        cmd.redo();
        QCOMPARE(via.thermal, int(TGraphicsViaItem::ThermalAlways));
        QCOMPARE(pad.thermal, int(TGraphicsViaItem::ThermalAlways));
        cmd.undo();
        QCOMPARE(via.thermal, int(TGraphicsViaItem::ThermalNever));
        QCOMPARE(pad.thermal, int(TGraphicsViaItem::ThermalByPour));
    }

    // The pad is dropped, so its net stays VCC; b had no net and gets an empty one back.
    void netUndoGivesEveryViaItsFormerNet()
    {
        TGraphicsViaItem a, b;
        a.net = QStringLiteral("GND");
        TGraphicsPadItem pad;
        pad.net = QStringLiteral("VCC");
        TCmdViaNet cmd({&a, &b, &pad}, QStringLiteral("N1"));
        QCOMPARE(cmd.items.size(), 2);
        cmd.redo();
        QCOMPARE(a.Net(), QStringLiteral("N1"));
        QCOMPARE(b.Net(), QStringLiteral("N1"));
        QCOMPARE(pad.net, QStringLiteral("VCC"));
        cmd.undo();
        QCOMPARE(a.Net(), QStringLiteral("GND"));
        QCOMPARE(b.Net(), QString());
    }

    void groupMovesViasToAnotherDrillPair()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        // Inner2 is switched on in the workspace's layer manager before the via is placed and
        // moved to the Inner_2-Bottom pair.
        ws.layerManager->layers.value(Selvane::Inner2)->SetEnabled(true);
        TGraphicsViaItem via;
        via.ToScene(&ws);
        TCmdViaGroup cmd({&via}, QStringLiteral("Inner_2-Bottom"));
        // A placed via's recorded pair is Top-Bottom, and undo restores both layers.
        QCOMPARE(cmd.oldValues, QStringList{QStringLiteral("Top-Bottom")});
        cmd.redo();
        QCOMPARE(via.fromLayer, int(Selvane::Inner2));
        cmd.undo();
        QCOMPARE(via.fromLayer, int(Selvane::Top));
        QCOMPARE(via.toLayer, int(Selvane::Bottom));
    }
};

QTEST_MAIN(TestViaCommands)
#include "tst_viaCommands.moc"
