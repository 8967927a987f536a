/*
 * Checks the polyline item and the polygon item built on it: point editing, point reduction, XML
 * and binary records, damaged records, shapes and anchors. The item position follows the first
 * point when that point is added, set or inserted, and the other points are stored relative to it.
 * Make builds either kind from scene points through AddPoint, Polar builds chains of 100-unit
 * steps, and SamePoints compares using the items' own point tolerance.
 */
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsPolylineItem.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"
#include "workspace/TWorkspace.h"

#include <QLineF>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

QPolygonF Pts(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

QPolygonF Polar(QList<double> const& angles)
{
    QPolygonF points;
    QPointF p(0, 0);
    points << p;
    for (double a : angles) {
        p += QLineF::fromPolar(100, a).p2();
        points << p;
    }
    return points;
}

std::unique_ptr<TGraphicsPolylineItem> Make(bool polygon, QPolygonF const& scenePoints)
{
    // The polygon kind is created when asked for and is owned through the base pointer.
    std::unique_ptr<TGraphicsPolylineItem> item(polygon ? new TGraphicsPolygonItem : new TGraphicsPolylineItem);
    for (QPointF const& p : scenePoints)
        item->AddPoint(p);
    return item;
}

bool SamePoints(QPolygonF const& a, QPolygonF const& b)
{
    // Lists of different length never match; lists of equal length are compared point by point
    // with IsEqualPoints.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!TGraphicsItem::IsEqualPoints(a.at(i), b.at(i)))
            return false;
    return true;
}

} // namespace

class TestPolylineItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    void pointEditing()
    {
        TGraphicsPolylineItem item;
        // The first added point becomes pos and the local origin; the second is stored relative to
        // it, so (30, 20) - (10, 20) = (20, 0).
        item.AddPoint(QPointF(10, 20));
        item.AddPoint(QPointF(30, 20));
        QCOMPARE(item.pos(), QPointF(10, 20));
        QCOMPARE(item.points, QPolygonF() << QPointF(0, 0) << QPointF(20, 0));

        // Setting point 0 moves the origin to (0, 0) while point 1 keeps its scene place (30, 20),
        // so its local value grows to (30, 20).
        item.SetPoint(0, QPointF(0, 0));
        QCOMPARE(item.pos(), QPointF(0, 0));
        QCOMPARE(item.points, QPolygonF() << QPointF(0, 0) << QPointF(30, 20));

        // Inserting before the first point makes it the new origin; the others stay put.
        item.InsertPoint(0, QPointF(-5, 5));
        QCOMPARE(item.pos(), QPointF(-5, 5));
        QCOMPARE(item.ScenePoints(), QPolygonF() << QPointF(-5, 5) << QPointF(0, 0) << QPointF(30, 20));
        // Index 3 equals the point count, so this call appends.
        item.InsertPoint(3, QPointF(40, 0));
        QCOMPARE(item.ScenePoints().last(), QPointF(40, 0));

        // Removing point 0 leaves the item where it is.
        QVERIFY(item.DeletePoint(0));
        QCOMPARE(item.pos(), QPointF(-5, 5));
        // The new first point, at scene (0, 0), is now stored as (5, -5) relative to pos.
        QCOMPARE(item.ScenePoints(), QPolygonF() << QPointF(0, 0) << QPointF(30, 20) << QPointF(40, 0));
        // Setting point 0 again brings it onto the origin.
        item.SetPoint(0, QPointF(1, 1));
        QCOMPARE(item.pos(), QPointF(1, 1));
        QCOMPARE(item.ScenePoints(), QPolygonF() << QPointF(1, 1) << QPointF(30, 20) << QPointF(40, 0));
    }

    void pointEditingOnATurnedItem()
    {
        TGraphicsPolylineItem item;
        item.AddPoint(QPointF(0, 0));
        // Points added after the turn are mapped back through the rotation: scene (0, 10), 10
        // below the origin, is stored as (10, 0).
        item.setRotation(90);
        item.AddPoint(QPointF(0, 10));
        item.AddPoint(QPointF(-10, 10));
        QCOMPARE(item.points.at(1), QPointF(10, 0));
        item.SetPoint(0, QPointF(5, 5));
        // SamePoints is used because the rotation gives inexact values.
        QVERIFY(SamePoints(item.ScenePoints(), QPolygonF() << QPointF(5, 5) << QPointF(0, 10) << QPointF(-10, 10)));
    }

    void indexesOutsideThePoints()
    {
        std::unique_ptr<TGraphicsPolylineItem> item = Make(false, QPolygonF() << QPointF(1, 2) << QPointF(3, 4));
        const QPolygonF before = item->ScenePoints();
        // Out-of-range indexes are ignored: SetPoint at the count, InsertPoint past it, MoveAnchor
        // and DeletePoint outside the points, and a one-point geometry all leave the points and
        // pos unchanged.
        item->SetPoint(-1, QPointF(9, 9));
        item->SetPoint(2, QPointF(9, 9));
        item->InsertPoint(3, QPointF(9, 9));
        item->InsertPoint(-1, QPointF(9, 9));
        item->MoveAnchor(2, QPointF(9, 9));
        item->MoveAnchor(-1, QPointF(9, 9));
        item->SetGeometry(QPolygonF() << QPointF(9, 9));
        QVERIFY(!item->DeletePoint(2));
        QVERIFY(!item->DeletePoint(-1));
        QCOMPARE(item->ScenePoints(), before);
        QCOMPARE(item->pos(), QPointF(1, 2));

        TGraphicsPolylineItem empty;
        // An empty item ignores SetPoint, stays empty through OptimizePoints, and has empty
        // shapes.
        empty.SetPoint(0, QPointF(1, 1));
        empty.OptimizePoints();
        QVERIFY(empty.points.isEmpty());
        QVERIFY(empty.shape().isEmpty());
        QVERIFY(empty.shapeExact(1).isEmpty());
    }

    void optimizePoints_data()
    {
        QTest::addColumn<QPolygonF>("points");
        QTest::addColumn<QPolygonF>("expected");
        // Points in the middle of a straight run are dropped, even when the run turns back along
        // itself: (0, 10) followed by (0, 5) still lies on x = 0, and going to (10, 10) and back
        // leaves only the two end points.
        QTest::addRow("straight along x")
            << Pts({QPointF(0, 0), QPointF(10, 0), QPointF(20, 0)})
            << Pts({QPointF(0, 0), QPointF(20, 0)});
        QTest::addRow("straight along y")
            << Pts({QPointF(0, 0), QPointF(0, 10), QPointF(0, 5), QPointF(0, 30)})
            << Pts({QPointF(0, 0), QPointF(0, 30)});
        QTest::addRow("there and back") << Pts({QPointF(0, 0), QPointF(10, 10), QPointF(0, 0)})
                                        << Pts({QPointF(0, 0), QPointF(0, 0)});
        // Directions are compared in whole degrees: 10.2 and 10.9 both count as 10 and merge,
        // while 9.9 and 10.1 fall in 9 and 10 and stay.
        QTest::addRow("same whole degree") << Polar({10.2, 10.9}) << Pts({Polar({10.2, 10.9}).first(), Polar({10.2, 10.9}).last()});
        QTest::addRow("across a whole degree") << Polar({9.9, 10.1}) << Polar({9.9, 10.1});
        QTest::addRow("corner") << Pts({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)})
                                << Pts({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
        // Two points cannot be reduced, and a corner is kept.
        QTest::addRow("two points") << Pts({QPointF(0, 0), QPointF(10, 0)})
                                    << Pts({QPointF(0, 0), QPointF(10, 0)});
        // Differences below the fourth decimal do not count.
        QTest::addRow("rounded x") << Pts({QPointF(5, 0), QPointF(5.00001, 10), QPointF(5, 20)})
                                   << Pts({QPointF(5, 0), QPointF(5, 20)});
    }
    void optimizePoints()
    {
        QFETCH(QPolygonF, points);
        QFETCH(QPolygonF, expected);
        TGraphicsPolylineItem item;
        // The points are set directly, in local coordinates, without going through AddPoint.
        item.points = points;
        item.OptimizePoints();
        QCOMPARE(item.points, expected);
    }

    void readsItsLinesAndLeavesTheIndexAfterThem()
    {
        const QStringList lines = {"<point x=\"1\" y=\"1\"/>", "<point x=\"2\" y=\"1\"/>", "</polyline>", "<rect/>"};
        QString first = "<polyline>";
        TGraphicsPolylineItem item;
        int index = 0;
        // The element's own line comes separately and lines holds the points and the closing line.
        // index ends at 3, the line after </polyline>, so the caller reads <rect/> next.
        QVERIFY(item.FromXml(first, lines, index));
        QCOMPARE(index, 3);
        QCOMPARE(item.points.size(), 2);
        // The first point, 1 mm right and 1 mm up, becomes pos (11.81..., -11.81...), and the
        // default layer is SchPart.
        QVERIFY(TGraphicsItem::IsEqualPoints(item.pos(), QPointF(11.811023622047244, -11.811023622047244)));
        QCOMPARE(item.layer, int(Selvane::SchPart));

        // Without a closing line everything up to the end is read; foreign lines are skipped.
        const QStringList open = {"<point x=\"0\" y=\"0\"/>", "<junk/>", "<point x=\"1\" y=\"0\"/>"};
        TGraphicsPolygonItem polygon;
        QString polygonLine = "<polygon fill=\"1\" width=\"-1\">";
        index = 0;
        // The negative width makes FromXml return false, yet both points are read, <junk/> is
        // skipped and fill="1" gives a solid brush; index stops at the end of the list.
        QVERIFY(!polygon.FromXml(polygonLine, open, index));
        QCOMPARE(index, 3);
        QCOMPARE(polygon.points.size(), 2);
        QCOMPARE(polygon.brush.style(), Qt::SolidPattern);
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<bool>("polygon");
        QTest::addColumn<QString>("xml");
        QTest::addRow("polyline") << false
                                  << "<polyline width=\"0.25\" layer=\"66\">\n<point x=\"1\" y=\"2\"/>\n"
                                     "<point x=\"3\" y=\"2\"/>\n</polyline>";
        QTest::addRow("dashed polyline on Part")
            << false << "<polyline width=\"0.1\" style=\"2\">\n<point x=\"-1.27\" y=\"0\"/>\n<point x=\"0\" y=\"2.54\"/>\n"
                        "<point x=\"1.27\" y=\"0\"/>\n</polyline>";
        QTest::addRow("filled polygon")
            << true << "<polygon width=\"0.2\" layer=\"15\" fill=\"1\">\n<point x=\"0\" y=\"0\"/>\n<point x=\"5\" y=\"0\"/>\n"
                       "<point x=\"5\" y=\"5\"/>\n</polygon>";
        QTest::addRow("hollow polygon")
            << true << "<polygon layer=\"97\">\n<point x=\"0\" y=\"0\"/>\n<point x=\"5\" y=\"0\"/>\n"
                       "<point x=\"0\" y=\"-5\"/>\n</polygon>";
    }
    void xmlRoundTrip()
    {
        QFETCH(bool, polygon);
        QFETCH(QString, xml);
        std::unique_ptr<TGraphicsPolylineItem> item(polygon ? new TGraphicsPolygonItem : new TGraphicsPolylineItem);
        QStringList lines = xml.split('\n');
        QString first = lines.first();
        // Reading starts after the opening line, and afterwards index equals the line count, past
        // the closing line. The XML, the copy and the binary record must all give back the same
        // text, and writing the read record again must give the same bytes.
        int index = 1;
        QVERIFY(item->FromXml(first, lines, index));
        QCOMPARE(index, lines.size());
        QCOMPARE(item->ToXml(), xml);
        std::unique_ptr<TGraphicsItem> copy(item->CreateCopy());
        QCOMPARE(copy->type(), item->type());
        QCOMPARE(copy->ToXml(), xml);
        std::unique_ptr<TGraphicsPolylineItem> read = ItemRecords::RoundTrip(item.get());
        QVERIFY(read);
        QCOMPARE(read->ToXml(), xml);
        QCOMPARE(ItemRecords::Write(read.get()), ItemRecords::Write(item.get()));
    }

    void damagedRecords()
    {
        std::unique_ptr<TGraphicsPolylineItem> item = Make(true, QPolygonF() << QPointF(0, 0) << QPointF(1, 0));
        const QByteArray bytes = ItemRecords::Write(item.get());
        // The count follows the type (4 bytes) and the pen block (9 bytes).
        const int countAt = 4 + 9;
        QDataStream::Status status;
        // Each count is wrong for the two stored points: negative, far too large, or one too many.
        // Each must make reading fail with a status other than Ok.
        for (qint32 count : {qint32(-1), qint32(0x7fffffff), qint32(3)}) {
            QByteArray damaged = bytes;
            QDataStream patch(&damaged, QIODevice::ReadWrite);
            patch.device()->seek(countAt);
            patch << count;
            QVERIFY(!ItemRecords::Read(damaged, &status));
            QVERIFY(status != QDataStream::Ok);
        }
        // Cutting the record at every seventh length below its full size must also fail.
        for (int cut = 1; cut < bytes.size(); cut += 7) {
            QVERIFY(!ItemRecords::Read(bytes.left(cut), &status));
            QVERIFY(status != QDataStream::Ok);
        }
        // A brush style no brush has.
        QByteArray style = bytes;
        // Past the 4-byte count come the two points, 16 bytes each, and then the brush style; that
        // byte is set to 99, which reading rejects as corrupt.
        style[countAt + 4 + 2 * 16] = char(99);
        QVERIFY(!ItemRecords::Read(style, &status));
        QCOMPARE(status, QDataStream::ReadCorruptData);
    }

    void shapes()
    {
        std::unique_ptr<TGraphicsPolylineItem> two = Make(true, QPolygonF() << QPointF(0, 0) << QPointF(10, 0));
        // With two points the polygon has a pick shape but an empty exact shape.
        QVERIFY(!two->shape().isEmpty());
        QVERIFY(two->shapeExact(1).isEmpty());

        // An open triangle: the exact shape of the polyline misses the closing edge, the polygon's
        // has it; neither covers the inside unless solid.
        const QPolygonF triangle = QPolygonF() << QPointF(0, 0) << QPointF(100, 0) << QPointF(0, 100);
        std::unique_ptr<TGraphicsPolylineItem> line = Make(false, triangle);
        auto* polygon = new TGraphicsPolygonItem;
        std::unique_ptr<TGraphicsPolylineItem> owner(polygon);
        for (QPointF const& p : triangle)
            polygon->AddPoint(p);
        const QPointF onClosingEdge(0, 50);
        const QPointF inside(20, 20);
        // (0, 50) lies on the edge from (0, 100) back to (0, 0), which only the polygon closes,
        // and (20, 20) lies inside the triangle.
        QVERIFY(!line->shapeExact(1).contains(onClosingEdge));
        QVERIFY(polygon->shapeExact(1).contains(onClosingEdge));
        QVERIFY(!polygon->shapeExact(1).contains(inside));
        polygon->brush.setStyle(Qt::SolidPattern);
        QVERIFY(polygon->shapeExact(1).contains(inside));
        // A hatched polygon is solid for picking only.
        polygon->brush.setStyle(Qt::BDiagPattern);
        QVERIFY(!polygon->shapeExact(1).contains(inside));
        // shape() treats the hatched polygon as solid, while shapeExact does not.
        QVERIFY(polygon->shape().contains(inside));

        // The exact shape is in the scene, grown by d and half the line width.
        line->setPos(line->pos() + QPointF(1000, 0));
        // After the move by 1000 the exact shape follows in scene coordinates. Grown by 1 plus
        // about 1.48, it reaches a little under 2.5 from the edge, so y = 2 is inside and y = 4 is
        // outside.
        QVERIFY(line->shapeExact(1).contains(QPointF(1050, 2)));
        QVERIFY(!line->shapeExact(1).contains(QPointF(1050, 4)));
    }

    void anchorsAndGeometry()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        ws.snapStep = 10;
        std::unique_ptr<TGraphicsPolylineItem> item =
            Make(false, QPolygonF() << QPointF(11, 19) << QPointF(32, 19) << QPointF(32, 41));
        item->SetLayer(Selvane::SchPrimitive);
        item->ToScene(&ws);
        item->setSelected(true);
        // Selection makes one anchor per point, numbered from 0 and placed on its local point;
        // there is no anchor 3.
        for (int i = 0; i < 3; ++i) {
            QGraphicsItem* anchor = item->Anchor(i);
            QVERIFY(anchor);
            QCOMPARE(anchor->pos(), item->points.at(i));
        }
        QVERIFY(!item->Anchor(3));

        // MoveAnchor adds the offset to the local point: (21, 22) + (5, -1) = (26, 21).
        item->MoveAnchor(2, QPointF(5, -1));
        QCOMPARE(item->points.at(2), QPointF(26, 21));
        QCOMPARE(item->Anchor(2)->pos(), QPointF(26, 21));

        // Snapping rounds each scene point to the 10-unit step: (11, 19) goes to (10, 20), (32,
        // 19) to (30, 20) and (37, 40) to (40, 40). pos moves to (10, 20) and the anchors follow
        // the new local points.
        item->SnapToGrid();
        QCOMPARE(item->Geometry(), QPolygonF() << QPointF(10, 20) << QPointF(30, 20) << QPointF(40, 40));
        QCOMPARE(item->pos(), QPointF(10, 20));
        QCOMPARE(item->Anchor(1)->pos(), QPointF(20, 0));
        QCOMPARE(item->Anchor(2)->pos(), QPointF(30, 20));
        // Deselecting removes the anchors, and FromScene then detaches the item.
        item->setSelected(false);
        QVERIFY(!item->Anchor(0));
        item->FromScene();
    }
};

QTEST_MAIN(TestPolylineItem)
#include "tst_polylineItem.moc"
