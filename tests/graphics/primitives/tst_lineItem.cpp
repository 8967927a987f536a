/*
 * Checks the line primitive, whose first end is the item position and whose second end, point2, is
 * stored relative to it, so moving one end must rewrite the other. The tests use the line both
 * detached and attached to a schematic workspace through ToScene, where anchors, snapping,
 * zoom-dependent widths and selection colours apply. Render paints the item into an image and
 * HasColour scans that image pixel by pixel. Settings are cleared before each case so every test
 * starts from the defaults.
 */
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

namespace {

// Renders an item's paint into a white image with the item's origin at (20, 20).
QImage Render(TGraphicsItem* item)
{
    QImage image(120, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(20, 20);
    // The item is painted with null option and widget pointers, so it draws only from its own
    // state; local point (x, y) lands on pixel (20 + x, 20 + y).
    item->paint(&painter, nullptr, nullptr);
    return image;
}

QPolygonF Polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// Only the RGB part is compared, so alpha is ignored; the scan stops at the first match and gives
// false when no pixel matches.
bool HasColour(QImage const& image, QColor const& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

} // namespace

class TestLineItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Clearing the stored settings before each test keeps values that items read from settings
        // the same in every case.
        TSettings::Store()->clear();
    }

    void newLineIsAPoint()
    {
        TGraphicsLineItem line;
        QCOMPARE(line.type(), int(Selvane::ItemLine));
        QCOMPARE(line.flags, quint16(0x0404 | TGraphicsItem::FlagClassA | TGraphicsItem::FlagClassB));
        // A new line has both ends at its origin and an angle of 0, and SetLength on this
        // zero-length line leaves point2 at the origin.
        QCOMPARE(line.point2, QPointF());
        QCOMPARE(line.Angle(), 0);
        line.SetLength(10);
        QCOMPARE(line.point2, QPointF());
        line.colorMode = TGraphicsItem::ColorBlack;
        const QImage image = Render(&line);
        // Even a zero-length line paints a dot at the origin pixel (20, 20), while the pixel 10 to
        // the right stays white.
        QCOMPARE(image.pixelColor(20, 20).rgb(), QColor(Qt::black).rgb());
        QCOMPARE(image.pixelColor(30, 20).rgb(), QColor(Qt::white).rgb());
    }

    void firstEndMovesAlone()
    {
        TGraphicsLineItem line;
        line.SetPoint2(QPointF(10, 0));
        // SetPoint2 takes a scene point, so with pos at the origin point2 becomes (10, 0);
        // SetPoint1 then moves pos to (4, 0) and point2 shrinks to (6, 0), keeping the second end
        // at scene (10, 0).
        line.SetPoint1(QPointF(4, 0));
        QCOMPARE(line.pos(), QPointF(4, 0));
        QCOMPARE(line.point2, QPointF(6, 0));
        QCOMPARE(line.Geometry(), Polygon({QPointF(4, 0), QPointF(10, 0)}));
    }

    void angle_data()
    {
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<int>("angle");
        // Angles are whole degrees counted counter-clockwise with y pointing down, so (10, -10)
        // gives 45 and (0, 10) gives 270; (1000, 1) is about 0.06 degrees and comes out as 0.
        QTest::addRow("up right") << QPointF(10, -10) << 45;
        QTest::addRow("left") << QPointF(-10, 0) << 180;
        QTest::addRow("down") << QPointF(0, 10) << 270;
        QTest::addRow("almost right") << QPointF(1000, 1) << 0;
    }
    void angle()
    {
        QFETCH(QPointF, end);
        QFETCH(int, angle);
        TGraphicsLineItem line;
        line.SetPoint2(end);
        QCOMPARE(line.Angle(), angle);
    }

