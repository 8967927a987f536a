/*
 * Tests a board pad item with Qt Test, covering its defaults, size rules for each shape, XML and
 * binary round trips, claimed layers, mirroring, outline and hull geometry, Gerber apertures and
 * regions, tooltip, pad texts and offscreen painting. Each private slot is one test, and a slot
 * ending in _data feeds rows to the slot of the same name, which reads them with QFETCH.
 * initTestCase loads fonts once, and init clears stored settings before every test, so clearances
 * and colours start alike. PadFixture builds a pad, loose or as child of a rectangle package.
 * RegionPoints pulls the corners back out of a Gerber region text.
 */
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include "tests/graphics/board/BoardTestUtil.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace BoardTest;

namespace {

// A pad of the shape and size (millimetres), optionally on a package turned by parentRotation.
struct PadFixture {
    // Declared before pad so that it already exists when pad's initializer takes its address; it
    // is built even for a loose pad, where it stays unused apart from its rotation.
    TGraphicsRectItem package;
    // Owned by the fixture when loose, by package when it is a child.
    TGraphicsPadItem* pad;
    // Sizes are given in millimetres and scaled by mm; padShape is set directly before SetSize so
    // that the size rules of that shape apply to w and h.
    PadFixture(int shape, double w, double h, double rotation, bool onPackage = false, double parentRotation = 0)
        : pad(new TGraphicsPadItem(onPackage ? &package : nullptr))
    {
        package.setRotation(parentRotation);
        pad->padShape = shape;
        pad->SetSize(w * mm, h * mm);
        pad->setRotation(rotation);
    }
    // A child pad goes with its package, so only a loose pad is deleted here, which avoids
    // deleting it twice.
    ~PadFixture()
    {
        if (!pad->parentItem())
            delete pad;
    }
};

// The corners of a Gerber region text, in scene units.
QPolygonF RegionPoints(QString const& text)
{
    QPolygonF points;
    // Matches coordinates ending in D01 or D02 (draw and move) but not D03 flashes; static so the
    // pattern is compiled once.
    static const QRegularExpression coordinate(QStringLiteral("X(-?\\d+)Y(-?\\d+)D0[12]"));
    auto it = coordinate.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // Coordinates are thousandths of a millimetre, and Y is negated because scene y grows
        // downward: X1000Y-2000 gives (1 mm, 2 mm) in scene units.
        points << QPointF(m.captured(1).toDouble() / 1000 * mm, -m.captured(2).toDouble() / 1000 * mm);
    }
    return points;
}

} // namespace

class TestPadItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fails the whole run at once if the fonts cannot be loaded.
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void init()
    {
        // Runs before every test, so no test sees settings stored by an earlier one.
        TSettings::Store()->clear();
    }

    // A new pad has its layers and flags set but no paths and an empty bounding rect; choosing a
    // shape builds the outline.
    void newPadHasNoOutlineUntilShaped()
    {
        TGraphicsPadItem pad;
        QCOMPARE(pad.type(), int(Selvane::ItemPad));
        QCOMPARE(pad.layer, int(Selvane::Pad));
        QCOMPARE(pad.fromLayer, int(Selvane::Top));
        QCOMPARE(pad.toLayer, int(Selvane::Bottom));
        QCOMPARE(pad.thermal, int(TGraphicsViaItem::ThermalByPour));
        QVERIFY(pad.maskEnabled);
        QVERIFY(pad.pasteEnabled);
        QVERIFY(pad.IsFlag(TGraphicsItem::FlagClassB));
        QCOMPARE(pad.rect.size(), QSizeF(TGraphicsPadItem::DefaultPadSize, TGraphicsPadItem::DefaultPadSize));
        QVERIFY(pad.padPath.isEmpty());
        QVERIFY(pad.maskPath.isEmpty());
        QVERIFY(pad.pastePath.isEmpty());
        QVERIFY(pad.boundingRect().isEmpty());
        pad.SetPadShape(TGraphicsPadItem::PadRound);
        QVERIFY(!pad.padPath.isEmpty());
        // The bounding rect grows by maskClearance on every side, so the mask opening fits inside
        // it.
        QCOMPARE(pad.boundingRect(), pad.rect.adjusted(-pad.maskClearance, -pad.maskClearance, pad.maskClearance, pad.maskClearance));
    }

    // Each row starts from 4 x 5, sets width 10, then height 30. Round, square and octagon keep
    // equal sides (10 x 10, then 30 x 30). Obround and long8 derive the height as twice the width
    // and ignore SetHeight (10 x 20 both times). Rect keeps the sides apart (10 x 5, then 10 x
    // 30). Unknown 0 follows the equal-side rule, and unknown 9 follows the doubled one.
    void heightRules_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QSizeF>("afterWidth");
        QTest::addColumn<QSizeF>("afterHeight");
        QTest::addRow("round") << 1 << QSizeF(10, 10) << QSizeF(30, 30);
        QTest::addRow("square") << 2 << QSizeF(10, 10) << QSizeF(30, 30);
        QTest::addRow("octagon") << 3 << QSizeF(10, 10) << QSizeF(30, 30);
        QTest::addRow("obround") << 4 << QSizeF(10, 20) << QSizeF(10, 20);
        QTest::addRow("rect") << 5 << QSizeF(10, 5) << QSizeF(10, 30);
        QTest::addRow("long8") << 6 << QSizeF(10, 20) << QSizeF(10, 20);
        QTest::addRow("unknown 0") << 0 << QSizeF(10, 10) << QSizeF(30, 30);
        QTest::addRow("unknown 9") << 9 << QSizeF(10, 20) << QSizeF(10, 20);
    }
    void heightRules()
    {
        QFETCH(int, shape);
        QFETCH(QSizeF, afterWidth);
        QFETCH(QSizeF, afterHeight);
        TGraphicsPadItem pad;
        pad.padShape = shape;
        pad.SetSize(4, 5);
        pad.SetWidth(10);
        QCOMPARE(pad.rect.size(), afterWidth);
        QCOMPARE(pad.rect.center(), QPointF(0, 0));
        pad.SetHeight(30);
        QCOMPARE(pad.rect.size(), afterHeight);
        // Only shapes 1 to 6 build an outline; the size rules still apply to the others.
        QCOMPARE(pad.padPath.isEmpty(), shape < 1 || shape > 6);
    }

    // Each line must come back character for character, so attribute order, number format and
    // omitted defaults all matter.
    void xmlRoundTrip_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addRow("round through-hole") << "<pad num=\"1\" x=\"2.54\" y=\"-1.27\" shape=\"round\" w=\"1.6\" drill=\"0.8\"/>";
        QTest::addRow("square") << "<pad num=\"2\" x=\"0\" y=\"0\" shape=\"square\" w=\"1.5\" drill=\"0.9\" thermal=\"y\"/>";
        QTest::addRow("octagon") << "<pad num=\"3\" x=\"0\" y=\"0\" shape=\"octagon\" w=\"2\" drill=\"1\" thermal=\"n\"/>";
        QTest::addRow("obround") << "<pad num=\"4\" x=\"0\" y=\"0\" shape=\"obround\" w=\"1.2\" drill=\"0.7\" rot=\"90\"/>";
        QTest::addRow("rect smd top") << "<pad num=\"A1\" x=\"-3\" y=\"4\" shape=\"rect\" w=\"0.6\" h=\"1.5\" layer=\"68\" rot=\"45\"/>";
        QTest::addRow("rect smd bottom") << "<pad num=\"5\" x=\"0\" y=\"0\" shape=\"rect\" w=\"1\" h=\"0.5\" layer=\"75\" mask=\"n\" paste=\"n\"/>";
        QTest::addRow("long8") << "<pad num=\"6\" x=\"0\" y=\"0\" shape=\"long8\" w=\"1.4\" drill=\"0.8\"/>";
        QTest::addRow("no number") << "<pad num=\"\" x=\"0\" y=\"0\" shape=\"round\" w=\"1\" drill=\"0.5\"/>";
    }
    void xmlRoundTrip()
    {
        QFETCH(QString, line);
        TGraphicsPadItem pad;
        ReadXml(pad, line);
        // The second read checks that the written text is readable, not just equal, and that it
        // rebuilds the same rect and outline.
        QCOMPARE(pad.ToXml(), line);
        TGraphicsPadItem again;
        ReadXml(again, pad.ToXml());
        QCOMPARE(again.ToXml(), line);
        QCOMPARE(again.rect, pad.rect);
        QCOMPARE(again.padPath, pad.padPath);
    }

    // A rectangle's written height is its height, zero too; a line without one (never written
    // for a rectangle) keeps the height of a new pad, as before.
    void sizeReadBack_data()
    {
        // writtenAlike is false where writing adds an attribute the line lacked.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("writtenAlike");
        QTest::addRow("rect 0 x 0") << "<pad num=\"1\" x=\"0\" y=\"0\" shape=\"rect\" w=\"0\" h=\"0\" layer=\"68\"/>"
                                    << QSizeF(0, 0) << true;
        QTest::addRow("rect 2 x 0") << "<pad num=\"1\" x=\"0\" y=\"0\" shape=\"rect\" w=\"2\" h=\"0\" layer=\"68\"/>"
                                    << QSizeF(2, 0) << true;
        QTest::addRow("rect 0 x 1") << "<pad num=\"1\" x=\"0\" y=\"0\" shape=\"rect\" w=\"0\" h=\"1\" layer=\"68\"/>"
                                    << QSizeF(0, 1) << true;
        QTest::addRow("round 0") << "<pad num=\"1\" x=\"0\" y=\"0\" shape=\"round\" w=\"0\" drill=\"0.5\"/>"
                                 << QSizeF(0, 0) << true;
        QTest::addRow("rect without height") << "<pad num=\"1\" x=\"0\" y=\"0\" shape=\"rect\" w=\"1\" layer=\"68\"/>"
                                             << QSizeF(1, 2) << false;
    }
    void sizeReadBack()
    {
        QFETCH(QString, line);
        QFETCH(QSizeF, size);
        QFETCH(bool, writtenAlike);
        TGraphicsPadItem pad;
        ReadXml(pad, line);
        // Compares in scene units within 1e-3, since millimetre text goes through a floating
        // conversion.
        QVERIFY(qAbs(pad.rect.width() - size.width() * TXmlFunc::sceneUnitsPerMm) < 1e-3);
        QVERIFY(qAbs(pad.rect.height() - size.height() * TXmlFunc::sceneUnitsPerMm) < 1e-3);
        const QString written = pad.ToXml();
        // Only the rect without height differs, because writing adds h="2".
        QCOMPARE(written == line, writtenAlike);
        TGraphicsPadItem again;
        ReadXml(again, written);
        // Reading the written text must give the same rect, so the written form is stable after
        // one pass.
        QCOMPARE(again.rect, pad.rect);
        QCOMPARE(again.ToXml(), written);
    }

    void xmlReadingEdges()
    {
        TGraphicsPadItem pad;
        ReadXml(pad, "<pad num=\"1\" x=\"0\" y=\"0\" shape=\"rect\" w=\"1\" h=\"2\" layer=\"75\"/>");
        // A rect with layer 75 and no drill reads as a single-layer pad on the bottom.
        QVERIFY(pad.IsSMD());
        QCOMPARE(pad.fromLayer, int(Selvane::Bottom));
        // Without a drill nor a usable layer the pad is single-layer on layer 0.
        ReadXml(pad, "<pad num=\"1\" x=\"0\" y=\"0\" shape=\"hexagon\" w=\"1\" layer=\"300\"/>");
        // An unknown shape name is read as round, and layer 300 leaves both layers at 0.
        QCOMPARE(pad.padShape, int(TGraphicsPadItem::PadRound));
        QCOMPARE(pad.fromLayer, 0);
        QCOMPARE(pad.toLayer, 0);
        // A turned pad writes its angle modulo 180.
        pad.SetTypeSMD(false);
        // 270 modulo 180 gives the expected rot="90".
        pad.setRotation(270);
        QVERIFY(pad.ToXml().contains(" rot=\"90\""));
        // An unknown shape number is written as round, so the text stays readable.
        pad.padShape = 42;
        QVERIFY(pad.ToXml().contains(" shape=\"round\""));
    }

    void recordRoundTrip()
    {
        TGraphicsPadItem pad;
        pad.padShape = TGraphicsPadItem::PadRect;
        pad.SetSize(12, 30);
        pad.number = QStringLiteral("B7");
        pad.pasteEnabled = false;
        // A negative value checks that the byte keeps its sign through the record.
        pad.reservedByte = -3;
        pad.SetTypeSMD(true);
        pad.setPos(5, 6);
        pad.setRotation(90);
        pad.SetPasteClearance(0.2 * mm);
        const QByteArray bytes = Record(&pad);
        QDataStream::Status status;
        auto read = ReadRecord(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        auto* copy = dynamic_cast<TGraphicsPadItem*>(read.get());
        QVERIFY(copy);
        QCOMPARE(copy->number, QStringLiteral("B7"));
        QCOMPARE(copy->padShape, int(TGraphicsPadItem::PadRect));
        QCOMPARE(copy->rect, pad.rect);
        QVERIFY(!copy->pasteEnabled);
        QCOMPARE(copy->reservedByte, qint8(-3));
        QVERIFY(copy->IsSMD());
        QCOMPARE(copy->rotation(), 90.0);
        QCOMPARE(copy->padPath, pad.padPath);
        // The stored paste clearance is not taken: placed pads get theirs from the board.
        QCOMPARE(copy->pasteClearance, TGraphicsPadItem::DefaultClearance);
        // With the clearance put back, the record matches byte for byte, so the stored clearance
        // is part of the record even though reading ignores it.
        copy->SetPasteClearance(0.2 * mm);
        QCOMPARE(Record(copy), bytes);

        // Cuts at 4, 9, 14 and so on up to the full size land in different fields; each short
        // record must give no item and a status other than Ok.
        for (int cut = 4; cut < bytes.size(); cut += 5) {
            auto broken = ReadRecord(bytes.left(cut), &status);
            QVERIFY(!broken);
            QVERIFY(status != QDataStream::Ok);
        }
    }

    void layersClaimed()
    {
        // ToScene attaches the pad to this workspace, and FromScene below undoes it while the
        // workspace is still alive.
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsPadItem pad;
        pad.ToScene(&ws);
        // A through-hole pad claims copper, mask and paste on both outer sides, but no inner
        // layer.
        for (Selvane::Layer l : {Selvane::Top, Selvane::Bottom, Selvane::TopMask, Selvane::BotMask,
                                 Selvane::TopPaste, Selvane::BotPaste})
            QVERIFY(pad.HasLayer(l));
        QVERIFY(!pad.HasLayer(Selvane::Inner1));
        // An SMD pad claims only its own side, and disabling mask and paste drops those layers
        // too.
        pad.SetTypeSMD(true);
        QVERIFY(pad.HasLayer(Selvane::Top));
        QVERIFY(pad.HasLayer(Selvane::TopPaste));
        QVERIFY(pad.HasLayer(Selvane::TopMask));
        QVERIFY(!pad.HasLayer(Selvane::BotPaste));
        QVERIFY(!pad.HasLayer(Selvane::Bottom));
        pad.pasteEnabled = false;
        pad.maskEnabled = false;
        QVERIFY(!pad.HasLayer(Selvane::TopPaste));
        QVERIFY(!pad.HasLayer(Selvane::TopMask));
        // SetPadSide moves a single-layer pad to the other copper side.
        pad.SetPadSide(Selvane::Bottom);
        QVERIFY(pad.HasLayer(Selvane::Bottom));
        pad.FromScene();

        // A single-layer pad of a package on the bottom side goes to the bottom.
        TGraphicsRectItem package;
        package.SetLayer(Selvane::BotPackage);
        auto* child = new TGraphicsPadItem(&package);
        child->SetTypeSMD(true);
        // A child of a package on BotPackage is placed on the bottom side when it becomes SMD.
        QCOMPARE(child->fromLayer, int(Selvane::Bottom));
        child->SetNet("GND");
        QCOMPARE(child->Net(), QStringLiteral("GND"));
        // A pad of a package does not move by itself.
        child->Move(QPointF(5, 5));
        QCOMPARE(child->pos(), QPointF());
        // A loose pad keeps no net, and Move moves it, unlike the package child above.
        TGraphicsPadItem loose;
        loose.SetNet("GND");
        QCOMPARE(loose.Net(), QString());
        loose.Move(QPointF(5, 5));
        QCOMPARE(loose.pos(), QPointF(5, 5));
    }

    // A horizontal mirror turns r into 180 - r modulo 360: 30 gives 150, 200 gives -20, which is
    // 340. A vertical mirror gives 360 - r, so 0 gives 360 and 90 gives 270. The flag is expected
    // only in rows where the angle changes: 90 under a horizontal mirror and 180 under a vertical
    // one stay put.
    void mirroringTurnsThePad_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<double>("turned");
        QTest::addColumn<bool>("flagged");
        QTest::addRow("h at 0") << false << 0.0 << 180.0 << true;
        QTest::addRow("h at 90") << false << 90.0 << 90.0 << false;
        QTest::addRow("h at 30") << false << 30.0 << 150.0 << true;
        QTest::addRow("h at 200") << false << 200.0 << 340.0 << true;
        QTest::addRow("v at 0") << true << 0.0 << 360.0 << true;
        QTest::addRow("v at 180") << true << 180.0 << 180.0 << false;
        QTest::addRow("v at 90") << true << 90.0 << 270.0 << true;
    }
    void mirroringTurnsThePad()
    {
        QFETCH(bool, vertical);
        QFETCH(double, rotation);
        QFETCH(double, turned);
        QFETCH(bool, flagged);
        TGraphicsPadItem pad;
        pad.setRotation(rotation);
        if (vertical)
            pad.SetMirrorV(true);
        else
            pad.SetMirrorH(true);
        QCOMPARE(pad.rotation(), turned);
        QCOMPARE(pad.IsFlag(vertical ? TGraphicsItem::FlagMirrorV : TGraphicsItem::FlagMirrorH), flagged);
        // Mirroring is done by the angle alone; the item transform stays identity.
        QCOMPARE(pad.transform(), QTransform());
    }

    // Counts are path elements, so each closed polygon has its first point again at the end;
    // square 4 + 1 = 5, octagon 8 + 1 = 9.
    void outlineCorners_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("points");
        // Polygon forms: the corners plus the first one repeated.
        QTest::addRow("round r 0.1 mm") << 1 << 0.2 << 7;
        QTest::addRow("round r 0.5 mm") << 1 << 1.0 << 9;
        QTest::addRow("round r 1 mm") << 1 << 2.0 << 17;
        QTest::addRow("round r 1.5 mm") << 1 << 3.0 << 13;
        QTest::addRow("square") << 2 << 1.0 << 5;
        QTest::addRow("octagon") << 3 << 1.0 << 9;
        // Two half circles of 8 steps per turn, each with both ends.
        QTest::addRow("obround") << 4 << 1.0 << 10;
        QTest::addRow("long8") << 6 << 1.0 << 9;
    }
    void outlineCorners()
    {
        QFETCH(int, shape);
        QFETCH(double, width);
        QFETCH(int, points);
        // Mirroring the parent package must change neither the count nor the box of the outline.
        for (bool mirrored : {false, true}) {
            PadFixture f(shape, width, width, 0, true);
            f.package.SetSingleFlag(TGraphicsItem::FlagMirrorH, mirrored);
            const QPainterPath outline = f.pad->CreatePath(f.pad->rect, false);
            QCOMPARE(outline.elementCount(), points);
            const QRectF box = outline.boundingRect();
            const double w = f.pad->rect.width();
            // For a pad given w x w, long8 is twice as wide and obround twice as high, following
            // the size rules above.
            const double expectedWidth = shape == TGraphicsPadItem::PadLong8 ? 2 * w : w;
            const double expectedHeight = shape == TGraphicsPadItem::PadObround ? 2 * w : w;
            QVERIFY2(qAbs(box.width() - expectedWidth) < 1e-4, qPrintable(QString::number(box.width())));
            // A polygon circle has corners at 0 and 180 degrees but not at 90.
            if (shape == TGraphicsPadItem::PadRound)
                QVERIFY(box.height() <= expectedHeight + 1e-4);
            else
                QVERIFY2(qAbs(box.height() - expectedHeight) < 1e-4, qPrintable(QString::number(box.height())));
            // Outlines are centred on the pad origin whatever the shape.
            QVERIFY(qAbs(box.center().x()) < 1e-4 && qAbs(box.center().y()) < 1e-4);
        }
    }

    // Long8 gives an empty hull, so its row expects 0 corners.
    void hulls_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("corners");
        QTest::addRow("round") << 1 << 8;
        QTest::addRow("square") << 2 << 4;
        QTest::addRow("octagon") << 3 << 8;
        QTest::addRow("obround") << 4 << 8;
        QTest::addRow("rect") << 5 << 4;
        QTest::addRow("long8") << 6 << 0;
    }
    void hulls()
    {
        QFETCH(int, shape);
        QFETCH(int, corners);
        // A 1 x 2 mm pad moved off the origin checks that hull and exact shape use the same
        // coordinates.
        PadFixture f(shape, 1, 2, 0);
        f.pad->setPos(100, 100);
        const QPolygonF hull = f.pad->Hull(1);
        QCOMPARE(hull.size(), corners);
        // The hull keeps the clearance around the exact outline.
        const QPainterPath exact = f.pad->shapeExact(0);
        QPainterPath grown;
        grown.addPolygon(hull);
        // The rect shrinks by the same amount on every side, so the point tested is the centre of
        // the exact outline's box.
        if (corners > 0)
            QVERIFY(grown.contains(exact.boundingRect().adjusted(0.5, 0.5, -0.5, -0.5).center()));
        // A larger argument to shapeExact grows the outline.
        QCOMPARE(f.pad->shapeExact(2).boundingRect().width() > exact.boundingRect().width(), true);
    }

    void apertureAndFlash_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<int>("layer");
        QTest::addColumn<QString>("aperture");
        QTest::addColumn<QString>("gerber");
        // The pad is placed at (1 mm, 2 mm), so each flash is at X1000Y-2000, as in RegionPoints.
        const QString flash = QStringLiteral("X1000Y-2000D3*\r\n");
        QTest::addRow("round") << 1 << 1.6 << 1.6 << 0.0 << int(Selvane::Top) << "C,1.600" << flash;
        // The mask opening grows 1.6 to 1.7 and the paste opening shrinks 1.6 to 1.5, which is
        // 0.05 mm per side with the settings cleared.
        QTest::addRow("round on mask") << 1 << 1.6 << 1.6 << 0.0 << int(Selvane::TopMask) << "C,1.700" << flash;
        QTest::addRow("round on paste") << 1 << 1.6 << 1.6 << 0.0 << int(Selvane::BotPaste) << "C,1.500" << flash;
        // The square is a 4-corner polygon: its diameter is the diagonal 1.5 x 1.414 = 2.121,
        // turned 45 degrees, and a 30 degree pad adds up to 75.
        QTest::addRow("square") << 2 << 1.5 << 1.5 << 0.0 << int(Selvane::Top) << "P,2.121X4X45" << flash;
        QTest::addRow("square turned") << 2 << 1.5 << 1.5 << 30.0 << int(Selvane::Top) << "P,2.121X4X75" << flash;
        QTest::addRow("obround") << 4 << 1.0 << 2.0 << 0.0 << int(Selvane::Top) << "O,1.000X2.000" << flash;
        // At 90 or 270 degrees (and -90 for rect below) the sides swap, so a plain O or R aperture
        // still fits.
        QTest::addRow("obround at 90") << 4 << 1.0 << 2.0 << 90.0 << int(Selvane::Top) << "O,2.000X1.000" << flash;
        QTest::addRow("obround at 270") << 4 << 1.0 << 2.0 << 270.0 << int(Selvane::Top) << "O,2.000X1.000" << flash;
        QTest::addRow("rect") << 5 << 1.0 << 2.0 << 0.0 << int(Selvane::Top) << "R,1.000X2.000" << flash;
        QTest::addRow("rect at 90") << 5 << 1.0 << 2.0 << 90.0 << int(Selvane::Top) << "R,2.000X1.000" << flash;
        // At other angles a rect gets a named aperture carrying the angle and is written as a
        // region instead of a flash.
        QTest::addRow("rect at 30") << 5 << 1.0 << 2.0 << 30.0 << int(Selvane::Top) << "_R1.000X2.000A30.000" << "Region";
        QTest::addRow("rect at 45") << 5 << 1.0 << 2.0 << 45.0 << int(Selvane::Top) << "_R1.000X2.000A45.000" << "Region";
        QTest::addRow("rect at -90") << 5 << 1.0 << 2.0 << -90.0 << int(Selvane::Top) << "R,2.000X1.000" << flash;
        QTest::addRow("long8") << 6 << 1.0 << 2.0 << 0.0 << int(Selvane::Top) << "Region" << "Region";
        QTest::addRow("unknown shape") << 9 << 1.0 << 2.0 << 0.0 << int(Selvane::Top) << "" << "";
        // Shrinking a 0.1 mm pad by 0.05 mm on each side leaves nothing, so the paste layer gives
        // no aperture and no text.
        QTest::addRow("paste eats the pad") << 1 << 0.1 << 0.1 << 0.0 << int(Selvane::TopPaste) << "" << "";
    }
    void apertureAndFlash()
    {
        QFETCH(int, shape);
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(double, rotation);
        QFETCH(int, layer);
        QFETCH(QString, aperture);
        QFETCH(QString, gerber);
        PadFixture f(shape, w, h, rotation);
        f.pad->setPos(1 * mm, 2 * mm);
        QCOMPARE(f.pad->Aperture(Selvane::Layer(layer)), aperture);
        QCOMPARE(f.pad->Gerber(Selvane::Layer(layer)), gerber);
    }

    void parentRotationCounts()
    {
        // The pad's 30 degrees plus the package's 60 add up to 90, so the 1 x 2 rect is written as
        // a 2 x 1 flash.
        PadFixture f(TGraphicsPadItem::PadRect, 1, 2, 30, true, 60);
        QCOMPARE(f.pad->Aperture(Selvane::Top), QStringLiteral("R,2.000X1.000"));
        QVERIFY(f.pad->Gerber(Selvane::Top).endsWith("D3*\r\n"));
    }

    // Octagon pads and obround pads at other angles than multiples of 90 degrees had no usable
    // aperture and flash; they are written as a region of their outline on each layer.
    void angledObroundAndOctagonGiveRegions_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<double>("parentRotation");
        QTest::addColumn<int>("layer");
        QTest::addRow("octagon") << 3 << 0.0 << 0.0 << int(Selvane::Top);
        QTest::addRow("octagon on mask") << 3 << 0.0 << 0.0 << int(Selvane::TopMask);
        QTest::addRow("obround at 45") << 4 << 45.0 << 0.0 << int(Selvane::Top);
        QTest::addRow("obround at 30 on paste") << 4 << 10.0 << 20.0 << int(Selvane::BotPaste);
    }
    void angledObroundAndOctagonGiveRegions()
    {
        QFETCH(int, shape);
        QFETCH(double, rotation);
        QFETCH(double, parentRotation);
        QFETCH(int, layer);
        // The package offset and rotation check that the region is written in scene coordinates;
        // the last row adds up to 30 degrees.
        PadFixture f(shape, 1, 2, rotation, true, parentRotation);
        f.package.setPos(10 * mm, 10 * mm);
        f.pad->setPos(2 * mm, 0);
        const Selvane::Layer l = Selvane::Layer(layer);
        QCOMPARE(f.pad->Aperture(l), QStringLiteral("Region"));
        const QString text = f.pad->Gerber(l);
        QVERIFY(text.startsWith(QStringLiteral("G36*\r\n")));
        QVERIFY(text.endsWith(QStringLiteral("G37*\r\n")));
        // A single D02 means one closed contour.
        QCOMPARE(text.count(QStringLiteral("D02*")), 1);
        const QPolygonF corners = RegionPoints(text);
        // At least nine points: eight corners and the closing repeat.
        QVERIFY(corners.size() >= 9);
        QCOMPARE(corners.first(), corners.last());

        // Every corner lies on the real outline of the opening on that layer, in the scene.
        double grow = 0;
        if (l == Selvane::TopMask)
            grow = f.pad->maskClearance;
        else if (l == Selvane::BotPaste)
            grow = -f.pad->pasteClearance;
        // Outlines 0.05 scene units outside and inside the opening, mapped through sceneTransform,
        // form a thin band that each corner must lie in.
        const QPainterPath outer = f.pad->sceneTransform().map(
            f.pad->CreatePath(f.pad->rect.adjusted(-grow - 0.05, -grow - 0.05, grow + 0.05, grow + 0.05), false));
        const QPainterPath inner = f.pad->sceneTransform().map(
            f.pad->CreatePath(f.pad->rect.adjusted(-grow + 0.05, -grow + 0.05, grow - 0.05, grow - 0.05), false));
        for (QPointF const& p : corners) {
            QVERIFY2(outer.contains(p), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
            QVERIFY(!inner.contains(p));
        }
    }

    void tooltip()
    {
        TGraphicsPadItem pad;
        // A bare pad shows only the sections line; number and net lines are added once set.
        QCOMPARE(pad.CreateTooltip(), QStringLiteral("Sections: 0\n"));
        pad.number = QStringLiteral("7");
        pad.SetNet("GND");
        QCOMPARE(pad.CreateTooltip(), QStringLiteral("Sections: 0\nNumber: 7\nNet: GND"));
    }

    void textsFollowTheLand()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        TGraphicsPadItem pad;
        pad.padShape = TGraphicsPadItem::PadRect;
        // A 40 x 20 land: its shorter side is 20, so the number gets pixel size 10, half of it.
        pad.SetSize(40, 20);
        pad.number = QStringLiteral("12");
        pad.name = QStringLiteral("A very long pad name");
        pad.ToScene(&ws);
        QVERIFY(!pad.numberPath.isEmpty());
        QVERIFY(!pad.namePath.isEmpty());
        // The number keeps half the shorter side; the long name shrinks to the land's length.
        QCOMPARE(pad.numberFont.font.pixelSize(), 10);
        QVERIFY(pad.nameFont.font.pixelSize() < 10);
        // The long name is shrunk until it fits the 40 long side, but it stays wider than the 20
        // short side.
        QVERIFY(pad.nameFont.TextWidth(pad.name) <= 40);
        QVERIFY(pad.nameFont.TextWidth(pad.name) > 20);
        // The number sits above the centre and the name below it.
        QVERIFY(pad.numberPath.boundingRect().center().y() < 0);
        QVERIFY(pad.namePath.boundingRect().center().y() > 0);
        // Wider than high: read along x; turned by 90 it reads along the new long side.
        QCOMPARE(pad.textAngle, 0);
        // After a turn of 90 the positions are only updated through UpdateTextPos, which flips the
        // angle to 180.
        pad.setRotation(90);
        pad.UpdateTextPos();
        QCOMPARE(pad.textAngle, 180);

        // With the number at 20 pixels, a scale of 30 shows it and a scale of 25 hides it.
        pad.numberFont.font.setPixelSize(20);
        ws.slotSetScale(30);
        pad.ScaleChanged();
        QVERIFY(pad.numberShown);
        ws.slotSetScale(25);
        pad.ScaleChanged();
        QVERIFY(!pad.numberShown);
        pad.FromScene();
    }

    void openingsDrawnOffscreen()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        // The expected pixels are the bitwise OR of the layer colours over black, so each drawn
        // opening adds its colour bits.
        ws.transparency = 100;
        TGraphicsPadItem pad;
        pad.padShape = TGraphicsPadItem::PadSquare;
        pad.SetSize(20, 20);
        pad.SetTypeSMD(true);
        pad.SetMaskClearance(5);
        pad.SetPasteClearance(4);
        pad.ToScene(&ws);
        QVERIFY(pad.padShown);
        QVERIFY(pad.maskShown);
        QVERIFY(pad.pasteShown);
        QCOMPARE(pad.maskColor.rgb(), ws.Color(Selvane::TopMask).rgb());
        QCOMPARE(pad.pasteColor.rgb(), ws.Color(Selvane::TopPaste).rgb());

        // The image is 60 x 60 with the origin at its centre, so the 20 wide pad covers x 20 to
        // 40, the mask with 5 more covers 15 to 45, and the paste with 4 less covers 24 to 36.
        auto render = [&pad]() {
            QImage image(60, 60, QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.translate(30, 30);
            pad.paint(&painter, nullptr, nullptr);
            return image;
        };
        const QRgb black = QColor(Qt::black).rgb();
        QImage image = render();
        const QRgb copper = ws.Color(Selvane::Top).rgb();
        const QRgb mask = ws.Color(Selvane::TopMask).rgb();
        const QRgb paste = ws.Color(Selvane::TopPaste).rgb();
        // Outside everything; in the mask ring only; on copper beside the paste; on the paste.
        QCOMPARE(image.pixel(2, 30), black);
        QCOMPARE(image.pixel(17, 30), mask | black);
        QCOMPARE(image.pixel(22, 30), (mask | copper) | black);
        QCOMPARE(image.pixel(30, 30), (mask | copper | paste) | black);

        // UpdateColor must be called after a layer is hidden for the pad to notice.
        ws.SetLayerVisible(Selvane::TopPaste, false);
        pad.UpdateColor();
        QVERIFY(!pad.pasteShown);
        image = render();
        QCOMPARE(image.pixel(30, 30), (mask | copper) | black);
        ws.SetLayerVisible(Selvane::TopMask, false);
        pad.UpdateColor();
        image = render();
        QCOMPARE(image.pixel(17, 30), black);
        ws.SetLayerVisible(Selvane::Top, false);
        pad.UpdateColor();
        // Hiding the copper layer hides the whole item.
        QVERIFY(!pad.isVisible());
        pad.FromScene();
    }
};

// The application object must exist before the test object, since the tests use its fonts and
// settings.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestPadItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_padItem.moc"
