// Rat lines of a board: pads grouped by the copper that joins them, each group linked to the
// nearest pad of a later group; priorities from the net table, the filter and its label, the
// partial updates and clearing; and the vias and pads that traces join across layers.
#include "objects/project/TBoard.h"

#include "application/TApplication.h"
#include "bench/project/ProjectGenerator.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "objects/project/TNetModel.h"
#include "tests/support/ItemLists.h"
#include "tests/support/ItemMarks.h"
#include "tests/support/RatLists.h"
#include "tests/support/TBoardEditorStandIn.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A project with a schematic (for its net table) and a board shown in an editor.
struct Shown {
    // Members are destroyed in reverse order, so the editor goes first, then the project that made
    // its board, and the temporary directory last.
    QTemporaryDir dir;
    std::unique_ptr<TProject> project;
    // This is a raw pointer from CreateBoard and is not deleted here.
    TBoard* board = nullptr;
    std::unique_ptr<TBoardEditorStandIn> editor;
    // Each package made by Pad takes the next component id, starting at 1, so ids follow the order
    // in which pads are created.
    quint16 nextId = 1;

    Shown()
    {
        project.reset(new TProject(dir.filePath("p.kpr")));
        // The schematic page gives the project a schematic, and through it the net table that the
        // priority tests fill.
        project->CreateSchPage(QStringLiteral("A"), QSize(297, 210));
        board = project->CreateBoard(QStringLiteral("PCB"));
        editor.reset(new TBoardEditorStandIn(board));
    }

    // A package of one pad, whose pad lies at `at` (scene units) on the net.
    TGraphicsPadItem* Pad(QPointF const& at, QString const& net)
    {
        // Generator package 1 has one pad, and PadItems(true).first() picks that pad.
        TGraphicsPackageItem* package = ProjectGenerator::BoardPackage(*project, 1)->CreatePackageItem(nullptr);
        package->componentId = nextId++;
        package->setPos(at);
        TGraphicsPadItem* pad = package->PadItems(true).first();
        pad->SetNet(net);
        editor->Draw(package);
        return pad;
    }

    // Both ends are linked, not just placed on the pads, so the board sees the two items as joined
    // by copper.
    TGraphicsWireItem* Trace(TGraphicsViaItem* a, TGraphicsViaItem* b, Selvane::Layer layer = Selvane::Top)
    {
        auto* trace = new TGraphicsWireItem(nullptr);
        trace->SetPoint1(a->scenePos());
        trace->SetPoint2(b->scenePos());
        trace->SetLayer(layer);
        trace->LinkToFirst(a);
        trace->LinkToLast(b);
        editor->Draw(trace);
        return trace;
    }

    // The rat line is added to both ends' lists, the same lists that ClearRats is checked to
    // empty.
    TGraphicsRatLineItem* Rat(TGraphicsViaItem* a, TGraphicsViaItem* b, int priority)
    {
        auto* rat = new TGraphicsRatLineItem(a, b);
        a->rats << rat;
        b->rats << rat;
        rat->priority = priority;
        editor->Draw(rat);
        return rat;
    }

    QList<TGraphicsRatLineItem*> Rats() const
    {
        QList<TGraphicsRatLineItem*> rats;
        for (TGraphicsItem* item : editor->Shown(Selvane::ItemRatLine))
            rats << static_cast<TGraphicsRatLineItem*>(item);
        return rats;
    }

    // The pairs that rat lines join, named by the pads' x positions, sorted.
    QStringList Pairs() const
    {
        QStringList pairs;
        for (TGraphicsRatLineItem* rat : Rats()) {
            QStringList ends{QString::number(rat->item1->scenePos().x()), QString::number(rat->item2->scenePos().x())};
            ends.sort();
            pairs << ends.join('-');
        }
        pairs.sort();
        return pairs;
    }
};

} // namespace

class TestBoardRats : public QObject
{
    Q_OBJECT
private slots:
    // Pads at x 0, 10 and 4 get ids 1, 2 and 3. In that order, pad 1's nearest later pad is pad 3
    // (4 away rather than 10), and pad 2 can only reach pad 3. That gives 0-4 and 10-4, even
    // though they are passed as p3, p2, p1.
    void eachGroupLinksToTheNearestPadOfALaterGroup()
    {
        Shown shown;
        TGraphicsPadItem* p1 = shown.Pad({0, 0}, "N");
        TGraphicsPadItem* p2 = shown.Pad({10, 0}, "N");
        TGraphicsPadItem* p3 = shown.Pad({4, 0}, "N");
        shown.board->UpdateRatsForNet({p3, p2, p1}, {});
        QCOMPARE(shown.Pairs(), QStringList({"0-4", "10-4"}));
        QCOMPARE(p3->rats.size(), 2);
        QCOMPARE(p1->rats.size(), 1);
    }

