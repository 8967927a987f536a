/*
 * Tests the net tie commands on projects built by NetTieProject::Ties, which places sheet ties and
 * board ties by id and name and can close the board. Each test runs a command, mostly through a
 * QUndoStack, and checks which side changes, what undo gives back, and how repeated ties, closed
 * sides and empty lists are handled. The sync value given to Ties decides whether a rename crosses
 * from one side to the other. Pad sizes and wire widths go in as millimetres and are checked
 * against values scaled by mm.
 */
#include "properties/commands/TCmdNetTieBase.h"
#include "properties/commands/TCmdNetTieName.h"
#include "properties/commands/TCmdNetTieNameVis.h"
#include "properties/commands/TCmdNetTiePadSz.h"
#include "properties/commands/TCmdNetTiePcbLayer.h"
#include "properties/commands/TCmdNetTieSchSymbol.h"
#include "properties/commands/TCmdNetTieWireWidth.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "tests/support/NetTieProject.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The factor a millimetre value is multiplied by when it is stored: a width of 0.5 is expected as
// float(0.5 * mm), and a pad size of 1 comes out as exactly this number.
constexpr double mm = 11.811023622047244;

} // namespace

using NetTieProject::Ties;

class TestCmdNetTie : public QObject
{
    Q_OBJECT
private slots:
    // Which side a rename reaches: the side built from, the other one only while synchronised
    // and open; undo always gives the former names back.
    void renameReachesTheSidesTheProjectKeeps_data()
    {
        // Columns: whether the command is built from sheet ties or board ties, the project's sync
        // value, whether the board stays open, and the names each side is expected to show after
        // redo.
        QTest::addColumn<bool>("fromSheet");
        QTest::addColumn<int>("sync");
        QTest::addColumn<bool>("boardOpen");
        QTest::addColumn<bool>("sheetRenamed");
        QTest::addColumn<bool>("boardRenamed");
        QTest::newRow("sheet, sync 1") << true << 1 << true << true << true;
        QTest::newRow("sheet, sync 0") << true << 0 << true << true << false;
        QTest::newRow("board, sync 1") << false << 1 << true << true << true;
        QTest::newRow("board, sync 0") << false << 0 << true << false << true;
        // Synchronised, but with the board closed, only the sheet is renamed and the board tie
        // keeps NT7.
        QTest::newRow("sheet, sync 1, board closed") << true << 1 << false << true << false;
    }

    void renameReachesTheSidesTheProjectKeeps()
    {
        QFETCH(bool, fromSheet);
        QFETCH(int, sync);
        QFETCH(bool, boardOpen);
        QFETCH(bool, sheetRenamed);
        QFETCH(bool, boardRenamed);
        Ties t{quint32(sync)};
        TGraphicsNetTieSchItem* onSheet = t.SheetTie(7, "NT7");
        // A second sheet tie with id 7 and the same name follows onSheet in every row, so the
        // rename reaches sheet ties by id and not only the listed item.
        TGraphicsNetTieSchItem* onSecond = t.SheetTie(7, "NT7", true);
        // Id 8 stays NT8 in every row.
        TGraphicsNetTieSchItem* other = t.SheetTie(8, "NT8");
        TGraphicsNetTiePcbItem* onBoard = t.BoardTie(7, "NT7");
        if (!boardOpen)
            t.CloseBoard();
        TCmdNetTieName* cmd = fromSheet ? new TCmdNetTieName(QList<TGraphicsNetTieSchItem*>{onSheet}, "GND_TIE", t.project.get())
                                        : new TCmdNetTieName(QList<TGraphicsNetTiePcbItem*>{onBoard}, "GND_TIE", t.project.get());
        QUndoStack stack;
        stack.push(cmd);
        // An id of -1 means QUndoStack never merges this step with another.
        QCOMPARE(cmd->id(), -1);
        QCOMPARE(cmd->flags, quint16(0));
        QString const sheetName = sheetRenamed ? "GND_TIE" : "NT7";
        QCOMPARE(onSheet->Name(), sheetName);
        QCOMPARE(onSecond->Name(), sheetName);
        QCOMPARE(onBoard->Name(), QString(boardRenamed ? "GND_TIE" : "NT7"));
        QCOMPARE(other->Name(), QString("NT8"));
        // Undo gives back NT7 on all three ties, including any side the rename did not reach in
        // this row.
        stack.undo();
        QCOMPARE(onSheet->Name(), QString("NT7"));
        QCOMPARE(onSecond->Name(), QString("NT7"));
        QCOMPARE(onBoard->Name(), QString("NT7"));
    }

    // Twins of different names each get their own back, in both directions and again after a
    // second redo.
    void undoGivesEachTwinItsOwnName_data()
    {
        QTest::addColumn<bool>("fromSheet");
        QTest::newRow("from the sheet") << true;
        QTest::newRow("from the board") << false;
    }

