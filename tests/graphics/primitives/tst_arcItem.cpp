/*
 * Tests the arc item, whose angles are in sixteenths of a degree as Qt uses them, across the ways
 * an arc is made and stored. UpdateArc fits a circle through three points and moves the item to
 * its centre or refuses points that describe none; anchors 1 to 3 are start, middle and end, and
 * MoveAnchor refits through them. ToXml writes corners and angles with rotation folded in where it
 * can be, FromXml reads them back, and the binary record keeps the transform itself. ToPolyline
 * feeds both shapeExact and the Gerber output.
 */
#include "graphics/primitives/TGraphicsArcItem.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"
#include "workspace/TWorkspace.h"

#include <QSettings>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The scene point of the arc at a fraction of its span, on the ellipse itself.
QPointF ArcPoint(TGraphicsArcItem const& arc, double fraction)
{
    const QRectF r = arc.rect.normalized();
    // A start and span both zero stand for the whole ellipse, so the sweep becomes 5760, a full
    // 360 degrees in sixteenths.
    const double sweep = arc.startAngle == 0 && arc.spanAngle == 0 ? 5760 : arc.spanAngle;
    // From sixteenths of a degree to radians: 1440 gives 90 degrees, or pi/2.
    const double theta = (arc.startAngle + fraction * sweep) / 16 * M_PI / 180;
    // Qt's angles run counter-clockwise with y pointing down, so the sine term is negated.
    return arc.mapToScene(r.center() + QPointF(r.width() / 2 * std::cos(theta), -r.height() / 2 * std::sin(theta)));
}

bool Near(QPointF const& a, QPointF const& b, double tolerance)
{
    // Inclusive on each axis, unlike the strict comparison elsewhere.
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

QString Xml(TGraphicsArcItem& arc)
{
    return arc.ToXml();
}

std::unique_ptr<TGraphicsArcItem> FromLine(QString line)
{
    auto arc = std::make_unique<TGraphicsArcItem>();
    int index = 0;
    // An empty list of other lines and index 0: the arc is read from the one line given.
    arc->FromXml(line, QStringList(), index);
    return arc;
}

} // namespace

class TestArcItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    void threePoints_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<QPointF>("c");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("span");
        QTest::addRow("over the top, counter-clockwise")
            << QPointF(10, 0) << QPointF(0, -10) << QPointF(-10, 0) << QRectF(-10, -10, 20, 20) << 0.0 << 2880.0;
        QTest::addRow("over the top, clockwise")
            << QPointF(-10, 0) << QPointF(0, -10) << QPointF(10, 0) << QRectF(-10, -10, 20, 20) << 2880.0 << -2880.0;
        QTest::addRow("quarter below") << QPointF(0, 10) << QPointF(7.0710678118654755, 7.0710678118654755)
                                       << QPointF(10, 0) << QRectF(-10, -10, 20, 20) << 4320.0 << 1440.0;
    }
    void threePoints()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(QPointF, c);
        QFETCH(QRectF, rect);
        QFETCH(double, start);
        QFETCH(double, span);
        TGraphicsArcItem arc;
        QVERIFY(arc.UpdateArc(a, b, c));
        // The centre of all three rows is the origin, so pos stays at (0, 0).
        QVERIFY(TGraphicsItem::IsEqualPoints(arc.pos(), QPointF(0, 0)));
        QVERIFY(TGraphicsItem::IsEqualPoints(arc.rect.topLeft(), rect.topLeft()));
        QVERIFY(TGraphicsItem::IsEqualPoints(arc.rect.bottomRight(), rect.bottomRight()));
        QVERIFY(std::fabs(arc.startAngle - start) < 1e-6);
        QVERIFY(std::fabs(arc.spanAngle - span) < 1e-6);
    }

    void centreMovesTheItem()
    {
        TGraphicsArcItem arc;
        arc.setPos(100, 50);
        QVERIFY(arc.UpdateArc(QPointF(30, 0), QPointF(20, -10), QPointF(10, 0)));
        // The fitted centre (20, 0) is relative to the old pos, so the item moves to (120, 50) and
        // rect stays centred on it.
        QVERIFY(TGraphicsItem::IsEqualPoints(arc.pos(), QPointF(120, 50)));
        QCOMPARE(arc.rect, QRectF(-10, -10, 20, 20));
    }

    // Three points on one line, or two equal ones, describe no circle: the arc stays as it was.
    void collinearArcIsRefused_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<QPointF>("c");
        QTest::addRow("on one line") << QPointF(0, 0) << QPointF(10, 10) << QPointF(20, 20);
        QTest::addRow("middle outside") << QPointF(0, 0) << QPointF(30, 0) << QPointF(20, 0);
        QTest::addRow("first equals middle") << QPointF(5, 5) << QPointF(5, 5) << QPointF(20, 0);
        QTest::addRow("middle equals last") << QPointF(0, 0) << QPointF(5, 5) << QPointF(5, 5);
        QTest::addRow("first equals last") << QPointF(0, 0) << QPointF(5, 5) << QPointF(0, 0);
        QTest::addRow("all equal") << QPointF(1, 1) << QPointF(1, 1) << QPointF(1, 1);
        // The middle point misses the line by only 1e-13, yet it must still be refused and not
        // give a huge circle.
        QTest::addRow("off the line by rounding") << QPointF(0, 0) << QPointF(10, 1e-13) << QPointF(20, 0);
    }
    void collinearArcIsRefused()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(QPointF, c);
        TGraphicsArcItem arc;
        arc.setPos(7, 8);
        // SetSize keeps the rect centred on pos: 40 by 40 gives (-20, -20, 40, 40).
        arc.SetSize(40, 40);
        arc.SetStartAngle(160);
        arc.SetSpanAngle(1600);
        QVERIFY(!arc.UpdateArc(a, b, c));
        QCOMPARE(arc.pos(), QPointF(7, 8));
        QCOMPARE(arc.rect, QRectF(-20, -20, 40, 40));
        QCOMPARE(arc.startAngle, 160.0);
        QCOMPARE(arc.spanAngle, 1600.0);
    }

    void anchorsLieOnTheCircle()
    {
        TGraphicsArcItem arc;
        arc.rect = QRectF(-20, -10, 40, 20);
        arc.SetSpanAngle(1440);
        // Even on a 40 by 20 rect the anchors sit at radius 20, half the width: start at 0, middle
        // at 45, end at 90 degrees.
        QVERIFY(TGraphicsItem::IsEqualPoints(arc.AnchorPoint(1), QPointF(20, 0)));
        QVERIFY(TGraphicsItem::IsEqualPoints(arc.AnchorPoint(2), QPointF(14.142135623730951, -14.142135623730951)));
        QVERIFY(TGraphicsItem::IsEqualPoints(arc.AnchorPoint(3), QPointF(0, -20)));
    }

    void movingAnAnchorOfATurnedArc()
    {
        // The dragged anchor goes where it is dragged and the end stays, also on a turned,
        // mirrored arc.
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsArcItem arc;
        arc.SetLayer(Selvane::SchPrimitive);
        arc.setPos(50, 60);
        arc.SetSize(40, 40);
        arc.SetStartAngle(0);
        arc.SetSpanAngle(2880);
        arc.setRotation(30);
        arc.SetMirrorH(true);
        arc.ToScene(&ws);
        arc.setSelected(true);
        // Where anchor 1 should land: its scene point before the move plus the offset (3, 4) taken
        // in item coordinates.
        const QPointF first = arc.mapToScene(arc.AnchorPoint(1) + QPointF(3, 4));
        const QPointF third = arc.mapToScene(arc.AnchorPoint(3));
        // The offset is in item coordinates, so rotation and mirroring must be applied when the
        // circle is refitted.
        arc.MoveAnchor(1, QPointF(3, 4));
        QVERIFY(Near(arc.mapToScene(arc.AnchorPoint(1)), first, 1e-9));
        QVERIFY(Near(arc.mapToScene(arc.AnchorPoint(3)), third, 1e-9));
        // The handle items must follow the refit, not only AnchorPoint.
        QVERIFY(Near(arc.Anchor(3)->scenePos(), third, 1e-9));
        QVERIFY(Near(arc.Anchor(1)->pos(), arc.AnchorPoint(1), 1e-9));

        // Anchor 4 (no handle of its own) sets the radius through the middle point.
        arc.MoveAnchor(4, QPointF(0, 0));
        // After the move the rect is twice the distance from its centre to the middle point,
        // within 1e-3.
        QVERIFY(std::fabs(arc.rect.width() - QLineF(arc.rect.center(), arc.AnchorPoint(2)).length() * 2) < 1e-3);
        // A drag onto the line of the other two changes nothing.
        const QRectF rect = arc.rect;
        const QPointF pos = arc.pos();
        const QPointF p1 = arc.AnchorPoint(1);
        const QPointF p3 = arc.AnchorPoint(3);
        // Moves anchor 2 onto the midpoint of the ends, so the three points are collinear and
        // UpdateArc refuses them.
        arc.MoveAnchor(2, (p1 + p3) / 2 - arc.AnchorPoint(2));
        QCOMPARE(arc.rect, rect);
        QCOMPARE(arc.pos(), pos);
        arc.setSelected(false);
        arc.FromScene();
    }

    void startAngleWritten_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("span");
        QTest::addColumn<QString>("angles");
        // A 90-degree turn is taken off the start angle, so 90 written as 0 with no rot attribute.
        QTest::addRow("folded turn") << 90.0 << 1440.0 << 1440.0 << " start=\"0\" span=\"90\"";
        // 7200 is 450 degrees, written folded into one turn as 90.
        QTest::addRow("above a turn") << 0.0 << 7200.0 << 1440.0 << " start=\"90\" span=\"90\"";
        // -1440 is -90 degrees, written as 270; the span -800 is -50 degrees and keeps its sign.
        QTest::addRow("negative") << 0.0 << -1440.0 << -800.0 << " start=\"270\" span=\"-50\"";
        // 0.1 sixteenths round to a written 0.
        QTest::addRow("tiny span") << 0.0 << 0.0 << 0.1 << " start=\"0\" span=\"0\"";
        QTest::addRow("tiny start") << 0.0 << 0.1 << 160.0 << " start=\"0\" span=\"10\"";
    }
    void startAngleWritten()
    {
        QFETCH(double, rotation);
        QFETCH(double, start);
        QFETCH(double, span);
        QFETCH(QString, angles);
        TGraphicsArcItem arc;
        arc.SetSize(20, 20);
        arc.setRotation(rotation);
        arc.SetStartAngle(start);
        arc.SetSpanAngle(span);
        // Every row also carries the default pen width, written as width="0.25".
        QVERIFY2(Xml(arc).contains(angles + " width=\"0.25\""), qPrintable(Xml(arc)));
        QVERIFY(!Xml(arc).contains("rot="));
    }

    void tinySpanReadsAsWholeEllipse()
    {
        std::unique_ptr<TGraphicsArcItem> arc =
            FromLine("<arc x1=\"-1\" y1=\"1\" x2=\"1\" y2=\"-1\" start=\"0\" span=\"0\" width=\"0.25\" layer=\"15\"/>");
        QCOMPARE(arc->startAngle, 0.0);
        QCOMPARE(arc->spanAngle, 0.0);
        QCOMPARE(arc->layer, int(Selvane::SchPrimitive));
        // Drawn as the whole ellipse, and so is its approximation.
        const QPolygonF points = arc->ToPolyline();
        QVERIFY(points.size() > 8);
        // A whole ellipse closes: first and last points coincide within 1e-6.
        QVERIFY(Near(points.first(), points.last(), 1e-6));
        QVERIFY(!arc->shapeExact(0).isEmpty());
    }

    // A file without the turn reads as before: the corners give centre and size, rotation 0.
    void olderLineReadsAsBefore()
    {
        std::unique_ptr<TGraphicsArcItem> arc =
            FromLine("<arc x1=\"0\" y1=\"2\" x2=\"4\" y2=\"0\" start=\"45\" span=\"-90\" layer=\"66\"/>");
        // The corners (0, 2) and (4, 0) in millimetres give centre (2, 1); with y flipped for the
        // scene that is (2, -1) mm.
        QVERIFY(TGraphicsItem::IsEqualPoints(arc->pos(), QPointF(2, -1) * TXmlFunc::sceneUnitsPerMm));
        QCOMPARE(arc->rotation(), 0.0);
        // The width passes through float when read, so the expected value is rounded the same way.
        QCOMPARE(arc->rect.width(), qreal(float(4 * TXmlFunc::sceneUnitsPerMm)));
        // 45 degrees are 720 sixteenths and -90 are -1440.
        QCOMPARE(arc->startAngle, 720.0);
        QCOMPARE(arc->spanAngle, -1440.0);
        QCOMPARE(arc->width, 0.0f);
    }

    // Written and read back, an arc is the same arc at every rotation and mirroring.
    void sameArcAfterReadingBack_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<bool>("mirrorH");
        QTest::addColumn<bool>("mirrorV");
        // Four rotations times four mirror settings give 16 rows; bit 0 selects horizontal and bit
        // 1 vertical mirroring.
        for (double rotation : {0.0, 30.0, 90.0, 217.0})
            for (int mirror = 0; mirror < 4; ++mirror)
                QTest::addRow("%g degrees, mirror %s", rotation,
                              mirror == 0 ? "none" : mirror == 1 ? "H" : mirror == 2 ? "V" : "H and V")
                    << rotation << bool(mirror & 1) << bool(mirror & 2);
    }
    void sameArcAfterReadingBack()
    {
        QFETCH(double, rotation);
        QFETCH(bool, mirrorH);
        QFETCH(bool, mirrorV);
        // Each row runs on a circle and on a flattened ellipse, since mirroring and turning an
        // ellipse cannot always be folded into angles alone.
        for (bool circle : {true, false}) {
            TGraphicsArcItem arc;
            arc.setPos(123.4, -56.7);
            arc.SetSize(80, circle ? 80 : 30);
            arc.SetStartAngle(30 * 16);
            arc.SetSpanAngle(-100 * 16);
            arc.setRotation(rotation);
            arc.SetMirrorH(mirrorH);
            arc.SetMirrorV(mirrorV);
            arc.SetLayer(Selvane::TopSilk);

            const QString xml = Xml(arc);
            std::unique_ptr<TGraphicsArcItem> read = FromLine(xml);
            // Five points along the arc, ends included, must match within 0.01 in the scene.
            for (double f : {0.0, 0.25, 0.5, 0.75, 1.0})
                QVERIFY2(Near(ArcPoint(*read, f), ArcPoint(arc, f), 0.01),
                         qPrintable(QString("%1 at %2").arg(xml).arg(f)));
            // Writing the read arc again gives the same text, so reading and writing are stable.
            QCOMPARE(Xml(*read), xml);
            // Quarter turns need no more than the corners and angles.
            QCOMPARE(xml.contains(" rot="), rotation == 30 || rotation == 217);

            // The record carries rotation and mirroring itself.
            std::unique_ptr<TGraphicsArcItem> record = ItemRecords::RoundTrip(&arc);
            QVERIFY(record);
            // The binary record keeps the whole transform, so rotation and mirroring come back
            // exactly.
            QCOMPARE(record->transform(), arc.transform());
            QCOMPARE(ItemRecords::Write(record.get()), ItemRecords::Write(&arc));
            QCOMPARE(Xml(*record), xml);
        }
    }

    void polylineRunsFromStartToEnd()
    {
        TGraphicsArcItem empty;
        // An arc of zero size has no polyline and no shape.
        QVERIFY(empty.ToPolyline().isEmpty());
        QVERIFY(empty.shapeExact(1).isEmpty());

        // Spans of 90 degrees, -250 degrees and a tiny 5/16 of a degree, the last to see a very
        // short arc still gives two points.
        for (double span : {1440.0, -4000.0, 5.0}) {
            TGraphicsArcItem arc;
            arc.setPos(10, 20);
            arc.SetSize(200, 200);
            arc.SetStartAngle(320);
            arc.SetSpanAngle(span);
            arc.setRotation(45);
            const QPolygonF points = arc.ToPolyline();
            QVERIFY(points.size() >= 2);
            // Qt's curves stay within 0.03 % of the radius of the circle.
            QVERIFY(Near(points.first(), arc.mapToScene(arc.AnchorPoint(1)), 0.05));
            QVERIFY(Near(points.last(), arc.mapToScene(arc.AnchorPoint(3)), 0.05));
            // Every point on the circle: the centre is never part of it.
            for (QPointF const& p : points)
                QVERIFY(std::fabs(QLineF(arc.scenePos(), p).length() - 100) < 0.05);
            // The shape is a stroke along the arc, not a pie, so the centre lies outside it.
            QVERIFY(!arc.shapeExact(1).contains(arc.scenePos()));
            QVERIFY(arc.shapeExact(1).contains(points.at(points.size() / 2)));
        }
    }

    void gerberRunsAlongTheArc()
    {
        TGraphicsArcItem arc;
        arc.SetSize(200, 200);
        arc.SetSpanAngle(1440);
        const QPolygonF points = arc.ToPolyline();
        const QStringList lines = arc.Gerber(Selvane::TopSilk).split("\r\n", Qt::SkipEmptyParts);
        // One Gerber line per polyline point: the first is a D02 move to the start, the rest D01
        // draws.
        QCOMPARE(lines.size(), points.size());
        QCOMPARE(lines.first(), arc.PointToGerber(points.first()) + "D02*");
        QCOMPARE(lines.last(), arc.PointToGerber(points.last()) + "D01*");
        // A circular aperture of the pen width, 0.25 mm.
        QCOMPARE(arc.Aperture(Selvane::TopSilk), QString("C,0.250"));
        arc.SetPenWidth(0);
        // With no pen width nothing is written for the arc.
        QVERIFY(arc.Gerber(Selvane::TopSilk).isEmpty());
    }

    void centreCrossWhileSelected()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        ws.scale = 2.0;
        TGraphicsArcItem arc;
        arc.SetLayer(Selvane::SchPrimitive);
        arc.SetPenWidth(0);
        arc.ToScene(&ws);
        const QRectF plain = arc.boundingRect();
        arc.setSelected(true);
        const double c = TXmlFunc::sceneUnitsPerMm / 2.0;
        // While selected the bounding rect grows by half a millimetre on every side to hold the
        // centre cross.
        QCOMPARE(arc.boundingRect(), plain.adjusted(-c, -c, c, c));
        // The geometry of an arc is its single centre point.
        QCOMPARE(arc.Geometry(), QPolygonF() << QPointF(0, 0));
        arc.SetGeometry(QPolygonF() << QPointF(5, 5));
        QCOMPARE(arc.pos(), QPointF(5, 5));
        arc.SetGeometry(QPolygonF() << QPointF(1, 1) << QPointF(2, 2));
        // A geometry with more than one point is ignored and the position is kept.
        QCOMPARE(arc.pos(), QPointF(5, 5));
        arc.setSelected(false);
        arc.FromScene();
    }
};

QTEST_MAIN(TestArcItem)
#include "tst_arcItem.moc"
