/*
 * Tests the pour item apart from its fill geometry: its defaults, its XML text form, its binary
 * record, copying, painting and shapes. It also tests the TPourLine and TPourIsland parts the fill
 * is built from. XML is read line by line through `FromXml`, which takes the first line and a line
 * index that must reach the end of the text. Tests that need a scene put the pour into a
 * TWorkspace with `ToScene` and take it out with `FromScene` before deleting it.
 */
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/board/TPourIsland.h"
#include "graphics/board/TPourLine.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"
#include "workspace/TWorkspace.h"

#include <QDataStream>
#include <QImage>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// Scene units in one millimetre, as in the fill tests; the XML form writes lengths in millimetres.
constexpr double mm = 11.811023622047244;

// Reads an element written as lines; checks that the reader takes every line.
void ReadXml(TGraphicsPourItem& pour, QString const& xml)
{
    // `FromXml` receives the opening line on its own and an index starting at 1. It must advance
    // the index past every following line, closing tag included, for the check below to pass.
    const QStringList lines = xml.split(QLatin1Char('\n'));
    QString first = lines.first();
    int index = 1;
    QVERIFY(pour.FromXml(first, lines, index));
    QCOMPARE(index, lines.size());
}

// Corners go in order around the square, so the outline does not cross itself; `side` is in scene
// units.
void AddSquare(TGraphicsPourItem& pour, double side)
{
    pour.AddPoint(QPointF(0, 0));
    pour.AddPoint(QPointF(side, 0));
    pour.AddPoint(QPointF(side, side));
    pour.AddPoint(QPointF(0, side));
}

} // namespace

class TestPourItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    void newPour()
    {
        TGraphicsPourItem pour;
        // A new pour is solid, has zero outline width, draws with 130 alpha or-ed onto what is
        // below it, has thermals on and holds no islands.
        QCOMPARE(pour.type(), int(Selvane::ItemPour));
        QCOMPARE(pour.brush.style(), Qt::SolidPattern);
        QCOMPARE(pour.width, 0.0f);
        QCOMPARE(pour.compositionMode, int(QPainter::RasterOp_SourceOrDestination));
        QCOMPARE(pour.alpha, 130);
        QVERIFY(pour.thermal);
        QVERIFY(pour.islands.isEmpty());
        pour.SetNet(QStringLiteral("GND"));
        QCOMPARE(pour.Net(), QStringLiteral("GND"));
        QCOMPARE(pour.CreateTooltip(), QStringLiteral("Net: GND"));
    }

    void solidPourXml()
    {
        TGraphicsPourItem pour;
        pour.layer = Selvane::Top;
        pour.net = QStringLiteral("GND");
        pour.AddPoint(QPointF(0, 0));
        pour.AddPoint(QPointF(10 * mm, 0));
        pour.AddPoint(QPointF(10 * mm, 5 * mm));
        const QString xml = pour.ToXml();
        // Lengths are written in millimetres with y negated: the point at (10 mm, 5 mm) comes out
        // as x="10" y="-5". A solid fill writes neither a fill attribute nor a line attribute.
        QCOMPARE(xml, QStringLiteral("<pour layer=\"68\" net=\"GND\" toetch=\"0.085\" toborder=\"0.339\" "
                                     "topour=\"0.169\" tl=\"0.169\" ti=\"0.169\">\n<point x=\"0\" y=\"0\"/>\n"
                                     "<point x=\"10\" y=\"0\"/>\n<point x=\"10\" y=\"-5\"/>\n</pour>"));
        TGraphicsPourItem read;
        // No line attribute is written for a solid fill, so the width set here must survive the
        // read unchanged.
        read.lineWidth = 1;
        ReadXml(read, xml);
        QCOMPARE(read.lineWidth, 1.0);
        QCOMPARE(read.brush.style(), Qt::SolidPattern);
        QCOMPARE(read.layer, int(Selvane::Top));
        QCOMPARE(read.points.size(), 3);
        // Writing the read pour again must reproduce the text exactly, so attribute order and
        // number formatting are fixed.
        QCOMPARE(read.ToXml(), xml);
        QVERIFY(read.islands.isEmpty());
    }

    // Each row must round-trip character for character. The rows cover an optional fill keyword, a
    // line width only for hatched fills, optional flags, and a net with an escaped ampersand. The
    // last row has no tl and ti attributes when thermals are off.
    void xmlAttributes_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addRow("no fill") << " fill=\"no\" layer=\"75\" net=\"\" toetch=\"0.2\" toborder=\"0.3\" topour=\"0.4\" tl=\"0.2\" ti=\"0.3\"";
        QTest::addRow("hatched") << " fill=\"hor\" layer=\"68\" net=\"A\" toetch=\"0.2\" toborder=\"0.3\" topour=\"0.4\" line=\"0.5\" tl=\"0.2\" ti=\"0.3\"";
        QTest::addRow("vertical") << " fill=\"ver\" layer=\"68\" net=\"A\" toetch=\"0.2\" toborder=\"0.3\" topour=\"0.4\" line=\"0.5\" tl=\"0.2\" ti=\"0.3\"";
        QTest::addRow("cross, contour") << " fill=\"cross\" layer=\"68\" net=\"A\" toetch=\"0.2\" toborder=\"0.3\" topour=\"0.4\" line=\"0.5\" contour=\"y\" tl=\"0.2\" ti=\"0.3\"";
        QTest::addRow("only connected") << " layer=\"68\" net=\"A\" toetch=\"0.2\" toborder=\"0.3\" topour=\"0.4\" connected=\"y\" tl=\"0.2\" ti=\"0.3\"";
        QTest::addRow("minimum area") << " layer=\"68\" net=\"A\" toetch=\"0.2\" toborder=\"0.3\" topour=\"0.4\" min=\"2.5\" tl=\"0.2\" ti=\"0.3\"";
        QTest::addRow("priority") << " layer=\"68\" net=\"A\" toetch=\"0.2\" toborder=\"0.3\" topour=\"0.4\" prio=\"200\" tl=\"0.2\" ti=\"0.3\"";
        QTest::addRow("no thermals") << " layer=\"68\" net=\"A &amp; B\" toetch=\"0.2\" toborder=\"0.3\" topour=\"0.4\" thermal=\"no\"";
    }

    void xmlAttributes()
    {
        QFETCH(QString, attributes);
        const QString xml = QStringLiteral("<pour") + attributes + QStringLiteral(">\n<point x=\"1\" y=\"2\"/>\n"
                                                                            "<point x=\"3\" y=\"2\"/>\n</pour>");
        TGraphicsPourItem pour;
        ReadXml(pour, xml);
        QCOMPARE(pour.ToXml(), xml);
    }

    void minimumAreaIsWrittenInSquareMillimetres()
    {
        TGraphicsPourItem pour;
        pour.minArea = 2.5;
        // The stored minimum area is written as it stands, 2.5 giving min="2.5", with no unit
        // conversion.
        QVERIFY(pour.ToXml().contains(QStringLiteral(" min=\"2.5\"")));
    }

    void priorityZeroOrBelowIsNotRead_data()
    {
        QTest::addColumn<QString>("prio");
        QTest::addRow("zero") << "0";
        QTest::addRow("negative") << "-3";
    }

    // A prio of zero or below leaves the pour's priority as it was. Missing attributes read back
    // as thermals still on and both clearances at 0.
    void priorityZeroOrBelowIsNotRead()
    {
        QFETCH(QString, prio);
        TGraphicsPourItem pour;
        pour.priority = 7;
        ReadXml(pour, QStringLiteral("<pour layer=\"68\" prio=\"%1\">\n</pour>").arg(prio));
        QCOMPARE(pour.priority, quint8(7));
        QVERIFY(pour.thermal);
        QCOMPARE(pour.toEtch, 0.0);
        QCOMPARE(pour.toBorder, 0.0);
    }

    // Both settings were lost by the text form: written nowhere, they came back at their
    // initial values.
    void clearanceToPourAndOnlyConnectedSurviveTheTextForm()
    {
        TGraphicsPourItem pour;
        AddSquare(pour, 50);
        pour.toPour = 0.5 * mm;
        pour.onlyConnected = true;
        TGraphicsPourItem read;
        ReadXml(read, pour.ToXml());
        // 0.5 mm goes out in millimetres and comes back in units, so a small tolerance is allowed.
        QVERIFY(qAbs(read.toPour - 0.5 * mm) < 1e-5);
        QVERIFY(read.onlyConnected);

        // Files written before keep what the pour has.
        TGraphicsPourItem older;
        ReadXml(older, QStringLiteral("<pour layer=\"68\" net=\"A\" toetch=\"0.2\" toborder=\"0.3\">\n</pour>"));
        // Without topour or connected attributes the read keeps 2.0 units and onlyConnected off.
        QCOMPARE(older.toPour, 2.0);
        QVERIFY(!older.onlyConnected);
    }

    void recordRoundTripKeepsEverySetting()
    {
        // Every field is set away from its default so that a field dropped by the record would
        // show up.
        TGraphicsPourItem pour;
        AddSquare(pour, 40);
        pour.SetLayer(Selvane::Bottom);
        pour.net = QStringLiteral("VCC");
        pour.toEtch = 1.5;
        pour.toBorder = 2.5;
        pour.toPour = 3.5;
        pour.brush.setStyle(Qt::CrossPattern);
        pour.lineWidth = 4.5;
        pour.minArea = 0.75;
        pour.onlyConnected = true;
        pour.priority = 200;
        pour.thermal = false;
        pour.thermalLine = 5.5;
        pour.thermalIsolation = 6.5;
        const QByteArray bytes = ItemRecords::Write(&pour);
        QDataStream::Status status;
        std::unique_ptr<TGraphicsItem> read = ItemRecords::Read(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(read);
        QCOMPARE(read->type(), int(Selvane::ItemPour));
        auto* copy = static_cast<TGraphicsPourItem*>(read.get());
        QCOMPARE(copy->net, QStringLiteral("VCC"));
        QCOMPARE(copy->layer, int(Selvane::Bottom));
        QCOMPARE(copy->toEtch, 1.5);
        QCOMPARE(copy->toBorder, 2.5);
        QCOMPARE(copy->toPour, 3.5);
        QCOMPARE(copy->brush.style(), Qt::CrossPattern);
        QCOMPARE(copy->lineWidth, 4.5);
        QCOMPARE(copy->minArea, 0.75);
        QVERIFY(copy->onlyConnected);
        QCOMPARE(copy->priority, quint8(200));
        QVERIFY(!copy->thermal);
        QCOMPARE(copy->thermalLine, 5.5);
        QCOMPARE(copy->thermalIsolation, 6.5);
        QCOMPARE(copy->points, pour.points);
        // Writing the copy again must give the same bytes, so the record is stable across a round
        // trip.
        QCOMPARE(ItemRecords::Write(copy), bytes);
    }

    void damagedRecordGivesNoItem()
    {
        TGraphicsPourItem pour;
        AddSquare(pour, 40);
        const QByteArray bytes = ItemRecords::Write(&pour);
        // Every prefix shorter than the whole record, the empty one included, must be refused with
        // a status other than Ok.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            QDataStream::Status status;
            std::unique_ptr<TGraphicsItem> read = ItemRecords::Read(bytes.left(cut), &status);
            QVERIFY(status != QDataStream::Ok);
        }
    }

    // The copy is filled from nothing. Display state (composition mode, alpha, areaInShape)
    // returns to defaults, while the contour flag, priority, points and layer are copied.
    void copyIsUnfilled()
    {
        TWorkspace workspace(Selvane::WorkspaceBoard);
        auto* pour = new TGraphicsPourItem;
        pour->SetLayer(Selvane::Top);
        AddSquare(*pour, 100);
        pour->ToScene(&workspace);
        pour->compositionMode = QPainter::CompositionMode_Xor;
        pour->alpha = 40;
        pour->areaInShape = true;
        pour->contour = true;
        pour->priority = 3;
        pour->Fill();
        QVERIFY(!pour->islands.isEmpty());
        std::unique_ptr<TGraphicsItem> copy(pour->CreateCopy());
        auto* other = static_cast<TGraphicsPourItem*>(copy.get());
        QVERIFY(other->islands.isEmpty());
        QVERIFY(other->fillLines.isEmpty());
        QCOMPARE(other->compositionMode, int(QPainter::RasterOp_SourceOrDestination));
        QCOMPARE(other->alpha, 130);
        QVERIFY(!other->areaInShape);
        QVERIFY(other->contour);
        QCOMPARE(other->priority, quint8(3));
        QCOMPARE(other->points, pour->points);
        QCOMPARE(other->layer, int(Selvane::Top));
        // The pour leaves the workspace before it is deleted, because it was put into the scene by
        // hand.
        pour->FromScene();
        delete pour;
    }

    void drawsTheCopperLines_data()
    {
        QTest::addColumn<bool>("contour");
        QTest::addRow("strokes") << false;
        QTest::addRow("contours") << true;
    }

    void drawsTheCopperLines()
    {
        QFETCH(bool, contour);
        TWorkspace workspace(Selvane::WorkspaceBoard);
        auto* pour = new TGraphicsPourItem;
        pour->SetLayer(Selvane::Top);
        AddSquare(*pour, 60);
        pour->ToScene(&workspace);
        pour->contour = contour;
        pour->Fill();
        // The 60-unit square moved by 10 covers pixels 10 to 70. The 40-by-40 region counted from
        // 20 to 60 lies well inside it and holds 1600 pixels.
        QImage image(80, 80, QImage::Format_ARGB32);
        image.fill(Qt::black); // the copper is or-ed onto what is below
        QPainter painter(&image);
        painter.translate(10, 10);
        pour->paint(&painter, nullptr, nullptr);
        painter.end();
        int lit = 0;
        for (int y = 20; y < 60; ++y)
            for (int x = 20; x < 60; ++x)
                lit += image.pixelColor(x, y).rgb() != QColor(Qt::black).rgb();
        // Solid strokes cover the inside; contours only outline each stroke.
        QVERIFY(contour ? lit > 100 && lit < 1600 : lit == 1600);
        pour->FromScene();
        delete pour;
    }

    void shapes()
    {
        TGraphicsPourItem pour;
        pour.AddPoint(QPointF(10, 10));
        pour.AddPoint(QPointF(110, 10));
        // With only two points the exact shape is empty, but `shape` still gives something for hit
        // testing.
        QVERIFY(pour.shapeExact(5).isEmpty());
        QVERIFY(!pour.shape().isEmpty());
        pour.AddPoint(QPointF(110, 110));
        // The triangle (10,10), (110,10), (110,110) has a 100 by 100 bounding box. Growing it by 5
        // moves the left edge to 5 and the right edge to 115.
        QCOMPARE(pour.shapeExact(0).boundingRect(), QRectF(10, 10, 100, 100));
        const QRectF grown = pour.shapeExact(5).boundingRect();
        QVERIFY(qAbs(grown.left() - 5) < 0.1 && qAbs(grown.right() - 115) < 0.1);
        QVERIFY(!pour.Hull(5).isEmpty());
        // (80,30) lies inside the triangle; it is only part of `shape` when areaInShape is set.
        QVERIFY(!pour.shape().contains(QPointF(80, 30)));
        pour.areaInShape = true;
        QVERIFY(pour.shape().contains(QPointF(80, 30)));
    }

    void lineContains_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("contained");
        // The line runs from (0,10) to (20,10) and is tested at distance 1. A point 1.005 off
        // still counts, 1.03 off does not, and past the end only a point within distance 1 of the
        // endpoint counts.
        QTest::addRow("within the distance") << QPointF(5, 10.5) << true;
        QTest::addRow("on the band") << QPointF(5, 11.005) << true;
        QTest::addRow("outside the box") << QPointF(5, 11.03) << false;
        QTest::addRow("beyond the end") << QPointF(25, 10) << false;
        QTest::addRow("on the line") << QPointF(20, 10) << true;
        QTest::addRow("past the end within t") << QPointF(20.5, 10.3) << true;
    }

    void lineContains()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, contained);
        const TPourLine line(QLineF(0, 10, 20, 10));
        // The squared length is kept: 20 squared is 400.
        QCOMPARE(line.squaredLength, 400.0f);
        QCOMPARE(line.Contains(point, 1), contained);
    }

    void singlePointLineMeasuresFromItsPoint()
    {
        // A zero-length line measures from its single point: (5.5,5.5) is about 0.71 away and
        // inside, while (6,6) is about 1.41 away and outside.
        const TPourLine line(QLineF(5, 5, 5, 5));
        QVERIFY(line.Contains(QPointF(5.5, 5.5), 1));
        QVERIFY(!line.Contains(QPointF(6, 6), 1));
    }

    void islands()
    {
        TPourIsland a;
        a.AddLine(new TPourLine(QLineF(0, 0, 20, 0)), true);
        a.AddLine(new TPourLine(QLineF(0, 3, 0, 13)), true);
        a.AddLine(new TPourLine(QLineF(0, 20, 20, 20)), false);
        // Only lines added with true count toward the length, 20 + 10 = 30. The bounds still take
        // in the third line, so maxY is 20.
        QCOMPARE(a.length, 30.0f);
        QCOMPARE(a.minX, 0.0f);
        QCOMPARE(a.maxY, 20.0f);
        QVERIFY(a.Contains(QPointF(10, 0.5), 1));
        QVERIFY(!a.Contains(QPointF(10, 5), 1));
        QVERIFY(a.Contains(QLineF(10, 1, 30, 1), 1.5));
        QVERIFY(!a.Contains(QLineF(30, 1, 40, 1), 1.5));
        QVERIFY(a.Contains(QLineF(-5, 12, 5, 12), 1.5)); // the new line holds the old one's end
        QVERIFY(!a.Contains(QLineF(-5, 10, -3, 10), 1.5));
        TPourIsland empty;
        // An empty island contains no point and no line.
        QVERIFY(!empty.Contains(QPointF(0, 0), 1));
        QVERIFY(!empty.Contains(QLineF(0, 0, 1, 0), 1));

        TPourIsland b;
        b.AddLine(new TPourLine(QLineF(100, 0, 110, 0)), true);
        b.thermalLines << QLineF(100, 5, 110, 5);
        // `Unite` moves `b`'s lines and spokes into `a` and leaves `b` empty. The length grows by
        // 10 to 40 and maxX reaches 110.
        a.Unite(&b);
        QVERIFY(b.lines.isEmpty());
        QVERIFY(b.thermalLines.isEmpty());
        QCOMPARE(a.lines.size(), 4);
        QCOMPARE(a.length, 40.0f);
        QCOMPARE(a.maxX, 110.0f);
        // Points at the spoke's midpoint or near its end count as thermal connections; a point
        // elsewhere along it, such as (103,5), does not.
        QVERIFY(a.IsThermalConnect(QPointF(105, 5)));
        QVERIFY(a.IsThermalConnect(QPointF(100.05, 5.05)));
        QVERIFY(!a.IsThermalConnect(QPointF(103, 5)));
        // The offset shifts every line: (100,0)-(110,0) moved by (1,1) becomes (101,1)-(111,1).
        QCOMPARE(a.Lines(QPointF(1, 1)).last(), QLineF(101, 1, 111, 1));
        QCOMPARE(a.ThermalLines(QPointF(-100, 0)).first(), QLineF(0, 5, 10, 5));
        // 40 units long and 11.811 wide: 40 / 11.811 square millimetres.
        QVERIFY(qAbs(a.Square(float(mm)) - float(40 / mm)) < 1e-5f);
    }
};

QTEST_MAIN(TestPourItem)
#include "tst_pourItem.moc"