    // Three pads, the middle one as far from each of the others: which of the two equal lines is
    // drawn follows the component ids (then pad numbers), not the order the scene lists the pads in.
    void equalLinesFollowTheComponentIds_data()
    {
        // There is one row for each of the six orders in which the three pads can be created.
        QTest::addColumn<QList<int>>("order");
        QList<int> order{0, 1, 2};
        do
            QTest::newRow(qPrintable(QString("made %1 %2 %3").arg(order[0]).arg(order[1]).arg(order[2]))) << order;
        while (std::next_permutation(order.begin(), order.end()));
    }

    void equalLinesFollowTheComponentIds()
    {
        QFETCH(QList<int>, order);
        // The pad at 0 is 10 from each of the others. Ids are k + 1, so the pads at 0, 10 and -10
        // get ids 1, 2 and 3. Pad 1 ties between id 2 and id 3 and takes id 2, giving 0-10. Pad 2
        // then reaches id 3, giving -10-10.
        const QList<QPointF> places{{0, 0}, {10, 0}, {-10, 0}};
        Shown shown;
        QList<TGraphicsPadItem*> pads;
        for (int k : order) {
            TGraphicsPadItem* pad = shown.Pad(places.at(k), "N");
            static_cast<TGraphicsPackageItem*>(pad->parentItem())->componentId = quint16(k + 1);
            pads << pad;
        }
        shown.board->UpdateRats();
        QCOMPARE(shown.Pairs(), QStringList({"-10-10", "0-10"}));
        // The lines are cleared so that the per-net update below starts from none.
        for (TGraphicsRatLineItem* rat : shown.Rats())
            delete rat;
        QList<TGraphicsViaItem*> given;
        // Pads are passed as via items, in the order they were created.
        for (TGraphicsPadItem* pad : pads)
            given << pad;
        shown.board->UpdateRatsForNet(given, {});
        QCOMPARE(shown.Pairs(), QStringList({"-10-10", "0-10"}));
    }

    void copperJoinsAGroupAndAPourDoesNot()
    {
        Shown shown;
        TGraphicsPadItem* a = shown.Pad({0, 0}, "ROUTED");
        TGraphicsPadItem* b = shown.Pad({50, 0}, "ROUTED");
        auto* via = new TGraphicsViaItem(nullptr);
        via->setPos(25, 0);
        shown.editor->Draw(via);
        // The routed pads are joined through the via by one Top trace and one Bottom trace, so
        // they form one group and get no line.
        shown.Trace(a, via);
        shown.Trace(via, b, Selvane::Bottom);
        shown.Pad({0, 100}, "POURED");
        shown.Pad({50, 100}, "POURED");
        auto* pour = new TGraphicsPourItem(nullptr);
        QString first = "<pour layer=\"68\" net=\"POURED\">";
        const QStringList lines{first, "<point x=\"-10\" y=\"-10\"/>", "<point x=\"100\" y=\"-10\"/>",
                                "<point x=\"100\" y=\"-200\"/>", "</pour>"};
        // FromXml is given the opening line separately and starts reading the point lines at index
        // 1.
        int index = 1;
        pour->FromXml(first, lines, index);
        shown.editor->Draw(pour);

        shown.board->UpdateRats();
        // Only the POURED pads get a line, so the pour drawn on their net does not join them.
        QCOMPARE(shown.Pairs(), QStringList({"0-50"}));
        QCOMPARE(shown.Rats().first()->Net(), QString("POURED"));
    }

    void padsAtOnePointGetAZeroLengthLine()
    {
        Shown shown;
        shown.Pad({7, 7}, "N");
        shown.Pad({7, 7}, "N");
        shown.board->UpdateRats();
        QCOMPARE(shown.Rats().size(), 1);
        TGraphicsRatLineItem* rat = shown.Rats().first();
        // Two pads at the same point still get their own line, between two different items of
        // length zero.
        QCOMPARE(rat->item1->scenePos(), rat->item2->scenePos());
        QVERIFY(rat->item1 != rat->item2);
    }