    void length_data()
    {
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<QPointF>("shortened");
        QTest::addRow("already 5") << QPointF(3, 4) << QPointF(3, 4);
        // SetLength keeps the direction and scales point2: (6, 8) has length 10 and becomes (3,
        // 4), and (-30, -40) has length 50 and becomes (-3, -4).
        QTest::addRow("halved") << QPointF(6, 8) << QPointF(3, 4);
        QTest::addRow("backwards") << QPointF(-30, -40) << QPointF(-3, -4);
    }
    void length()
    {
        QFETCH(QPointF, end);
        QFETCH(QPointF, shortened);
        TGraphicsLineItem line;
        line.SetPoint2(end);
        line.SetLength(5);
        QVERIFY(TGraphicsItem::IsEqualPoints(line.point2, shortened));
    }

    void mirrorKeepsTheBox()
    {
        TGraphicsLineItem line;
        line.SetPoint2(QPointF(10, 5));
        line.SetMirrorH(false);
        // The ends stay on the corners of the 10 by 5 box: the horizontal mirror swaps x between 0
        // and 10, and the vertical mirror then swaps y between 0 and 5. Flags and the item
        // transform stay unchanged, so mirroring rewrites the ends instead of adding a transform.
        QCOMPARE(line.Geometry(), Polygon({QPointF(10, 0), QPointF(0, 5)}));
        line.SetMirrorV(true);
        QCOMPARE(line.Geometry(), Polygon({QPointF(10, 5), QPointF(0, 0)}));
        QCOMPARE(line.flags, quint16(0x0404 | TGraphicsItem::FlagClassA | TGraphicsItem::FlagClassB));
        QCOMPARE(line.transform(), QTransform());
    }

    void geometry()
    {
        TGraphicsLineItem line;
        line.SetGeometry(Polygon({QPointF(1, 2), QPointF(3, 4)}));
        QCOMPARE(line.Geometry(), Polygon({QPointF(1, 2), QPointF(3, 4)}));
        // A three-point polygon is ignored and the previous ends remain.
        line.SetGeometry(Polygon({QPointF(0, 0), QPointF(5, 5), QPointF(9, 9)}));
        QCOMPARE(line.Geometry(), Polygon({QPointF(1, 2), QPointF(3, 4)}));
    }

    void anchors()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsLineItem line;
        line.SetLayer(Selvane::SchPrimitive);
        line.setPos(10, 10);
        line.SetPoint2(QPointF(40, 10));
        // ToScene attaches the line to the workspace, and selection then shows anchor 1 at the
        // local origin and anchor 2 at point2, which is (30, 0) here.
        line.ToScene(&ws);
        line.setSelected(true);
        QCOMPARE(line.Anchor(1)->pos(), QPointF(0, 0));
        QCOMPARE(line.Anchor(2)->pos(), QPointF(30, 0));

        // MoveAnchor adds an offset: moving anchor 2 by (0, 5) puts the second end at scene (40,
        // 15).
        line.MoveAnchor(2, QPointF(0, 5));
        QCOMPARE(line.Geometry(), Polygon({QPointF(10, 10), QPointF(40, 15)}));
        QCOMPARE(line.Anchor(2)->pos(), line.point2);

        // Moving anchor 1 by (-5, 0) shifts pos to (5, 10) while the second end stays at scene
        // (40, 15), so point2 becomes (35, 5) and anchor 1 stays at the local origin.
        line.MoveAnchor(1, QPointF(-5, 0));
        QCOMPARE(line.Geometry(), Polygon({QPointF(5, 10), QPointF(40, 15)}));
        QCOMPARE(line.Anchor(2)->pos(), line.point2);
        QCOMPARE(line.Anchor(1)->pos(), QPointF(0, 0));

        // An anchor id other than 1 or 2 changes nothing.
        line.MoveAnchor(3, QPointF(100, 100));
        QCOMPARE(line.Geometry(), Polygon({QPointF(5, 10), QPointF(40, 15)}));

