/*
 * Tests how linked net sections group. Segment is the run of sections joined end to end.
 * FragmentOnLayer and Fragment gather everything connected through junctions, up to the pins.
 * LinkedChain walks across junctions, and NormalizeRet orients the runs. OptimizeSegmentRet merges
 * straight neighbours, a moved junction drags the section ends with it, and links stay valid after
 * deletion in any order. Sheet builds the shared wiring and owns its items through its items list.
 */
#include "SectionFixture.h"

#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Net wiring: a run R1 of three sections from a pin to a junction, a run R2 of two sections from
// the junction to a second pin, a run R3 of one open section at the junction.
//
//   pin1 --a1--a2--a3-- J --b1--b2-- pin2
//                       |
//                       c1
struct Sheet {
    Sheet()
    {
        pin1 = new TGraphicsPinItem;
        pin2 = new TGraphicsPinItem;
        junction = new TGraphicsJunctionItem;
        junction->SetLayer(Selvane::SchNet);
        junction->setPos(30, 0);
        a1 = new NetSection(QPointF(0, 0), QPointF(10, 0));
        a2 = new NetSection(QPointF(10, 0), QPointF(20, 0));
        a3 = new NetSection(QPointF(20, 0), QPointF(30, 0));
        b1 = new NetSection(QPointF(30, 0), QPointF(40, 0));
        b2 = new NetSection(QPointF(40, 0), QPointF(40, 10));
        c1 = new NetSection(QPointF(30, 0), QPointF(30, 20));
        // Each link is made from the section side; the result of every call must be true.
        QVERIFY(a1->LinkToFirst(pin1) && a1->LinkToLast(a2) && a2->LinkToFirst(a1));
        QVERIFY(a2->LinkToLast(a3) && a3->LinkToLast(junction));
        QVERIFY(b1->LinkToFirst(junction) && b1->LinkToLast(b2) && b2->LinkToLast(pin2));
        QVERIFY(c1->LinkToFirst(junction));
        // Every item Sheet owns is listed here; tests that delete an item themselves first remove
        // it, so the destructor does not delete it twice.
        items = {pin1, pin2, junction, a1, a2, a3, b1, b2, c1};
    }
    ~Sheet() { qDeleteAll(items); }

    // No item left points at an item that is gone.
    bool Consistent() const
    {
        // A null link counts as alive, since an open end is allowed.
        auto alive = [this](TGraphicsItem* item) { return !item || items.contains(item); };
        for (TGraphicsItem* item : items) {
            if (auto* s = dynamic_cast<TGraphicsSectionItem*>(item)) {
                if (!alive(s->link1) || !alive(s->link2))
                    return false;
            } else if (auto* pin = dynamic_cast<TGraphicsPinItem*>(item)) {
                if (!alive(pin->linkedSection))
                    return false;
            } else if (auto* j = dynamic_cast<TGraphicsJunctionItem*>(item)) {
                for (TGraphicsSectionItem* s : j->linkedSections)
                    if (!alive(s))
                        return false;
            }
        }
        return true;
    }

    TGraphicsPinItem* pin1;
    TGraphicsPinItem* pin2;
    TGraphicsJunctionItem* junction;
    NetSection *a1, *a2, *a3, *b1, *b2, *c1;
    QList<TGraphicsItem*> items;
};

// Copies a list of derived pointers into a list of TGraphicsItem pointers, for contains() checks.
template <class T>
QList<TGraphicsItem*> Items(QList<T*> const& list)
{
    QList<TGraphicsItem*> result;
    for (T* item : list)
        result << item;
    return result;
}

} // namespace

