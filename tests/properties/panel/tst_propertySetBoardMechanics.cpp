/*
 * Tests the property-panel sets for board mechanics: keepout polygons, holes, milling lines and
 * the board outline. Each test builds items on a Board from the support code, hands a selection,
 * often mixed with items of other kinds, to one property set, then checks the rows it made by
 * caption and by value. Edits go through the row widgets, and SetCommands catches the commands a
 * set emits so the test can run and undo them. Floating items, flagged FlagTemp, are expected to
 * change directly instead of through a command. Lengths are built in millimetres times mm and read
 * back in millimetres from the spin boxes.
 */
#include "properties/panel/TPropertySetForHole.h"
#include "properties/panel/TPropertySetForKeepout.h"
#include "properties/panel/TPropertySetForMilling.h"
#include "properties/panel/TPropertySetForOutline.h"

#include "application/dialogs/TDoubleSpinBox.h"
#include "graphics/board/TGraphicsHoleItem.h"
#include "graphics/board/TGraphicsKeepoutItem.h"
#include "graphics/primitives/TGraphicsPolylineItem.h"
#include "properties/commands/TCmdItemPos.h"
#include "properties/commands/TCmdKeepoutLayEn.h"
#include "properties/commands/TCmdPenWidth.h"
#include "properties/commands/TCmdRectSize.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertySize.h"
#include "tests/support/BoardScene.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QCheckBox>
#include <QtTest>

using PanelRows::Captions;

namespace {

// Scale from millimetres to scene units, as the checks bear out: a hole at x 118.11 shows 10.0 in
// the position row, and a 1.5 mm diameter is commanded as 17.7165.
constexpr double mm = 11.811023622047244;

// Which of the copper layers the keepout is enabled for, Top first.
QString Enabled(TGraphicsKeepoutItem* keepout)
{
    // One character per layer, '1' for enabled, so the result can be compared with the same kind
    // of pattern the keepout was built from.
    QString flags;
    for (int k = 0; k < TGraphicsKeepoutItem::LayerCount; ++k)
        flags += keepout->IsLayerEnable(Selvane::Layer(Selvane::Top + k)) ? '1' : '0';
    return flags;
}

// Builds a keepout from a pattern like Enabled's output; enabled must hold at least LayerCount
// characters, since at() is read for each layer. The three points make a right triangle with 10 mm
// legs.
TGraphicsKeepoutItem* Keepout(Board& board, QString const& enabled)
{
    auto* keepout = new TGraphicsKeepoutItem;
    for (int k = 0; k < TGraphicsKeepoutItem::LayerCount; ++k)
        keepout->SetLayerEnable(Selvane::Layer(Selvane::Top + k), enabled.at(k) == '1');
    keepout->AddPoint(QPointF(0, 0));
    keepout->AddPoint(QPointF(10 * mm, 0));
    keepout->AddPoint(QPointF(10 * mm, 10 * mm));
    return board.Add(keepout);
}

// The diameter is given to both width and height, converted to float scene units; floating sets
// FlagTemp so the hole is treated as not yet placed.
TGraphicsHoleItem* Hole(Board& board, QPointF const& at, double diameter, bool floating = false)
{
    auto* hole = new TGraphicsHoleItem;
    hole->SetSize(float(diameter * mm), float(diameter * mm));
    hole->setPos(at);
    if (floating)
        hole->SetTFlag(TGraphicsItem::FlagTemp, true);
    return board.Add(hole);
}

// A straight 20 mm line on the given layer, with its pen width given in millimetres.
TGraphicsPolylineItem* Polyline(Board& board, Selvane::Layer layer, double width)
{
    auto* polyline = new TGraphicsPolylineItem;
    polyline->SetLayer(layer);
    polyline->AddPoint(QPointF(0, 0));
    polyline->AddPoint(QPointF(20 * mm, 0));
    polyline->SetPenWidth(float(width * mm));
    return board.Add(polyline);
}

} // namespace

