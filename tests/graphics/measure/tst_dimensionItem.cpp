/*
 * Exercises the dimension item: the defaults a new one starts with, how SetPoint0 and SetPoint1
 * place and turn it, where its ends pointA and pointB and its extension lengths land, what Draw
 * paints, and how its fields survive a record round trip and CreateCopy. Each test builds its own
 * item, and init clears the settings store first so that every test sees the same defaults.
 * Position and rotation are checked in scene coordinates through mapToScene, while pointA, pointB
 * and the extensions are item coordinates along and across the measured line.
 */
#include "graphics/measure/TGraphicsDimensionItem.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"
#include "workspace/TWorkspace.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Exact within 1e-9 on each axis, to absorb rounding from mapToScene through a rotation.
bool Near(QPointF const& a, QPointF const& b)
{
    return std::fabs(a.x() - b.x()) < 1e-9 && std::fabs(a.y() - b.y()) < 1e-9;
}

} // namespace

class TestDimensionItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test slot, so no test sees settings that an earlier one stored.
        TSettings::Store()->clear();
    }

    void newDimension()
    {
        TGraphicsDimensionItem d;
        // Mode 1 is the default that horizontalStaysHorizontal relies on without setting it.
        QCOMPARE(d.type(), 65568);
        QCOMPARE(d.layer, int(Selvane::Dimension));
        QCOMPARE(d.width, 0.0f);
        QVERIFY(!d.IsFlag(TGraphicsItem::FlagClassA));
        QCOMPARE(d.mode, 1);
        QCOMPARE(d.arrow, 11.811023622047244);
        QCOMPARE(d.secondSize, 23.62204724409449);
        // Both ends still sit at the origin, so there is no length to give an outline.
        QVERIFY(d.shapeExact(5).isEmpty());
    }

    void horizontalStaysHorizontal()
    {
        TGraphicsDimensionItem d;
        d.setPos(10, 20);
        d.SetPoint0(QPointF(10, 20));
        d.SetPoint1(QPointF(50, 60));
        // With both points given, pos takes the midpoint x (10 and 50 give 30) and the height of
        // the second point (60), so the line lies at y 60 and the ends sit 20 either side of pos.
        QCOMPARE(d.pos(), QPointF(30, 60));
        QCOMPARE(d.rotation(), 0.0);
        QCOMPARE(d.pointA, QPointF(-20, 0));
        QCOMPARE(d.pointB, QPointF(20, 0));
        // The second point lies on the line itself, so its extension has no length.
        QCOMPARE(d.extension2, 0.0);
        // The pointer back left of the first point: still horizontal, at its height.
        d.SetPoint1(QPointF(-30, 50));
        QCOMPARE(d.rotation(), 0.0);
        QCOMPARE(d.pos().y(), 50.0);
        // The line still spans the 40 between the two x values, now from -30 to 10.
        QCOMPARE(d.pointB.x() - d.pointA.x(), 40.0);
        // The outline is the line between the ends, as tall as one arrow and centred on it: 11.81
        // split as -5.91 to +5.91.
        QCOMPARE(d.shape().boundingRect(), QRectF(-20, -5.905511811023622, 40, 11.811023622047244));
    }

    // The extension line at the first end runs from the moved line back to the point measured.
    void extensionReachesTheFirstPoint()
    {
        TGraphicsDimensionItem d;
        d.setPos(10, 20);
        d.SetPoint0(QPointF(10, 20));
        d.SetPoint1(QPointF(50, 60));
        d.SetPoint1(QPointF(50, 80));
        // The line now lies at y 80 and the point measured at y 20, so in item coordinates the
        // first extension runs 60 upward, giving -60.
        QCOMPARE(d.extension1, -60.0);
        QVERIFY(Near(d.mapToScene(QPointF(d.pointA.x(), d.extension1)), QPointF(10, 20)));
        // The bounding rectangle holds the extension line on whichever side it is.
        QVERIFY(d.boundingRect().contains(QPointF(d.pointA.x(), d.extension1)));
        d.SetPoint1(QPointF(50, 0));
        // With the line moved to y 0, the measured point at y 20 lies below it, so the sign flips
        // to +20.
        QCOMPARE(d.extension1, 20.0);
        QVERIFY(Near(d.mapToScene(QPointF(d.pointA.x(), d.extension1)), QPointF(10, 20)));
        QVERIFY(d.boundingRect().contains(QPointF(d.pointA.x(), d.extension1)));
        d.extension1 = 2; // shorter than half an arrow
        // Even an extension shorter than the arrow's half height must still lie inside the
        // bounding rectangle.
        QVERIFY(d.boundingRect().contains(QPointF(d.pointA.x(), 2)));
    }

    void alignedFollowsThePoints()
    {
        TGraphicsDimensionItem d;
        d.mode = 0;
        d.setPos(0, 0);
        d.SetPoint0(QPointF(0, 0));
        d.SetPoint1(QPointF(30, -40));
        // In aligned mode pos is the plain midpoint of the two points, (15, -20).
        QCOMPARE(d.pos(), QPointF(15, -20));
        // The points are 50 apart (a 30-40-50 triangle), so each end sits 25 from the middle.
        QCOMPARE(d.pointB.x(), 25.0);
        QVERIFY(Near(d.mapToScene(d.pointA), QPointF(0, 0)));
        QVERIFY(Near(d.mapToScene(d.pointB), QPointF(30, -40)));
        // Moving the first end keeps the second.
        d.SetPoint0(QPointF(30, 0));
        QVERIFY(Near(d.mapToScene(d.pointA), QPointF(30, 0)));
        QVERIFY(Near(d.mapToScene(d.pointB), QPointF(30, -40)));
        // The line now runs straight up from (30, 0) to (30, -40), which is a quarter turn against
        // the clock.
        QCOMPARE(d.rotation(), -90.0);
    }

    void drawsLineArrowsAndExtensions()
    {
        TGraphicsDimensionItem d;
        d.pointA = QPointF(-40, 0);
        d.pointB = QPointF(40, 0);
        d.extension1 = -30;
        QImage image(120, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The half pixel puts item coordinates on pixel centres, so a one-pixel line at y 0 fills
        // whole pixels on row 60.
        painter.translate(60.5, 60.5);
        d.Draw(&painter, TGraphicsItem::ColorBlack);
        painter.end();
        const QPoint c(60, 60);
        // Checked: the middle of the line, the first extension at x -40 reaching to y -30, and
        // points inside the arrow heads near each end.
        for (QPoint p : {QPoint(0, 0), QPoint(-40, -20), QPoint(-30, 5), QPoint(30, -5)})
            QCOMPARE(QColor(image.pixel(c + p)), QColor(Qt::black));
        // Just off the line stays white, and so does x 40 above it, because extension2 is still 0
        // and no second extension is drawn.
        for (QPoint p : {QPoint(0, 5), QPoint(40, -20)})
            QCOMPARE(QColor(image.pixel(c + p)), QColor(Qt::white));
    }

    void recordRoundTrip()
    {
        TGraphicsDimensionItem d;
        d.mode = 2;
        d.setPos(3, 4);
        d.setRotation(-30);
        d.pointA = QPointF(-12.5, 0);
        d.pointB = QPointF(12.5, 0);
        d.extension1 = -7.25;
        d.extension2 = 3.5;
        d.arrow = 6;
        d.secondSize = 23.622;
        // Writes the item to a record and reads it back as a new item of the same type.
        std::unique_ptr<TGraphicsDimensionItem> read = ItemRecords::RoundTrip(&d);
        QVERIFY(read);
        QCOMPARE(read->mode, 2);
        QCOMPARE(read->pointA, d.pointA);
        QCOMPARE(read->pointB, d.pointB);
        QCOMPARE(read->extension1, -7.25);
        QCOMPARE(read->extension2, 3.5);
        QCOMPARE(read->arrow, 6.0);
        // 23.622 comes back as 23, so only the whole part of secondSize survives the record.
        QCOMPARE(read->secondSize, 23.0);
        QCOMPARE(read->rotation(), -30.0);
        QCOMPARE(read->layer, int(Selvane::Dimension));

        // Cut short, nothing is read.
        const QByteArray bytes = ItemRecords::Write(&d);
        QDataStream::Status status;
        // Dropping the last 30 bytes must fail the read and leave the stream status not Ok,
        // instead of returning a half-filled item.
        QVERIFY(!ItemRecords::Read(bytes.left(bytes.size() - 30), &status));
        QVERIFY(status != QDataStream::Ok);

        std::unique_ptr<TGraphicsItem> copy(d.CreateCopy());
        // CreateCopy returns the base type; the cast is needed to reach the dimension fields.
        auto* dimension = static_cast<TGraphicsDimensionItem*>(copy.get());
        QCOMPARE(dimension->pointB, d.pointB);
        QCOMPARE(dimension->extension1, d.extension1);
        QCOMPARE(dimension->mode, 2);
        QVERIFY(!dimension->IsFlag(TGraphicsItem::FlagClassA));
    }
};

QTEST_MAIN(TestDimensionItem)
#include "tst_dimensionItem.moc"
