/*
 * Qt Test cases for the rectangle and ellipse primitives. They cover XML reading and writing, the
 * eight edge anchors, two-corner geometry and grid snapping, outline points, Gerber output, pick
 * shapes and painting. The helpers build either item type behind a rectangle pointer, split Gerber
 * text into lines, and turn a Gerber coordinate back into scene units. Tests that need a scene
 * attach the item to a TWorkspace through ToScene. init clears the settings store before every
 * test.
 */
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Returning the rectangle type lets data-driven rows run the same code for both kinds, since the
// ellipse item converts to its rectangle base.
std::unique_ptr<TGraphicsRectItem> Make(bool ellipse)
{
    return std::unique_ptr<TGraphicsRectItem>(ellipse ? new TGraphicsEllipseItem : new TGraphicsRectItem);
}

QStringList GerberLines(QString const& text)
{
    // Gerber lines end in CRLF, so the split leaves one empty entry after the last line. For
    // example "A\r\nB\r\n" gives A, B and an empty string, and the empty string is dropped next.
    QStringList lines = text.split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Scene point of a Gerber line "X..Y..D0n*".
QPointF GerberPoint(QString const& line)
{
    const int y = line.indexOf('Y');
    const int d = line.indexOf('D');
    const double k = TXmlFunc::sceneUnitsPerMm;
    // X and Y are thousandths of a millimetre, and Y is negated back into scene direction. For
    // example "X3000Y1000D01*" gives (3 k, -1 k).
    return QPointF(line.mid(1, y - 1).toDouble() / 1000 * k, -line.mid(y + 1, d - y - 1).toDouble() / 1000 * k);
}

} // namespace

class TestRectItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Keeps values stored by one test from leaking into the next.
        TSettings::Store()->clear();
    }

    void readsTheExampleLine()
    {
        // Corners are in millimetres with the scene Y pointing the other way. x1=1, y1=2 put the
        // item at (11.81, -23.62), one and minus two millimetres. The rect spans from the origin
        // to 9 mm by 7 mm, which are x2-x1 and y1-y2.
        QString line = "<rect x1=\"1\" y1=\"2\" x2=\"10\" y2=\"-5\" fill=\"1\"/>";
        TGraphicsRectItem rect;
        int index = 3;
        QVERIFY(rect.FromXml(line, QStringList(), index));
        // A one-line element consumes no further lines, so index is left alone.
        QCOMPARE(index, 3);
        QVERIFY(TGraphicsItem::IsEqualPoints(rect.pos(), QPointF(11.811023622047244, -23.62204724409449)));
        QVERIFY(TGraphicsItem::IsEqualPoints(rect.rect.topLeft(), QPointF(0, 0)));
        QVERIFY(TGraphicsItem::IsEqualPoints(rect.rect.bottomRight(), QPointF(106.2992125984252, 82.67716535433071)));
        QCOMPARE(rect.brush.style(), Qt::SolidPattern);
        // With no layer or width attributes the item reads as SchPart with width 0.
        QCOMPARE(rect.layer, int(Selvane::SchPart));
        QCOMPARE(rect.width, 0.0f);
        QCOMPARE(rect.pen.style(), Qt::SolidLine);
        // Writing back gives the same text, so default attributes are left out of the output.
        QCOMPARE(rect.ToXml(), line);
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<bool>("ellipse");
        QTest::addColumn<QString>("xml");
        QTest::addRow("filled on Top_Silk") << false
            << "<rect x1=\"1\" y1=\"2\" x2=\"10\" y2=\"-5\" fill=\"1\" width=\"0.25\" layer=\"66\"/>";
        // Written back unchanged, so reading keeps the corner order as given instead of
        // normalising it.
        QTest::addRow("corners swapped") << false << "<rect x1=\"10\" y1=\"-5\" x2=\"1\" y2=\"2\" width=\"0.2\"/>";
        QTest::addRow("pattern and dashes") << false
            << "<rect x1=\"-2.54\" y1=\"0\" x2=\"2.54\" y2=\"-1.27\" fill=\"9\" width=\"0.15\" style=\"3\" layer=\"15\"/>";
        QTest::addRow("ellipse") << true << "<ellipse x1=\"0\" y1=\"0\" x2=\"2\" y2=\"-1\" width=\"0.3\" layer=\"64\"/>";
        QTest::addRow("filled ellipse") << true << "<ellipse x1=\"-0.5\" y1=\"0.5\" x2=\"0.5\" y2=\"-0.5\" fill=\"1\"/>";
    }
    void xmlRoundTrip()
    {
        QFETCH(bool, ellipse);
        QFETCH(QString, xml);
        std::unique_ptr<TGraphicsRectItem> item = Make(ellipse);
        QString line = xml;
        int index = 0;
        QVERIFY(item->FromXml(line, QStringList(), index));
        QCOMPARE(item->ToXml(), xml);
        // CreateCopy must keep the item type and every attribute that ToXml writes.
        std::unique_ptr<TGraphicsItem> copy(item->CreateCopy());
        QCOMPARE(copy->type(), item->type());
        QCOMPARE(copy->ToXml(), xml);
    }

    void xmlReadingOddValues()
    {
        // A fill style no brush has stays unfilled; a negative width fails.
        QString line = "<rect x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" fill=\"99\"/>";
        TGraphicsRectItem rect;
        int index = 0;
        QVERIFY(rect.FromXml(line, QStringList(), index));
        // An unknown fill code still reads successfully, but leaves the item with no brush.
        QCOMPARE(rect.brush.style(), Qt::NoBrush);
        QString negative = "<ellipse x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" width=\"-1\"/>";
        TGraphicsEllipseItem ellipse;
        // index is reused from the read above; a single-line element does not move it.
        QVERIFY(!ellipse.FromXml(negative, QStringList(), index));
        // Missing corners read as the origin.
        QString empty = "<rect/>";
        TGraphicsRectItem none;
        // An element with no attributes still reads successfully.
        QVERIFY(none.FromXml(empty, QStringList(), index));
        QCOMPARE(none.pos(), QPointF());
        QCOMPARE(none.rect, QRectF());
    }

    void moveAnchor_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QRectF>("rect");
        // Anchors run clockwise from 1 at the top-left, as the expected list in
        // anchorsFollowTheEdges shows. In row 1, dragging the top-left corner by (10, 10) on the
        // 100 by 50 rect moves the origin to (10, 10) and shrinks the rect to 90 by 40.
        QTest::addRow("1 left and top") << 1 << QPointF(10, 10) << QPointF(10, 10) << QRectF(0, 0, 90, 40);
        // Edge anchors use only their own axis: anchor 2 takes the Y of (10, 10) and ignores the
        // X.
        QTest::addRow("2 top") << 2 << QPointF(10, 10) << QPointF(0, 10) << QRectF(0, 0, 100, 40);
        QTest::addRow("3 right and top") << 3 << QPointF(10, 10) << QPointF(0, 10) << QRectF(0, 0, 110, 40);
        QTest::addRow("4 right") << 4 << QPointF(10, 10) << QPointF(0, 0) << QRectF(0, 0, 110, 50);
        QTest::addRow("5 right and bottom") << 5 << QPointF(10, 0) << QPointF(0, 0) << QRectF(0, 0, 110, 50);
        QTest::addRow("6 bottom") << 6 << QPointF(10, 10) << QPointF(0, 0) << QRectF(0, 0, 100, 60);
        QTest::addRow("7 left and bottom") << 7 << QPointF(10, 10) << QPointF(10, 0) << QRectF(0, 0, 90, 60);
        QTest::addRow("8 left") << 8 << QPointF(10, 10) << QPointF(10, 0) << QRectF(0, 0, 90, 50);
        QTest::addRow("9 nothing") << 9 << QPointF(10, 10) << QPointF(0, 0) << QRectF(0, 0, 100, 50);
        // Dragging the left edge 150 past the right edge gives a width of -50; the rect is not
        // normalised.
        QTest::addRow("past the other edge") << 8 << QPointF(150, 0) << QPointF(150, 0) << QRectF(0, 0, -50, 50);
    }
    void moveAnchor()
    {
        QFETCH(int, id);
        QFETCH(QPointF, offset);
        QFETCH(QPointF, position);
        QFETCH(QRectF, rect);
        TGraphicsRectItem item;
        // The item is detached, with a rect that starts at its origin.
        item.rect = QRectF(0, 0, 100, 50);
        item.MoveAnchor(id, offset);
        QCOMPARE(item.pos(), position);
        QCOMPARE(item.rect, rect);
    }

    void anchorsFollowTheEdges()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsRectItem item;
        item.SetLayer(Selvane::TopSilk);
        item.SetSize(20, 10);
        // SetSize centres the rect on the item origin.
        QCOMPARE(item.rect, QRectF(-10, -5, 20, 10));
        item.ToScene(&ws);
        // The item is put into a board workspace and selected before its anchors are read.
        item.setSelected(true);
        const QPointF expected[] = {{-10, -5}, {0, -5}, {10, -5}, {10, 0}, {10, 5}, {0, 5}, {-10, 5}, {-10, 0}};
        for (int id = 1; id <= 8; ++id)
            QCOMPARE(item.Anchor(id)->pos(), expected[id - 1]);
        // Only anchors 1 to 8 exist.
        QVERIFY(!item.Anchor(9));
        QCOMPARE(static_cast<TGraphicsItem*>(item.Anchor(1))->layer, int(Selvane::PcbAnchor));

        item.MoveAnchor(5, QPointF(4, 6));
        // The origin is the top-left corner again; the anchors stand on the new edges.
        QCOMPARE(item.pos(), QPointF(-10, -5));
        QCOMPARE(item.rect, QRectF(0, 0, 24, 16));
        QCOMPARE(item.Anchor(5)->pos(), QPointF(24, 16));
        // Anchor positions are in item coordinates: the right-middle anchor of the 24 by 16 rect
        // sits at (24, 8).
        QCOMPARE(item.Anchor(4)->pos(), QPointF(24, 8));
        item.SetGeometry(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(8, 4)}));
        QCOMPARE(item.Anchor(5)->pos(), QPointF(8, 4));
    }

    void geometryAndSnapping()
    {
        TGraphicsEllipseItem item;
        // The first point becomes the position and the second minus the first becomes the size:
        // (13, 24) - (3, 4) = (10, 20).
        item.SetGeometry(QPolygonF(QVector<QPointF>{QPointF(3, 4), QPointF(13, 24)}));
        QCOMPARE(item.pos(), QPointF(3, 4));
        QCOMPARE(item.rect, QRectF(0, 0, 10, 20));
        QCOMPARE(item.Geometry(), QPolygonF(QVector<QPointF>{QPointF(3, 4), QPointF(13, 24)}));
        // A polygon with fewer than two points leaves the geometry unchanged.
        item.SetGeometry(QPolygonF(QVector<QPointF>{QPointF(0, 0)}));
        QCOMPARE(item.rect, QRectF(0, 0, 10, 20));
        item.SnapToGrid(); // detached: nothing
        QCOMPARE(item.pos(), QPointF(3, 4));

        TWorkspace ws(Selvane::WorkspaceSchematic);
        ws.snapStep = 5;
        item.ToScene(&ws);
        item.SnapToGrid();
        // With a step of 5 the corners (3, 4) and (13, 24) become (5, 5) and (15, 25).
        QCOMPARE(item.Geometry(), QPolygonF(QVector<QPointF>{QPointF(5, 5), QPointF(15, 25)}));
    }

    void scenePoints()
    {
        TGraphicsRectItem item;
        item.setPos(100, 100);
        item.rect = QRectF(0, 0, 10, 20);
        item.SetPenWidth(2);
        // Without a brush the points are the bare rect corners offset by the position.
        QCOMPARE(item.ScenePoints(),
                 QPolygonF(QVector<QPointF>{QPointF(100, 100), QPointF(110, 100), QPointF(110, 120), QPointF(100, 120)}));
        item.brush.setStyle(Qt::SolidPattern);
        QCOMPARE(item.ScenePoints(),
                 QPolygonF(QVector<QPointF>{QPointF(99, 99), QPointF(111, 99), QPointF(111, 121), QPointF(99, 121)}));
    }

    void gerber()
    {
        TGraphicsRectItem item;
        item.setPos(TXmlFunc::sceneUnitsPerMm, 0);
        // The rect is 2 mm wide and 1 mm upward from the item at 1 mm.
        item.rect = QRectF(0, 0, 2 * TXmlFunc::sceneUnitsPerMm, -TXmlFunc::sceneUnitsPerMm);
        QCOMPARE(item.Aperture(Selvane::Top), QString("C,0.250"));
        // A move to the first corner, then draws around all four corners and back to the start.
        // The upward millimetre appears as Y1000 because Gerber Y is opposite to scene Y.
        QCOMPARE(GerberLines(item.Gerber(Selvane::Top)),
                 QStringList({"X1000Y0000D02*", "X3000Y0000D01*", "X3000Y1000D01*", "X1000Y1000D01*",
                              "X1000Y0000D01*"}));
        item.SetPenWidth(0);
        // With no pen width the aperture is "Region" and the stroked output is empty.
        QCOMPARE(item.Aperture(Selvane::Top), QString("Region"));
        QVERIFY(item.Gerber(Selvane::Top).isEmpty());
    }

    // The ellipse's Gerber outline is the ellipse, not its bounding rectangle.
    void ellipseGerberFollowsItsOutline()
    {
        // The centre is the position plus the rect centre, (10 k + 2 k, -10 k + k). The semi-axes
        // are 2 k and k.
        const double k = TXmlFunc::sceneUnitsPerMm;
        TGraphicsEllipseItem item;
        item.setPos(10 * k, -10 * k);
        item.rect = QRectF(0, 0, 4 * k, 2 * k);
        QCOMPARE(item.Aperture(Selvane::TopSilk), QString("C,0.250"));
        const QStringList lines = GerberLines(item.Gerber(Selvane::TopSilk));
        QVERIFY(lines.size() > 8);
        QVERIFY(lines.first().endsWith("D02*"));
        // The outline is closed: the first and last coordinates, the text before 'D', match.
        QCOMPARE(lines.first().left(lines.first().indexOf('D')), lines.last().left(lines.last().indexOf('D')));
        const QPointF centre(12 * k, -9 * k);
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QVERIFY(lines.at(i).endsWith("D01*"));
            const QPointF p = GerberPoint(lines.at(i)) - centre;
            // Each point must satisfy the ellipse equation (x / 2k)² + (y / k)² = 1 to within 1 %.
            const double r = std::pow(p.x() / (2 * k), 2) + std::pow(p.y() / k, 2);
            QVERIFY2(std::fabs(r - 1) < 0.01, qPrintable(lines.at(i)));
        }
        item.SetPenWidth(0);
        QVERIFY(item.Gerber(Selvane::TopSilk).isEmpty());
    }

    void ellipsePolygon()
    {
        TGraphicsEllipseItem item;
        item.setPos(50, 50);
        item.rect = QRectF(-10, -10, 20, 20);
        QPainterPath path;
        path.addEllipse(item.rect);
        const int flattened = path.toFillPolygon().size();
        const QPolygonF polygon = item.ToPolygon();
        // Qt's flattened ellipse repeats its start point. The item keeps every second point plus
        // the closing one, so 49 flattened points would give 25.
        QCOMPARE(polygon.size(), (flattened - 1) / 2 + 1);
        for (const QPointF& p : polygon)
            QVERIFY(std::fabs(QLineF(QPointF(50, 50), p).length() - 10) < 0.05);
    }

    void shapes()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsRectItem rect;
        rect.rect = QRectF(0, 0, 100, 50);
        rect.SetPenWidth(2);
        rect.ToScene(&ws);
        // m = 5 pixels + 1: an unfilled rectangle is picked along its edges only.
        QVERIFY(rect.shape().contains(QPointF(50, 5.5)));
        QVERIFY(!rect.shape().contains(QPointF(50, 25)));
        rect.brush.setStyle(Qt::SolidPattern);
        QVERIFY(rect.shape().contains(QPointF(50, 25)));
        // The shape is the rect grown by m = 6 on each side. The bounding rect adds the pen's half
        // width again, for 7.
        QCOMPARE(rect.shape().boundingRect(), QRectF(-6, -6, 112, 62));
        QCOMPARE(rect.boundingRect(), QRectF(-7, -7, 114, 64));

        TGraphicsEllipseItem ellipse;
        ellipse.rect = QRectF(0, 0, 100, 50);
        ellipse.SetPenWidth(2);
        ellipse.ToScene(&ws);
        // Unfilled: the outline stroked m + 2 = 8 wide, so 4 on each side.
        QVERIFY(ellipse.shape().contains(QPointF(50, 3.5)));
        QVERIFY(!ellipse.shape().contains(QPointF(50, 4.5)));
        QVERIFY(!ellipse.shape().contains(QPointF(50, 25)));

        // Exact outlines in the scene, grown by the half width and d.
        rect.setPos(100, 0);
        // The filled rect at x 100 grows by half the width, 1, plus d, 3. Its left edge moves to
        // 96, so 97.5 is inside and 95.5 is not.
        const QPainterPath filled = rect.shapeExact(3);
        QVERIFY(filled.contains(QPointF(97.5, 25)));
        QVERIFY(!filled.contains(QPointF(95.5, 25)));
        rect.brush.setStyle(Qt::NoBrush);
        const QPainterPath edges = rect.shapeExact(3);
        QVERIFY(edges.contains(QPointF(97.5, 25)));
        // Without a brush only a band around the edges counts, so the centre at (150, 25) is
        // outside.
        QVERIFY(!edges.contains(QPointF(150, 25)));
        ellipse.setPos(0, 100);
        // The ellipse moved to (0, 100) has its top at (50, 100) and its centre at (50, 125). The
        // centre lies inside the outline only once the ellipse has a brush.
        const QPainterPath ring = ellipse.shapeExact(3);
        QVERIFY(ring.contains(QPointF(50, 100)));
        QVERIFY(!ring.contains(QPointF(50, 125)));
        ellipse.brush.setStyle(Qt::SolidPattern);
        QVERIFY(ellipse.shapeExact(3).contains(QPointF(50, 125)));
    }

    void drawing()
    {
        // The rect is left as constructed. Painted with the origin at (20, 20), it must still mark
        // that pixel black.
        TGraphicsRectItem point;
        point.colorMode = TGraphicsItem::ColorBlack;
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(20, 20);
            point.paint(&painter, nullptr, nullptr);
        }
        QCOMPARE(image.pixelColor(20, 20).rgb(), QColor(Qt::black).rgb());

        // A pattern brush takes the pen colour and is drawn in the overlay too.
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsEllipseItem ellipse;
        ellipse.SetLayer(Selvane::SchPrimitive);
        ellipse.rect = QRectF(0, 0, 30, 30);
        ellipse.brush.setStyle(Qt::CrossPattern);
        ellipse.ToScene(&ws);
        ellipse.setSelected(true);
        ellipse.SetHighlighted(true);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(5, 5);
            ellipse.paint(&painter, nullptr, nullptr);
        }
        QCOMPARE(ellipse.brush.style(), Qt::CrossPattern);
        // Painting must leave the brush and pen styles unchanged.
        QCOMPARE(ellipse.pen.style(), Qt::SolidLine);
        bool highlighted = false;
        // The test passes if any pixel has the workspace's highlight colour.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                highlighted |= image.pixelColor(x, y).rgb() == ws.colors[TWorkspace::ColorHighlighted].rgb();
        QVERIFY(highlighted);
    }

    void copyKeepsGeometryAndFill()
    {
        TGraphicsEllipseItem source;
        source.setPos(1, 2);
        source.rect = QRectF(0, 0, 5, 6);
        source.brush.setStyle(Qt::HorPattern);
        std::unique_ptr<TGraphicsItem> copy(source.CreateCopy());
        auto* ellipse = dynamic_cast<TGraphicsEllipseItem*>(copy.get());
        QVERIFY(ellipse);
        QCOMPARE(ellipse->rect, source.rect);
        QCOMPARE(ellipse->brush.style(), Qt::HorPattern);
        QCOMPARE(ellipse->pos(), QPointF(1, 2));
        // The copy also carries the class-B flag.
        QVERIFY(ellipse->IsFlag(TGraphicsItem::FlagClassB));
    }
};

// Builds the application object and runs every private slot.
QTEST_MAIN(TestRectItem)
#include "tst_rectItem.moc"