    void undoGivesEachTwinItsOwnName()
    {
        QFETCH(bool, fromSheet);
        // With sync 1 a rename crosses sides, and the two twins start with different names, so
        // each side's old name is kept apart rather than shared.
        Ties t(1);
        TGraphicsNetTieSchItem* onSheet = t.SheetTie(3, "SHEET");
        TGraphicsNetTiePcbItem* onBoard = t.BoardTie(3, "BOARD");
        QUndoStack stack;
        if (fromSheet)
            stack.push(new TCmdNetTieName(QList<TGraphicsNetTieSchItem*>{onSheet}, "N", t.project.get()));
        else
            stack.push(new TCmdNetTieName(QList<TGraphicsNetTiePcbItem*>{onBoard}, "N", t.project.get()));
        // A second round checks that the next redo does not overwrite the kept names with N.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(onSheet->Name(), QString("N"));
            QCOMPARE(onBoard->Name(), QString("N"));
            stack.undo();
            QCOMPARE(onSheet->Name(), QString("SHEET"));
            QCOMPARE(onBoard->Name(), QString("BOARD"));
            stack.redo();
        }
    }

    // Ties are looked up at every run: one made again after the command was built is reached.
    void tieMadeAgainIsReachedById()
    {
        Ties t(0);
        TGraphicsNetTieSchItem* first = t.SheetTie(4, "A");
        QUndoStack stack;
        stack.push(new TCmdNetTieSchSymbol(QList<TGraphicsNetTieSchItem*>{first}, 2, t.project.get()));
        QCOMPARE(first->symbol, 2);
        stack.undo();
        // The old tie leaves the sheet but lives on, so that the new one cannot take its address.
        first->FromScene();
        std::unique_ptr<TGraphicsNetTieSchItem> gone(first);
        TGraphicsNetTieSchItem* again = t.SheetTie(4, "A");
        again->symbol = 1;
        // Redo finds tie 4 again by id, so the new tie gets symbol 2 while the old one keeps the 0
        // that undo gave it.
        stack.redo();
        QCOMPARE(again->symbol, 2);
        QCOMPARE(gone->symbol, 0);
        stack.undo();
        // Undo writes back the 0 kept when the command first ran, not the 1 the new tie had just
        // before this redo.
        QCOMPARE(again->symbol, 0);
    }

    void repeatedTieGivesOneIdAndOneOldValue()
    {
        Ties t;
        TGraphicsNetTiePcbItem* a = t.BoardTie(5, "A");
        TGraphicsNetTiePcbItem* b = t.BoardTie(6, "B");
        a->SetPadSize(10);
        b->SetPadSize(20);
        // Tie a appears twice: ids keep first-seen order, 5 then 6, with one old value each.
        TCmdNetTiePadSz cmd({a, b, a}, 1, t.project.get());
        QCOMPARE(cmd.ids, (QList<unsigned short>{5, 6}));
        QCOMPARE(cmd.oldValues, (QList<double>{10, 20}));
        TGraphicsNetTieSchItem* s = t.SheetTie(5, "A");
        // The same holds for the name command on sheet ties: one id and one old name.
        TCmdNetTieName name(QList<TGraphicsNetTieSchItem*>{s, s}, "X", t.project.get());
        QCOMPARE(name.ids, QList<unsigned short>{5});
        QCOMPARE(name.oldValues, QStringList{"A"});
    }

    void nameVisibilityStaysOnItsSide_data()
    {
        QTest::addColumn<int>("sync");
        QTest::newRow("sync 0") << 0;
        QTest::newRow("sync 1") << 1;
    }

    void nameVisibilityStaysOnItsSide()
    {
        QFETCH(int, sync);
        Ties t{quint32(sync)};
        TGraphicsNetTieSchItem* onSheet = t.SheetTie(2, "T");
        TGraphicsNetTiePcbItem* onBoard = t.BoardTie(2, "T");
        QUndoStack stack;
        // Even with sync 1, name visibility changes only the side the command was built from,
        // unlike a rename.
        stack.push(new TCmdNetTieNameVis(QList<TGraphicsNetTiePcbItem*>{onBoard}, false, t.project.get()));
        QVERIFY(!onBoard->nameVisible);
        QVERIFY(onSheet->nameVisible);
        stack.undo();
        QVERIFY(onBoard->nameVisible);
        stack.push(new TCmdNetTieNameVis(QList<TGraphicsNetTieSchItem*>{onSheet}, false, t.project.get()));
        QVERIFY(!onSheet->nameVisible);
        QVERIFY(onBoard->nameVisible);
        stack.undo();
        QVERIFY(onSheet->nameVisible);
    }

    void padSizeInMillimetresAndBackExactly()
    {
        Ties t;
        TGraphicsNetTiePcbItem* tie = t.BoardTie(1, "T");
        // 17.3 / 3 is not exact in binary, so undo restoring the same double shows the former size
        // is kept as it was, not converted to millimetres and back.
        double const former = 17.3 / 3;
        tie->SetPadSize(former);
        QUndoStack stack;
        stack.push(new TCmdNetTiePadSz({tie}, 1, t.project.get()));
        // The pads sit at plus and minus the size on the x axis, so a size of 1 mm moves pad2 to
        // (mm, 0).
        QCOMPARE(tie->PadSize(), 11.811023622047244);
        QCOMPARE(tie->pad2->pos(), QPointF(11.811023622047244, 0));
        stack.undo();
        QCOMPARE(tie->PadSize(), former);
        QCOMPARE(tie->pad1->pos(), QPointF(-former, 0));
    }

    void wireWidthInMillimetres()
    {
        Ties t;
        TGraphicsNetTiePcbItem* tie = t.BoardTie(1, "T");
        QUndoStack stack;
        stack.push(new TCmdNetTieWireWidth({tie}, 0.5, t.project.get()));
        QCOMPARE(tie->width, float(0.5 * mm));
        stack.undo();
        // Undo gives back the width the tie was created with.
        QCOMPARE(tie->width, TGraphicsNetTiePcbItem::DefaultWireWidth);
    }

    void layerMovesTheNameToTheSideSilk()
    {
        Ties t;
        TGraphicsNetTiePcbItem* tie = t.BoardTie(1, "T");
        QUndoStack stack;
        // Moving to Bottom also puts the name on the bottom silk and mirrors it horizontally, and
        // undo reverses both.
        stack.push(new TCmdNetTiePcbLayer({tie}, Selvane::Bottom, t.project.get()));
        QCOMPARE(tie->layer, int(Selvane::Bottom));
        QCOMPARE(tie->nameText->layer, int(Selvane::BotSilk));
        QVERIFY(tie->nameText->IsFlag(TGraphicsItem::FlagMirrorH));
        stack.undo();
        QCOMPARE(tie->layer, int(Selvane::Top));
        QCOMPARE(tie->nameText->layer, int(Selvane::TopSilk));
        QVERIFY(!tie->nameText->IsFlag(TGraphicsItem::FlagMirrorH));
    }

    void layerThatIsNoSideChangesNothing_data()
    {
        QTest::addColumn<int>("layer");
        // Layers 0 and 1 are neither side, so the command leaves the tie on Top.
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
    }

    void layerThatIsNoSideChangesNothing()
    {
        QFETCH(int, layer);
        Ties t;
        TGraphicsNetTiePcbItem* tie = t.BoardTie(1, "T");
        QUndoStack stack;
        stack.push(new TCmdNetTiePcbLayer({tie}, Selvane::Layer(layer), t.project.get()));
        QCOMPARE(tie->layer, int(Selvane::Top));
        // The layer is changed outside the command, and undo still writes the kept Top back and
        // returns the name to the top silk.
        tie->SetLayer(Selvane::Bottom);
        stack.undo();
        QCOMPARE(tie->layer, int(Selvane::Top));
        QCOMPARE(tie->nameText->layer, int(Selvane::TopSilk));
    }

    void symbolChangesOnlyTheNumber()
    {
        Ties t;
        // Only the symbol number changes: pin positions and name stay as they were.
        TGraphicsNetTieSchItem* tie = t.SheetTie(9, "T", true);
        QPointF const pin1 = tie->pin1->pos();
        QPointF const pin2 = tie->pin2->pos();
        QUndoStack stack;
        stack.push(new TCmdNetTieSchSymbol({tie}, 1, t.project.get()));
        QCOMPARE(tie->symbol, 1);
        QCOMPARE(tie->pin1->pos(), pin1);
        QCOMPARE(tie->pin2->pos(), pin2);
        QCOMPARE(tie->Name(), QString("T"));
        stack.undo();
        QCOMPARE(tie->symbol, 0);
    }

    // Without ties, or with both sides closed, nothing is found and nothing happens.
    void closedSidesAndEmptyListsChangeNothing()
    {
        Ties t(1);
        TGraphicsNetTiePcbItem* tie = t.BoardTie(1, "T");
        // With the board closed, the pad size command finds no tie, even with sync 1, and the size
        // stays at the default.
        t.CloseBoard();
        QUndoStack stack;
        stack.push(new TCmdNetTiePadSz({tie}, 1, t.project.get()));
        QCOMPARE(tie->PadSize(), TGraphicsNetTiePcbItem::DefaultPadSize);
        // An empty list records no ids, and pushing and undoing it changes nothing.
        auto* none = new TCmdNetTieName(QList<TGraphicsNetTieSchItem*>{}, "X", t.project.get());
        QVERIFY(none->ids.isEmpty());
        stack.push(none);
        stack.undo();
        // Without a schematic editor and with the board closed, the base class finds no ties on
        // either side.
        t.project->editorSchematic = nullptr;
        TCmdNetTieBase base(t.project.get());
        QVERIFY(base.GetNetTiesOnSch().isEmpty());
        QVERIFY(base.GetNetTiesOnPcb().isEmpty());
        // The working schematic is put back before t is destroyed.
        t.project->editorSchematic = t.sheet->working;
    }
};

QTEST_MAIN(TestCmdNetTie)
#include "tst_cmdNetTie.moc"