    // A full update rebuilds every net; the named and component forms only theirs.
    void updatesRebuildOnlyTheirNets()
    {
        Shown shown;
        shown.Pad({0, 0}, "A");
        TGraphicsPadItem* a2 = shown.Pad({10, 0}, "A");
        shown.Pad({0, 50}, "B");
        shown.Pad({10, 50}, "B");
        shown.board->UpdateRats();
        QCOMPARE(shown.Rats().size(), 2);
        TGraphicsRatLineItem* ratB = nullptr;
        for (TGraphicsRatLineItem* rat : shown.Rats())
            if (rat->Net() == "B")
                ratB = rat;
        QVERIFY(ratB);
        // Only the B line is marked. Sorted marks of {0, 1} after an update show that the B line
        // survived and the A line is unmarked.
        MarkItem(ratB);

        shown.board->UpdateRats(QStringList{"A"});
        QCOMPARE(shown.Rats().size(), 2);
        QCOMPARE(Sorted(MarksOf(shown.Rats())), QList<int>({0, 1}));

        const auto* package = static_cast<TGraphicsPackageItem*>(a2->parentItem());
        // This is a2's package, whose component id is 2.
        shown.board->UpdateRats(QList<unsigned short>{package->componentId});
        QCOMPARE(shown.Rats().size(), 2);
        QCOMPARE(Sorted(MarksOf(shown.Rats())), QList<int>({0, 1}));
        // a2's line runs to the first pad, so the ids on it are 1 and 2.
        QCOMPARE(shown.board->ComponentIdsOnRat(a2), QList<unsigned short>({quint16(1), quint16(2)}));

        // An id that matches no component leaves both lines in place.
        shown.board->UpdateRats(QList<unsigned short>{99});
        QCOMPARE(shown.Rats().size(), 2);
    }

