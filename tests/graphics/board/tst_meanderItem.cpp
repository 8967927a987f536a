/*
 * Tests a meander trace: a straight run from point 1 to point 2 that UpdateMeander turns into a
 * polyline of bumps, shaped by width, height, spacing and flag settings. The tests check the bump
 * count and path length for default and flat bumps, the cases that fall back to a plain two-point
 * line, and that the binary record, a copy and the text form keep the settings and the polyline.
 * They also check the Gerber output and that the grown outlines cover the bumps. Place sets both
 * ends and then rebuilds the polyline, which the tests need before they read points.
 */
#include "graphics/board/TGraphicsMeanderItem.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"

#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// A meander from (x, y) along x over the given length, its polyline built.
void Place(TGraphicsMeanderItem& m, QPointF const& from, double length)
{
    // UpdateMeander runs only after both ends are in place, so the bumps are built for the full
    // run.
    m.SetPoint1(from);
    m.SetPoint2(from + QPointF(length, 0));
    m.UpdateMeander();
}

bool Near(QRectF const& a, QRectF const& b)
{
    // Compares x, y, width and height each within 1e-5, since the bump geometry yields values that
    // are not exact in binary.
    return qAbs(a.x() - b.x()) < 1e-5 && qAbs(a.y() - b.y()) < 1e-5 && qAbs(a.width() - b.width()) < 1e-5
        && qAbs(a.height() - b.height()) < 1e-5;
}

} // namespace