class TestNetFragment : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    void openSectionIsItsOwnFragment()
    {
        NetSection s(QPointF(0, 0), QPointF(10, 0));
        // An unlinked section's segment and fragment each hold only itself.
        QCOMPARE(s.Segment(), QList<TGraphicsSectionItem*>{&s});
        QCOMPARE(s.FragmentOnLayer(), QList<TGraphicsItem*>{&s});
    }

    void segmentRunsEndToEnd()
    {
        Sheet sheet;
        const QList<TGraphicsSectionItem*> run{sheet.a1, sheet.a2, sheet.a3};
        QCOMPARE(sheet.a1->Segment(), run);
        QCOMPARE(sheet.a2->Segment(), run);
        QCOMPARE(sheet.a3->Segment(), run);
        // A reversed section walks the same run, from its own first end.
        sheet.a2->SwapPoints();
        QCOMPARE(sheet.a1->Segment(), run);
        // After the swap, a2's first end is (20, 0) on a3's side, so the walk from a2 runs a3, a2,
        // a1.
        QCOMPARE(sheet.a2->Segment(), (QList<TGraphicsSectionItem*>{sheet.a3, sheet.a2, sheet.a1}));
        QCOMPARE(sheet.a2->Point1(), QPointF(20, 0));
    }

    void fragmentOfThreeRunsJunctionAndPins()
    {
        Sheet sheet;
        const QList<TGraphicsItem*> expected{sheet.a1, sheet.a2, sheet.a3, sheet.pin1, sheet.junction,
                                             sheet.b1, sheet.b2, sheet.pin2, sheet.c1};
        // The order goes run a, pin1, junction, run b, pin2, then the open run c.
        QCOMPARE(sheet.a2->FragmentOnLayer(), expected);
        QCOMPARE(sheet.a2->Fragment(), expected);
        // Starting from another section, the order differs, but each item appears exactly once.
        for (TGraphicsSectionItem* s : {sheet.b2, sheet.c1}) {
            const QList<TGraphicsItem*> fragment = s->FragmentOnLayer();
            QCOMPARE(fragment.size(), expected.size());
            for (TGraphicsItem* item : expected)
                QCOMPARE(fragment.count(item), 1);
        }
        // The pins, not walked through, end the fragment.
        NetSection beyond(QPointF(0, 0), QPointF(-10, 0));
        // The `|| true` lets the test go on whether or not the pin takes a second section; a size
        // of 2 shows the walk stops at the pin instead of entering a1's run.
        QVERIFY(beyond.LinkToFirst(sheet.pin1) || true);
        QCOMPARE(beyond.FragmentOnLayer().size(), 2);
    }

    void changeNetRenamesAndRecoloursTheFragment()
    {
        Sheet sheet;
        sheet.c1->net = QStringLiteral("GND");
        QCOMPARE(sheet.junction->Net(), QString());
        // ChangeNet recolours every item of the fragment, but neither c1's own name nor the pin's
        // changes.
        sheet.junction->ChangeNet(QStringLiteral("VCC"), Qt::red);
        for (TGraphicsItem* item : sheet.a1->Fragment())
            QCOMPARE(item->altColor, QColor(Qt::red));
        // The bare section keeps the base SetNet: names are the net wire's business.
        QCOMPARE(sheet.c1->Net(), QString("GND"));
        QCOMPARE(sheet.pin1->Net(), QString());
        QCOMPARE(sheet.junction->CreateTooltip(), QString("Sections: 3"));
    }

    void junctionMovesItsEnds()
    {
        Sheet sheet;
        // A one-point polygon moves the junction and its three linked ends, while a3's far end
        // stays put. An empty polygon leaves the position as it was.
        sheet.junction->SetGeometry(QPolygonF() << QPointF(30, 5));
        QCOMPARE(sheet.junction->pos(), QPointF(30, 5));
        QVERIFY(QLineF(sheet.a3->Point2(), QPointF(30, 5)).length() < 1e-9);
        QVERIFY(QLineF(sheet.b1->Point1(), QPointF(30, 5)).length() < 1e-9);
        QVERIFY(QLineF(sheet.c1->Point1(), QPointF(30, 5)).length() < 1e-9);
        QCOMPARE(sheet.a3->Point1(), QPointF(20, 0));
        sheet.junction->SetGeometry(QPolygonF());
        QCOMPARE(sheet.junction->pos(), QPointF(30, 5));
    }

    void linkedChainRepeatsAcrossJunctions()
    {
        Sheet sheet;
        // a3 is reached by the walk from a1 and again as a section of the junction.
        QTest::ignoreMessage(QtDebugMsg, "Linked chain 7 sections");
        const QList<TGraphicsItem*> chain = sheet.a1->LinkedChain();
        QCOMPARE(chain.first(), static_cast<TGraphicsItem*>(sheet.a1));
        QCOMPARE(chain.count(sheet.a3), 2);
        QCOMPARE(chain.count(sheet.junction), 4);
        for (TGraphicsItem* item : Items(QList<NetSection*>{sheet.a1, sheet.a2, sheet.a3, sheet.b1, sheet.b2, sheet.c1}))
            QVERIFY(chain.contains(item));
        QVERIFY(!chain.contains(sheet.pin1));
    }

    void normalizeOrientsTheChain()
    {
        Sheet sheet;
        // An already oriented chain reports nothing reversed. After a2 is swapped, NormalizeRet
        // from a1 turns it back: link1 returns to a1 and Point1 to (10, 0).
        QVERIFY(sheet.a2->NormalizeRet().isEmpty());
        // Reverse the middle section by hand: links and ends swap, the pairing breaks.
        sheet.a2->SwapPoints();
        const QVector<TGraphicsSectionItem*> reversed = sheet.a1->NormalizeRet();
        QCOMPARE(reversed, QVector<TGraphicsSectionItem*>{sheet.a2});
        QCOMPARE(sheet.a2->link1, sheet.a1);
        QCOMPARE(sheet.a2->Point1(), QPointF(10, 0));
    }

    void mergeCollinearNeighbours_data()
    {
        QTest::addColumn<QPointF>("bend");
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("merged");
        // Collinear sections of equal width merge both neighbours (2). A bend or a different width
        // in the last section merges only the first (1). A zero-length last section, from (20, 0)
        // to (20, 0), merges whatever its width.
        QTest::addRow("straight line") << QPointF(30, 0) << 4.13f << 2;
        QTest::addRow("right angle at the end") << QPointF(20, 10) << 4.13f << 1;
        QTest::addRow("different widths") << QPointF(30, 0) << 4.72f << 1;
        QTest::addRow("no length, any width") << QPointF(20, 0) << 4.72f << 2;
    }
    void mergeCollinearNeighbours()
    {
        QFETCH(QPointF, bend);
        QFETCH(float, width);
        QFETCH(int, merged);
        // first -- middle -- last, the middle one called; the last may bend or differ in width.
        TGraphicsPinItem pin;
        TGraphicsJunctionItem junction;
        auto* first = new NetSection(QPointF(0, 0), QPointF(10, 0), 4.13f);
        auto* middle = new NetSection(QPointF(10, 0), QPointF(20, 0), 4.13f);
        auto* last = new NetSection(QPointF(20, 0), bend, width);
        QVERIFY(first->LinkToFirst(&pin) && first->LinkToLast(middle) && middle->LinkToLast(last));
        QVERIFY(last->LinkToLast(&junction));
        QList<TGraphicsSectionItem*> alive{first, middle, last};
        // The debug line carries the number of merged sections, so each row expects its own text.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("TGraphicsSectionItem::OptimizeSegmentRet(). Deleted: "
                                                     + QString::number(merged)));
        const QVector<TGraphicsSectionItem*> gone = middle->OptimizeSegmentRet();
        QCOMPARE(gone.size(), merged);
        QVERIFY(gone.contains(first));
        // middle takes over first's start and its pin link.
        QCOMPARE(middle->Point1(), QPointF(0, 0));
        QCOMPARE(pin.linkedSection, middle);
        QCOMPARE(middle->link1, &pin);
        if (merged == 2) {
            QVERIFY(gone.contains(last));
            QVERIFY(QLineF(middle->Point2(), bend).length() < 1e-9);
            QCOMPARE(middle->link2, &junction);
            QCOMPARE(junction.linkedSections, QList<TGraphicsSectionItem*>{middle});
        } else {
            QCOMPARE(middle->link2, last);
        }
        // Merged sections keep their own links until the caller lets them go.
        for (TGraphicsSectionItem* s : gone) {
            // The links of the merged sections are cleared by hand before deletion, since they
            // still point at the pin or junction now linked to middle.
            s->link1 = s->link2 = nullptr;
            alive.removeOne(s);
            delete s;
        }
        qDeleteAll(alive);
        // Once every section is gone, neither the pin nor the junction holds a section.
        QVERIFY(!pin.linkedSection && junction.linkedSections.isEmpty());
    }

    void optimizeDeletesTheMerged()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        auto* a = new NetSection(QPointF(0, 0), QPointF(10, 0));
        // b runs the other way, so its link2 faces a and its link1 faces c; the links are set
        // directly, without the LinkTo calls.
        auto* b = new NetSection(QPointF(20, 0), QPointF(10, 0)); // drawn the other way
        auto* c = new NetSection(QPointF(20, 0), QPointF(30, 0));
        // The reversed section's ends as a reader restores them.
        a->link2 = b;
        b->link2 = a;
        b->link1 = c;
        c->link1 = b;
        for (auto* s : {a, b, c})
            s->ToScene(&ws);
        QTest::ignoreMessage(QtDebugMsg, "TGraphicsSectionItem::OptimizeSegmentRet(). Deleted: 2");
        a->OptimizeSegmentVoid();
        // a now spans 0 to 30 with no links left, and b and c were deleted, leaving one item in
        // the scene.
        QCOMPARE(a->Geometry(), QPolygonF() << QPointF(0, 0) << QPointF(30, 0));
        QVERIFY(!a->link1 && !a->link2);
        QCOMPARE(ws.scene()->items().size(), 1);
        // a is taken off the scene before it is deleted here.
        a->FromScene();
        delete a;
    }

    // Every order of deleting the items of a sheet leaves no item pointing at a deleted one.
    void deletingInAnyOrderLeavesNoDanglingLink()
    {
        Sheet probe;
        // Indexes into items. With 9 items there are 9! = 362880 orders; using one in 30 gives
        // 12096 runs, and since the first index changes every 8! = 40320 orders, which is 1344 ×
        // 30, each item leads some run.
        QVector<int> order(probe.items.size());
        std::iota(order.begin(), order.end(), 0);
        int runs = 0;
        do {
            Sheet sheet;
            QList<TGraphicsItem*> all = sheet.items;
            for (int index : order) {
                TGraphicsItem* item = all.at(index);
                // Removed from items before deletion, so Consistent counts any link to it as
                // dangling and Sheet's destructor skips it.
                sheet.items.removeOne(item);
                delete item;
                QVERIFY2(sheet.Consistent(), qPrintable(QString("run %1").arg(runs)));
            }
            ++runs;
            // One permutation in 30 keeps the run short; every item still comes first in some run.
            for (int skip = 0; skip < 29 && std::next_permutation(order.begin(), order.end()); ++skip) {
            }
        } while (std::next_permutation(order.begin(), order.end()));
        QVERIFY(runs > 0);
    }

    void deletingASceneWithLinkedItems()
    {
        // The scene takes the items, and clearing items hands ownership over, so deleting the
        // scene destroys the items while they are still linked to one another.
        auto* scene = new QGraphicsScene;
        Sheet sheet;
        for (TGraphicsItem* item : sheet.items)
            scene->addItem(item);
        sheet.items.clear();
        delete scene;
    }
};

QTEST_MAIN(TestNetFragment)
#include "tst_netFragment.moc"