class TestPropertySetBoardMechanics : public QObject
{
    Q_OBJECT
private slots:
    // One row per copper layer the view has and enables, named as the view names it.
    void keepoutRowsFollowTheViewsLayers_data()
    {
        QTest::addColumn<QList<int>>("inner");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("no inner layers") << QList<int>{} << QStringList{"Top", "Bottom"};
        // Only inner layers whose check boxes are enabled in the view get a row, and they sit
        // between Top and Bottom in the view's layer order.
        QTest::newRow("Inner_2 and Inner_5")
            << QList<int>{Selvane::Inner2, Selvane::Inner5} << QStringList{"Top", "Inner_2", "Inner_5", "Bottom"};
    }

    void keepoutRowsFollowTheViewsLayers()
    {
        QFETCH(QList<int>, inner);
        QFETCH(QStringList, captions);
        Board board;
        for (int layer : inner)
            board.workspace.layerManager->layers.value(Selvane::Layer(layer))->checkBox->setEnabled(true);
        TGraphicsKeepoutItem* first = Keepout(board, "00000000");
        TGraphicsKeepoutItem* last = Keepout(board, "10100001");
        TPropertySetForKeepout set({first, last});
        QCOMPARE(set.name, QString("Keepout polygons"));
        QCOMPARE(Captions(set), captions);
        // The first keepout has nothing enabled, yet Top and Bottom read true: each row shows the
        // state of the keepout listed last.
        QCOMPARE(set.LayerRow(Selvane::Top)->CurrentState(), true);
        QCOMPARE(set.LayerRow(Selvane::Bottom)->CurrentState(), true);
        // A layer the view doesn't offer has no row, so LayerRow answers nullptr for it.
        QCOMPARE(set.LayerRow(Selvane::Inner1), nullptr);
        if (!inner.isEmpty()) {
            QCOMPARE(set.LayerRow(Selvane::Inner2)->CurrentState(), true);
            QCOMPARE(set.LayerRow(Selvane::Inner5)->CurrentState(), false);
        }
    }

    void keepoutSetWithoutKeepoutsHasNoRows()
    {
        Board board;
        TGraphicsHoleItem* hole = Hole(board, QPointF(0, 0), 1);
        // A hole gives the keepout set nothing to show, so the set keeps its name but builds no
        // rows.
        TPropertySetForKeepout set({hole});
        QCOMPARE(set.name, QString("Keepout polygons"));
        QVERIFY(set.rows.isEmpty());
    }

