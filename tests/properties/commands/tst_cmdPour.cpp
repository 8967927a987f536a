/*
 * Tests the pour property commands, which each set one field on every pour in a list, restore the
 * exact former values on undo and, except minimum area, refill the pours. A refill shows up
 * through a marker island slipped into each pour before redo or undo: refilling drops it, picking
 * islands again keeps it. Further slots check that minimum area only reselects islands, that a
 * layer change fills against the new layer, which commands merge, and the status-bar progress of
 * fill type. main builds a TApplication first, since that test reaches TApplication::Instance().
 */
#include "properties/commands/TCmdPourClBorder.h"
#include "properties/commands/TCmdPourClEtch.h"
#include "properties/commands/TCmdPourClPour.h"
#include "properties/commands/TCmdPourFillType.h"
#include "properties/commands/TCmdPourLayer.h"
#include "properties/commands/TCmdPourLineWidth.h"
#include "properties/commands/TCmdPourMinArea.h"
#include "properties/commands/TCmdPourNet.h"
#include "properties/commands/TCmdPourOnlyConn.h"
#include "properties/commands/TCmdPourPrio.h"
#include "properties/commands/TCmdPourThermEn.h"
#include "properties/commands/TCmdPourThermIsol.h"
#include "properties/commands/TCmdPourThermLine.h"

#include "application/TApplication.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/board/TPourIsland.h"
#include "workspace/TWorkspace.h"

#include "tests/support/BoardScene.h"

#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// Scale between the mm a command takes and what it stores: a command given 0.5 must store exactly
// 0.5 * mm.
constexpr double mm = 11.811023622047244;
// Marks the island that the tests slip into a pour: a refill drops it, a recollection keeps it.
constexpr float marker = -4242;

// A solid GND pour on Top over `r`, put on the board and filled.
TGraphicsPourItem* SolidPour(Board& board, QRectF const& r)
{
    TGraphicsPourItem* pour = board.Pour(r, QStringLiteral("GND"));
    // Solid brush set before Fill so the first fill already uses it.
    pour->brush.setStyle(Qt::SolidPattern);
    pour->Fill();
    return pour;
}

// Called again before every redo and undo, so each check sees a fresh marker.
void Mark(TGraphicsPourItem* pour)
{
    auto* island = new TPourIsland;
    island->length = marker;
    pour->islands << island;
}

// The exact float compare holds because the value is stored and compared as the same float
// constant.
bool Marked(TGraphicsPourItem const* pour)
{
    for (TPourIsland const* island : pour->islands)
        if (island->length == marker)
            return true;
    return false;
}

// make only builds the command; read returns the field as a QVariant; expected is the value after
// redo; refills tells whether redo and undo drop the marker.
struct Case
{
    std::function<QUndoCommand*(QList<TGraphicsPourItem*> const&)> make;
    std::function<QVariant(TGraphicsPourItem*)> read;
    QVariant expected;
    bool refills;
};

// Built once; the order must match the names array in setsStoresAndRefreshesEachPour_data, which
// is indexed by position. Lengths are given in mm and stored times mm, minimum area as given (2
// stays 2.0), priority as 255.
QList<Case> const& Cases()
{
    static const QList<Case> cases = {
        {[](auto const& p) { return new TCmdPourClEtch(p, 0.5); }, [](auto* p) { return p->toEtch; }, 0.5 * mm, true},
        {[](auto const& p) { return new TCmdPourClBorder(p, 0.5); }, [](auto* p) { return p->toBorder; }, 0.5 * mm, true},
        {[](auto const& p) { return new TCmdPourClPour(p, 0.5); }, [](auto* p) { return p->toPour; }, 0.5 * mm, true},
        {[](auto const& p) { return new TCmdPourLineWidth(p, 0.5); }, [](auto* p) { return p->lineWidth; }, 0.5 * mm, true},
        {[](auto const& p) { return new TCmdPourThermIsol(p, 0.5); }, [](auto* p) { return p->thermalIsolation; }, 0.5 * mm, true},
        {[](auto const& p) { return new TCmdPourThermLine(p, 0.5); }, [](auto* p) { return p->thermalLine; }, 0.5 * mm, true},
        {[](auto const& p) { return new TCmdPourMinArea(p, 2); }, [](auto* p) { return p->minArea; }, 2.0, false},
        {[](auto const& p) { return new TCmdPourOnlyConn(p, true); }, [](auto* p) { return p->onlyConnected; }, true, true},
        {[](auto const& p) { return new TCmdPourThermEn(p, false); }, [](auto* p) { return p->thermal; }, false, true},
        {[](auto const& p) { return new TCmdPourPrio(p, 255); }, [](auto* p) { return int(p->priority); }, 255, true},
        {[](auto const& p) { return new TCmdPourNet(p, QStringLiteral("VCC")); }, [](auto* p) { return p->Net(); },
         QStringLiteral("VCC"), true},
        {[](auto const& p) { return new TCmdPourLayer(p, Selvane::Bottom); }, [](auto* p) { return p->layer; },
         int(Selvane::Bottom), true},
        {[](auto const& p) { return new TCmdPourFillType(p, Qt::CrossPattern); },
         [](auto* p) { return int(p->brush.style()); }, int(Qt::CrossPattern), true},
    };
    return cases;
}

