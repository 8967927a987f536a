/*
 * Tests a board net tie: an item holding two SMD pads, a silk outline and a linked name text, with
 * a pad size and a wire width. The tests cover the defaults and the text form, how a pad size
 * change rebuilds pad places, outline and bounds, and how moves and locks carry the name. They
 * also cover the binary record, copies, layer changes and snapping, and how Connect and Disconnect
 * link or unlink trace ends lying on the pads and pass nets to them. Board sets up a workspace
 * holding a tie and any traces a test adds, and tears them down so that no link is left behind.
 */
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsPolylineItem.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"
#include "workspace/TWorkspace.h"

#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// Used as one millimetre in scene units, as its name says; pad sizes, offsets and trace widths in
// the tests are multiples of it.
constexpr double mm = 11.811023622047244;

void ReadXml(TGraphicsNetTiePcbItem& tie, QString line)
{
    // The line list holds only this line and index already starts past it. The index must still be
    // 1 afterwards, so a tie tag reads no further lines.
    int index = 1;
    QVERIFY(tie.FromXml(line, QStringList() << line, index));
    QCOMPARE(index, 1);
}

bool Near(QPointF const& a, QPointF const& b)
{
    // Compares both coordinates within 1e-6, since scaled millimetre values are not exact.
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

// A board view with a tie at the given place and traces put on it; all freed at the end.
class Board
{
public:
    // Board allocates the tie and keeps it until the destructor deletes it. The tie is placed on
    // the workspace only after it has been moved and rebuilt.
    explicit Board(QPointF const& at) : workspace(Selvane::WorkspaceBoard)
    {
        tie = new TGraphicsNetTiePcbItem;
        tie->setPos(at);
        tie->SetPadSize(tie->PadSize()); // the name follows the new place
        tie->ToScene(&workspace);
    }
    ~Board()
    {
        // Each trace's links are cleared first, then the tie is disconnected, taken off the scene
        // and deleted, and only then are the traces removed and deleted. Disconnect({}) with an
        // empty list undoes every link the tie holds, as the connect test shows.
        for (TGraphicsWireItem* w : traces) {
            w->link1 = nullptr;
            w->link2 = nullptr;
        }
        tie->Disconnect({});
        tie->FromScene();
        delete tie;
        for (TGraphicsWireItem* w : traces) {
            w->FromScene();
            delete w;
        }
    }

    TGraphicsWireItem* Trace(QPointF const& a, QPointF const& b, Selvane::Layer l = Selvane::Top)
    {
        // Each trace is 0.25 mm wide on the given layer, is placed on the workspace and is
        // recorded in traces so the destructor frees it.
        auto* w = new TGraphicsWireItem;
        w->SetLayer(l);
        w->SetPenWidth(float(0.25 * mm));
        w->SetPoint1(a);
        w->SetPoint2(b);
        w->ToScene(&workspace);
        traces << w;
        return w;
    }

    TWorkspace workspace;
    // Owned by Board and deleted in the destructor.
    TGraphicsNetTiePcbItem* tie = nullptr;
    // Every trace made through Trace, in creation order.
    QList<TGraphicsWireItem*> traces;
};

} // namespace

