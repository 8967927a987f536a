/*
 * Tests the marker item that shows a design-rule finding on the board. The marker is built from a
 * painter path and moves its origin to the centre of that path. Once a board workspace is applied,
 * it paints opaque with an outline and a hatched inside. Stored settings are cleared before each
 * case so saved preferences cannot change the results.
 */
#include "graphics/board/TGraphicsDrcItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

class TestDrcItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    void markerIsCentredOnItsPath()
    {
        QPainterPath path;
        path.addRect(10, 20, 4, 2);
        TGraphicsDrcItem marker(path);
        QCOMPARE(marker.type(), int(Selvane::ItemDrc));
        QCOMPARE(marker.layer, int(Selvane::Drc));
        // The rect (10, 20, 4, 2) has its centre at (12, 21). The path is shifted by that amount,
        // so it is centred on the item origin and maps back to the original rect in the scene.
        QCOMPARE(marker.pos(), QPointF(12, 21));
        QCOMPARE(marker.rect, QRectF(-2, -1, 4, 2));
        QCOMPARE(marker.path.boundingRect(), QRectF(-2, -1, 4, 2));
        QCOMPARE(marker.mapToScene(marker.path).boundingRect(), QRectF(10, 20, 4, 2));
        // The flag word must equal exactly this combination, no more and no fewer bits.
        QCOMPARE(marker.flags, quint16(0x0404 | 0x2 | 0x40 | 0x200));
        QVERIFY(marker.entries.isEmpty());
    }

    void opaqueHatchedMarker()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        ws.transparency = 40;
        QPainterPath path;
        path.addRect(0, 0, 40, 40);
        TGraphicsDrcItem marker(path);
        // The workspace supplies the colour, but the marker ignores the transparency of 40 and
        // stays fully opaque.
        marker.ToScene(&ws);
        QCOMPARE(marker.color.alpha(), 255);
        QCOMPARE(marker.boundingRect(), QRectF(-26, -26, 52, 52));
        // The shape is 5 units larger than the 40-unit path on each side, and the bounding rect
        // adds one more unit.
        QCOMPARE(marker.shape().boundingRect(), QRectF(-25, -25, 50, 50));

        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(30, 30);
        marker.paint(&painter, nullptr, nullptr);
        painter.end();
        // The outline is drawn and the inside is hatched, not filled.
        int coloured = 0;
        // Row 30 crosses the middle of the shape; a hatch colours only some of its pixels, while a
        // solid fill would colour nearly all 36.
        for (int x = 12; x < 48; ++x)
            coloured += image.pixelColor(x, 30) != QColor(Qt::white);
        QVERIFY(coloured > 2);
        QVERIFY(coloured < 30);
        // Pixel x 10 lies at item x -20, the edge of the path, where the outline is drawn.
        QVERIFY(image.pixelColor(10, 30) != QColor(Qt::white));
        // FromScene is called to match the earlier ToScene.
        marker.FromScene();
    }
};

QTEST_MAIN(TestDrcItem)
#include "tst_drcItem.moc"