// File scope so the lambda connected in fillTypeTellsItsProgress can append to it without
// capturing anything.
QStringList shown;

} // namespace

class TestCmdPour : public QObject
{
    Q_OBJECT
private slots:
    void setsStoresAndRefreshesEachPour_data()
    {
        QTest::addColumn<int>("index");
        const char* names[] = {"clearance to etch", "clearance to border", "clearance to pours", "line width",
                               "thermal isolation", "thermal line", "minimum area", "only connected",
                               "thermal enable", "priority", "net", "layer", "fill type"};
        // One row per case, named through the same index.
        for (int i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s", names[i]) << i;
    }
    void setsStoresAndRefreshesEachPour()
    {
        QFETCH(int, index);
        Case const& c = Cases().at(index);
        Board board;
        // Two pours, so every command must act on each entry, not only the first.
        QList<TGraphicsPourItem*> pours{SolidPour(board, {0, 0, 200, 200}), SolidPour(board, {400, 0, 200, 200})};
        // A former value that the mm conversion could never give back.
        pours.at(0)->toEtch = 1.0 / 3;
        QList<QVariant> before;
        for (TGraphicsPourItem* pour : pours)
            before << c.read(pour);

        QUndoStack stack;
        // Not yet on the stack; the push in round 0 runs its first redo and the stack owns it from
        // then on.
        QUndoCommand* cmd = c.make(pours);
        for (int i = 0; i < pours.size(); ++i)
            QCOMPARE(c.read(pours.at(i)), before.at(i)); // building changes nothing
        // Round 1 redoes the same command after its undo, checking both directions twice.
        for (int round = 0; round < 2; ++round) {
            for (TGraphicsPourItem* pour : pours)
                Mark(pour);
            if (round == 0)
                stack.push(cmd);
            else
                stack.redo();
            for (TGraphicsPourItem* pour : pours) {
                QVERIFY(c.read(pour) == c.expected); // exactly, not fuzzily
                QCOMPARE(Marked(pour), !c.refills);
            }
            for (TGraphicsPourItem* pour : pours)
                Mark(pour);
            // Undo must give back each before value exactly, including the 1/3 that a mm round
            // trip would not reproduce.
            stack.undo();
            for (int i = 0; i < pours.size(); ++i) {
                QVERIFY(c.read(pours.at(i)) == before.at(i));
                QCOMPARE(Marked(pours.at(i)), !c.refills);
            }
        }
    }

    // A huge minimum area drops every island from the fill, yet the island count stays, so the
    // command only reselects islands; undo brings the lines back.
    void minimumAreaOnlyPicksIslandsAgain()
    {
        Board board;
        TGraphicsPourItem* pour = SolidPour(board, {0, 0, 200, 200});
        QVERIFY(!pour->fillLines.isEmpty());
        const int islands = pour->islands.size();
        QUndoStack stack;
        stack.push(new TCmdPourMinArea({pour}, 1e6));
        QVERIFY(pour->fillLines.isEmpty());
        QCOMPARE(pour->islands.size(), islands);
        stack.undo();
        QVERIFY(!pour->fillLines.isEmpty());
    }

    void layerChangeFillsForTheNewLayer()
    {
        Board board;
        // A one-mm bottom trace on another net across the pour: the fill on Bottom must clear it,
        // so the fill lines differ from those on Top.
        auto* trace = new TGraphicsWireItem;
        trace->SetLayer(Selvane::Bottom);
        trace->SetPenWidth(float(mm));
        trace->SetPoint1({-50, 100});
        trace->SetPoint2({250, 100});
        trace->SetNet(QStringLiteral("X"));
        board.Add(trace);
        TGraphicsPourItem* pour = SolidPour(board, {0, 0, 200, 200});
        const QVector<QLineF> onTop = pour->Lines();
        QUndoStack stack;
        stack.push(new TCmdPourLayer({pour}, Selvane::Bottom));
        const QVector<QLineF> onBottom = pour->Lines();
        QVERIFY(onBottom != onTop);
        // A fresh Fill gives the same lines, so the command filled for the new layer, not the old
        // one.
        pour->Fill();
        QCOMPARE(pour->Lines(), onBottom);
        stack.undo();
        QCOMPARE(pour->Lines(), onTop);
    }

    // Two clearance changes merge into one step whose undo returns the value from before both; two
    // equal fill types stay two steps.
    void clearancesMergeFillTypesNever()
    {
        Board board;
        QList<TGraphicsPourItem*> pours{SolidPour(board, {0, 0, 200, 200})};
        const double former = pours.first()->toEtch;
        QUndoStack stack;
        stack.push(new TCmdPourClEtch(pours, 0.5));
        stack.push(new TCmdPourClEtch(pours, 0.7));
        QCOMPARE(stack.count(), 1);
        QVERIFY(pours.first()->toEtch == 0.7 * mm);
        stack.undo();
        QVERIFY(pours.first()->toEtch == former);

        QUndoStack fills;
        fills.push(new TCmdPourFillType(pours, Qt::CrossPattern));
        fills.push(new TCmdPourFillType(pours, Qt::CrossPattern));
        QCOMPARE(fills.count(), 2);
    }

    void fillTypeTellsItsProgress()
    {
        Board board;
        QList<TGraphicsPourItem*> pours{SolidPour(board, {0, 0, 100, 100}), SolidPour(board, {200, 0, 100, 100}),
                                        SolidPour(board, {400, 0, 100, 100})};
        QStatusBar bar;
        // The commands report to this status bar; it is reset to nullptr before the local bar goes
        // out of scope.
        TApplication::Instance()->statusBar = &bar;
        shown.clear();
        connect(&bar, &QStatusBar::messageChanged, [](QString const& text) { shown << text; });
        // One message per pour, counted from 0, then an empty one that clears the bar, on redo and
        // undo alike.
        const QStringList expected = {"Pour 0 out of 3", "Pour 1 out of 3", "Pour 2 out of 3", ""};
        QUndoStack stack;
        stack.push(new TCmdPourFillType(pours, Qt::CrossPattern));
        QCOMPARE(shown, expected);
        QCOMPARE(bar.currentMessage(), QString());
        shown.clear();
        stack.undo();
        QCOMPARE(shown, expected);
        TApplication::Instance()->statusBar = nullptr;

        // Without a main window the pours are still refilled.
        for (TGraphicsPourItem* pour : pours)
            Mark(pour);
        stack.redo();
        for (TGraphicsPourItem* pour : pours) {
            QVERIFY(!Marked(pour));
            QCOMPARE(pour->brush.style(), Qt::CrossPattern);
        }
        // An empty list leaves the status bar cleared too.
        TApplication::Instance()->statusBar = &bar;
        bar.showMessage(QStringLiteral("busy"));
        // An empty list reports no pours but still clears the earlier message.
        stack.push(new TCmdPourFillType({}, Qt::SolidPattern));
        QCOMPARE(bar.currentMessage(), QString());
        TApplication::Instance()->statusBar = nullptr;
    }
};

// A custom main so TApplication exists before any test calls TApplication::Instance().
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestCmdPour test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cmdPour.moc"