class TestNetTiePcbItem : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each slot, so stored settings cannot change the defaults checked here.
    void init()
    {
        TSettings::Store()->clear();
    }

    void newTie()
    {
        // A new tie is on Top, is class B and new, and is named NetTie. Its name sits 2 mm above
        // it on top silk and links back to the tie without being its child.
        TGraphicsNetTiePcbItem tie;
        QCOMPARE(tie.type(), int(Selvane::ItemNetTiePcb));
        QCOMPARE(tie.layer, int(Selvane::Top));
        QCOMPARE(tie.cid, 0);
        QVERIFY(tie.isNew);
        QVERIFY(tie.IsFlag(TGraphicsItem::FlagClassB));
        QCOMPARE(tie.Name(), QStringLiteral("NetTie"));
        QVERIFY(tie.nameVisible);
        QCOMPARE(tie.nameText->layer, int(Selvane::TopSilk));
        QCOMPARE(tie.nameText->pos(), QPointF(0, -2 * mm));
        QVERIFY(tie.nameText->linkedItem == &tie);
        QVERIFY(!tie.nameText->parentItem());
        QCOMPARE(tie.width, TGraphicsNetTiePcbItem::DefaultWireWidth);
        // Both pads are 2 by 2 mm SMD rectangles without paste, neither selectable nor movable on
        // their own, and children of the tie.
        for (TGraphicsPadItem* pad : {tie.pad1, tie.pad2}) {
            QCOMPARE(pad->rect, QRectF(-mm, -mm, 2 * mm, 2 * mm));
            QVERIFY(pad->IsSMD());
            QCOMPARE(pad->fromLayer, int(Selvane::Top));
            QVERIFY(!pad->pasteEnabled);
            QCOMPARE(pad->padShape, int(TGraphicsPadItem::PadRect));
            QVERIFY(!(pad->QGraphicsItem::flags() & QGraphicsItem::ItemIsSelectable));
            QVERIFY(!(pad->QGraphicsItem::flags() & QGraphicsItem::ItemIsMovable));
            QVERIFY(pad->parentItem() == &tie);
        }
        QCOMPARE(tie.pad1->number, QStringLiteral("1"));
        QCOMPARE(tie.pad2->number, QStringLiteral("2"));
        // The pads sit 2 mm either side of the tie's centre, so they are 4 mm apart.
        QCOMPARE(tie.pad1->pos(), QPointF(-2 * mm, 0));
        QCOMPARE(tie.pad2->pos(), QPointF(2 * mm, 0));
        QCOMPARE(tie.outline->layer, int(Selvane::TopSilk));
        QVERIFY(!tie.outline->IsFlag(TGraphicsItem::FlagHighlightable));
        const QString xml = tie.ToXml();
        QVERIFY(xml.contains(QStringLiteral(" pad=\"2\" wire=\"1\"")));
        QVERIFY(xml.contains(QStringLiteral(" new=\"y\"")));
        // The full default text: pad and wire are given in millimetres, and the name offset goes
        // into x1 and y1 with y flipped, so a name 2 mm above gives y1 = 2.
        QCOMPARE(xml, QStringLiteral("<tie cid=\"0\" x=\"0\" y=\"0\" pad=\"2\" wire=\"1\" name=\"NetTie\" x1=\"0\" y1=\"2\" new=\"y\"/>"));
    }

    void padSizeRebuildsTheTie()
    {
        TGraphicsNetTiePcbItem tie;
        tie.setPos(10 * mm, 5 * mm);
        // With pad size 1 mm the pads move to 1 mm either side, and the name moves to 1 mm above
        // the tie's place (10, 5) mm.
        tie.SetPadSize(mm);
        QCOMPARE(tie.pad1->pos(), QPointF(-mm, 0));
        QCOMPARE(tie.pad2->pos(), QPointF(mm, 0));
        QCOMPARE(tie.nameText->pos(), QPointF(10 * mm, 4 * mm));
        const QPolygonF ring = tie.outline->Geometry();
        // The ring has nine points, the last repeating the first, and spans from (8, 4) mm to (12,
        // 6) mm around both pads.
        QCOMPARE(ring.size(), 9);
        QVERIFY(Near(ring.boundingRect().topLeft(), QPointF(8 * mm, 4 * mm)));
        QVERIFY(Near(ring.boundingRect().bottomRight(), QPointF(12 * mm, 6 * mm)));
        // The notch has no width: its four points lie on the tie's centre line.
        for (int k = 3; k <= 6; ++k)
            QVERIFY(qAbs(ring[k].x() - 10 * mm) < 1e-9);
        QCOMPARE(ring.first(), ring.last());
        // 1 mm around the pads, in the tie's coordinates.
        const QRectF pad = tie.pad1->boundingRect();
        QCOMPARE(tie.boundingRect(), QRectF(pad.x() - pad.width() - mm, pad.y() - mm, 3 * pad.width() + 2 * mm,
                                            pad.height() + 2 * mm));
    }

    void moveClearsNewAndCarriesTheName()
    {
        TGraphicsNetTiePcbItem tie;
        // Move shifts the tie and its name by the same amount and clears isNew, so the text no
        // longer carries the new attribute.
        tie.Move(QPointF(5, 7));
        QCOMPARE(tie.pos(), QPointF(5, 7));
        QCOMPARE(tie.nameText->pos(), QPointF(5, -2 * mm + 7));
        QVERIFY(!tie.isNew);
        QVERIFY(!tie.ToXml().contains(QStringLiteral(" new=")));
    }

    void locks_data()
    {
        // In the lock text t locks the tie and n locks the name. Letters are case sensitive, so
        // "T" locks nothing.
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("tieLocked");
        QTest::addColumn<bool>("nameLocked");
        QTest::addRow("tie and name") << "tn" << true << true;
        QTest::addRow("name") << "n" << false << true;
        QTest::addRow("tie") << "t" << true << false;
        QTest::addRow("capital") << "T" << false << false;
    }

    void locks()
    {
        QFETCH(QString, lock);
        QFETCH(bool, tieLocked);
        QFETCH(bool, nameLocked);
        TGraphicsNetTiePcbItem tie;
        ReadXml(tie, QStringLiteral("<tie cid=\"4\" x=\"30\" y=\"12\" pad=\"2\" wire=\"1\" name=\"NetTie\" "
                                    "x1=\"30\" y1=\"14\" lock=\"%1\"/>").arg(lock));
        QCOMPARE(tie.IsFlag(TGraphicsItem::FlagLocked), tieLocked);
        QCOMPARE(tie.nameLocked, nameLocked);
        QCOMPARE(tie.nameText->IsFlag(TGraphicsItem::FlagLocked), nameLocked);
        // The lock attribute is written back only when something is locked, and then with the text
        // that was read.
        const QString written = tieLocked || nameLocked ? QStringLiteral(" lock=\"%1\"").arg(lock) : QString();
        QCOMPARE(tie.ToXml().contains(QStringLiteral(" lock=")), !written.isEmpty());
        if (!written.isEmpty())
            QVERIFY(tie.ToXml().contains(written));
        const QPointF name = tie.nameText->pos();
        tie.Move(QPointF(10, 0));
        // A locked name stays where it was when the tie moves, while an unlocked name moves with
        // it.
        QCOMPARE(tie.nameText->pos(), nameLocked ? name : name + QPointF(10, 0));
    }

    void xmlRoundTrip_data()
    {
        // Each line must come back unchanged from ToXml, covering rotations, a hidden name, both
        // locks and an escaped ampersand in the name.
        QTest::addColumn<QString>("line");
        QTest::addRow("spec example") << "<tie cid=\"4\" x=\"30\" y=\"12\" pad=\"2\" wire=\"1\" name=\"NetTie\" x1=\"30\" y1=\"14\" new=\"y\"/>";
        QTest::addRow("turned and hidden") << "<tie cid=\"7\" x=\"-3.5\" y=\"8\" pad=\"1.5\" wire=\"0.4\" name=\"GND-AGND\" x1=\"1\" y1=\"2\" nrot=\"90\" nvis=\"n\" rot=\"270\" lock=\"tn\"/>";
        QTest::addRow("quoted name") << "<tie cid=\"1\" x=\"0\" y=\"0\" pad=\"2\" wire=\"1\" name=\"A &amp; B\" x1=\"0\" y1=\"2\"/>";
    }

    void xmlRoundTrip()
    {
        QFETCH(QString, line);
        TGraphicsNetTiePcbItem tie;
        ReadXml(tie, line);
        QCOMPARE(tie.ToXml(), line);
    }

    void missingSizesReadAsZero()
    {
        TGraphicsNetTiePcbItem tie;
        // Without pad, wire, x1 and y1, the pad size, wire width and name offset all read as zero,
        // so both pads sit on the tie's centre and the name text at (0, 0).
        ReadXml(tie, QStringLiteral("<tie cid=\"2\" x=\"1\" y=\"1\" name=\"T\"/>"));
        QCOMPARE(tie.PadSize(), 0.0);
        QCOMPARE(tie.pad1->pos(), QPointF(0, 0));
        QCOMPARE(tie.pad2->pos(), QPointF(0, 0));
        QCOMPARE(tie.width, 0.0f);
        QCOMPARE(tie.nameText->pos(), QPointF(0, 0));
    }

    void recordAndCopy()
    {
        TGraphicsNetTiePcbItem tie;
        tie.cid = 12;
        tie.SetName(QStringLiteral("VCC-VDD"));
        tie.SetNameVisible(false);
        tie.SetPadSize(1.5 * mm);
        tie.SetPenWidth(float(0.5 * mm));
        tie.setPos(40, 50);
        // The binary record keeps the name, its visibility, cid, pad size, wire width and place,
        // and it writes back to the same bytes.
        std::unique_ptr<TGraphicsNetTiePcbItem> read = ItemRecords::RoundTrip(&tie);
        QVERIFY(read);
        QCOMPARE(read->Name(), QStringLiteral("VCC-VDD"));
        QVERIFY(!read->nameVisible);
        QCOMPARE(read->cid, 12);
        QCOMPARE(read->PadSize(), 1.5 * mm);
        QCOMPARE(read->width, float(0.5 * mm));
        QCOMPARE(read->pos(), QPointF(40, 50));
        QCOMPARE(ItemRecords::Write(read.get()), ItemRecords::Write(&tie));

        tie.nameText->setRotation(90);
        tie.Move(QPointF(1, 1));
        tie.nameLocked = true;
        // CreateCopy gives the copy its own name text linked to the copy, at the same place, with
        // the same outline and with pads parented to the copy.
        std::unique_ptr<TGraphicsItem> copied(tie.CreateCopy());
        auto* copy = static_cast<TGraphicsNetTiePcbItem*>(copied.get());
        QCOMPARE(copy->ToXml(), tie.ToXml());
        QVERIFY(copy->nameText != tie.nameText);
        QVERIFY(copy->nameText->linkedItem == copy);
        QCOMPARE(copy->nameText->pos(), tie.nameText->pos());
        QCOMPARE(copy->outline->Geometry(), tie.outline->Geometry());
        QVERIFY(copy->pad1->parentItem() == copy);
    }

    void connectLinksTheTraceEndsOnThePads()
    {
        // Five traces: two on Top with an end exactly on pad 1, one on Bottom, one 0.01 off pad
        // 1's centre, and one on pad 2. Connect with an empty list finds the traces to link by
        // itself.
        Board board(QPointF(0, 0)); // pad 1 on y = 0, where 0.01 is exact
        TGraphicsNetTiePcbItem* tie = board.tie;
        tie->pad1->SetNet(QStringLiteral("N1"));
        tie->pad2->SetNet(QStringLiteral("N2"));
        const QPointF p1 = tie->pad1->scenePos();
        const QPointF p2 = tie->pad2->scenePos();
        TGraphicsWireItem* first = board.Trace(p1, p1 + QPointF(0, -10 * mm));
        TGraphicsWireItem* last = board.Trace(p1 + QPointF(-10 * mm, 0), p1);
        TGraphicsWireItem* other = board.Trace(p1, p1 + QPointF(0, 10 * mm), Selvane::Bottom);
        TGraphicsWireItem* off = board.Trace(p1 + QPointF(0, 0.01), p1 + QPointF(-10 * mm, 0.01));
        TGraphicsWireItem* right = board.Trace(p2, p2 + QPointF(10 * mm, 0));
        const QVector<TGraphicsItem*> made = tie->Connect({});
        // Three links are made and each is reported as three entries, which gives 9. The Bottom
        // trace and the one 0.01 off are not linked.
        QCOMPARE(made.size(), 9);
        QVERIFY(first->link1 == tie->pad1);
        QVERIFY(last->link2 == tie->pad1);
        QVERIFY(!other->link1 && !off->link1);
        QVERIFY(right->link1 == tie->pad2);
        QVERIFY(tie->pad1->linkedWires.contains(first) && tie->pad1->linkedWires.contains(last));
        QCOMPARE(first->Net(), QStringLiteral("N1"));
        QCOMPARE(last->Net(), QStringLiteral("N1"));
        QCOMPARE(right->Net(), QStringLiteral("N2"));
        // Already linked traces are not linked again.
        QVERIFY(tie->Connect({}).isEmpty());

        // Disconnect given Connect's list returns that list, clears the links and the traces'
        // nets, and leaves the pad its net.
        QCOMPARE(tie->Disconnect(made), made);
        QVERIFY(!first->link1 && !last->link2 && !right->link1);
        QVERIFY(tie->pad1->linkedWires.isEmpty());
        QCOMPARE(tie->pad1->Net(), QStringLiteral("N1"));
        QVERIFY(first->Net().isEmpty());

        // Connect given the same list restores exactly those links. Disconnect with an empty list
        // then finds and undoes all nine entries by itself.
        QCOMPARE(tie->Connect(made), made);
        QVERIFY(first->link1 == tie->pad1 && last->link2 == tie->pad1 && right->link1 == tie->pad2);
        QCOMPARE(tie->Disconnect({}).size(), 9);
        QVERIFY(!first->link1 && !last->link2 && !right->link1);
    }

    void malformedTriplesAreIgnored()
    {
        Board board(QPointF(0, 0));
        TGraphicsNetTiePcbItem* tie = board.tie;
        TGraphicsWireItem* w = board.Trace(QPointF(100, 100), QPointF(200, 100));
        TGraphicsNetTiePcbItem stranger;
        // The entries form triples that each fail, one with a pad of another tie, one with two
        // pads and one with the same trace twice, followed by one left-over entry. Connect returns
        // nothing and links nothing.
        const QVector<TGraphicsItem*> bad = {stranger.pad1, w, nullptr, tie->pad1, tie->pad2, nullptr,
                                             tie->pad1, w, w, tie->pad1};
        QVERIFY(tie->Connect(bad).isEmpty());
        QVERIFY(!w->link1 && !w->link2);
        QVERIFY(tie->pad1->linkedWires.isEmpty());
    }

    void bottomSideMirrorsTheName()
    {
        Board board(QPointF(0, 0));
        TGraphicsNetTiePcbItem* tie = board.tie;
        // On Bottom the name is mirrored, the name and outline move to bottom silk and the pads to
        // Bottom; going back to Top undoes each change.
        tie->SetLayer(Selvane::Bottom);
        QVERIFY(tie->nameText->IsFlag(TGraphicsItem::FlagMirrorH));
        QCOMPARE(tie->nameText->layer, int(Selvane::BotSilk));
        QCOMPARE(tie->outline->layer, int(Selvane::BotSilk));
        QCOMPARE(tie->pad1->fromLayer, int(Selvane::Bottom));
        QCOMPARE(tie->pad2->toLayer, int(Selvane::Bottom));
        QVERIFY(tie->pad1->HasLayer(Selvane::Bottom));
        tie->SetLayer(Selvane::Top);
        QVERIFY(!tie->nameText->IsFlag(TGraphicsItem::FlagMirrorH));
        QCOMPARE(tie->nameText->layer, int(Selvane::TopSilk));
        QCOMPARE(tie->pad1->fromLayer, int(Selvane::Top));
    }

    void hiddenNameStaysHiddenOnTheBoard()
    {
        Board board(QPointF(0, 0));
        TGraphicsNetTiePcbItem* tie = board.tie;
        QVERIFY(tie->nameText->isVisible());
        // A hidden name stays hidden when the side changes and does not take the tie's highlight,
        // and showing it again makes it visible.
        tie->SetNameVisible(false);
        tie->SetLayer(Selvane::Bottom);
        QVERIFY(!tie->nameText->isVisible());
        tie->SetHighlighted(true);
        QVERIFY(!tie->nameText->IsFlag(TGraphicsItem::FlagHighlighted));
        tie->SetNameVisible(true);
        QVERIFY(tie->nameText->isVisible());
    }

    void snapPutsPadOneOnTheGrid()
    {
        Board board(QPointF(3.3 * mm, 4.4 * mm));
        TGraphicsNetTiePcbItem* tie = board.tie;
        // SnapToGrid puts pad 1's scene place, not the tie's centre, on the 1.27 mm step. Pad 2
        // and the name move by the same offset, so the pads stay 4 mm apart.
        board.workspace.snapStep = 1.27 * mm;
        const QPointF name = tie->nameText->pos();
        tie->SnapToGrid();
        const QPointF pad = tie->pad1->scenePos();
        QVERIFY(qAbs(std::remainder(pad.x(), 1.27 * mm)) < 1e-6);
        QVERIFY(qAbs(std::remainder(pad.y(), 1.27 * mm)) < 1e-6);
        // The offset the snap applied to the tie, against which the name's shift is checked.
        const QPointF moved = tie->pos() - QPointF(3.3 * mm, 4.4 * mm);
        QVERIFY(Near(tie->pad2->scenePos(), pad + QPointF(4 * mm, 0)));
        QVERIFY(Near(tie->nameText->pos(), name + moved));
    }

    void geometryKeepsTraceJoints()
    {
        Board board(QPointF(20 * mm, 20 * mm));
        TGraphicsNetTiePcbItem* tie = board.tie;
        const QPointF p1 = tie->pad1->scenePos();
        const QPointF joint = p1 + QPointF(-5 * mm, 0);
        // near runs from pad 1 to the joint and far continues from there. Connect links only near,
        // which gives 3 entries, because far touches no pad.
        TGraphicsWireItem* near = board.Trace(p1, joint);
        TGraphicsWireItem* far = board.Trace(joint, joint + QPointF(0, 5 * mm));
        near->link2 = far;
        far->link1 = near;
        QCOMPARE(tie->Connect({}).size(), 3);
        // Geometry is the tie's place and the far end of the trace linked to pad 1.
        QCOMPARE(tie->Geometry(), QPolygonF(QVector<QPointF>{tie->scenePos(), joint}));
        // Moving the first point 2 mm down moves the tie by that much. The linked trace's pad end
        // follows pad 1 while the joint stays put, and the edit clears isNew.
        tie->SetGeometry(QPolygonF(QVector<QPointF>{tie->scenePos() + QPointF(0, 2 * mm), joint}));
        QCOMPARE(tie->pos(), QPointF(20 * mm, 22 * mm));
        QVERIFY(Near(near->Point1(), tie->pad1->scenePos()));
        QVERIFY(Near(near->Point2(), joint));
        QVERIFY(Near(far->Point1(), joint));
        QVERIFY(!tie->isNew);
    }
};

// Generates main, which runs each private slot in turn with init before it.
QTEST_MAIN(TestNetTiePcbItem)
#include "tst_netTiePcbItem.moc"