    // An update keeps the lines that come back the same and remakes the others; either way the
    // board ends as it would with every line made afresh, down to the order each pad lists them.
    void updatedLinesMatchLinesMadeAfresh_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("allKept");
        QTest::newRow("nothing changed") << "none" << true;
        QTest::newRow("net priority changed") << "priority" << true;
        QTest::newRow("a pad moved") << "move" << false;
        QTest::newRow("a pad changed net") << "net" << false;
        QTest::newRow("a line drawn with a gradient") << "gradient" << false;
        QTest::newRow("a line selected") << "select" << false;
    }
    void updatedLinesMatchLinesMadeAfresh()
    {
        QFETCH(QString, change);
        QFETCH(bool, allKept);
        Shown shown;
        TNetModel* nets = shown.project->schematic->netModel;
        // A is listed in the net table and B is not.
        nets->AddNet("A", QString(), QString(), QString(), 0);
        QList<TGraphicsPadItem*> a;
        // The pads at 30 and 31 share a trace. A then has four groups and three lines, and B has
        // three pads and two lines, for five in all.
        for (double x : {0.0, 12.0, 30.0, 31.0, 55.0})
            a << shown.Pad({x, 0}, "A");
        shown.Trace(a.at(2), a.at(3));
        QList<TGraphicsPadItem*> b;
        for (double x : {0.0, 20.0, 45.0})
            b << shown.Pad({x, 40}, "B");
        shown.board->UpdateRats();
        QGraphicsScene* scene = shown.editor->workspace.scene();
        const QList<TGraphicsRatLineItem*> before = RatLinesOf(scene);
        QCOMPARE(before.size(), 5);
        MarkItems(before);

        if (change == "priority") {
            nets->SetPriority("A", "4");
            shown.board->UpdateRats();
        } else if (change == "move") {
            a.at(1)->parentItem()->setPos(50, 0);
            shown.board->UpdateRats();
        } else if (change == "net") {
            b.at(1)->SetNet("A");
            shown.board->UpdateRats();
        } else if (change == "gradient") {
            for (TGraphicsRatLineItem* rat : before)
                if (rat->Net() == "A")
                    rat->SetGradient(Qt::red, Qt::blue);
            shown.board->UpdateRats(QStringList{"A"});
        } else if (change == "select") {
            // Selecting a line counts as a change, so an update of its net remakes it.
            before.first()->setSelected(true);
            shown.board->UpdateRats(QStringList{before.first()->Net()});
        } else {
            shown.board->UpdateRats();
        }
        // A remade line may sit at the address of the line it replaces: only the mark tells them apart.
        const QList<int> marks = Sorted(MarksOf(RatLinesOf(scene)));
        // Full marks mean every line survived. Otherwise at least one line is unmarked, which
        // means it was remade.
        if (allKept)
            QCOMPARE(marks, AllMarks(before.size()));
        else
            QVERIFY(marks.contains(0));
        const QStringList updated = RatLists(scene);

        // Every line is rebuilt from scratch for comparison. RatLists includes each pad's order of
        // lines, so a kept line in the wrong place would fail.
        DeleteRatLines(scene);
        shown.board->UpdateRats();
        QCOMPARE(updated, RatLists(scene));
    }

    void filterAndLabel()
    {
        Shown shown;
        QLabel label;
        shown.board->ratLinesLabel = &label;
        TGraphicsPadItem* a = shown.Pad({0, 0}, "N");
        TGraphicsPadItem* b = shown.Pad({10, 0}, "N");
        // Three lines have priority 10 and four have priority 2.
        for (int i = 0; i < 7; ++i)
            shown.Rat(a, b, i < 3 ? 10 : 2);
        shown.board->ratLinesPriority = 2;

        // With 15, only the three priority-10 lines stay visible. The label counts them over all
        // seven lines, and the stored filter stays 2.
        shown.board->RatPriority(15);
        QCOMPARE(label.text(), QString("Ratlines: 3 / 7"));
        QCOMPARE(shown.board->ratLinesPriority, 2);
        for (TGraphicsRatLineItem* rat : shown.Rats())
            QCOMPARE(rat->isVisible(), rat->priority == 10);

        shown.board->RatPriority(-1);
        QCOMPARE(label.text(), QString("Ratlines: 4 / 7"));
        // 0 shows all seven lines, and unlike 15 it is stored as the filter.
        shown.board->RatPriority(0);
        QCOMPARE(label.text(), QString("Ratlines: 7 / 7"));
        QCOMPARE(shown.board->ratLinesPriority, 0);
        // The board pointer is cleared before the local label is destroyed, so it never points at
        // a deleted widget.
        shown.board->ratLinesLabel = nullptr;
    }

    void priorityFromTheNetTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("priority");
        // The table text becomes the line's priority. Here "12" gives 1 and empty text gives 0.
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("12") << "12" << 1;
        QTest::newRow("empty") << "" << 0;
    }

    void priorityFromTheNetTable()
    {
        QFETCH(QString, text);
        QFETCH(int, priority);
        Shown shown;
        TNetModel* nets = shown.project->schematic->netModel;
        nets->AddNet("N", QString(), QString(), QString(), 0);
        nets->SetPriority("N", text);
        shown.Pad({0, 0}, "N");
        shown.Pad({10, 0}, "N");
        shown.board->UpdateRats();
        QCOMPARE(shown.Rats().size(), 1);
        QCOMPARE(shown.Rats().first()->priority, priority);
        // A net not in the table, and an empty net name, both get priority 0.
        QCOMPARE(shown.board->NetPriority("UNLISTED"), 0);
        QCOMPARE(shown.board->NetPriority(QString()), 0);
    }

    void clearingWithoutComponentsTakesOnlyLinesWithoutANet()
    {
        Shown shown;
        TGraphicsPadItem* a = shown.Pad({0, 0}, "N");
        TGraphicsPadItem* b = shown.Pad({10, 0}, "N");
        TGraphicsPadItem* c = shown.Pad({0, 20}, QString());
        TGraphicsPadItem* d = shown.Pad({10, 20}, QString());
        TGraphicsRatLineItem* kept = shown.Rat(a, b, 0);
        shown.Rat(c, d, 0);
        // Clearing with no component ids removes only the line between pads without a net, and
        // takes it out of those pads' lists too.
        shown.board->ClearRats({});
        QCOMPARE(shown.Rats(), QList<TGraphicsRatLineItem*>({kept}));
        QVERIFY(c->rats.isEmpty());

        const auto* package = static_cast<TGraphicsPackageItem*>(a->parentItem());
        // Naming the component of pad a removes the N line, and empties a's list as well.
        shown.board->ClearRats({package->componentId});
        QVERIFY(shown.Rats().isEmpty());
        QVERIFY(a->rats.isEmpty());
    }

    // A via, a trace on Top to a pad, a trace on Bottom from that pad to a second via.
    void connectedViasCrossLayers()
    {
        Shown shown;
        auto* v1 = new TGraphicsViaItem(nullptr);
        v1->setPos(0, 0);
        shown.editor->Draw(v1);
        TGraphicsPadItem* pad = shown.Pad({20, 0}, "N");
        auto* v2 = new TGraphicsViaItem(nullptr);
        v2->setPos(40, 0);
        shown.editor->Draw(v2);
        auto* lone = new TGraphicsViaItem(nullptr);
        lone->setPos(60, 0);
        shown.editor->Draw(lone);
        shown.Trace(v1, pad, Selvane::Top);
        shown.Trace(pad, v2, Selvane::Bottom);

        // The search follows traces on both layers, from v1 through the pad to v2, and lists items
        // in the order it reaches them.
        QCOMPARE(shown.board->ConnectedVias(v1), QList<TGraphicsViaItem*>({v1, pad, v2}));
        // Limited to Top from v1, it stops at the pad and does not continue along the Bottom
        // trace.
        QCOMPARE(shown.board->ConnectedViasOnLayer(v1, Selvane::Top), QList<TGraphicsViaItem*>({v1, pad}));
        // Started from the pad, the Top search still reaches v2 through the Bottom trace.
        QCOMPARE(shown.board->ConnectedViasOnLayer(pad, Selvane::Top), QList<TGraphicsViaItem*>({pad, v1, v2}));
        QCOMPARE(shown.board->ConnectedVias(lone), QList<TGraphicsViaItem*>({lone}));
    }
};

int main(int argc, char** argv)
{
    // The application object is made before the test object, and lasts for all of qExec's run.
    TApplication app(argc, argv);
    TestBoardRats test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_boardRats.moc"