    // A switch of placed keepouts gives one command for its own layer; floating ones change at
    // once; a signal from anything but a layer row is ignored.
    void keepoutSwitchChangesItsLayer_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::newRow("placed") << false;
        QTest::newRow("floating") << true;
    }

    void keepoutSwitchChangesItsLayer()
    {
        QFETCH(bool, floating);
        Board board;
        board.workspace.layerManager->layers.value(Selvane::Inner2)->checkBox->setEnabled(true);
        TGraphicsKeepoutItem* first = Keepout(board, "11100001");
        TGraphicsKeepoutItem* second = Keepout(board, "10100001");
        if (floating)
            first->SetTFlag(TGraphicsItem::FlagTemp, true);
        TPropertySetForKeepout set({first, second});
        SetCommands commands(&set);
        set.SetEn(false); // not sent by a row
        // With no sending row there is no layer to change, so the direct call emits nothing.
        QCOMPARE(commands.Count(), 0);
        // Unchecking the Inner2 row clears the third character of each pattern, so Inner2 is the
        // third layer counted from Top in this test.
        set.LayerRow(Selvane::Inner2)->checkBox->setChecked(false);
        // With the first keepout floating, both keepouts, the placed second one too, change at
        // once and no command is emitted.
        if (floating) {
            QCOMPARE(commands.Count(), 0);
            QCOMPARE(Enabled(first), QString("11000001"));
            QCOMPARE(Enabled(second), QString("10000001"));
            return;
        }
        // Otherwise one TCmdKeepoutLayEn carries the layer, the new value and the keepouts in
        // selection order; no keepout changes until the command runs.
        auto* command = commands.Single<TCmdKeepoutLayEn>();
        QVERIFY(command);
        QCOMPARE(command->layer, Selvane::Inner2);
        QCOMPARE(command->value, false);
        QCOMPARE(command->items, (QList<TGraphicsKeepoutItem*>{first, second}));
        QCOMPARE(Enabled(first), QString("11100001"));
        commands.Run();
        QCOMPARE(Enabled(first), QString("11000001"));
        QCOMPARE(Enabled(second), QString("10000001"));
        // Undo gives each keepout back its own earlier state, not a common one.
        commands.Undo();
        QCOMPARE(Enabled(first), QString("11100001"));
        QCOMPARE(Enabled(second), QString("10100001"));
    }

    // Position only for one placed hole; values from the hole listed last, Y pointing up.
    void holeRowsFollowTheSelection_data()
    {
        QTest::addColumn<int>("holes");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<QStringList>("captions");
        // The polyline is ignored; the position row appears only for a single placed hole, and the
        // diameter shows 0.1 when there is no hole at all.
        QTest::newRow("one placed hole") << 1 << false << QStringList{"Diameter:", "Position:"};
        QTest::newRow("two holes") << 2 << false << QStringList{"Diameter:"};
        QTest::newRow("one floating hole") << 1 << true << QStringList{"Diameter:"};
        QTest::newRow("no hole") << 0 << false << QStringList{"Diameter:"};
    }

    void holeRowsFollowTheSelection()
    {
        QFETCH(int, holes);
        QFETCH(bool, floating);
        QFETCH(QStringList, captions);
        Board board;
        QList<TGraphicsItem*> items{Polyline(board, Selvane::Milling, 1)};
        if (holes == 2)
            items << Hole(board, QPointF(0, 0), 3);
        // The last hole sits at (10 mm, -20 mm) in scene units; with Y pointing up the panel shows
        // 10 and 20, and its 1.2 mm diameter wins over the first hole's 3 mm.
        if (holes)
            items << Hole(board, QPointF(118.11023622047244, -236.2204724409449), 1.2, floating);
        TPropertySetForHole set(items);
        QCOMPARE(set.name, QString("Hole"));
        QCOMPARE(Captions(set), captions);
        QCOMPARE(set.diameterRow->spinBox->value(), holes ? 1.2 : 0.1);
        QCOMPARE(set.diameterRow->spinBox->suffix(), QString(" mm"));
        if (set.positionRow) {
            QCOMPARE(set.positionRow->widthBox->value(), 10.0);
            QCOMPARE(set.positionRow->heightBox->value(), 20.0);
        }
    }

    void holePositionMovesOnePlacedHole_data()
    {
        QTest::addColumn<bool>("secondBox");
        QTest::addColumn<double>("typed");
        QTest::addColumn<QPointF>("target");
        // Typing 3 in the second box moves Y to -3 mm in scene units, since the panel's Y points
        // up; typing -2.5 in the first changes X only and keeps Y at -20 mm.
        QTest::newRow("second box") << true << 3.0 << QPointF(10 * mm, -35.43307086614173);
        QTest::newRow("first box") << false << -2.5 << QPointF(-2.5 * mm, -20 * mm);
    }

    void holePositionMovesOnePlacedHole()
    {
        QFETCH(bool, secondBox);
        QFETCH(double, typed);
        QFETCH(QPointF, target);
        Board board;
        const QPointF at(118.11023622047244, -236.2204724409449);
        TGraphicsHoleItem* hole = Hole(board, at, 1);
        TPropertySetForHole set({hole});
        SetCommands commands(&set);
        (secondBox ? set.positionRow->heightBox : set.positionRow->widthBox)->setValue(typed);
        auto* move = commands.Single<TCmdItemPos>();
        QVERIFY(move);
        QCOMPARE(move->items, QList<TGraphicsItem*>{hole});
        QCOMPARE(move->value, target);
        // The set only builds the command: the hole stays put until Run, and Undo returns it to
        // where it was.
        QCOMPARE(hole->pos(), at);
        commands.Run();
        QCOMPARE(hole->pos(), target);
        commands.Undo();
        QCOMPARE(hole->pos(), at);
    }

    // Floating holes are sized at once, the others in one command, each judged by its own flag.
    void holeDiameterChangesTheHoles_data()
    {
        QTest::addColumn<QList<bool>>("floating");
        QTest::addColumn<int>("commanded");
        // Each hole is judged by its own flag, so only placed holes go into the command and its
        // item count equals the number of placed holes.
        QTest::newRow("two placed") << QList<bool>{false, false} << 2;
        QTest::newRow("floating then placed") << QList<bool>{true, false} << 1;
        QTest::newRow("placed then floating") << QList<bool>{false, true} << 1;
        QTest::newRow("two floating") << QList<bool>{true, true} << 0;
    }

    void holeDiameterChangesTheHoles()
    {
        QFETCH(QList<bool>, floating);
        QFETCH(int, commanded);
        Board board;
        QList<TGraphicsHoleItem*> holes;
        QList<TGraphicsItem*> items;
        for (int k = 0; k < floating.size(); ++k) {
            holes << Hole(board, QPointF(k * 10 * mm, 0), 1, floating.at(k));
            items << holes.last();
        }
        TPropertySetForHole set(items);
        SetCommands commands(&set);
        set.diameterRow->spinBox->setValue(1.5);
        const float size = float(1.5 * mm);
        for (int k = 0; k < holes.size(); ++k)
            if (floating.at(k))
                QCOMPARE(holes.at(k)->rect.width(), double(size));
        if (!commanded) {
            QVERIFY(commands.emitted.isEmpty());
            return;
        }
        auto* resize = commands.Single<TCmdRectSize>();
        QVERIFY(resize);
        QCOMPARE(resize->items.size(), commanded);
        // The commanded size is 1.5 mm in scene units, the same for width and height.
        QCOMPARE(resize->value, QSizeF(17.716535433070867, 17.716535433070867));
        commands.Run();
        // After Run every hole, floating or placed, has the new size; Undo then restores only the
        // placed ones to 1 mm.
        for (TGraphicsHoleItem* hole : holes)
            QCOMPARE(QSizeF(hole->rect.size()), QSizeF(size, size));
        commands.Undo();
        for (int k = 0; k < holes.size(); ++k)
            if (!floating.at(k))
                QCOMPARE(holes.at(k)->rect.width(), double(float(1 * mm)));
    }

    void diameterWithoutHolesChangesNothing()
    {
        Board board;
        TGraphicsPolylineItem* milling = Polyline(board, Selvane::Milling, 1);
        TPropertySetForHole set({milling});
        SetCommands commands(&set);
        set.diameterRow->spinBox->setValue(2);
        // SetPos is called directly as well; with no hole neither it nor the diameter change emits
        // a command or touches the polyline.
        set.SetPos(1, 2);
        QCOMPARE(commands.Count(), 0);
        QCOMPARE(milling->width, float(1 * mm));
    }

    // Only polylines on the Milling layer are taken; the width of the last is shown.
    void millingTakesPolylinesOnItsLayer_data()
    {
        QTest::addColumn<int>("otherLayer");
        QTest::addColumn<int>("millings");
        // Milling polylines get widths 0.5, 1.5 and so on; the silkscreen polyline and the hole
        // are left out of millings.
        QTest::newRow("milling only") << 0 << 2;
        QTest::newRow("silkscreen only") << int(Selvane::TopSilk) << 0;
        QTest::newRow("milling and silkscreen") << int(Selvane::TopSilk) << 1;
    }

    void millingTakesPolylinesOnItsLayer()
    {
        QFETCH(int, otherLayer);
        QFETCH(int, millings);
        Board board;
        QList<TGraphicsItem*> items;
        for (int k = 0; k < millings; ++k)
            items << Polyline(board, Selvane::Milling, 0.5 + k);
        if (otherLayer)
            items << Polyline(board, Selvane::Layer(otherLayer), 3);
        items << Hole(board, QPointF(0, 0), 1);
        TPropertySetForMilling set(items);
        QCOMPARE(set.name, QString("Milling"));
        QCOMPARE(set.millings.size(), millings);
        QCOMPARE(Captions(set), millings ? QStringList{"Line width:"} : QStringList());
        if (millings)
            QCOMPARE(set.widthRow->spinBox->value(), 0.5 + millings - 1);
    }

    void millingWidthChangesTheLines_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::newRow("placed") << false;
        QTest::newRow("floating") << true;
    }

    void millingWidthChangesTheLines()
    {
        QFETCH(bool, floating);
        Board board;
        TGraphicsPolylineItem* first = Polyline(board, Selvane::Milling, 1);
        TGraphicsPolylineItem* second = Polyline(board, Selvane::Milling, 2);
        if (floating)
            first->SetTFlag(TGraphicsItem::FlagTemp, true);
        TPropertySetForMilling set({first, second});
        SetCommands commands(&set);
        set.widthRow->spinBox->setValue(0.8);
        const float width = float(0.8 * mm);
        // A floating first line makes both lines change at once with no command, the placed second
        // line too.
        if (floating) {
            QVERIFY(commands.emitted.isEmpty());
            QCOMPARE(first->width, width);
            QCOMPARE(second->width, width);
            return;
        }
        // Otherwise one TCmdPenWidth is expected; the first line keeps 1 mm until it runs, and
        // Undo gives each line back its own width.
        QVERIFY(commands.Single<TCmdPenWidth>());
        QCOMPARE(first->width, float(1 * mm));
        commands.Run();
        QCOMPARE(first->width, width);
        QCOMPARE(second->width, width);
        commands.Undo();
        QCOMPARE(first->width, float(1 * mm));
        QCOMPARE(second->width, float(2 * mm));
    }

    void outlineShowsItsSizeReadOnly_data()
    {
        QTest::addColumn<QRectF>("contour");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("100 x 80") << QRectF(0, 0, 100 * mm, 80 * mm) << 100.0 << 80.0;
        // A rectangle with negative width and height still reads as 30 by 12.5 mm, so the row
        // shows the extent as positive lengths.
        QTest::newRow("drawn right to left, upwards") << QRectF(50 * mm, 20 * mm, -30 * mm, -12.5 * mm) << 30.0 << 12.5;
    }

    void outlineShowsItsSizeReadOnly()
    {
        QFETCH(QRectF, contour);
        QFETCH(double, width);
        QFETCH(double, height);
        Board board;
        TGraphicsOutlineItem* other = board.Outline(QRectF(0, 0, 10 * mm, 10 * mm));
        TGraphicsOutlineItem* outline = board.Outline(contour);
        // Among two outlines and a hole the set takes the outline listed last and skips the hole.
        TPropertySetForOutline set({other, Hole(board, QPointF(0, 0), 1), outline});
        QCOMPARE(set.name, QString("Outline"));
        QCOMPARE(set.outline, outline);
        QCOMPARE(Captions(set), QStringList{"Size:"});
        QCOMPARE(set.sizeRow->widthBox->value(), width);
        QCOMPARE(set.sizeRow->heightBox->value(), height);
        // The editor is disabled, so the size can be read on the panel but not changed there.
        QVERIFY(!set.sizeRow->editor->isEnabled());
        QCOMPARE(set.sizeRow->widthBox->suffix(), QString(" mm"));
    }

    void outlineSetWithoutOutlineHasNoRows()
    {
        Board board;
        TPropertySetForOutline set({Hole(board, QPointF(0, 0), 1)});
        QCOMPARE(set.name, QString("Outline"));
        QVERIFY(set.rows.isEmpty());
        // Without any outline the pointer stays null and no row is built.
        QCOMPARE(set.outline, nullptr);
    }
};

QTEST_MAIN(TestPropertySetBoardMechanics)
#include "tst_propertySetBoardMechanics.moc"
