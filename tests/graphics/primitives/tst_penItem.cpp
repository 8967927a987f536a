/*
 * Checks the pen base shared by drawn primitives: the stored width and the Qt pen, the pen
 * fragment of the XML, a drawn width that depends on zoom, the anchor size hint, anchor items
 * owned by the pen item, and the size display. Attaching with ToScene supplies the workspace scale
 * that the drawn width, the anchors and the size painter depend on. Settings are cleared before
 * each case.
 */
#include "graphics/base/TSizePainter.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "graphics/primitives/TGraphicsPenItem.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include <QSettings>
#include <QtTest>

class TestPenItem : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    void defaults()
    {
        TGraphicsPenItem item;
        // The default width writes as width="0.25" in the attributes table. The pen starts solid
        // with round caps and joins, and there is no size painter until SetDrawSize asks for one.
        QCOMPARE(item.width, 2.952756f);
        QCOMPARE(item.pen.widthF(), double(2.952756f));
        QCOMPARE(item.pen.style(), Qt::SolidLine);
        QCOMPARE(item.pen.capStyle(), Qt::RoundCap);
        QCOMPARE(item.pen.joinStyle(), Qt::RoundJoin);
        QVERIFY(!item.sizePainter);
        QCOMPARE(item.type(), int(QGraphicsItem::UserType));
    }

    void attributes_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("layer");
        QTest::addColumn<QString>("xml");
        // Each row gives a width, style and layer to set and the fragment ToXml must write; a
        // solid style and layer 31, the default here, are left out. A width of 0.005 writes
        // nothing, like a hairline, and 11.811024 writes as 1.
        QTest::addRow("default on Part") << 2.952756f << int(Qt::SolidLine) << 31 << " width=\"0.25\"";
        QTest::addRow("dashed on Top_Silk") << 2.952756f << int(Qt::DashLine) << 66
                                            << " width=\"0.25\" style=\"2\" layer=\"66\"";
        QTest::addRow("below the least width") << 0.005f << int(Qt::SolidLine) << 31 << "";
        QTest::addRow("no pen") << 0.0f << int(Qt::NoPen) << 15 << " style=\"-1\" layer=\"15\"";
        QTest::addRow("custom dashes") << 11.811024f << int(Qt::CustomDashLine) << 31 << " width=\"1\" style=\"6\"";
    }
    // The pen fragment is written and read back the same.
    void attributes()
    {
        QFETCH(float, width);
        QFETCH(int, style);
        QFETCH(int, layer);
        QFETCH(QString, xml);
        TGraphicsPenItem item;
        item.SetPenWidth(width);
        item.pen.setStyle(Qt::PenStyle(style));
        item.SetLayer(Selvane::Layer(layer));
        QCOMPARE(item.ToXml(), xml);

        // The fragment is wrapped in a dummy element so XmlParams can parse it.
        QString line = "<x" + xml + "/>";
        TGraphicsPenItem read;
        QVERIFY(read.FromXmlParams(TXmlFunc::XmlParams(&line)));
        QCOMPARE(read.layer, layer);
        QCOMPARE(read.pen.style(), Qt::PenStyle(style));
        QCOMPARE(read.ToXml(), xml);
    }

    void readingAttributes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("layer");
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("style");
        // A missing width reads as 0; style 0 and unknown styles read as solid, and -1 reads as no
        // pen; an out-of-range layer keeps 31. A negative width fails and leaves both width and
        // style as they were, even though that row also gives style 2.
        QTest::addRow("no attributes") << "<x/>" << true << 31 << 0.0f << int(Qt::SolidLine);
        QTest::addRow("negative width") << "<x width=\"-1\" style=\"2\"/>" << false << 31 << 2.952756f
                                        << int(Qt::SolidLine);
        QTest::addRow("style 0") << "<x style=\"0\" layer=\"16\"/>" << true << 16 << 0.0f << int(Qt::SolidLine);
        QTest::addRow("style -1") << "<x style=\"-1\"/>" << true << 31 << 0.0f << int(Qt::NoPen);
        QTest::addRow("dots") << "<x style=\"3\"/>" << true << 31 << 0.0f << int(Qt::DotLine);
        QTest::addRow("unknown style") << "<x style=\"99\"/>" << true << 31 << 0.0f << int(Qt::SolidLine);
        QTest::addRow("layer out of range") << "<x layer=\"500\"/>" << true << 31 << 0.0f << int(Qt::SolidLine);
    }
    void readingAttributes()
    {
        QFETCH(QString, line);
        QFETCH(bool, result);
        QFETCH(int, layer);
        QFETCH(float, width);
        QFETCH(int, style);
        TGraphicsPenItem item;
        QCOMPARE(item.FromXmlParams(TXmlFunc::XmlParams(&line)), result);
        QCOMPARE(item.layer, layer);
        QCOMPARE(item.width, width);
        QCOMPARE(item.pen.style(), Qt::PenStyle(style));
    }

    // The drawn width sits on whole view pixels: truncated when set, rounded when the zoom changes.
    void widthOnWholePixels()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        // At zoom 2 the default width is 5.9 view pixels. Attaching rounds that to 6, which is 3.0
        // scene units. SetPenWidth truncates to 5, giving 2.5, and ScaleChanged rounds back to
        // 3.0. At zoom 0.5 the width is about 1.48 pixels, which rounds to 1 and so gives 2.0. The
        // stored width stays the same throughout.
        ws.scale = 2.0;
        TGraphicsPenItem item;
        item.SetLayer(Selvane::SchPrimitive);
        item.ToScene(&ws);
        QCOMPARE(item.pen.widthF(), 3.0); // attaching runs the zoom update
        item.SetPenWidth(2.952756f);
        QCOMPARE(item.pen.widthF(), 2.5);
        item.ScaleChanged();
        QCOMPARE(item.pen.widthF(), 3.0);
        ws.scale = 0.5;
        item.ScaleChanged();
        QCOMPARE(item.pen.widthF(), 2.0);
        QCOMPARE(item.width, 2.952756f);
    }

    void anchorHint_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<float>("width");
        QTest::addColumn<double>("hint");
        // In these rows the hint is the larger of 8 view pixels and the width plus 4 view pixels,
        // in scene units. At zoom 2 that is the larger of 4 and 2.95 + 2; at zoom 0.5 it is the
        // larger of 16 and 8.
        QTest::addRow("thin at zoom 1") << 1.0 << 2.952756f << 8.0;
        QTest::addRow("wide at zoom 1") << 1.0 << 6.0f << 10.0;
        QTest::addRow("thin at zoom 2") << 2.0 << 2.952756f << double(2.952756f) + 2.0;
        QTest::addRow("none at zoom 0.5") << 0.5 << 0.0f << 16.0;
    }
    void anchorHint()
    {
        QFETCH(double, scale);
        QFETCH(float, width);
        QFETCH(double, hint);
        TWorkspace ws(Selvane::WorkspaceSchematic);
        ws.scale = scale;
        TGraphicsPenItem item;
        item.SetPenWidth(width);
        item.ToScene(&ws);
        QCOMPARE(item.AnchorHint(), hint);
    }

    void anchorFollowsTheParent()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsPenItem item;
        item.SetLayer(Selvane::SchPrimitive);
        item.SetPenWidth(6);
        item.ToScene(&ws);
        auto* anchor = new TGraphicsAnchorItem(4, false, false, &item);
        // Before the anchor joins a workspace its box is 15 wide. Attached, the box side equals
        // the pen item's hint, 10 for width 6, and the pick shape is twice that size.
        QCOMPARE(anchor->boundingRect(), QRectF(-7.5, -7.5, 15, 15));
        anchor->ToScene(&ws);
        QCOMPARE(anchor->boundingRect(), QRectF(-5, -5, 10, 10));
        QCOMPARE(anchor->shape().boundingRect(), QRectF(-10, -10, 20, 20));
        QCOMPARE(anchor->layer, int(Selvane::SchAnchor));
        // The anchor takes the schematic anchor layer and can be found by its id 4; no anchor has
        // id 1.
        QCOMPARE(anchor->flags, quint16(0x0404 | TGraphicsItem::FlagSelected | TGraphicsItem::FlagAuxiliary));
        QCOMPARE(item.AnchorById(4), anchor);
        QVERIFY(!item.AnchorById(1));

        // A new width resizes the anchors at once.
        item.SetPenWidth(10);
        // Width 10 gives a hint of 14, and the anchor box follows at once.
        QCOMPARE(anchor->boundingRect(), QRectF(-7, -7, 14, 14));
    }

    void anchorOnBoard()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsPenItem item;
        item.ToScene(&ws);
        TGraphicsAnchorItem anchor(1, true, true, &item);
        // On a board the anchor uses the board anchor layer, and the two true arguments show up as
        // circle and filled.
        QCOMPARE(anchor.layer, int(Selvane::PcbAnchor));
        QVERIFY(anchor.circle);
        QVERIFY(anchor.filled);
    }

    void sizeDisplay()
    {
        TGraphicsPenItem detached;
        // Detached, no size painter is made.
        detached.SetDrawSize(true, true);
        QVERIFY(!detached.sizePainter); // needs a workspace

        TWorkspace ws(Selvane::WorkspaceSchematic);
        ws.scale = 2.0;
        TGraphicsPenItem item;
        item.SetLayer(Selvane::SchPrimitive);
        item.ToScene(&ws);
        // The painter takes the frame, the workspace zoom, the anchor hint as its gap and the item
        // colour, and it follows ScaleChanged. A second SetDrawSize call with the same arguments
        // removes it.
        item.SetDrawSize(true, true);
        QVERIFY(item.sizePainter);
        QVERIFY(item.sizePainter->frame);
        QCOMPARE(item.sizePainter->zoom, 2.0);
        QCOMPARE(item.sizePainter->gap, item.AnchorHint());
        QCOMPARE(item.sizePainter->pen.color().rgb(), item.color.rgb());
        ws.scale = 4.0;
        item.ScaleChanged();
        QCOMPARE(item.sizePainter->zoom, 4.0);
        item.SetDrawSize(true, true);
        QVERIFY(!item.sizePainter);
    }

    void sizePainterSpan()
    {
        TSizePainter painter(Qt::red);
        painter.zoom = 2.0;
        // With a zero-sized rectangle and P1 on its corner, neither width nor height text is made
        // and no room is kept for either; the stroke at zoom 2 is 1.25.
        painter.rect = QRectF(5, 5, 0, 0);
        painter.SetP1(QPointF(5, 5));
        QVERIFY(painter.widthText.isEmpty());
        QVERIFY(painter.heightText.isEmpty());
        QCOMPARE(painter.widthTextRoom, 0.0);
        QCOMPARE(painter.heightTextRoom, 0.0);
        QCOMPARE(painter.stroke, 1.25);
        // SetP1 stretches the rectangle from its fixed corner (5, 5) to P1 without normalising it,
        // so the height comes out as -10.
        painter.SetP1(QPointF(25, -5));
        QCOMPARE(painter.rect, QRectF(5, 5, 20, -10));
    }
};

QTEST_MAIN(TestPenItem)
#include "tst_penItem.moc"
