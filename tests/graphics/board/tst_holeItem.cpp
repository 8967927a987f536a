/*
 * Tests the non-plated hole item: its defaults, the one-line XML it reads and writes, the optional
 * clearance around it, its binary record, its drawing, and its single-point geometry. The
 * clearance is written to XML only when it is kept, it is not part of the binary record, and it
 * gives a keepout disc around the hole. Settings are cleared before each case so stored
 * preferences cannot change the results.
 */
#include "graphics/board/TGraphicsHoleItem.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"
#include "workspace/TWorkspace.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// Reads one self-closing element from an empty list of lines. Returns the hole only if FromXml
// succeeds and leaves the index at 4, meaning no further lines were consumed; otherwise returns
// null.
std::unique_ptr<TGraphicsHoleItem> Read(QString line)
{
    auto hole = std::make_unique<TGraphicsHoleItem>();
    int index = 4;
    const bool ok = hole->FromXml(line, QStringList(), index);
    return ok && index == 4 ? std::move(hole) : nullptr;
}

} // namespace

class TestHoleItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    void newHole()
    {
        TGraphicsHoleItem hole;
        QCOMPARE(hole.layer, int(Selvane::NonPlatedHole));
        QCOMPARE(hole.brush.style(), Qt::SolidPattern);
        QCOMPARE(hole.width, 0.0f);
        // A new hole has no anchors flag set and no clearance.
        QVERIFY(!hole.IsFlag(TGraphicsItem::FlagAnchors));
        QCOMPARE(hole.clearance, 0.0f);
        // The hole lies only on its own layer and not on copper such as Top.
        QVERIFY(hole.HasLayer(Selvane::NonPlatedHole));
        QVERIFY(!hole.HasLayer(Selvane::Top));
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addRow("with clearance") << "<hole x=\"10\" y=\"-5.5\" diam=\"3.2\" clearance=\"0.5\"/>";
        QTest::addRow("without clearance") << "<hole x=\"0\" y=\"0\" diam=\"1\"/>";
        QTest::addRow("smallest clearance") << "<hole x=\"1\" y=\"2\" diam=\"0.8\" clearance=\"0.001\"/>";
    }
    void xmlRoundTrip()
    {
        QFETCH(QString, line);
        std::unique_ptr<TGraphicsHoleItem> hole = Read(line);
        QVERIFY(hole);
        // The line written back must match the input character for character, including attribute
        // order and number format.
        QCOMPARE(hole->ToXml(), line);
        // CreateCopy returns a new item, and the unique_ptr takes ownership of it.
        std::unique_ptr<TGraphicsItem> copy(hole->CreateCopy());
        QCOMPARE(copy->type(), int(Selvane::ItemHole));
        QCOMPARE(copy->ToXml(), line);
    }

    void clearanceBelowAHundredthOfAUnitIsNone_data()
    {
        QTest::addColumn<QString>("clearance");
        QTest::addColumn<bool>("kept");
        // 0.0008 mm is dropped, while 0.001 mm, the smallest value written in the round trip
        // above, is kept.
        QTest::addRow("0.0008 mm") << "0.0008" << false;
        // Negative values and values that cannot be parsed also give no clearance.
        QTest::addRow("negative") << "-1" << false;
        QTest::addRow("not a number") << "x" << false;
        QTest::addRow("0.001 mm") << "0.001" << true;
    }
    void clearanceBelowAHundredthOfAUnitIsNone()
    {
        QFETCH(QString, clearance);
        QFETCH(bool, kept);
        std::unique_ptr<TGraphicsHoleItem> hole = Read("<hole x=\"0\" y=\"0\" diam=\"1\" clearance=\"" + clearance + "\"/>");
        QVERIFY(hole);
        QCOMPARE(hole->clearance > 0, kept);
        if (!kept) {
            QCOMPARE(hole->clearance, 0.0f);
            // A dropped clearance writes no attribute and gives an empty keepout path.
            QVERIFY(!hole->ToXml().contains("clearance"));
            QVERIFY(hole->Keepout().isEmpty());
        }
    }

    void recordHasNoClearance()
    {
        std::unique_ptr<TGraphicsHoleItem> hole = Read("<hole x=\"2\" y=\"3\" diam=\"1.5\" clearance=\"0.3\"/>");
        // Writes the hole to a binary record and reads it back.
        std::unique_ptr<TGraphicsHoleItem> read = ItemRecords::RoundTrip(hole.get());
        QVERIFY(read);
        // The record does not carry the clearance, so the copy comes back with none.
        QCOMPARE(read->clearance, 0.0f);
        QCOMPARE(read->ToXml(), "<hole x=\"2\" y=\"3\" diam=\"1.5\"/>");
        QCOMPARE(read->layer, int(Selvane::NonPlatedHole));
        // The two records are identical byte for byte, which shows the clearance has no effect on
        // the record.
        QCOMPARE(ItemRecords::Write(read.get()), ItemRecords::Write(hole.get()));
    }

    void clearanceRing()
    {
        TGraphicsHoleItem hole;
        hole.SetSize(20, 20);
        hole.setPos(100, 100);
        hole.clearance = 5;
        // The hole is 20 wide and centred at (100, 100), so its radius is 10 and the clearance of
        // 5 extends the keepout to 15: x 114 is inside and x 116 is outside.
        const QPainterPath ring = hole.Keepout();
        QVERIFY(ring.contains(QPointF(114, 100)));
        QVERIFY(!ring.contains(QPointF(116, 100)));
        // The centre is inside as well, so the keepout is a full disc and not only the ring around
        // the hole.
        QVERIFY(ring.contains(QPointF(100, 100)));
    }

    void drawsACrossThroughTheCentre()
    {
        // Unfilled, the cross shows inside the circle: its two lines and nothing between them.
        TGraphicsHoleItem hole;
        hole.SetSize(20, 20);
        hole.brush.setStyle(Qt::NoBrush);
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The half-pixel offset puts the item origin in the middle of pixel (20, 20), so the cross
        // lines fall on whole pixels.
        painter.translate(20.5, 20.5);
        hole.Draw(&painter, TGraphicsItem::ColorBlack);
        painter.end();
        // Points 8 from the centre along both axes lie on the cross, inside the radius of 10.
        for (QPoint p : {QPoint(0, -8), QPoint(0, 8), QPoint(-8, 0), QPoint(8, 0), QPoint(0, 0)})
            QCOMPARE(QColor(image.pixel(QPoint(20, 20) + p)), QColor(Qt::black));
        // Diagonal points are off the cross lines, and points 13 from the centre are outside the
        // circle.
        for (QPoint p : {QPoint(-5, -5), QPoint(5, 5), QPoint(0, 13), QPoint(13, 0)})
            QCOMPARE(QColor(image.pixel(QPoint(20, 20) + p)), QColor(Qt::white));
    }

    void geometryIsTheCentre()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        ws.snapStep = 10;
        TGraphicsHoleItem hole;
        hole.SetSize(20, 20);
        hole.SetGeometry(QPolygonF() << QPointF(12, 27));
        QCOMPARE(hole.Geometry(), QPolygonF() << QPointF(12, 27));
        // Only the first point of the polygon is used, so the extra points leave the position
        // unchanged.
        hole.SetGeometry(QPolygonF() << QPointF(1, 1) << QPointF(2, 2));
        QCOMPARE(hole.pos(), QPointF(12, 27));
        hole.SnapToGrid();
        QCOMPARE(hole.pos(), QPointF(12, 27)); // needs a workspace
        hole.ToScene(&ws);
        hole.SnapToGrid();
        // With a snap step of 10 from the workspace, (12, 27) snaps to (10, 30).
        QCOMPARE(hole.pos(), QPointF(10, 30));
        hole.FromScene();
    }
};

QTEST_MAIN(TestHoleItem)
#include "tst_holeItem.moc"
