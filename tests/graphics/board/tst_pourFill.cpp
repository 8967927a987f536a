/*
 * Tests the copper pour fill: each test builds a small board through the Board helper, fills a
 * pour and checks the fill lines, thermal spokes and islands it produces. The helpers in the
 * anonymous namespace reduce a filled pour to numbers or text. They give the distance from a point
 * to the nearest fill line, the count of islands that hold lines, and a text form of every island
 * for exact comparison. The `init` slot clears the settings store before every test, so no stored
 * value carries from one test into the next. Results are read through `Lines`, `ThermalLines`,
 * `islands` and `fillLines` after `Fill` or `TPourFillRun::Run`.
 */
#include "graphics/board/TGraphicsKeepoutItem.h"
#include "graphics/board/TGraphicsMeanderItem.h"
#include "graphics/board/TGraphicsOutlineItem.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/board/TPourFillRun.h"
#include "graphics/board/TPourIsland.h"
#include "graphics/board/TPourLine.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include "tests/support/BoardScene.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Scene units in one millimetre; every length in these tests is a multiple of it, so 20 * mm is a
// 20 mm side.
constexpr double mm = 11.811023622047244;


// Distance from p to the segment l, not to the infinite line through it. Example: l from (0,0) to
// (10,0) and p at (15,3) gives u = 1.5, clamped to 1, so the distance is measured to (10,0) and
// equals sqrt(25 + 9), about 5.83.
double Distance(QLineF const& l, QPointF const& p)
{
    const QPointF d = l.p2() - l.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    // A zero-length segment would divide by zero, so u falls back to 0 and the distance is
    // measured to p1.
    double u = length2 > 0 ? QPointF::dotProduct(p - l.p1(), d) / length2 : 0;
    u = qBound(0.0, u, 1.0);
    return QLineF(p, l.p1() + u * d).length();
}

// Distance from p to the nearest fill line (the line's centre, not its stroke edge).
double NearestLine(TGraphicsPourItem const& pour, QPointF const& p)
{
    // With no lines the result stays infinite, so "< 2" checks fail and "> clear" checks pass for
    // a pour that laid no copper.
    double best = std::numeric_limits<double>::infinity();
    for (QLineF const& l : pour.Lines())
        best = qMin(best, Distance(l, p));
    return best;
}

// Islands stay in the list even when they hold no lines, so only those with lines are counted.
int FilledIslands(TGraphicsPourItem const& pour)
{
    int n = 0;
    for (TPourIsland const* island : pour.islands)
        n += island->lines.isEmpty() ? 0 : 1;
    return n;
}

// Every island with lines, its lines and spokes, as text.
QStringList Islands(TGraphicsPourItem const& pour)
{
    QStringList result;
    for (TPourIsland const* island : pour.islands) {
        if (island->lines.isEmpty())
            continue;
        QString text;
        for (QLineF const& l : island->Lines(QPointF()))
            text += QStringLiteral("%1,%2-%3,%4 ").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
        // The bar separates an island's fill lines from its spokes, so a line moved from one list
        // to the other changes the text.
        text += QStringLiteral("|");
        for (QLineF const& l : island->ThermalLines(QPointF()))
            text += QStringLiteral("%1,%2-%3,%4 ").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
        result << text;
    }
    return result;
}

// Checks both fill lines and spokes, since either could pick up NaN or infinity from degenerate
// input.
bool AllFinite(TGraphicsPourItem const& pour)
{
    for (QLineF const& l : pour.Lines() + pour.ThermalLines())
        if (!std::isfinite(l.x1()) || !std::isfinite(l.y1()) || !std::isfinite(l.x2()) || !std::isfinite(l.y2()))
            return false;
    return true;
}

// A 20 mm square at the origin, used as the pour outline by most tests; `centre` is its middle.
const QRectF square(0, 0, 20 * mm, 20 * mm);
const QPointF centre(10 * mm, 10 * mm);

} // namespace

