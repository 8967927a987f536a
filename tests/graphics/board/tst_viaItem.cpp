/*
 * Unit tests for the via item: defaults, XML line and binary record, outline, hull and thermal
 * spokes, layer span on a board, colours and painting, tooltip, Gerber output and copies. The XML
 * and record tests read text or bytes through the BoardTest helpers and compare what the via
 * writes back, so reading and writing must stay symmetric. Tests that need layers, colours or
 * layer names first put the via into a board workspace with ToScene and take it out with FromScene
 * before it is destroyed.
 */
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerManager.h"

#include "tests/graphics/board/BoardTestUtil.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace BoardTest;

class TestViaItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    void newViaWritesOnlyItsSize()
    {
        TGraphicsViaItem via;
        QCOMPARE(via.type(), int(Selvane::ItemVia));
        QCOMPARE(via.layer, int(Selvane::Via));
        QCOMPARE(via.rect.width(), double(TGraphicsViaItem::DefaultSize));
        QCOMPARE(via.rect.center(), QPointF(0, 0));
        via.setPos(10 * mm, -5 * mm);
        // The y coordinate is written with its sign flipped, so -5 becomes 5, and only position,
        // diameter and drill appear while layers, thermal, net and mask keep their defaults.
        QCOMPARE(via.ToXml(), QStringLiteral("<via x=\"10\" y=\"5\" diam=\"1.2\" drill=\"0.6\"/>"));
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addRow("plain") << "<via x=\"1.5\" y=\"-2\" diam=\"0.8\" drill=\"0.4\"/>";
        QTest::addRow("inner to bottom") << "<via x=\"0\" y=\"0\" diam=\"0.8\" drill=\"0.4\" layers=\"1b\"/>";
        QTest::addRow("top to inner") << "<via x=\"0\" y=\"0\" diam=\"0.8\" drill=\"0.4\" layers=\"t6\"/>";
        QTest::addRow("thermal by pour") << "<via x=\"0\" y=\"0\" diam=\"1\" drill=\"0.5\" thermal=\"a\"/>";
        QTest::addRow("thermal always") << "<via x=\"0\" y=\"0\" diam=\"1\" drill=\"0.5\" thermal=\"y\"/>";
        QTest::addRow("net and mask") << "<via x=\"0\" y=\"0\" diam=\"1\" drill=\"0.5\" net=\"GND\" mask=\"y\"/>";
        QTest::addRow("quote in net") << "<via x=\"0\" y=\"0\" diam=\"1\" drill=\"0.5\" net=\"A&amp;B&lt;C\"/>";
    }
    // Each line must come back unchanged after one read and again after reading the via's own
    // output, escaped characters in the net name included.
    void xmlRoundTrip()
    {
        QFETCH(QString, line);
        TGraphicsViaItem via;
        ReadXml(via, line);
        QCOMPARE(via.ToXml(), line);
        TGraphicsViaItem again;
        ReadXml(again, via.ToXml());
        QCOMPARE(again.ToXml(), line);
    }

    void xmlLayersAndThermal()
    {
        TGraphicsViaItem via;
        // The two layer letters read as from and to: "1b" gives Inner1 to Bottom, "a" gives
        // ThermalByPour and mask "y" enables the mask.
        ReadXml(via, "<via x=\"0\" y=\"0\" diam=\"1\" drill=\"0.5\" layers=\"1b\" thermal=\"a\" mask=\"y\"/>");
        QCOMPARE(via.fromLayer, int(Selvane::Inner1));
        QCOMPARE(via.toLayer, int(Selvane::Bottom));
        QCOMPARE(via.thermal, int(TGraphicsViaItem::ThermalByPour));
        QVERIFY(via.maskEnabled);
        // An unknown word leaves the thermal mode; a layer letter it does not know reads as Bottom.
        ReadXml(via, "<via x=\"0\" y=\"0\" diam=\"1\" drill=\"0.5\" layers=\"tq\" thermal=\"z\"/>");
        QCOMPARE(via.fromLayer, int(Selvane::Top));
        QCOMPARE(via.toLayer, int(Selvane::Bottom));
        QCOMPARE(via.thermal, int(TGraphicsViaItem::ThermalByPour));
        // A missing mask attribute clears the mask instead of keeping the earlier setting.
        QVERIFY(!via.maskEnabled);
        // Not two letters: the layers stay.
        via.fromLayer = Selvane::Inner2;
        ReadXml(via, "<via x=\"0\" y=\"0\" diam=\"1\" drill=\"0.5\" layers=\"t\"/>");
        QCOMPARE(via.fromLayer, int(Selvane::Inner2));
        // Inner layers are written by number and Bottom as "b", so Inner2 to Bottom gives "2b";
        // the thermal mode kept from the first read is still written.
        QCOMPARE(via.ToXml(), QStringLiteral("<via x=\"0\" y=\"0\" diam=\"1\" drill=\"0.5\" layers=\"2b\" thermal=\"a\"/>"));
    }

    void xmlAutoDiameter()
    {
        TGraphicsViaItem via;
        // An "auto" diameter clears viaFlag and gives the default size, while the drill is still
        // read.
        ReadXml(via, "<via x=\"0\" y=\"0\" diam=\"auto\" drill=\"0.3\"/>");
        QVERIFY(!via.viaFlag);
        QCOMPARE(via.rect.width(), double(TGraphicsViaItem::DefaultSize));
        QCOMPARE(via.drill, float(0.3 * mm));
        TGraphicsViaItem bare;
        // With neither diameter nor drill the via keeps viaFlag set and has zero size and zero
        // drill.
        ReadXml(bare, "<via x=\"0\" y=\"0\"/>");
        QVERIFY(bare.viaFlag);
        QCOMPARE(bare.rect.size(), QSizeF(0, 0));
        QCOMPARE(bare.drill, 0.0f);
    }

    void recordRoundTrip()
    {
        TGraphicsViaItem via;
        via.setPos(30, -40);
        via.SetSize(20, 20);
        via.drill = 9;
        via.fromLayer = Selvane::Inner2;
        via.toLayer = Selvane::Inner5;
        via.thermal = TGraphicsViaItem::ThermalAlways;
        via.maskEnabled = true;
        via.SetMaskClearance(3);
        via.viaFlag = false;
        via.SetNet("VCC");
        const QByteArray bytes = Record(&via);
        QDataStream::Status status;
        auto read = ReadRecord(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(read);
        auto* copy = dynamic_cast<TGraphicsViaItem*>(read.get());
        QVERIFY(copy);
        QCOMPARE(copy->pos(), QPointF(30, -40));
        QCOMPARE(copy->rect, via.rect);
        QCOMPARE(copy->drill, 9.0f);
        QCOMPARE(copy->fromLayer, int(Selvane::Inner2));
        QCOMPARE(copy->toLayer, int(Selvane::Inner5));
        QCOMPARE(copy->thermal, int(TGraphicsViaItem::ThermalAlways));
        QVERIFY(copy->maskEnabled);
        QVERIFY(!copy->viaFlag);
        QCOMPARE(copy->net, QStringLiteral("VCC"));
        // The stored clearance is not taken: a via read from a record matches one read from XML.
        QCOMPARE(copy->maskClearance, TGraphicsViaItem::DefaultMaskClearance);
        // Once the clearance is set again the bytes match, so every other field written survives
        // the record.
        copy->SetMaskClearance(3);
        QCOMPARE(Record(copy), bytes);
    }

    void recordCutShortGivesNoItem()
    {
        TGraphicsViaItem via;
        const QByteArray bytes = Record(&via);
        // Every cut from 4 bytes on, in steps of 3, must fail: no item and a stream status other
        // than Ok.
        for (int cut = 4; cut < bytes.size(); cut += 3) {
            QDataStream::Status status;
            auto read = ReadRecord(bytes.left(cut), &status);
            QVERIFY(!read);
            QVERIFY(status != QDataStream::Ok);
        }
    }

    void circleCorners_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("corners");
        // The corner count depends on the diameter but does not only grow with it: 3 mm gives
        // fewer corners than 2 mm.
        QTest::addRow("0.2 mm hexagon") << 0.2 << 6;
        QTest::addRow("default 1.2 mm") << 1.2 << 10;
        QTest::addRow("1 mm") << 1.0 << 8;
        QTest::addRow("2 mm") << 2.0 << 16;
        QTest::addRow("3 mm") << 3.0 << 12;
    }
    void circleCorners()
    {
        QFETCH(double, diameter);
        QFETCH(int, corners);
        TGraphicsViaItem via;
        via.setPos(100, 50);
        via.SetSize(diameter * mm, diameter * mm);
        const QPolygonF ring = via.shapeExact(0).toFillPolygon();
        // The fill polygon is closed, so it holds one point more than the corners, and it starts
        // at the rightmost point, half the diameter right of the centre.
        QCOMPARE(ring.size(), corners + 1);
        QCOMPARE(ring.first(), ring.last());
        QVERIFY(qAbs(ring.first().x() - (100 + diameter * mm / 2)) < 1e-9);
        QVERIFY(qAbs(ring.first().y() - 50) < 1e-9);
    }

    void hullAndSpokes()
    {
        TGraphicsViaItem via;
        via.setPos(10, 20);
        via.SetSize(20, 20);
        // The hull grows the half size of 10 by 2, so its eight points lie at radius 12 around
        // (10, 20); s is the sideways offset expected for the first and fifth points.
        const QPolygonF hull = via.Hull(2);
        QCOMPARE(hull.size(), 8);
        const float r = 12.0f;
        const float s = 0.38268343f * r;
        QCOMPARE(hull.at(0), QPointF(10 - s, 20 + r));
        QCOMPARE(hull.at(4), QPointF(10 + s, 20 - r));
        // Each spoke is a pair running from 1 beyond the edge to 3 further, around a centre at
        // radius 10: right 21 to 24, left -1 to -4, then lower y 9 to 6 and higher y 31 to 34.
        const QVector<QPointF> spokes = via.ThermalPoints(1, 3);
        QCOMPARE(spokes, (QVector<QPointF>{{21, 20}, {24, 20}, {-1, 20}, {-4, 20},
                                            {10, 9}, {10, 6}, {10, 31}, {10, 34}}));
    }

    void layersOnABoard()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsViaItem via;
        // Without a workspace there are no layers to etch.
        QVERIFY(via.EtchLayers().isEmpty()); // detached
        via.ToScene(&ws);
        QCOMPARE(via.EtchLayers(), (QList<Selvane::Layer>{Selvane::Top, Selvane::Bottom}));
        QCOMPARE(via.ViaGroup(), QStringLiteral("Top-Bottom"));
        QVERIFY(via.HasLayer(Selvane::Top));
        QVERIFY(!via.HasLayer(Selvane::Inner1));
        QVERIFY(!via.HasLayer(Selvane::TopMask));
        // A mask layer counts only while the mask is on and the via reaches that outer side:
        // starting at Inner1 loses TopMask, ending at Inner4 loses BotMask.
        via.maskEnabled = true;
        QVERIFY(via.HasLayer(Selvane::TopMask));
        QVERIFY(via.HasLayer(Selvane::BotMask));
        via.fromLayer = Selvane::Inner1;
        QVERIFY(!via.HasLayer(Selvane::TopMask));
        QVERIFY(via.HasLayer(Selvane::BotMask));
        via.toLayer = Selvane::Inner4;
        QVERIFY(!via.HasLayer(Selvane::BotMask));
        // A zero end layer leaves no etch layers at all.
        via.toLayer = 0;
        QVERIFY(via.EtchLayers().isEmpty());

        // Inner2 is enabled on the board before the group that names it is set.
        ws.layerManager->layers.value(Selvane::Inner2)->SetEnabled(true);
        // The group is two layer names joined by a dash; a text with three parts leaves the layers
        // alone, while an unknown name sets that end to 0.
        via.SetViaGroup(QStringLiteral("Inner_2-Bottom"));
        QCOMPARE(via.fromLayer, int(Selvane::Inner2));
        QCOMPARE(via.toLayer, int(Selvane::Bottom));
        QCOMPARE(via.EtchLayers(), (QList<Selvane::Layer>{Selvane::Inner2, Selvane::Bottom}));
        via.SetViaGroup(QStringLiteral("Top-Bottom-Top"));
        QCOMPARE(via.fromLayer, int(Selvane::Inner2));
        via.SetViaGroup(QStringLiteral("Top-Nowhere"));
        QCOMPARE(via.fromLayer, int(Selvane::Top));
        QCOMPARE(via.toLayer, 0);
        via.FromScene();
    }

    void colourAndVisibility()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsViaItem via;
        via.ToScene(&ws);
        QVERIFY(via.isVisible());
        // The via takes the colour of the first visible layer it reaches: Top, then Bottom once
        // Top is hidden; with both hidden the colour is invalid and the via is hidden.
        QCOMPARE(via.color.rgb(), ws.Color(Selvane::Top).rgb());
        ws.SetLayerVisible(Selvane::Top, false);
        via.UpdateColor();
        QCOMPARE(via.color.rgb(), ws.Color(Selvane::Bottom).rgb());
        ws.SetLayerVisible(Selvane::Bottom, false);
        via.UpdateColor();
        QVERIFY(!via.color.isValid());
        QVERIFY(!via.isVisible());
        // Turning the mask on shows the TopMask colour and makes the via visible again, even with
        // both copper layers hidden.
        via.maskEnabled = true;
        via.UpdateColor();
        QVERIFY(via.maskShown);
        QCOMPARE(via.maskColor.rgb(), ws.Color(Selvane::TopMask).rgb());
        QVERIFY(via.isVisible());

        // The mask ring reaches beyond the land only while the mask is shown.
        auto ring = [&via]() {
            QImage image(40, 40, QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.translate(20, 20);
            via.paint(&painter, nullptr, nullptr);
            painter.end();
            // The sample sits 9 pixels right of the centre, which the mask ring with clearance 4
            // paints and the land alone leaves black.
            return image.pixelColor(29, 20).rgb();
        };
        ws.SetLayerVisible(Selvane::Top, true);
        via.SetMaskClearance(4);
        via.UpdateColor();
        QVERIFY(ring() != QColor(Qt::black).rgb());
        via.maskEnabled = false;
        via.UpdateColor();
        QCOMPARE(ring(), QColor(Qt::black).rgb());
        // SetAltColor replaces the colour directly.
        via.SetAltColor(QColor(1, 2, 3));
        QCOMPARE(via.color, QColor(1, 2, 3));
        via.FromScene();
    }

    void tooltip()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsViaItem via;
        via.ToScene(&ws);
        // Without a net the text ends in a line break; with one, a Net line follows.
        QCOMPARE(via.CreateTooltip(), QStringLiteral("Drill pair: Top-Bottom\nSections: 0\n"));
        via.SetNet("GND");
        QCOMPARE(via.CreateTooltip(), QStringLiteral("Drill pair: Top-Bottom\nSections: 0\nNet: GND"));
        via.FromScene();
    }

    void gerber()
    {
        TGraphicsViaItem via;
        via.setPos(10 * mm, -20 * mm);
        // The aperture is a circle with the diameter in millimetres to three decimals; the flash
        // uses D3 at the position with y flipped, so 10 becomes X10000 and -20 becomes Y20000.
        QCOMPARE(via.Aperture(Selvane::Top), QStringLiteral("C,1.200"));
        QCOMPARE(via.Gerber(Selvane::Bottom), QStringLiteral("X10000Y20000D3*\r\n"));
        via.SetSize(0, 0);
        // A zero size gives no aperture.
        QCOMPARE(via.Aperture(Selvane::Top), QString());
    }

    void copyKeepsParametersNotLinks()
    {
        TGraphicsViaItem via;
        via.setPos(3, 4);
        via.SetSize(30, 30);
        via.drill = 12;
        via.fromLayer = Selvane::Inner3;
        via.thermal = TGraphicsViaItem::ThermalByPour;
        via.maskEnabled = true;
        via.SetMaskClearance(4);
        via.viaFlag = false;
        via.SetNet("N1");
        TGraphicsRatLineItem rat(&via, nullptr);
        via.rats << &rat;
        // The copy writes the same XML and keeps clearance and viaFlag, but lists no rat lines.
        std::unique_ptr<TGraphicsItem> copy(via.CreateCopy());
        auto* c = static_cast<TGraphicsViaItem*>(copy.get());
        QCOMPARE(c->ToXml(), via.ToXml());
        QCOMPARE(c->maskClearance, 4.0f);
        QVERIFY(!c->viaFlag);
        QVERIFY(c->rats.isEmpty());
    }
};

QTEST_MAIN(TestViaItem)
#include "tst_viaItem.moc"