class TestMeanderItem : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each slot, so stored settings cannot change the defaults checked here.
    void init()
    {
        TSettings::Store()->clear();
    }

    void newMeanderHasNoPolyline()
    {
        // Before UpdateMeander a meander has no points, so its bounding rectangle is empty and its
        // grown shape has no area.
        TGraphicsMeanderItem m;
        QCOMPARE(m.type(), int(Selvane::ItemMeander));
        QCOMPARE(m.meanderWidth, 2.0);
        QCOMPARE(m.meanderHeight, 4.0);
        QCOMPARE(m.spacingFactor, 1.0);
        QVERIFY(!m.flag);
        QVERIFY(m.points.isEmpty());
        QCOMPARE(m.boundingRect(), QRectF(0, 0, 0, 0));
        QVERIFY(m.shapeExact(1).isEmpty());
    }

    void defaultBumps()
    {
        TGraphicsMeanderItem m;
        Place(m, QPointF(0, 0), 100);
        // Eleven bumps of eight points each, plus the two end points, give 90 points for a
        // 100-long run at the default width 2 and height 4.
        QCOMPARE(m.points.size(), 1 + 11 * 8 + 1);
        // In x the box runs from -1 to 101, which is the run widened by half the width 2 at each
        // end, so it is 102 wide.
        QVERIFY(Near(m.boundingRect(), QRectF(-1, -1, 102, 8.8284542)));
        QCOMPARE(m.points.first(), QPointF(0, 0));
        QCOMPARE(m.points.last(), QPointF(100, 0));
        const double c = 2 / 1.4142;
        QVERIFY(qAbs(m.points[3].y() - (c + 4)) < 1e-9); // the top of the first bump
        // 11 bumps of 2c + 4s + 2H, then the straight rest.
        const double expected = 11 * (2 * c + 4 * 2 + 2 * 4) + (100 - 11 * 6 * c);
        // Each bump takes 6c of the straight run, so the part left after eleven bumps is 100 - 66c
        // and counts at its straight length.
        QVERIFY(qAbs(m.length - expected) < 1e-3);
    }

    void flatBumps()
    {
        TGraphicsMeanderItem m;
        m.meanderHeight = 0;
        Place(m, QPointF(0, 0), 100);
        const double c = 2 / 1.4142;
        // With height 0 a bump uses 4c of run and has six points, so n = int(100 / 4c) bumps fit
        // and no point rises above c.
        const int n = int(100 / (4 * c));
        QCOMPARE(m.points.size(), 1 + n * 6 + 1);
        double top = 0;
        for (QPointF const& p : m.points)
            top = qMax(top, p.y());
        QVERIFY(qAbs(top - c) < 1e-9);
    }

    void noBumps_data()
    {
        // Each row must give a plain two-point line: a run shorter than one bump, a run that goes
        // backwards, a zero or NaN width, or a width so small that the bump count would be huge.
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("end");
        QTest::addRow("shorter than a period") << 2.0 << 5.0;
        QTest::addRow("negative run") << 2.0 << -20.0;
        QTest::addRow("zero width") << 0.0 << 100.0;
        QTest::addRow("width not a number") << std::nan("") << 100.0;
        QTest::addRow("far too many bumps") << 1e-9 << 100.0;
    }

    void noBumps()
    {
        QFETCH(double, width);
        QFETCH(double, end);
        TGraphicsMeanderItem m;
        m.meanderWidth = width;
        m.point2 = QPointF(end, 0);
        m.UpdateMeander();
        // The fallback line ends at point2, and for a finite width the bounding box is exactly one
        // width high, with no bump inside it.
        QCOMPARE(m.points.size(), 2);
        QCOMPARE(m.points.last(), QPointF(end, 0));
        // NaN compares unequal to every value, so the height check is skipped for that row.
        if (std::isfinite(width))
            QCOMPARE(m.boundingRect().height(), width);
    }

    void recordAndCopyKeepTheMeander()
    {
        TGraphicsMeanderItem m;
        m.meanderWidth = 3;
        m.meanderHeight = 5;
        m.spacingFactor = 1.5;
        m.flag = true;
        m.SetLayer(Selvane::Bottom);
        Place(m, QPointF(10, 20), 150);
        // Both the record round trip and CreateCopy must keep every meander setting, the built
        // polyline, its length, bounds and position. The loop checks both results the same way.
        std::unique_ptr<TGraphicsMeanderItem> read = ItemRecords::RoundTrip(&m);
        QVERIFY(read);
        std::unique_ptr<TGraphicsItem> copied(m.CreateCopy());
        for (TGraphicsMeanderItem const* other : {read.get(), static_cast<TGraphicsMeanderItem*>(copied.get())}) {
            QCOMPARE(other->meanderWidth, 3.0);
            QCOMPARE(other->meanderHeight, 5.0);
            QCOMPARE(other->spacingFactor, 1.5);
            QVERIFY(other->flag);
            QCOMPARE(other->points, m.points);
            QCOMPARE(other->length, m.length);
            QCOMPARE(other->boundingRect(), m.boundingRect());
            QCOMPARE(other->pos(), m.pos());
        }
        // Writing the read item gives the same bytes as writing the original.
        QCOMPARE(ItemRecords::Write(read.get()), ItemRecords::Write(&m));
    }

    // The text form used to write a meander as a plain trace, which read back without its bumps.
    void meanderKeepsItsShapeInTheTextForm()
    {
        // The sizes are given through the text scale so they survive the unit conversion of the
        // text form; rounding is why they are compared within 1e-5.
        const double mm = TXmlFunc::sceneUnitsPerMm;
        TGraphicsMeanderItem m;
        m.meanderWidth = 0.2 * mm;
        m.meanderHeight = 0.5 * mm;
        m.spacingFactor = 1.25;
        m.flag = true;
        Place(m, QPointF(0, 0), 10 * mm);
        // ToXml returns the tag without its closing "/>", so the test appends it to make a full
        // line.
        QString line = m.ToXml() + QStringLiteral("/>");
        QVERIFY(line.startsWith(QLatin1String("<wire ")));
        // The text form is a wire tag, and IsMeanderXml is what tells it apart from a plain trace.
        QVERIFY(TGraphicsMeanderItem::IsMeanderXml(line));
        TGraphicsMeanderItem read;
        int index = 1;
        // FromXml rebuilds as many points as the original from the stored settings, and writing
        // again gives the same line.
        QVERIFY(read.FromXml(line, QStringList() << line, index));
        QVERIFY(qAbs(read.meanderWidth - 0.2 * mm) < 1e-5);
        QVERIFY(qAbs(read.meanderHeight - 0.5 * mm) < 1e-5);
        QCOMPARE(read.spacingFactor, 1.25);
        QVERIFY(read.flag);
        QCOMPARE(read.points.size(), m.points.size());
        QCOMPARE(read.ToXml() + QStringLiteral("/>"), line);

        // A plain trace stays a trace.
        TGraphicsWireItem trace;
        trace.SetPoint2(QPointF(50, 0));
        // A plain wire written the same way is not taken for a meander.
        QVERIFY(!TGraphicsMeanderItem::IsMeanderXml(trace.ToXml() + QStringLiteral("/>")));
    }

    void gerberDrawsTheBumps()
    {
        TGraphicsMeanderItem m;
        Place(m, QPointF(0, 0), 20);
        // A circle aperture of the trace width, and a zero width gives no aperture at all.
        QCOMPARE(m.Aperture(Selvane::Top), QStringLiteral("C,0.169"));
        const QString gerber = m.Gerber(Selvane::Top);
        // One D02 move to the first point, then one D01 draw for each later point, so there is one
        // draw fewer than there are points.
        QCOMPARE(gerber.count(QStringLiteral("D02*")), 1);
        QCOMPARE(gerber.count(QStringLiteral("D01*")), m.points.size() - 1);
        QVERIFY(gerber.startsWith(m.PointToGerber(QPointF(0, 0)) + QStringLiteral("D02*\r\n")));
        m.meanderWidth = 0;
        QVERIFY(m.Aperture(Selvane::Top).isEmpty());
    }

    void outlinesCoverTheBumps()
    {
        TGraphicsMeanderItem m;
        Place(m, QPointF(0, 0), 100);
        // Both the hull and the exact shape grown by 1 must reach at least 1 past the highest
        // bump, and the exact bounds must hold a point at that height in mid-run.
        const QRectF hull = m.Hull(1).boundingRect();
        const QRectF exact = m.shapeExact(1).boundingRect();
        const double top = 2 / 1.4142 * 2 + 4; // the bumps rise 2c + H
        QVERIFY(hull.bottom() >= top + 1);
        QVERIFY(exact.bottom() >= top + 1);
        QVERIFY(exact.contains(QPointF(50, top)));
    }
};

// Generates main, which runs each private slot in turn with init before it.
QTEST_MAIN(TestMeanderItem)
#include "tst_meanderItem.moc"
