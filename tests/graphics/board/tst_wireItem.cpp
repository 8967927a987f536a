/*
 * Unit tests for the trace item: a straight segment on a copper layer whose ends can link to vias,
 * pads, junctions, other traces and meanders. They check its defaults, outline and circle
 * polygons, and its Gerber, XML and record output. They then test the fragment walk, which gathers
 * every item joined to a trace and carries a pad's net and colour back over them. Further tests
 * cover linked ends moving together, end anchors, rat lines following a trace end, the net name
 * drawn along the trace at some scales, and copies that drop links; items on a board leave it with
 * FromScene before they are destroyed.
 */
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include "tests/graphics/board/BoardTestUtil.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace BoardTest;

namespace {

// A trace from a to b (scene units) with the given width.
std::unique_ptr<TGraphicsWireItem> Trace(QPointF const& a, QPointF const& b, float w = TGraphicsWireItem::DefaultWidth)
{
    // Both ends are set before the width; the caller owns the returned trace.
    auto trace = std::make_unique<TGraphicsWireItem>();
    trace->SetPoint1(a);
    trace->SetPoint2(b);
    trace->SetPenWidth(w);
    return trace;
}

// Stands in for a meander: a trace-like section of its own kind at a trace's end.
class FakeMeander : public TGraphicsSectionItem
{
public:
    // Only the type differs from a plain section, which is enough for the fragment walk to treat
    // it as a meander.
    int type() const override { return Selvane::ItemMeander; }
};

QSet<TGraphicsItem*> AsSet(QList<TGraphicsItem*> const& list)
{
    // Fragment order is checked separately, so sets compare membership only.
    return QSet<TGraphicsItem*>(list.begin(), list.end());
}

} // namespace

class TestWireItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fonts are loaded once before all tests, and every test stops if that fails.
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void init()
    {
        TSettings::Store()->clear();
    }

    void newTrace()
    {
        TGraphicsWireItem trace;
        QCOMPARE(trace.type(), int(Selvane::ItemWire));
        QCOMPARE(trace.layer, int(Selvane::Top));
        QCOMPARE(trace.width, TGraphicsWireItem::DefaultWidth);
        QVERIFY(trace.IsFlag(TGraphicsItem::FlagAnchors));
        // New traces paint by ORing source and destination pixels, so black drawn on black stays
        // black.
        QCOMPARE(trace.compositionMode, int(QPainter::RasterOp_SourceOrDestination));
        QVERIFY(!trace.netTextVisible);
        // The default aperture is a 2 mm circle; it follows the pen width and vanishes at width 0.
        QCOMPARE(trace.Aperture(Selvane::Top), QStringLiteral("C,2.000"));
        trace.SetPenWidth(0.25 * mm);
        QCOMPARE(trace.Aperture(Selvane::Top), QStringLiteral("C,0.250"));
        trace.SetPenWidth(0);
        QCOMPARE(trace.Aperture(Selvane::Top), QString());
    }

    void outline()
    {
        auto trace = Trace(QPointF(10, 10), QPointF(110, 10));
        const QPolygonF outline = trace->Polygon(0);
        // The outline of this 100-long horizontal trace is a closed ring of 19 points whose box
        // reaches half the width past each end and is one width high.
        QCOMPARE(outline.size(), 19);
        QCOMPARE(outline.first(), outline.last());
        const QRectF box = outline.boundingRect();
        QVERIFY(qAbs(box.left() - (10 - trace->width / 2)) < 1e-3);
        QVERIFY(qAbs(box.right() - (110 + trace->width / 2)) < 1e-3);
        QVERIFY(qAbs(box.height() - trace->width) < 1e-3);
        QCOMPARE(trace->shapeExact(0).toFillPolygon(), outline);
        // Grown by 1 mm: R = 2 mm, two steps of chord per arc point, and the corners move out.
        QVERIFY(trace->Polygon(mm).boundingRect().height() > box.height() + 2 * mm - 1e-3);

        // A radius of 0.1 gives 6 points; a radius of 10 gives an even count above 100, starting
        // at (10, 0).
        const QPolygonF small = trace->GetCirclePolygon(0.1);
        QCOMPARE(small.size(), 6);
        const QPolygonF circle = trace->GetCirclePolygon(10);
        QCOMPARE(circle.size() % 2, 0);
        QVERIFY(circle.size() > 100);
        QCOMPARE(circle.first(), QPointF(10, 0));
    }

    void gerberAndXml()
    {
        auto trace = Trace(QPointF(1 * mm, -2 * mm), QPointF(4 * mm, -2 * mm), 0.3 * mm);
        // The Gerber moves to the first end with D02 and draws to the second with D01, y flipped
        // at 1000 per mm: 1 and -2 become X1000 and Y2000.
        QCOMPARE(trace->Gerber(Selvane::Top), QStringLiteral("X1000Y2000D02*\r\nX4000Y2000D01*\r\n"));
        // ToXml returns the tag without its closing "/>", so the test adds it before reading.
        const QString line = QStringLiteral("<wire x1=\"1\" y1=\"2\" x2=\"4\" y2=\"2\" width=\"0.3\" layer=\"68\"");
        QCOMPARE(trace->ToXml(), line);

        TGraphicsWireItem read;
        ReadXml(read, line + QStringLiteral("/>"));
        QCOMPARE(read.ToXml(), line);
        QCOMPARE(read.Angle(), 0);

        // End 2 continuing into another trace is not written: the next trace starts there.
        auto next = Trace(QPointF(4 * mm, -2 * mm), QPointF(4 * mm, -5 * mm));
        QVERIFY(trace->LinkToLast(next.get()));
        QCOMPARE(trace->ToXml(), QStringLiteral("<wire x1=\"1\" y1=\"2\" width=\"0.3\" layer=\"68\""));

        TGraphicsWireItem bad;
        QString negative = QStringLiteral("<wire x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\" width=\"-1\" layer=\"68\"/>");
        int index = 1;
        // A negative width is rejected; FromXml also takes the whole list of lines and an index
        // into it.
        QVERIFY(!bad.FromXml(negative, QStringList() << negative, index));
    }

    void recordRoundTrip()
    {
        auto trace = Trace(QPointF(3, 4), QPointF(-50, 80), 7);
        trace->SetLayer(Selvane::Bottom);
        trace->SetNet("CLK");
        const QByteArray bytes = Record(trace.get());
        QDataStream::Status status;
        auto read = ReadRecord(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        auto* copy = dynamic_cast<TGraphicsWireItem*>(read.get());
        QVERIFY(copy);
        // Points come back within the tolerance of IsEqualPoints, and recording the copy again
        // gives the same bytes.
        QVERIFY(TGraphicsItem::IsEqualPoints(copy->Point1(), QPointF(3, 4)));
        QVERIFY(TGraphicsItem::IsEqualPoints(copy->Point2(), QPointF(-50, 80)));
        QCOMPARE(copy->width, 7.0f);
        QCOMPARE(copy->layer, int(Selvane::Bottom));
        QCOMPARE(copy->Net(), QStringLiteral("CLK"));
        QCOMPARE(Record(copy), bytes);
    }

    void singleTraceFragment()
    {
        auto trace = Trace(QPointF(0, 0), QPointF(100, 0));
        trace->SetNet("OLD");
        trace->SetAltColor(Qt::red);
        // A trace with no links is its own fragment, and UpdateNet finds no pad, so it clears both
        // the net and the alternate colour set before.
        QCOMPARE(trace->Fragment(), QList<TGraphicsItem*>{trace.get()});
        trace->UpdateNet();
        QCOMPARE(trace->Net(), QString());
        QVERIFY(!trace->altColor.isValid());
    }

    void netThroughViaToPad_data()
    {
        QTest::addColumn<bool>("fromFirst");
        QTest::addRow("from the first trace") << true;
        QTest::addRow("from the second trace") << false;
    }
    void netThroughViaToPad()
    {
        QFETCH(bool, fromFirst);
        TGraphicsRectItem package;
        auto* pad = new TGraphicsPadItem(&package);
        pad->setPos(200, 0);
        pad->SetNet("GND");
        pad->SetAltColor(Qt::green);
        TGraphicsViaItem via;
        via.setPos(100, 0);
        auto a = Trace(QPointF(0, 0), QPointF(100, 0));
        auto b = Trace(QPointF(100, 0), QPointF(200, 0));
        // Each link call returns true when the link is made, and the via lists the traces in the
        // order they were linked.
        QVERIFY(a->LinkToLast(&via));
        QVERIFY(b->LinkToFirst(&via));
        QVERIFY(b->LinkToLast(pad));
        QCOMPARE(via.linkedWires, (QList<TGraphicsWireItem*>{a.get(), b.get()}));
        QCOMPARE(pad->linkedWires, QList<TGraphicsWireItem*>{b.get()});

        TGraphicsWireItem* start = fromFirst ? a.get() : b.get();
        // From either trace the walk reaches both traces, the via and the pad, and lists the
        // starting trace first.
        QCOMPARE(AsSet(start->Fragment()), (QSet<TGraphicsItem*>{a.get(), b.get(), &via, pad}));
        QCOMPARE(start->Fragment().first(), static_cast<TGraphicsItem*>(start));
        // The pad's net and colour reach both traces and the via.
        start->UpdateNet();
        for (TGraphicsItem* item : {static_cast<TGraphicsItem*>(a.get()), static_cast<TGraphicsItem*>(b.get()),
                                    static_cast<TGraphicsItem*>(&via)}) {
            QCOMPARE(item->Net(), QStringLiteral("GND"));
            QCOMPARE(item->altColor, QColor(Qt::green));
        }
        QCOMPARE(via.net, QStringLiteral("GND"));
        QCOMPARE(pad->net, QStringLiteral("GND"));

        // Renaming through the via reaches the traces and leaves the pad alone.
        via.ChangeNet("VCC", Qt::blue);
        QCOMPARE(a->Net(), QStringLiteral("VCC"));
        QCOMPARE(b->altColor, QColor(Qt::blue));
        QCOMPARE(pad->net, QStringLiteral("GND"));
        QCOMPARE(via.Net(), QStringLiteral("VCC"));
        // After the rename the via reports VCC, yet it writes no net attribute.
        QCOMPARE(via.ToXml().contains("net="), false);

        // Deleting the via leaves the traces with open ends; deleting a trace takes it off the pad.
        a.reset();
        QCOMPARE(via.linkedWires, QList<TGraphicsWireItem*>{b.get()});
        b.reset();
        QVERIFY(via.linkedWires.isEmpty());
        // A trace leaves the linkedWires of the via and the pad it was linked to when it is
        // destroyed.
        QVERIFY(pad->linkedWires.isEmpty());
    }

    void firstPadWithANetWins()
    {
        TGraphicsRectItem package;
        auto* empty = new TGraphicsPadItem(&package);
        empty->SetAltColor(Qt::yellow);
        auto* named = new TGraphicsPadItem(&package);
        named->SetNet("SDA");
        named->SetAltColor(Qt::cyan);
        auto trace = Trace(QPointF(0, 0), QPointF(100, 0));
        QVERIFY(trace->LinkToFirst(empty));
        QVERIFY(trace->LinkToLast(named));
        // The first pad has no net, so SDA and its cyan come from the second pad.
        trace->UpdateNet();
        QCOMPARE(trace->Net(), QStringLiteral("SDA"));
        QCOMPARE(trace->altColor, QColor(Qt::cyan));

        // No pad with a net: the net is empty and the colour that of the last pad.
        named->SetNet(QString());
        trace->UpdateNet();
        QCOMPARE(trace->Net(), QString());
        QCOMPARE(trace->altColor, QColor(Qt::cyan));
        trace.reset();
        // Destroying the trace also empties the first pad's list.
        QVERIFY(empty->linkedWires.isEmpty());
    }

    void junctionsAndLoops()
    {
        // Two junctions joined by two traces (a loop), a via hanging off the first junction that
        // leads back to the second: every item once, and the walk ends.
        TGraphicsJunctionItem j1;
        TGraphicsJunctionItem j2;
        TGraphicsViaItem via;
        auto upper = Trace(QPointF(0, 0), QPointF(100, 0));
        auto lower = Trace(QPointF(0, 0), QPointF(100, 0));
        auto toVia = Trace(QPointF(0, 0), QPointF(0, 50));
        auto fromVia = Trace(QPointF(0, 50), QPointF(100, 0));
        for (TGraphicsWireItem* t : {upper.get(), lower.get()}) {
            QVERIFY(t->LinkToFirst(&j1));
            QVERIFY(t->LinkToLast(&j2));
        }
        QVERIFY(toVia->LinkToFirst(&j1));
        QVERIFY(toVia->LinkToLast(&via));
        QVERIFY(fromVia->LinkToFirst(&via));
        QVERIFY(fromVia->LinkToLast(&j2));
        const QList<TGraphicsItem*> fragment = upper->Fragment();
        // Seven items, the two junctions, the via and the four traces, each listed once, whichever
        // side of the loop the walk starts from.
        QCOMPARE(fragment.size(), 7);
        QCOMPARE(AsSet(fragment).size(), 7);
        QCOMPARE(fragment.count(&j2), 1);
        QCOMPARE(fromVia->Fragment().size(), 7);
    }

    void meanderIsListedNotFollowed()
    {
        auto trace = Trace(QPointF(0, 0), QPointF(100, 0));
        FakeMeander meander;
        auto beyond = Trace(QPointF(150, 0), QPointF(200, 0));
        QVERIFY(trace->LinkToLast(&meander));
        QVERIFY(meander.LinkToLast(beyond.get()));
        const QList<TGraphicsItem*> fragment = trace->Fragment();
        // The meander is listed after the trace, but the trace beyond it is not reached.
        QCOMPARE(fragment, (QList<TGraphicsItem*>{trace.get(), &meander}));
    }

    void netNameAlongTheTrace()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        auto trace = Trace(QPointF(0, 0), QPointF(300, 0), 0.3 * mm);
        trace->ToScene(&ws);
        trace->SetNet("N1");
        // Setting a net builds the path of its text.
        QVERIFY(!trace->netPath.isEmpty());
        // The text shows only above a scale between 225 and 230, and ScaleChanged rereads the
        // scale.
        ws.slotSetScale(225);
        trace->ScaleChanged();
        QVERIFY(!trace->netTextVisible);
        ws.slotSetScale(230);
        trace->ScaleChanged();
        QVERIFY(trace->netTextVisible);
        // A trace pointing right keeps the text upright.
        QVERIFY(!trace->netTextFlipped);

        // Too short for the text and 20 units more.
        const double textWidth = trace->netPath.boundingRect().width();
        trace->SetPoint2(QPointF(textWidth + 19, 0));
        trace->UpdateNetPathVisible();
        QVERIFY(!trace->netTextVisible);
        // Pointing left: turned over.
        trace->SetPoint2(QPointF(-300, 0));
        trace->UpdateNetPathVisible();
        QVERIFY(trace->netTextVisible);
        QVERIFY(trace->netTextFlipped);
        // A net beginning with "@" is never written.
        trace->SetNet("@N$1");
        QVERIFY(trace->netPath.isEmpty());
        QVERIFY(!trace->netTextVisible);

        // The tooltip gives the width in millimetres and the net, and the layer only while the
        // trace is on a board.
        QCOMPARE(trace->CreateTooltip(), QStringLiteral("Width: 0.3 mm\nNet: @N$1\nLayer: Top"));
        trace->FromScene();
        QCOMPARE(trace->CreateTooltip(), QStringLiteral("Width: 0.3 mm\nNet: @N$1"));
    }

    void drawnWithItsName()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        // At scale 100 a width-10 trace shows its name as soon as the net is set.
        ws.slotSetScale(100);
        auto trace = Trace(QPointF(0, 0), QPointF(100, 0), 10);
        trace->ToScene(&ws);
        trace->SetNet("X");
        QVERIFY(trace->netTextVisible);
        QImage image(120, 30, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.translate(10, 15);
        trace->colorMode = TGraphicsItem::ColorBlack;
        trace->paint(&painter, nullptr, nullptr);
        painter.end();
        // Black on black: the trace and its name leave the image black.
        QCOMPARE(image.pixelColor(60, 15), QColor(Qt::black));
        trace->colorMode = TGraphicsItem::ColorOwn;
        image.fill(Qt::black);
        painter.begin(&image);
        painter.translate(10, 15);
        trace->paint(&painter, nullptr, nullptr);
        painter.end();
        // In its own colour the body is drawn at pixel 30, which is x 20 on the trace.
        QVERIFY(image.pixelColor(30, 15) != QColor(Qt::black));
        trace->FromScene();
    }

    void viaMovesItsTraceEnds()
    {
        // via - t (diagonal) - u, u's far end stays; the joint is re-bent at 45 degrees.
        TGraphicsViaItem via;
        auto t = Trace(QPointF(0, 0), QPointF(50, 50));
        auto u = Trace(QPointF(50, 50), QPointF(200, 50));
        QVERIFY(t->LinkToFirst(&via));
        QVERIFY(t->LinkToLast(u.get()));
        QCOMPARE(u->link1, static_cast<TGraphicsItem*>(t.get()));
        // The via's geometry is its position followed by the far end of the trace linked to it.
        QCOMPARE(via.Geometry(), ((QPolygonF() << QPointF(0, 0) << QPointF(50, 50))));

        // t's first end follows the via to (0, 20); to keep t at 45 degrees its joint slides along
        // u to (30, 50), where a 45-degree line from (0, 20) meets y 50, and u's far end stays.
        via.setPos(0, 20);
        via.UpdateLinkedWiresGeometry();
        QVERIFY(TGraphicsItem::IsEqualPoints(t->Point1(), QPointF(0, 20)));
        QVERIFY(TGraphicsItem::IsEqualPoints(t->Point2(), QPointF(30, 50)));
        QVERIFY(TGraphicsItem::IsEqualPoints(u->Point1(), QPointF(30, 50)));
        QVERIFY(TGraphicsItem::IsEqualPoints(u->Point2(), QPointF(200, 50)));

        // SetGeometry places the via at the first point and the joint at the second, moving t's
        // ends and u's first end with them.
        via.SetGeometry((QPolygonF() << QPointF(10, 10) << QPointF(70, 50)));
        QCOMPARE(via.pos(), QPointF(10, 10));
        QVERIFY(TGraphicsItem::IsEqualPoints(t->Point1(), QPointF(10, 10)));
        QVERIFY(TGraphicsItem::IsEqualPoints(t->Point2(), QPointF(70, 50)));
        QVERIFY(TGraphicsItem::IsEqualPoints(u->Point1(), QPointF(70, 50)));

        // A trace linked at its second end moves that end.
        auto w = Trace(QPointF(-100, 10), QPointF(10, 10));
        QVERIFY(w->LinkToLast(&via));
        // A single point moves only the via, and w's second end follows while its first stays.
        via.SetGeometry((QPolygonF() << QPointF(0, 0)));
        QVERIFY(TGraphicsItem::IsEqualPoints(w->Point2(), QPointF(0, 0)));
        QVERIFY(TGraphicsItem::IsEqualPoints(w->Point1(), QPointF(-100, 10)));
    }

    void anchorsAtFreeAndTraceEnds()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsViaItem via;
        auto t = Trace(QPointF(0, 0), QPointF(100, 0));
        auto u = Trace(QPointF(100, 0), QPointF(100, 100));
        QVERIFY(t->LinkToFirst(&via));
        QVERIFY(t->LinkToLast(u.get()));
        t->ToScene(&ws);
        u->ToScene(&ws);
        t->CreateAnchors();
        // The end linked to the via gets no anchor; the end joined to trace u gets one at point2.
        QVERIFY(!t->Anchor(1));
        QVERIFY(t->Anchor(2));
        QCOMPARE(t->Anchor(2)->pos(), t->point2);
        // MoveAnchor shifts the end by the offset, (100, 0) plus (0, 10) giving (100, 10), and u's
        // first end moves with it.
        t->MoveAnchor(2, QPointF(0, 10));
        QVERIFY(TGraphicsItem::IsEqualPoints(t->Point2(), QPointF(100, 10)));
        QVERIFY(TGraphicsItem::IsEqualPoints(u->Point1(), QPointF(100, 10)));
        t->DeleteAnchors();
        t->FromScene();
        u->FromScene();
    }

    void ratLineFollowsTheTraceEnd()
    {
        TGraphicsViaItem via;
        via.setPos(-50, 0);
        auto trace = Trace(QPointF(0, 0), QPointF(100, 0));
        auto* rat = new TGraphicsRatLineItem(&via, trace.get());
        via.rats << rat;
        trace->ratLines2 << rat;
        // Listed in ratLines2, the rat line ends at the trace's second end and follows it after
        // UpdatePoints.
        QCOMPARE(rat->point2, QPointF(100, 0));
        trace->SetPoint2(QPointF(100, 40));
        rat->UpdatePoints();
        QVERIFY(TGraphicsItem::IsEqualPoints(rat->point2, QPointF(100, 40)));
        // At the first end when listed there.
        trace->ratLines2.clear();
        trace->ratLines << rat;
        rat->UpdatePoints();
        QCOMPARE(rat->point2, QPointF(0, 0));

        // The trace goes first: the rat line keeps the via.
        trace.reset();
        QCOMPARE(rat->item2, nullptr);
        QCOMPARE(rat->item1, static_cast<TGraphicsItem*>(&via));
        // ClearRats deletes the rat line allocated above.
        via.ClearRats();
    }

    void copyTakesGeometryNotLinks()
    {
        TGraphicsViaItem via;
        auto trace = Trace(QPointF(5, 5), QPointF(50, 5), 4);
        trace->SetLayer(Selvane::Bottom);
        QVERIFY(trace->LinkToFirst(&via));
        std::unique_ptr<TGraphicsItem> copy(trace->CreateCopy());
        auto* c = dynamic_cast<TGraphicsWireItem*>(copy.get());
        QVERIFY(c);
        // The copy writes the same XML, layer and width included, but has no link and keeps the
        // anchor flag, and the via still lists only the original trace.
        QCOMPARE(c->ToXml(), trace->ToXml());
        QCOMPARE(c->link1, nullptr);
        QVERIFY(c->IsFlag(TGraphicsItem::FlagAnchors));
        QCOMPARE(via.linkedWires.size(), 1);
    }
};

int main(int argc, char** argv)
{
    // The application object must exist before qExec so that initTestCase can reach it through
    // Instance.
    TApplication app(argc, argv);
    TestWireItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_wireItem.moc"