class TestPourFill : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    // The pour is never put into a workspace. It is preloaded with a stale island and line, so the
    // test can see that `Fill` clears them without laying new copper.
    void pourOffAWorkspaceIsOnlyCleared()
    {
        TGraphicsPourItem pour;
        pour.AddPoint(QPointF(0, 0));
        pour.AddPoint(QPointF(100, 0));
        pour.AddPoint(QPointF(100, 100));
        pour.islands << new TPourIsland;
        pour.fillLines << QLineF(0, 0, 1, 1);
        pour.Fill();
        QVERIFY(pour.islands.isEmpty());
        QVERIFY(pour.fillLines.isEmpty());
    }

    void emptyPourFillsOneIsland()
    {
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QStringLiteral("GND"));
        pour->Fill();
        QCOMPARE(FilledIslands(*pour), 1);
        QVERIFY(!pour->fillLines.isEmpty());
        QVERIFY(pour->thermalLines.isEmpty());
        // Within 2 units of the centre means copper covers the middle of an empty pour.
        QVERIFY(NearestLine(*pour, centre) < 2);
        // The strokes stay inside the outline.
        const double half = pour->lineWidth / 2;
        for (QLineF const& l : pour->Lines())
            for (QPointF const& p : {l.p1(), l.p2()})
                QVERIFY(square.adjusted(half - 0.5, half - 0.5, 0.5 - half, 0.5 - half).contains(p));
        QVERIFY(!pour->FillPath().isEmpty());
        pour->ResetFill();
        QVERIFY(pour->islands.isEmpty());
        QVERIFY(pour->fillLines.isEmpty());
    }

    // Both early exits are checked on one pour: no brush gives no islands, and deleting two of the
    // four corners leaves two points, too few to fill.
    void noFillStyleOrTooFewPointsGiveNothing()
    {
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QString());
        pour->brush.setStyle(Qt::NoBrush);
        pour->Fill();
        QVERIFY(pour->islands.isEmpty());
        pour->brush.setStyle(Qt::SolidPattern);
        // The higher index is deleted first so that index 2 still names an original corner.
        pour->DeletePoint(3);
        pour->DeletePoint(2);
        pour->Fill();
        QVERIFY(pour->islands.isEmpty());
    }

    // A pour with no net matches no item, so even a GND via with thermals always on becomes an
    // obstacle and gets no spokes.
    void emptyNetMakesEveryItemAnObstacle()
    {
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QString());
        board.Via(centre, QStringLiteral("GND"), TGraphicsViaItem::ThermalAlways);
        pour->Fill();
        QVERIFY(pour->thermalLines.isEmpty());
        // The copper centre must sit at the via radius plus the etch clearance plus half a stroke.
        // The check allows 0.5 units inside that and 1 unit beyond it.
        const double clear = TGraphicsViaItem::DefaultSize / 2 + pour->toEtch + pour->lineWidth / 2;
        QVERIFY(NearestLine(*pour, centre) > clear - 0.5);
        QVERIFY(NearestLine(*pour, centre) < clear + 1);
    }

    // The third row shows that two empty nets do not count as the same net: the trace still blocks
    // the pour.
    void tracesOfOtherNetsAreObstacles_data()
    {
        QTest::addColumn<QString>("pourNet");
        QTest::addColumn<QString>("traceNet");
        QTest::addColumn<bool>("flooded");
        QTest::addRow("same net") << "GND" << "GND" << true;
        QTest::addRow("other net") << "GND" << "X" << false;
        QTest::addRow("pour without a net") << "" << "" << false;
    }

    void tracesOfOtherNetsAreObstacles()
    {
        QFETCH(QString, pourNet);
        QFETCH(QString, traceNet);
        QFETCH(bool, flooded);
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, pourNet);
        // The trace runs from 2 mm to 18 mm across the middle, so it passes through the centre
        // point that is measured.
        TGraphicsWireItem* trace = board.Trace(QPointF(2 * mm, centre.y()), QPointF(18 * mm, centre.y()), traceNet);
        pour->Fill();
        const double clear = trace->width / 2 + pour->toEtch + pour->lineWidth / 2;
        if (flooded)
            QVERIFY(NearestLine(*pour, centre) < 2);
        else
            QVERIFY(NearestLine(*pour, centre) > clear - 0.5);
    }

    // The meander belongs to another net, so every bump must be cleared, not only its straight
    // baseline.
    void copperKeepsClearOfMeanderBumps()
    {
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QStringLiteral("GND"));
        auto* meander = board.Trace<TGraphicsMeanderItem>(QPointF(3 * mm, 8 * mm), QPointF(17 * mm, 8 * mm),
                                                          QStringLiteral("X"));
        meander->meanderWidth = 0.3 * mm;
        meander->meanderHeight = 2 * mm;
        // The bump points are rebuilt from the new width and height before the fill reads them.
        meander->UpdateMeander();
        pour->Fill();
        const double clear = meander->width / 2 + pour->toEtch + pour->lineWidth / 2;
        for (QPointF const& p : meander->points)
            QVERIFY(NearestLine(*pour, meander->mapToScene(p)) > clear - 0.5);
    }

    // ThermalNever floods over the via, ThermalByPour follows the pour's `thermal` flag, and
    // ThermalAlways gives spokes even with that flag off.
    void thermalModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("pourThermal");
        QTest::addColumn<int>("spokes");
        QTest::addRow("never") << int(TGraphicsViaItem::ThermalNever) << true << 0;
        QTest::addRow("by the pour, on") << int(TGraphicsViaItem::ThermalByPour) << true << 2;
        QTest::addRow("by the pour, off") << int(TGraphicsViaItem::ThermalByPour) << false << 0;
        QTest::addRow("always, pour off") << int(TGraphicsViaItem::ThermalAlways) << false << 2;
    }

    void thermalModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, pourThermal);
        QFETCH(int, spokes);
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QStringLiteral("GND"));
        pour->thermal = pourThermal;
        TGraphicsViaItem* via = board.Via(centre, QStringLiteral("GND"), mode);
        pour->Fill();
        QCOMPARE(pour->ThermalLines().size(), spokes);
        QCOMPARE(FilledIslands(*pour), 1);
        if (spokes == 0) {
            QVERIFY(NearestLine(*pour, centre) < 2); // flooded over
        } else {
            // With spokes, the fill itself keeps out beyond the via radius, and only the spokes
            // reach in.
            QVERIFY(NearestLine(*pour, centre) > TGraphicsViaItem::DefaultSize / 2);
            // Each spoke crosses the via from one side to the other.
            for (QLineF const& l : pour->ThermalLines())
                QVERIFY(Distance(l, centre) < 1e-6);
            // A via with spokes counts as connected to the pour.
            QVERIFY(pour->IsConnectedToPadVia(via));
        }
        pour->areaInShape = true; // the via lies inside, away from the outline
        QCOMPARE(pour->IntersectedPadVias(), QList<TGraphicsViaItem*>() << via);
    }

    // The wall is a default line item, not on the pour's net, spanning past both edges of the
    // square. It splits the pour into two islands and stands 0.95 mm left of the via.
    void spokeIntoOneIslandOnly()
    {
        // A wall of another net on the left of the via cuts off its left spoke.
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QStringLiteral("GND"));
        board.Via(centre, QStringLiteral("GND"), TGraphicsViaItem::ThermalAlways);
        board.Line(QPointF(centre.x() - 0.95 * mm, -mm), QPointF(centre.x() - 0.95 * mm, 21 * mm));
        pour->Fill();
        QCOMPARE(FilledIslands(*pour), 2);
        const QVector<QLineF> spokes = pour->ThermalLines();
        QCOMPARE(spokes.size(), 2);
        // The horizontal pair ends at the centre on its cut-off side.
        QCOMPARE(spokes[0].p2(), centre);
        // The kept spoke is horizontal and starts on the right side, in the island that the wall
        // does not cut off.
        QCOMPARE(spokes[0].p1().y(), centre.y());
        QVERIFY(spokes[0].p1().x() > centre.x());
    }

    // A higher priority keeps the overlap; equal priorities let both pours fill it.
    void priorities_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("firstReachesOverlap");
        QTest::addColumn<bool>("secondReachesOverlap");
        QTest::addRow("equal") << 0 << 0 << true << true;
        QTest::addRow("first higher") << 5 << 1 << false << true;
        QTest::addRow("second higher") << 1 << 200 << true << false;
    }

    void priorities()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, firstReachesOverlap);
        QFETCH(bool, secondReachesOverlap);
        Board board;
        TGraphicsPourItem* a = board.Pour(square, QStringLiteral("A"));
        // The second pour is shifted by 10 mm on both axes, so the two overlap in the square from
        // 10 mm to 20 mm.
        TGraphicsPourItem* b = board.Pour(square.translated(10 * mm, 10 * mm), QStringLiteral("B"));
        a->priority = quint8(first);
        b->priority = quint8(second);
        // `a` fills before `b`, yet in the "second higher" row `b` still wins, so the result does
        // not depend on fill order.
        a->Fill();
        b->Fill();
        const QPointF overlap(15 * mm, 15 * mm);
        QCOMPARE(NearestLine(*a, overlap) < 2, firstReachesOverlap);
        QCOMPARE(NearestLine(*b, overlap) < 2, secondReachesOverlap);
        // The obstacle is the other pour's outline, not its copper.
        if (!firstReachesOverlap)
            QVERIFY(NearestLine(*a, QPointF(9 * mm, 15 * mm)) < 2);
    }

    void disabledKeepoutDoesNotBlock_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addRow("enabled") << true;
        QTest::addRow("disabled") << false;
    }

    void disabledKeepoutDoesNotBlock()
    {
        QFETCH(bool, enabled);
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QStringLiteral("GND"));
        // A 10 mm square keepout in the middle of the pour, turned on or off on the Top layer
        // only.
        auto* keepout = new TGraphicsKeepoutItem;
        keepout->AddPoint(QPointF(5 * mm, 5 * mm));
        keepout->AddPoint(QPointF(15 * mm, 5 * mm));
        keepout->AddPoint(QPointF(15 * mm, 15 * mm));
        keepout->AddPoint(QPointF(5 * mm, 15 * mm));
        keepout->SetLayerEnable(Selvane::Top, enabled);
        board.Add(keepout);
        pour->Fill();
        QCOMPARE(NearestLine(*pour, centre) < 2, !enabled);
        // Copper stays out of the band just inside the keepout's edge too.
        if (enabled)
            QVERIFY(NearestLine(*pour, QPointF(5.1 * mm, 10 * mm)) > pour->lineWidth / 2);
        // The corner at 2 mm lies outside the keepout and stays flooded in both rows.
        QVERIFY(NearestLine(*pour, QPointF(2 * mm, 2 * mm)) < 2);
    }

    // A wall at x = 2 mm cuts off a thin strip on the left. A minimum area set between the two
    // island areas then hides only that strip.
    void smallIslandsAreNotDrawn()
    {
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QStringLiteral("GND"));
        board.Line(QPointF(2 * mm, -mm), QPointF(2 * mm, 21 * mm));
        pour->Fill();
        QCOMPARE(FilledIslands(*pour), 2);
        const int all = pour->fillLines.size();
        // Before the limit is set, the narrow strip holds copper at 1 mm from the left edge.
        QVERIFY(NearestLine(*pour, QPointF(mm, 10 * mm)) < 2);
        float small = 1e9f;
        float large = 0;
        for (TPourIsland const* island : pour->islands) {
            if (island->lines.isEmpty())
                continue;
            // `Square` gives an island's area in square millimetres for the given stroke width.
            small = qMin(small, island->Square(float(pour->lineWidth)));
            large = qMax(large, island->Square(float(pour->lineWidth)));
        }
        QVERIFY(small > 10 && small < 80); // about 1.5 by 19.7 mm
        QVERIFY(large > 300);
        // The midpoint of the smallest and largest areas is above the strip and below the main
        // island.
        pour->minArea = (small + large) / 2;
        // `CollectLines` rebuilds `fillLines` from the islands already found, without a new fill,
        // so only the minimum area changes the result.
        pour->CollectLines();
        QCOMPARE(FilledIslands(*pour), 2); // kept, not drawn
        QVERIFY(pour->fillLines.size() < all);
        // More than 5 units from any line at the strip's middle means none of its copper was
        // collected.
        QVERIFY(NearestLine(*pour, QPointF(mm, 10 * mm)) > 5);
        pour->minArea = 0;
        pour->CollectLines();
        // With the limit removed, the same islands give back every line.
        QCOMPARE(pour->fillLines.size(), all);
    }

    // A 15 mm board outline inside the 20 mm pour must clip all copper to the board.
    void boardEdgeClipsThePour()
    {
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QStringLiteral("GND"));
        board.Outline(QRectF(0, 0, 15 * mm, 15 * mm));
        pour->Fill();
        QVERIFY(!pour->fillLines.isEmpty());
        // The limit is the board edge minus half of the line width less 0.1, plus 0.5 units of
        // slack for each coordinate.
        const double limit = 15 * mm - (pour->lineWidth - 0.1) / 2 + 0.5;
        for (QLineF const& l : pour->Lines())
            QVERIFY(l.x1() <= limit && l.x2() <= limit && l.y1() <= limit && l.y2() <= limit);
        // A contour runs along the board edge.
        QVERIFY(NearestLine(*pour, QPointF(15 * mm - pour->lineWidth / 2, 7 * mm)) < 2);
    }

    // A board larger than the pour must change nothing: the island text must match a board without
    // any outline, so no contour is laid along a board edge the pour never reaches.
    void pourInsideTheBoardLaysNoBoardContour()
    {
        Board plain;
        TGraphicsPourItem* alone = plain.Pour(square, QStringLiteral("GND"));
        alone->Fill();
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QStringLiteral("GND"));
        board.Outline(QRectF(-10 * mm, -10 * mm, 40 * mm, 40 * mm));
        pour->Fill();
        QCOMPARE(Islands(*pour), Islands(*alone));
    }

    // Horizontal hatching must give rows, vertical hatching columns, and cross hatching both, all
    // within one connected island.
    void hatchedRowsJoinThroughContours_data()
    {
        QTest::addColumn<int>("style");
        QTest::addRow("horizontal") << int(Qt::HorPattern);
        QTest::addRow("vertical") << int(Qt::VerPattern);
        QTest::addRow("cross") << int(Qt::CrossPattern);
    }

    void hatchedRowsJoinThroughContours()
    {
        QFETCH(int, style);
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QStringLiteral("GND"));
        pour->brush.setStyle(Qt::BrushStyle(style));
        pour->Fill();
        QCOMPARE(FilledIslands(*pour), 1);
        bool horizontal = false;
        bool vertical = false;
        for (QLineF const& l : pour->Lines()) {
            // Short pieces are skipped, so only long rows and columns are examined.
            if (l.length() < 5 * mm)
                continue;
            // Rows and columns, not the contours along the edges.
            const double low = pour->lineWidth / 2 + 1;
            const double high = 20 * mm - low;
            horizontal |= qAbs(l.dy()) < 1e-6 && l.y1() > low && l.y1() < high;
            vertical |= qAbs(l.dx()) < 1e-6 && l.x1() > low && l.x1() < high;
        }
        QCOMPARE(horizontal, style != Qt::VerPattern);
        QCOMPARE(vertical, style != Qt::HorPattern);
    }

    // The indexed search must give exactly the same islands and spokes as the plain search, for
    // both solid and cross-hatched fills.
    void indexedSearchAgreesWithPlainSearch_data()
    {
        QTest::addColumn<int>("style");
        QTest::addRow("solid") << int(Qt::SolidPattern);
        QTest::addRow("cross") << int(Qt::CrossPattern);
    }

    void indexedSearchAgreesWithPlainSearch()
    {
        QFETCH(int, style);
        Board board;
        TGraphicsPourItem* pour = board.Pour(QRectF(0, 0, 30 * mm, 25 * mm), QStringLiteral("GND"));
        pour->brush.setStyle(Qt::BrushStyle(style));
        // A fixed seed makes the board the same on every run.
        QRandomGenerator random(17);
        for (int k = 0; k < 40; ++k) {
            // Vias may land up to 2 mm past the 30 by 25 mm pour, so some lie on or outside its
            // edge.
            const QPointF p(random.bounded(32 * mm), random.bounded(27 * mm));
            // Every third via is on GND and the rest each get their own net. Odd indices have
            // thermals always on and even ones never, which mixes spokes and obstacles.
            board.Via(p, k % 3 == 0 ? QStringLiteral("GND") : QStringLiteral("N%1").arg(k),
                      k % 2 ? TGraphicsViaItem::ThermalAlways : TGraphicsViaItem::ThermalNever);
        }
        for (int k = 0; k < 15; ++k) {
            const QPointF a(random.bounded(30 * mm), random.bounded(25 * mm));
            // Each line gets a random offset of up to 5 mm in each direction from its start.
            board.Line(a, a + QPointF(random.bounded(10 * mm) - 5 * mm, random.bounded(10 * mm) - 5 * mm));
        }
        QStringList results;
        for (bool indexed : {false, true}) {
            // Each pass starts from an empty fill, so the second pass cannot reuse the first one's
            // islands.
            pour->ResetFill();
            TPourFillRun run(pour);
            run.indexed = indexed;
            run.Run();
            results << Islands(*pour).join(QLatin1Char('\n'));
        }
        // At least one newline means at least two filled islands, so the comparison below is not
        // between trivial results.
        QVERIFY(results[0].count(QLatin1Char('\n')) > 0);
        QCOMPARE(results[1], results[0]);
    }

    // A fill used to be able to run without end (rows that never advance) or on undefined
    // geometry; every input now ends with a defined fill.
    void fillEndsOnDegenerateInput_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("zero-area outline") << "flat";
        QTest::addRow("one repeated point") << "point";
        QTest::addRow("zero line width") << "width 0";
        QTest::addRow("line width of the row gap") << "width 0.1";
        QTest::addRow("line width not a number") << "width nan";
        QTest::addRow("infinite clearance") << "clearance inf";
        QTest::addRow("far too many rows") << "huge";
        QTest::addRow("board outline without nodes") << "no board";
        QTest::addRow("board outline of one segment") << "flat board";
        QTest::addRow("board outline of nodes in a line") << "line board";
        QTest::addRow("zero-size via") << "via 0";
        QTest::addRow("zero-length line") << "line 0";
        QTest::addRow("obstacle covering everything") << "cover";
    }

    // Every case must finish within a minute with only finite coordinates. It must then give the
    // expected empty or non-empty fill twice: once from scratch and once over its own result.
    void fillEndsOnDegenerateInput()
    {
        QFETCH(QString, kind);
        Board board;
        TGraphicsPourItem* pour = board.Pour(square, QStringLiteral("GND"));
        // Only the cases for an outline without nodes, a zero-size via and a zero-length line
        // still expect copper.
        bool expectEmpty = true;
        if (kind == QLatin1String("flat")) {
            // Four collinear points make an outline with zero area.
            pour->SetGeometry(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(20, 0), QPointF(30, 0)}));
        } else if (kind == QLatin1String("point")) {
            pour->SetGeometry(QPolygonF({QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), QPointF(5, 5)}));
        } else if (kind == QLatin1String("width 0")) {
            pour->lineWidth = 0;
        } else if (kind == QLatin1String("width 0.1")) {
            // A line width of 0.1 units equals the row gap named in the data row.
            pour->lineWidth = 0.1;
        } else if (kind == QLatin1String("width nan")) {
            pour->lineWidth = std::nan("");
        } else if (kind == QLatin1String("clearance inf")) {
            pour->toEtch = std::numeric_limits<double>::infinity();
        } else if (kind == QLatin1String("huge")) {
            // A square of 1e6 units with 0.11-unit lines asks for far more rows than the fill
            // should lay.
            pour->SetGeometry(QPolygonF({QPointF(0, 0), QPointF(1e6, 0), QPointF(1e6, 1e6), QPointF(0, 1e6)}));
            pour->lineWidth = 0.11;
        } else if (kind == QLatin1String("no board")) {
            board.Add(new TGraphicsOutlineItem); // no shape: the scene never finds it
            expectEmpty = false;
        } else if (kind == QLatin1String("flat board")) {
            TGraphicsOutlineItem* outline = board.Outline(QRectF(0, 0, 15 * mm, 15 * mm));
            // Removing two of the four corners leaves a board outline of a single segment.
            outline->DeletePoint(3);
            outline->DeletePoint(2);
        } else if (kind == QLatin1String("line board")) {
            TGraphicsOutlineItem* outline = board.Outline(QRectF(0, 0, 15 * mm, 15 * mm));
            // All four board nodes lie on the horizontal line through the centre, so the board has
            // no area.
            outline->SetGeometry(QPolygonF({QPointF(-mm, centre.y()), QPointF(5 * mm, centre.y()),
                                            QPointF(10 * mm, centre.y()), QPointF(25 * mm, centre.y())}));
        } else if (kind == QLatin1String("via 0")) {
            // A zero-size via of another net must neither block the whole pour nor give undefined
            // geometry.
            board.Via(centre, QStringLiteral("X"), TGraphicsViaItem::ThermalNever)->SetSize(0, 0);
            expectEmpty = false;
        } else if (kind == QLatin1String("line 0")) {
            board.Line(centre, centre);
            expectEmpty = false;
        } else if (kind == QLatin1String("cover")) {
            // The line lies at y = 10 mm with a 30 mm pen, so it covers from -5 mm to 25 mm and
            // buries the whole square.
            board.Line(QPointF(-mm, 10 * mm), QPointF(21 * mm, 10 * mm))->SetPenWidth(float(30 * mm));
        }
        QElapsedTimer timer;
        timer.start();
        pour->Fill();
        // `elapsed` is in milliseconds, so the limit is one minute.
        QVERIFY(timer.elapsed() < 60000);
        QVERIFY(AllFinite(*pour));
        QCOMPARE(pour->fillLines.isEmpty(), expectEmpty);
        pour->Fill(); // and again from a filled state
        QCOMPARE(pour->fillLines.isEmpty(), expectEmpty);
    }
};

QTEST_MAIN(TestPourFill)
#include "tst_pourFill.moc"