        // Anchor 2 has to follow point2 after changes made through mirroring and SetLength as
        // well.
        line.SetMirrorH(true);
        QCOMPARE(line.Anchor(2)->pos(), line.point2);
        line.SetLength(7);
        QCOMPARE(line.Anchor(2)->pos(), line.point2);
    }

    void snapToGrid()
    {
        TGraphicsLineItem detached;
        detached.SetPoint2(QPointF(3, 3));
        // Detached, SnapToGrid leaves the end where it was.
        detached.SnapToGrid();
        QCOMPARE(detached.point2, QPointF(3, 3));

        TWorkspace ws(Selvane::WorkspaceSchematic);
        ws.snapStep = 10;
        TGraphicsLineItem line;
        line.setPos(4, 6);
        line.SetPoint2(QPointF(23, 36));
        line.ToScene(&ws);
        // Each end is rounded to the 10-unit step in scene coordinates: pos (4, 6) goes to (0,
        // 10), and the second end at scene (23, 36) goes to (20, 40).
        line.SnapToGrid();
        QCOMPARE(line.Geometry(), Polygon({QPointF(0, 10), QPointF(20, 40)}));
    }

    void selectedAndHighlightedOverlay()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsLineItem line;
        line.SetLayer(Selvane::SchPrimitive);
        line.SetPoint2(QPointF(80, 0));
        line.SetPenWidth(6);
        line.ToScene(&ws);
        const QColor selected = ws.colors[TWorkspace::ColorSelected];
        const QColor highlighted = ws.colors[TWorkspace::ColorHighlighted];

        // Highlighting alone paints the highlighted colour; selecting adds the selected colour,
        // and removing the highlight takes its colour away again.
        line.SetHighlighted(true);
        QImage image = Render(&line);
        QVERIFY(HasColour(image, highlighted));
        QVERIFY(!HasColour(image, selected));

        line.setSelected(true);
        image = Render(&line);
        QVERIFY(HasColour(image, selected));
        QVERIFY(HasColour(image, highlighted));
        // After painting, the pen is still solid with round caps, so the overlays must not leave
        // their own pen settings on the item.
        QCOMPARE(line.pen.style(), Qt::SolidLine);
        QCOMPARE(line.pen.capStyle(), Qt::RoundCap);

        line.SetHighlighted(false);
        image = Render(&line);
        QVERIFY(!HasColour(image, highlighted));
    }

    // Every style a file may name paints; custom dashes, which a file gives no pattern for, paint
    // nothing but return.
    void everyStyleDraws()
    {
        TGraphicsLineItem line;
        line.SetPoint2(QPointF(80, 30));
        line.colorMode = TGraphicsItem::ColorBlack;
        // Runs over every Qt::PenStyle value from NoPen to CustomDashLine and puts the style
        // number into the failure message.
        for (int style = Qt::NoPen; style <= Qt::CustomDashLine; ++style) {
            line.pen.setStyle(Qt::PenStyle(style));
            const QImage image = Render(&line);
            const bool drawn = style != Qt::NoPen && style != Qt::CustomDashLine;
            QVERIFY2(HasColour(image, Qt::black) == drawn, qPrintable(QString::number(style)));
        }
    }

    void shapes()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        ws.scale = 1.0;
        TGraphicsLineItem line;
        line.setPos(100, 0);
        line.SetPoint2(QPointF(200, 0));
        // Detached, the bounding rectangle is the local span from (0, 0) to (100, 0), grown by the
        // stored width on every side.
        QCOMPARE(line.boundingRect(), QRectF(0, 0, 100, 0).adjusted(-line.width, -line.width, line.width, line.width));
        line.ToScene(&ws);
        // Five pixels of pick margin on top of the drawn width.
        QCOMPARE(line.boundingRect(), QRectF(-8, -8, 116, 16));
        // Near the middle of the line, the pick shape reaches y = 6 but not y = 7.
        QVERIFY(line.shape().contains(QPointF(50, 6)));
        QVERIFY(!line.shape().contains(QPointF(50, 7)));
        // The exact outline: round ends, grown by d, in the scene.
        const QPainterPath exact = line.shapeExact(10);
        // shapeExact(10) grows the line by 10 plus half the pen width, a little over 11 in total:
        // (150, 11) is inside and (150, 13) is outside. The round end around (100, 0) reaches (90,
        // 0), while (89.5, 9) is about 13.8 away and falls outside.
        QVERIFY(exact.contains(QPointF(150, 11)));
        QVERIFY(!exact.contains(QPointF(150, 13)));
        QVERIFY(exact.contains(QPointF(90, 0)));
        QVERIFY(!exact.contains(QPointF(89.5, 9)));
        // Hull(10) covers the same grown line as a polygon.
        QVERIFY(line.Hull(10).containsPoint(QPointF(150, 11), Qt::OddEvenFill));
    }

    void copy()
    {
        TGraphicsLineItem line;
        line.SetLayer(Selvane::TopSilk);
        line.setPos(5, 5);
        line.SetPoint2(QPointF(15, 25));
        line.pen.setStyle(Qt::DotLine);
        line.SetPenWidth(4);
        line.SetTemp(true);
        // The copy keeps the pen, layer and position, as its identical XML shows, and keeps
        // FlagClassA, but it drops the temporary flag.
        std::unique_ptr<TGraphicsItem> copy(line.CreateCopy());
        QCOMPARE(copy->type(), line.type());
        QCOMPARE(copy->ToXml(), line.ToXml());
        QVERIFY(!copy->IsFlag(TGraphicsItem::FlagTemp));
        QVERIFY(copy->IsFlag(TGraphicsItem::FlagClassA));
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<QString>("xml");
        // Attributes at their defaults are not written (Part layer, hairline width, solid style),
        // so each row must already be in the exact form ToXml writes.
        QTest::addRow("default pen") << "<line x1=\"10\" y1=\"5\" x2=\"20\" y2=\"5\" width=\"0.25\" layer=\"15\"/>";
        QTest::addRow("on Part") << "<line x1=\"-1.5\" y1=\"0\" x2=\"0\" y2=\"-2.54\" width=\"0.1\"/>";
        QTest::addRow("hairline dashed") << "<line x1=\"0\" y1=\"0\" x2=\"1.234\" y2=\"5.678\" style=\"2\" layer=\"66\"/>";
        QTest::addRow("no pen") << "<line x1=\"3\" y1=\"3\" x2=\"3\" y2=\"3\" style=\"-1\" layer=\"64\"/>";
    }
    // Read and written again, byte for byte.
    void xmlRoundTrip()
    {
        QFETCH(QString, xml);
        QString line = xml;
        TGraphicsLineItem item;
        // A line element fits on one line, so FromXml gets no following lines and index 0.
        int index = 0;
        QVERIFY(item.FromXml(line, QStringList(), index));
        QCOMPARE(item.ToXml(), xml);
    }

    void xmlReading()
    {
        QString line = "<line x1=\"10\" y1=\"5\" x2=\"20\" y2=\"5\"/>";
        TGraphicsLineItem item;
        int index = 0;
        QVERIFY(item.FromXml(line, QStringList(), index));
        // XML is in millimetres with y pointing up: x1 = 10 and y1 = 5 become pos (10k, -5k), and
        // the second end, 10 mm to the right, becomes point2 (10k, 0). A missing layer reads as
        // SchPart and a missing width reads as 0.
        const double k = TXmlFunc::sceneUnitsPerMm;
        QVERIFY(TGraphicsItem::IsEqualPoints(item.pos(), QPointF(10 * k, -5 * k)));
        QVERIFY(TGraphicsItem::IsEqualPoints(item.point2, QPointF(10 * k, 0)));
        QCOMPARE(item.layer, int(Selvane::SchPart));
        QCOMPARE(item.width, 0.0f);

        // A negative width fails after the ends and the layer were read.
        QString negative = "<line x1=\"1\" y1=\"0\" x2=\"2\" y2=\"0\" width=\"-0.2\" layer=\"66\"/>";
        TGraphicsLineItem bad;
        QVERIFY(!bad.FromXml(negative, QStringList(), index));
        // The failed item keeps what it had already read: layer 66 as TopSilk and pos (k, 0). The
        // index stays at 0.
        QCOMPARE(bad.layer, int(Selvane::TopSilk));
        QVERIFY(TGraphicsItem::IsEqualPoints(bad.pos(), QPointF(k, 0)));
        QCOMPARE(index, 0);
    }
};

QTEST_MAIN(TestLineItem)
#include "tst_lineItem.moc"
