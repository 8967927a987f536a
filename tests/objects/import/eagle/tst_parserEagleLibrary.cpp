#include "objects/import/eagle/TParserEagleLibrary.h"

#include "../ImportTestFunc.h"

#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/import/TImportFunc.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TPart.h"
#include "workspace/TWorkspace.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <memory>

using ImportTest::Near;

namespace {

constexpr double k = TWorkspace::SceneUnitsPerMm;

QString DataPath(QString const& name)
{
    return QStringLiteral(SELVANE_TEST_DATA "/import/eagle/") + name;
}

// One attribute, or none for a null text, as the reader gives it: an attribute that
// QXmlStreamAttributes::append makes leaves its default flag unset in Qt 5.
QXmlStreamAttributes ReadAttributes(QString const& name, QString const& text)
{
    const QString element = text.isNull() ? QStringLiteral("<e/>")
                                          : QStringLiteral("<e %1=\"%2\"/>").arg(name, text.toHtmlEscaped());
    QXmlStreamReader reader(element);
    reader.readNextStartElement();
    return reader.attributes();
}

std::unique_ptr<TLibrary> Import(QString const& file, QString* error = nullptr)
{
    TParserEagleLibrary parser;
    parser.CreateLibrary(QStringLiteral("/tmp/out.klb"));
    parser.ParseFile(file);
    if (error)
        *error = parser.errorText;
    return std::unique_ptr<TLibrary>(parser.TakeLibrary());
}

std::unique_ptr<TLibrary> ImportText(QByteArray const& xml, QString* error = nullptr)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    TParserEagleLibrary parser;
    parser.CreateLibrary(QString());
    parser.Parse(&buffer);
    if (error)
        *error = parser.errorText;
    return std::unique_ptr<TLibrary>(parser.TakeLibrary());
}

QByteArray Wrap(QByteArray const& packages, QByteArray const& rest = QByteArray())
{
    return "<?xml version=\"1.0\"?><eagle><drawing><library><packages>" + packages + "</packages>" + rest
           + "</library></drawing></eagle>";
}

template <class T> QList<T*> ItemsOf(QList<TGraphicsItem*> const& items, int type)
{
    QList<T*> result;
    for (TGraphicsItem* item : items)
        if (item->type() == type)
            result.append(static_cast<T*>(item));
    return result;
}

} // namespace

class TestParserEagleLibrary : public QObject
{
    Q_OBJECT

private slots:
    void attributeConversions_data();
    void attributeConversions();
    void rotation_data();
    void rotation();
    void descriptionKeepsFirstLineWithoutTags();
    void fixturePackage();
    void fixtureSymbolAndComponents();
    void padDefaults();
    void arcFormsAndTinyWires_data();
    void arcFormsAndTinyWires();
    void arcsOfEveryCurve();
    void deviceSetsStayApart_data();
    void deviceSetsStayApart();
    void componentNamesStayUnique();
    void realDeviceWithoutNameKeepsItsPackage();
    void hostileElementsAreSkipped();
    void fileForms_data();
    void fileForms();
    void brokenFileGivesPositionAndNoLibrary();
    void errorPositions_data();
    void errorPositions();
    void stackOverflowOnDeepNesting();
    void entityExpansionIsRefused();
    void documentWithoutLibraryGivesNothing();
    void wholeFileReadStopsPastTheLimit_data();
    void wholeFileReadStopsPastTheLimit();
    void realLibrariesMatchTheirSource();
};

void TestParserEagleLibrary::attributeConversions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addRow("y2 flips sign") << "y2" << "-1.27" << true << 15.0;
    QTest::addRow("x keeps sign") << "x" << "-1.27" << true << -15.0;
    QTest::addRow("not a number") << "x" << "abc" << false << 0.0;
    QTest::addRow("missing") << "x" << QString() << false << 0.0;
    QTest::addRow("overflowing") << "x" << "1e308" << false << 0.0;
    QTest::addRow("infinite") << "x" << "inf" << false << 0.0;
}

void TestParserEagleLibrary::attributeConversions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const QXmlStreamAttributes attributes = ReadAttributes(name, text);
    TParserEagleLibrary parser;
    double out = -1;
    QByteArray const latin = name.toLatin1();
    QCOMPARE(parser.XmlValReal(out, attributes, QLatin1String(latin)), ok);
    QVERIFY2(Near(out, value), qPrintable(QString::number(out)));
}

void TestParserEagleLibrary::rotation_data()
{
    QTest::addColumn<QString>("rot");
    QTest::addColumn<int>("degrees");
    QTest::addRow("R90") << "R90" << 270;
    QTest::addRow("R270") << "R270" << 90;
    QTest::addRow("R180") << "R180" << 180;
    QTest::addRow("R45") << "R45" << 45;
    QTest::addRow("MR90") << "MR90" << 0;
    QTest::addRow("none") << QString() << 0;
    QTest::addRow("garbage") << "Rxyz" << 0;
}

void TestParserEagleLibrary::rotation()
{
    QFETCH(QString, rot);
    QFETCH(int, degrees);
    QCOMPARE(TParserEagleLibrary::XmlRot(ReadAttributes(QStringLiteral("rot"), rot)), degrees);
}

void TestParserEagleLibrary::descriptionKeepsFirstLineWithoutTags()
{
    QCOMPARE(TParserEagleLibrary::XmlDescription(QStringLiteral("<b>Bold</b> word\nsecond")),
             QStringLiteral("Bold word"));
    QCOMPARE(TParserEagleLibrary::XmlDescription(QStringLiteral("open < tag")), QStringLiteral("open < tag"));
}

void TestParserEagleLibrary::fixturePackage()
{
    QString error;
    auto library = Import(DataPath(QStringLiteral("fixture.lbr")), &error);
    QVERIFY2(library, qPrintable(error));
    QCOMPARE(library->packages.size(), 2);
    TPackage* package = library->FindPackage(QStringLiteral("PKG1"));
    QVERIFY(package);
    QCOMPARE(package->description, QStringLiteral("First package"));
    QCOMPARE(package->library, library.get());

    // The footprint was moved so that its box starts 30 mm from the origin.
    double const minX = -1.6 * k;
    double const minY = -1.0 * k;
    QPointF const offset(30 * k - minX, 30 * k - minY);

    QList<TGraphicsPadItem*> pads = ItemsOf<TGraphicsPadItem>(package->items, Selvane::ItemPad);
    QCOMPARE(pads.size(), 2);
    QVERIFY(pads.at(0)->IsSMD());
    QCOMPARE(pads.at(0)->number, QStringLiteral("1"));
    QCOMPARE(pads.at(0)->padShape, int(TGraphicsPadItem::PadRect));
    QCOMPARE(int(pads.at(0)->fromLayer), int(Selvane::Top));
    QVERIFY(!pads.at(1)->IsSMD());
    QVERIFY(Near(pads.at(1)->drill, float(0.8 * k)));

    QList<TGraphicsArcItem*> arcs = ItemsOf<TGraphicsArcItem>(package->items, Selvane::ItemArc);
    QCOMPARE(arcs.size(), 1);
    QPointF const centre = arcs.at(0)->pos() - offset;
    QVERIFY2(Near(centre.x(), 15) && Near(centre.y(), -15),
             qPrintable(QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y())));
    QVERIFY(Near(arcs.at(0)->rect.width() / 2, std::sqrt(450.0)));
    QVERIFY(Near(arcs.at(0)->startAngle, 3600));
    QVERIFY(Near(arcs.at(0)->spanAngle, 1440));
    QCOMPARE(ItemsOf<TGraphicsLineItem>(package->items, Selvane::ItemLine).size(), 1);

    QList<TGraphicsEllipseItem*> circles = ItemsOf<TGraphicsEllipseItem>(package->items, Selvane::ItemEllipse);
    QCOMPARE(circles.size(), 1);
    QCOMPARE(circles.at(0)->width, 0.0f);
    QCOMPARE(circles.at(0)->brush.style(), Qt::SolidPattern);

    QList<TGraphicsPolygonItem*> polygons = ItemsOf<TGraphicsPolygonItem>(package->items, Selvane::ItemPolygon);
    QCOMPARE(polygons.size(), 1);
    QCOMPARE(polygons.at(0)->layer, int(Selvane::Top));

    QList<TGraphicsTextItem*> texts = ItemsOf<TGraphicsTextItem>(package->items, Selvane::ItemText);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.at(0)->text, QStringLiteral("Note"));
    QCOMPARE(texts.at(0)->font.toString(), QStringLiteral("Vector, GOST Type B, 6"));
    // One RefDes and one Value, both taken from the file and put on the top silkscreen.
    QList<TGraphicsLinkedTextItem*> linked = ItemsOf<TGraphicsLinkedTextItem>(package->items, Selvane::ItemLinkedText);
    QCOMPARE(linked.size(), 2);
    QCOMPARE(linked.at(0)->text, QStringLiteral("<RefDes>"));
    QCOMPARE(linked.at(1)->text, QStringLiteral("<Value>"));
    QCOMPARE(linked.at(1)->align, int(Qt::AlignCenter));
    for (TGraphicsLinkedTextItem* text : linked)
        QCOMPARE(text->layer, int(Selvane::TopSilk));

    // The second PKG1 (with its bottom pad) was dropped.
    QCOMPARE(package->PadNumbers(), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

void TestParserEagleLibrary::fixtureSymbolAndComponents()
{
    QString error;
    auto library = Import(DataPath(QStringLiteral("fixture.lbr")), &error);
    QVERIFY2(library, qPrintable(error));
    // DEV-P2 repeats DEV-P1 with another package and DEV-P3 with the same one; MISSING has no symbol.
    QCOMPARE(library->components.size(), 2);
    // DEV-P2 added its package and gave the component the device set's name alone.
    QVERIFY(!library->FindComponent(QStringLiteral("DEV-P1")));
    TComponent* device = library->FindComponent(QStringLiteral("DEV-"));
    QVERIFY(device);
    QCOMPARE(device->PackageNames(), QStringList({QStringLiteral("PKG1"), QStringLiteral("PKG2")}));
    QStringList const numbers = {QStringLiteral("1"), QStringLiteral("2")};
    for (TPackageAssignation* assignation : device->assignations) {
        QCOMPARE(assignation->pins, numbers);
        QCOMPARE(assignation->pads, numbers);
    }
    QCOMPARE(device->AliasNames(), QStringList({QStringLiteral("DEV-P3")}));
    QCOMPARE(device->Alias(QStringLiteral("DEV-P3")).value(2), QStringLiteral("A device set"));
    QCOMPARE(device->refDes, QStringLiteral("U"));
    QCOMPARE(device->description, QStringLiteral("A device set"));
    QCOMPARE(device->library, library.get());
    QCOMPARE(device->parts.size(), 1);
    TPart* part = device->parts.at(0);
    QCOMPARE(part->Name(), QStringLiteral("GATE"));
    QCOMPARE(part->SwapLevel(), 3);
    QList<TGraphicsPinItem*> pins = part->GraphicsPinItems();
    QCOMPARE(pins.size(), 3);
    QCOMPARE(pins.at(0)->name, QStringLiteral("A"));
    QCOMPARE(pins.at(0)->Number(), QStringLiteral("1"));
    QCOMPARE(pins.at(0)->pinType, int(TGraphicsPinItem::PinInput));
    QCOMPARE(pins.at(0)->pinLength, int(TGraphicsPinItem::PinShort));
    QCOMPARE(pins.at(1)->name, QStringLiteral("VCC"));
    QCOMPARE(pins.at(1)->Number(), QStringLiteral("2"));
    QCOMPARE(pins.at(1)->pinType, int(TGraphicsPinItem::PinPower));
    QCOMPARE(pins.at(1)->pinLength, int(TGraphicsPinItem::PinLong));
    QCOMPARE(pins.at(2)->pinStyle, int(TGraphicsPinItem::PinInverse));
    QCOMPARE(pins.at(2)->Number(), QString());
    // The last pin lies on the 2.5 mm grid.
    QPointF const snap = TWorkspace::OffsetTo2p5mm(pins.at(2)->pos());
    QVERIFY(Near(snap.x(), 0) && Near(snap.y(), 0));

    QList<TGraphicsLinkedTextItem*> linked = ItemsOf<TGraphicsLinkedTextItem>(part->items, Selvane::ItemLinkedText);
    QCOMPARE(linked.size(), 2);
    QCOMPARE(linked.at(0)->layer, int(Selvane::SchRefDes));
    QCOMPARE(linked.at(1)->text, QStringLiteral("<Value>"));
    QCOMPARE(linked.at(1)->layer, int(Selvane::SchValue));

    TComponent* supply = library->FindComponent(QStringLiteral("VCC"));
    QVERIFY(supply);
    QCOMPARE(supply->refDes, QStringLiteral("SUPPLY"));
    // A supply has no package, so no assignation.
    QVERIFY(supply->assignations.isEmpty());
    QList<TGraphicsPinItem*> supplyPins = supply->parts.at(0)->GraphicsPinItems();
    QCOMPARE(supplyPins.size(), 1);
    QCOMPARE(supplyPins.at(0)->pinType, int(TGraphicsPinItem::PinPassive));
    QVERIFY(!supplyPins.at(0)->nameVisible);
    QVERIFY(!supplyPins.at(0)->numberVisible);
}

void TestParserEagleLibrary::padDefaults()
{
    auto library = ImportText(Wrap("<package name=\"P\"><pad name=\"1\" x=\"0\" y=\"0\"/>"
                                   "<pad name=\"2\" x=\"5\" y=\"0\" drill=\"1\" shape=\"long\" rot=\"R0\"/>"
                                   "<smd name=\"3\" x=\"0\" y=\"5\" dx=\"1\" dy=\"2\" layer=\"16\"/></package>"));
    QVERIFY(library);
    QCOMPARE(library->packages.size(), 1);
    QList<TGraphicsPadItem*> pads = ItemsOf<TGraphicsPadItem>(library->packages.at(0)->items, Selvane::ItemPad);
    QCOMPARE(pads.size(), 3);
    QVERIFY(Near(pads.at(0)->drill, float(0.8 * k)));
    QVERIFY(Near(pads.at(0)->rect.width(), 19.842519685039374));
    QCOMPARE(pads.at(0)->padShape, int(TGraphicsPadItem::PadRound));
    QCOMPARE(pads.at(1)->padShape, int(TGraphicsPadItem::PadObround));
    QCOMPARE(pads.at(1)->rotation(), 90.0);
    QVERIFY(Near(pads.at(1)->rect.height(), 2 * pads.at(1)->rect.width()));
    QCOMPARE(int(pads.at(2)->fromLayer), int(Selvane::Bottom));
    // No name or value text in the file: placeholders 1 mm above and 3 mm below the box.
    QList<TGraphicsLinkedTextItem*> linked =
        ItemsOf<TGraphicsLinkedTextItem>(library->packages.at(0)->items, Selvane::ItemLinkedText);
    QCOMPARE(linked.size(), 2);
    QVERIFY(Near(linked.at(0)->pos().x(), 30 * k));
    QVERIFY(Near(linked.at(0)->pos().y(), 29 * k));
}

void TestParserEagleLibrary::arcFormsAndTinyWires_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("arcs");
    QTest::addRow("half circle") << QByteArray("x1=\"0\" y1=\"0\" x2=\"2.54\" y2=\"0\" curve=\"180\"") << 0 << 1;
    QTest::addRow("negative half") << QByteArray("x1=\"0\" y1=\"0\" x2=\"2.54\" y2=\"0\" curve=\"-179.5\"") << 0 << 1;
    QTest::addRow("large curve") << QByteArray("x1=\"0\" y1=\"0\" x2=\"2.54\" y2=\"0\" curve=\"270\"") << 0 << 1;
    QTest::addRow("almost straight") << QByteArray("x1=\"0\" y1=\"0\" x2=\"2.54\" y2=\"0\" curve=\"0.5\"") << 1 << 0;
    QTest::addRow("bad curve") << QByteArray("x1=\"0\" y1=\"0\" x2=\"2.54\" y2=\"0\" curve=\"x\"") << 1 << 0;
    QTest::addRow("tiny arc") << QByteArray("x1=\"0\" y1=\"0\" x2=\"0.0001\" y2=\"0\" curve=\"90\"") << 0 << 0;
    QTest::addRow("missing y2") << QByteArray("x1=\"0\" y1=\"0\" x2=\"1\"") << 0 << 0;
}

void TestParserEagleLibrary::arcFormsAndTinyWires()
{
    QFETCH(QByteArray, wire);
    QFETCH(int, lines);
    QFETCH(int, arcs);
    auto library = ImportText(Wrap("<package name=\"P\"><wire width=\"0.1\" layer=\"21\" " + wire + "/></package>"));
    QVERIFY(library);
    QList<TGraphicsItem*> const& items = library->packages.at(0)->items;
    QCOMPARE(ItemsOf<TGraphicsLineItem>(items, Selvane::ItemLine).size(), lines);
    QList<TGraphicsArcItem*> found = ItemsOf<TGraphicsArcItem>(items, Selvane::ItemArc);
    QCOMPARE(found.size(), arcs);
    if (arcs == 1 && wire.contains("180")) {
        QVERIFY(Near(std::fabs(found.at(0)->spanAngle), 16 * 180));
        QVERIFY(Near(found.at(0)->rect.width(), 30));
    }
}

// Eagle draws a wire's arc counter-clockwise for a positive curve, clockwise for a negative one,
// up to a whole turn either way. Every curve gives an arc through both ends of the wire, round
// the centre Eagle draws it round.
void TestParserEagleLibrary::arcsOfEveryCurve()
{
    // The wire, in millimetres, y upwards as Eagle has it.
    QPointF const p1(0, 0);
    QPointF const p2(2.54, 1.27);
    QByteArray wires = "<wire x1=\"0\" y1=\"0\" x2=\"2.54\" y2=\"1.27\" width=\"0.1\" layer=\"21\"/>";
    QList<int> curves;
    for (int c = -359; c <= 359; ++c) {
        if (c == 0)
            continue;
        curves << c;
        wires += "<wire x1=\"0\" y1=\"0\" x2=\"2.54\" y2=\"1.27\" width=\"0.1\" layer=\"21\" curve=\"" + QByteArray::number(c)
                 + "\"/>";
    }
    auto library = ImportText(Wrap("<package name=\"P\">" + wires + "</package>"));
    QVERIFY(library);
    QList<TGraphicsItem*> const& items = library->packages.at(0)->items;
    QList<TGraphicsLineItem*> const lines = ItemsOf<TGraphicsLineItem>(items, Selvane::ItemLine);
    QList<TGraphicsArcItem*> const arcs = ItemsOf<TGraphicsArcItem>(items, Selvane::ItemArc);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(arcs.size(), curves.size());
    // The straight wire shows where the package put the ends.
    QPointF const start = lines.at(0)->pos();
    auto scene = [&](QPointF const& mm) { return start + QPointF(mm.x() - p1.x(), p1.y() - mm.y()) * k; };
    QCOMPARE(lines.at(0)->mapToScene(lines.at(0)->point2), scene(p2));

    QPointF const chord = p2 - p1;
    double const half = std::hypot(chord.x(), chord.y()) / 2;
    QPointF const left = QPointF(-chord.y(), chord.x()) / (2 * half);
    for (int i = 0; i < curves.size(); ++i) {
        double const c = curves.at(i) * M_PI / 180;
        // The centre lies on the chord's bisector, left of the wire for a counter-clockwise arc of
        // less than half a turn, right of it beyond.
        QPointF const centre = (p1 + p2) / 2 + left * (half / std::tan(c / 2));
        double const radius = half / std::fabs(std::sin(c / 2));
        QPointF const from = p1 - centre;
        QPointF const middle =
            centre + QPointF(from.x() * std::cos(c / 2) - from.y() * std::sin(c / 2),
                             from.x() * std::sin(c / 2) + from.y() * std::cos(c / 2));
        TGraphicsArcItem* arc = arcs.at(i);
        double const tolerance = 1e-6 * radius * k;
        auto near = [&](QPointF const& a, QPointF const& b) { return QLineF(a, b).length() < tolerance; };
        QString const what = QStringLiteral("curve %1").arg(curves.at(i));
        QVERIFY2(near(arc->pos(), scene(centre)), qPrintable(what + QStringLiteral(": centre")));
        QVERIFY2(std::fabs(arc->rect.width() / 2 - radius * k) < tolerance, qPrintable(what + QStringLiteral(": radius")));
        // Either end may be the start of the item: the points drawn are the same.
        QPointF const first = arc->mapToScene(arc->AnchorPoint(1));
        QPointF const last = arc->mapToScene(arc->AnchorPoint(3));
        QVERIFY2((near(first, scene(p1)) && near(last, scene(p2))) || (near(first, scene(p2)) && near(last, scene(p1))),
                 qPrintable(what + QStringLiteral(": ends")));
        QVERIFY2(near(arc->mapToScene(arc->AnchorPoint(2)), scene(middle)), qPrintable(what + QStringLiteral(": middle")));
    }
}

namespace {

// Packages P, Q and R and a symbol with pins A and C, for the device sets of a test.
QByteArray LedLibrary(QByteArray const& devicesets)
{
    return Wrap("<package name=\"P\"><smd name=\"1\" x=\"0\" y=\"0\" dx=\"1\" dy=\"1\" layer=\"1\"/>"
                "<smd name=\"2\" x=\"2\" y=\"0\" dx=\"1\" dy=\"1\" layer=\"1\"/></package>"
                "<package name=\"Q\"><pad name=\"1\" x=\"0\" y=\"0\"/><pad name=\"2\" x=\"2.54\" y=\"0\"/></package>"
                "<package name=\"R\"><pad name=\"1\" x=\"0\" y=\"0\"/><pad name=\"2\" x=\"5.08\" y=\"0\"/></package>",
                "<symbols><symbol name=\"LED\"><pin name=\"A\" x=\"-2.54\" y=\"0\"/><pin name=\"C\" x=\"2.54\" y=\"0\" rot=\"R180\"/>"
                "</symbol></symbols><devicesets>"
                    + devicesets + "</devicesets>");
}

// A device set of the LED symbol; each device is "name:package:pad of A:pad of C".
QByteArray LedSet(QByteArray const& name, QByteArray const& description, QList<QByteArray> const& devices)
{
    QByteArray set = "<deviceset name=\"" + name + "\" prefix=\"D\"><description>" + description
                     + "</description><gates><gate name=\"G$1\" symbol=\"LED\" x=\"0\" y=\"0\"/></gates><devices>";
    for (QByteArray const& device : devices) {
        QList<QByteArray> const part = device.split(':');
        set += "<device name=\"" + part.at(0) + "\" package=\"" + part.at(1) + "\"><connects>"
               + "<connect gate=\"G$1\" pin=\"A\" pad=\"" + part.at(2) + "\"/><connect gate=\"G$1\" pin=\"C\" pad=\""
               + part.at(3) + "\"/></connects></device>";
    }
    return set + "</devices></deviceset>";
}

} // namespace

// A device that repeats the gates and connects of a component of its own device set joins that
// component; a set of its own is a component of its own, with its name and description.
void TestParserEagleLibrary::deviceSetsStayApart_data()
{
    QTest::addColumn<QByteArray>("devicesets");
    // Per component: "name|description|packages|aliases", lists joined by commas.
    QTest::addColumn<QStringList>("components");
    QTest::addRow("other set, same package")
        << LedSet("LED-BLUE", "Blue LED", {"0603:P:1:2"}) + LedSet("LED-IR", "Infrared emitter", {"0603:P:1:2"})
        << QStringList({QStringLiteral("LED-BLUE0603|Blue LED|P|"), QStringLiteral("LED-IR0603|Infrared emitter|P|")});
    QTest::addRow("other set, other package")
        << LedSet("LED-SMD", "SMD LED", {":P:1:2"}) + LedSet("LED-SMD-IR", "SMD infrared emitter", {":Q:1:2"})
        << QStringList({QStringLiteral("LED-SMD|SMD LED|P|"), QStringLiteral("LED-SMD-IR|SMD infrared emitter|Q|")});
    // Within a set the rules are as they were: same package an alias, other package one more.
    QTest::addRow("same set")
        << LedSet("LED-GREEN", "Green LED", {"0603:P:1:2", "0603-SMART:P:1:2", "1206:Q:1:2"})
        << QStringList({QStringLiteral("LED-GREEN|Green LED|P,Q|LED-GREEN0603-SMART")});
    QTest::addRow("same set after another")
        << LedSet("LED-BLUE", "Blue LED", {"0603:P:1:2"}) + LedSet("LED-GREEN", "Green LED", {"0603:P:1:2", "1206:Q:1:2"})
        << QStringList({QStringLiteral("LED-BLUE0603|Blue LED|P|"), QStringLiteral("LED-GREEN|Green LED|P,Q|")});
    // A device whose name is taken by the component of its own set with its gates and connects
    // (Eagle's device without a name, after one of other pads, once the set's name went to a
    // component of two packages) gives that component its package; a name taken by another set's
    // component still drops the device.
    QTest::addRow("other package")
        << LedSet("74*595", "Shift register", {"N:P:1:2", "D:Q:1:2", "FK:P:2:1", ":R:1:2"})
        << QStringList({QStringLiteral("74*595|Shift register|P,Q,R|"), QStringLiteral("74*595FK|Shift register|P|")});
    // The package is there already: nothing to add, and no alias of the component's own name.
    QTest::addRow("package there already")
        << LedSet("74*595", "Shift register", {"N:P:1:2", "D:Q:1:2", "FK:R:2:1", ":Q:1:2"})
        << QStringList({QStringLiteral("74*595|Shift register|P,Q|"), QStringLiteral("74*595FK|Shift register|R|")});
    QTest::addRow("first package")
        << LedSet("74*595", "Shift register", {"N:P:1:2", "D:Q:1:2", "FK:R:2:1", ":P:1:2"})
        << QStringList({QStringLiteral("74*595|Shift register|P,Q|"), QStringLiteral("74*595FK|Shift register|R|")});
    // The device repeats neither the component of its name nor the one before it.
    QTest::addRow("own pinout")
        << LedSet("74*595", "Shift register", {"N:P:1:2", "D:Q:1:2", "FK:P:2:1", ":R:2:2"})
        << QStringList({QStringLiteral("74*595|Shift register|P,Q|"), QStringLiteral("74*595FK|Shift register|P|")});
    QTest::addRow("other set's component")
        << LedSet("74*595", "Shift register", {"N:P:1:2", "D:Q:1:2"})
               + LedSet("74*595", "Shift register, again", {"FK:P:2:1", ":R:1:2"})
        << QStringList({QStringLiteral("74*595|Shift register|P,Q|"), QStringLiteral("74*595FK|Shift register, again|P|")});
}

void TestParserEagleLibrary::deviceSetsStayApart()
{
    QFETCH(QByteArray, devicesets);
    QFETCH(QStringList, components);
    QString error;
    auto library = ImportText(LedLibrary(devicesets), &error);
    QVERIFY2(library, qPrintable(error));
    QStringList found;
    for (TComponent* component : library->components)
        found << QStringList({component->Name(), component->description, component->PackageNames().join(QLatin1Char(',')),
                              component->AliasNames().join(QLatin1Char(','))})
                     .join(QLatin1Char('|'));
    QCOMPARE(found, components);
    // A package that joins a component takes the pins and pads of its first.
    for (TComponent* component : library->components)
        for (TPackageAssignation* assignation : component->assignations) {
            QCOMPARE(assignation->pads, component->assignations.first()->pads);
            QCOMPARE(assignation->pins, assignation->pads);
        }
    QString const failure = ImportTest::RoundTrip(*library);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// A component that gains a second package takes its device set's name; when another component of
// the library has that name already, it takes the library's name for a clash, so that every name
// stays unique and the library stays in name order.
void TestParserEagleLibrary::componentNamesStayUnique()
{
    // Two groups of one set, the second with its pads the other way round: both take the set's name.
    QByteArray const set = LedSet("LED", "LED", {"3MM:Q:1:2", "5MM:P:1:2", "0603:P:2:1", "1206:Q:2:1"});
    QString error;
    auto library = ImportText(LedLibrary(set), &error);
    QVERIFY2(library, qPrintable(error));
    // The name the library gives a second "LED".
    TLibrary names{QString()};
    names.AddComponent(new TComponent(QStringLiteral("LED")), false);
    QString const clash = names.AddComponent(new TComponent(QStringLiteral("LED")), true);
    QVERIFY(clash != QLatin1String("LED"));
    QCOMPARE(library->ComponentNames(), QStringList({QStringLiteral("LED"), clash}));
    QStringList order;
    for (TComponent* component : library->components)
        order << component->Name();
    QCOMPARE(order, library->ComponentNames());
    TComponent* first = library->FindComponent(QStringLiteral("LED"));
    QVERIFY(first);
    QCOMPARE(first->PackageNames(), QStringList({QStringLiteral("Q"), QStringLiteral("P")}));
    QCOMPARE(first->assignations.first()->pads, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    TComponent* second = library->FindComponent(clash);
    QVERIFY(second);
    QCOMPARE(second->assignations.first()->pads, QStringList({QStringLiteral("2"), QStringLiteral("1")}));
    QString const failure = ImportTest::RoundTrip(*library);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// SparkFun's 74*595: N (DIP16) and D (SO16) make one component named after the set, FK (LCC20, other
// pads) its own, and the device without a name (TSSOP16, the pads of N and D) joins the first.
void TestParserEagleLibrary::realDeviceWithoutNameKeepsItsPackage()
{
    QString error;
    auto library = Import(DataPath(QStringLiteral("SparkFun-IC-Logic.lbr")), &error);
    QVERIFY2(library, qPrintable(error));
    TComponent* shift = library->FindComponent(QStringLiteral("74*595"));
    QVERIFY(shift);
    QCOMPARE(shift->PackageNames(), QStringList({QStringLiteral("DIP16"), QStringLiteral("SO16"), QStringLiteral("TSSOP16")}));
    QVERIFY(shift->AliasNames().isEmpty());
    QCOMPARE(shift->assignations.last()->pads, shift->assignations.first()->pads);
    QCOMPARE(shift->assignations.first()->pads.size(), 16);
    TComponent* leadless = library->FindComponent(QStringLiteral("74*595FK"));
    QVERIFY(leadless);
    QCOMPARE(leadless->PackageNames(), QStringList({QStringLiteral("LCC20")}));
    QVERIFY(!library->FindComponent(QStringLiteral("74*595N")));
    QVERIFY(!library->FindComponent(QStringLiteral("74*595D")));
}

void TestParserEagleLibrary::hostileElementsAreSkipped()
{
    QString error;
    auto library = ImportText(
        Wrap("<package name=\"P\">"
             "<wire x1=\"1e999\" y1=\"0\" x2=\"1\" y2=\"0\" layer=\"21\"/>"
             "<wire x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\" layer=\"99999999999\"/>"
             "<circle x=\"0\" y=\"0\" layer=\"21\"/>"
             "<rectangle x1=\"0\" y1=\"0\" layer=\"21\"/>"
             "<hole x=\"0\"/>"
             "<smd name=\"1\" x=\"0\" y=\"0\"/>"
             "<pad/>"
             "<polygon layer=\"21\"><vertex/><vertex x=\"nan\" y=\"1e400\"/></polygon>"
             "<text layer=\"25\">&gt;NAME</text>"
             "<text x=\"0\" y=\"0\" layer=\"21\" size=\"1e300\">big</text>"
             "<pin x=\"0\" y=\"0\" swaplevel=\"99999\" length=\"??\"/>"
             "</package><package/>",
             "<symbols><symbol name=\"S\"><pin name=\"A\" x=\"1e12\" y=\"-1e12\"/></symbol></symbols>"
             "<devicesets><deviceset name=\"D\"><gates><gate name=\"G\" symbol=\"S\" swaplevel=\"-4\"/><gate/></gates>"
             "<devices><device package=\"NOPE\"><connects><connect gate=\"G\" pin=\"A\"/>"
             "<connect gate=\"G\" pin=\"A\" pad=\"1\"/></connects></device><device name=\"2\"/></devices>"
             "</deviceset><deviceset/></devicesets>"),
        &error);
    QVERIFY2(library, qPrintable(error));
    QCOMPARE(library->packages.size(), 1);
    QList<TGraphicsItem*> const& items = library->packages.at(0)->items;
    // Polygon, big text, pin and the two placeholders survive; every broken element is gone.
    QCOMPARE(ItemsOf<TGraphicsItem>(items, Selvane::ItemLine).size(), 0);
    QCOMPARE(ItemsOf<TGraphicsItem>(items, Selvane::ItemPad).size(), 0);
    QCOMPARE(ItemsOf<TGraphicsItem>(items, Selvane::ItemPolygon).size(), 1);
    QCOMPARE(ItemsOf<TGraphicsItem>(items, Selvane::ItemLinkedText).size(), 2);
    // The second device has other (no) connects, so it is a component of its own.
    QCOMPARE(library->components.size(), 2);
    QCOMPARE(library->components.at(0)->treeItem.text(0), QStringLiteral("D"));
    QCOMPARE(library->components.at(1)->treeItem.text(0), QStringLiteral("D2"));
}

// What the file around the elements may hold: encodings, entities, prefixes, DTD defaults.
void TestParserEagleLibrary::fileForms_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("pads");
    QTest::addColumn<int>("shape");
    QByteArray const utf8 = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    QByteArray const pad = "<pad name=\"1\" x=\"0\" y=\"0\"/>";
    QByteArray const body = "<eagle><drawing><library><packages><package name=\"P\"><description>%1</description>"
                            "%2</package></packages></library></drawing></eagle>";
    auto file = [&](QByteArray const& head, QByteArray const& description, QByteArray const& pads) {
        return head + QByteArray(body).replace("%1", description).replace("%2", pads);
    };
    int const round = int(TGraphicsPadItem::PadRound);
    // Older libraries carry Latin-1 letters though they say UTF-8: the letter is lost, not the library.
    QTest::addRow("Latin-1 letter in UTF-8") << file(utf8, "10 \xB5" "F", pad) << QStringLiteral("10 \uFFFDF") << 1 << round;
    QTest::addRow("Latin-1 declared") << file("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "10 \xB5" "F", pad)
                                      << QStringLiteral("10 \u00B5F") << 1 << round;
    QTest::addRow("byte order mark") << file("\xEF\xBB\xBF" + utf8, "\xC2\xB5" "F", pad) << QStringLiteral("\u00B5F") << 1
                                     << round;
    QTest::addRow("internal entity") << file(utf8 + "<!DOCTYPE eagle [<!ENTITY d \"Diode\">]>", "&d; &amp; more", pad)
                                     << QStringLiteral("Diode & more") << 1 << round;
    // An external entity is never fetched: the text it stands for stays empty.
    QTest::addRow("external entity") << file(utf8 + "<!DOCTYPE eagle [<!ENTITY s SYSTEM \"file:///etc/passwd\">]>", "&s;", pad)
                                     << QString() << 1 << round;
    // Attributes are what the file writes: no DTD default, no namespace declaration.
    QTest::addRow("DTD default") << file(utf8 + "<!DOCTYPE eagle [<!ATTLIST pad shape CDATA \"square\">]>", "D", pad)
                                 << QStringLiteral("D") << 1 << round;
    QTest::addRow("namespace declaration") << file(utf8, "D", "<pad name=\"1\" xmlns:x=\"0\" y=\"0\"/>")
                                           << QStringLiteral("D") << 0 << -1;
    QTest::addRow("prefixed attribute") << file(utf8, "D", "<pad name=\"1\" q:x=\"0\" y=\"0\" q:shape=\"square\"/>")
                                        << QStringLiteral("D") << 1 << int(TGraphicsPadItem::PadRect);
    QTest::addRow("prefixed element") << file(utf8, "D", "<q:pad name=\"1\" x=\"0\" y=\"0\"/>") << QStringLiteral("D") << 0
                                      << -1;
}

void TestParserEagleLibrary::fileForms()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, description);
    QFETCH(int, pads);
    QFETCH(int, shape);
    QString error;
    auto library = ImportText(xml, &error);
    QVERIFY2(library, qPrintable(error));
    TPackage* package = library->FindPackage(QStringLiteral("P"));
    QVERIFY(package);
    QCOMPARE(package->description, description);
    QList<TGraphicsPadItem*> found = ItemsOf<TGraphicsPadItem>(package->items, Selvane::ItemPad);
    QCOMPARE(found.size(), pads);
    if (pads > 0)
        QCOMPARE(found.at(0)->padShape, shape);
}

void TestParserEagleLibrary::brokenFileGivesPositionAndNoLibrary()
{
    QString error;
    auto library = ImportText(Wrap("<package name=\"P\"><pad name=\"1\" x=\"0\" y=\"0\"/></package>"
                                   "<package name=\"Q\"><wire>")
                                  .replace("</library></drawing></eagle>", "</library>"),
                              &error);
    QVERIFY(!library);
    QVERIFY2(error.startsWith(QStringLiteral("Position: Line 1, Column ")), qPrintable(error));
    QVERIFY(error.contains(QStringLiteral(". \n\n")));
}

// The line and column of a broken file point where reading stopped: at the end of a cut file,
// on the character that broke it otherwise.
void TestParserEagleLibrary::errorPositions_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("position");
    QByteArray const head = "<?xml version=\"1.0\"?><eagle><drawing><library><packages>";
    QByteArray const tail = "</packages></library></drawing></eagle>";
    QByteArray const pad = "<package name=\"P\"><pad name=\"1\" x=\"0\" y=\"0\"/></package>";
    QTest::addRow("cut in a tag") << head + pad + "<package name=\"Q\"><wire" << QStringLiteral("Line 1, Column 135");
    QTest::addRow("cut on a later line") << head + "\n\n" + pad.left(50) << QStringLiteral("Line 3, Column 51");
    QTest::addRow("open quote") << head + "\n<package name=\"P\"><pad name=\"1 x=\"0\" y=\"0\"/></package>" + tail
                                << QStringLiteral("Line 2, Column 35");
    QTest::addRow("tag mismatch") << head + "\n<package name=\"P\">\n<pad name=\"1\" x=\"0\" y=\"0\"></package>" + tail
                                  << QStringLiteral("Line 3, Column 36");
    QTest::addRow("empty") << QByteArray() << QStringLiteral("Line 1, Column 1");
}

void TestParserEagleLibrary::errorPositions()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, position);
    QString error;
    QVERIFY(!ImportText(xml, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Position: ") + position + QStringLiteral(". \n\n")), qPrintable(error));
    QVERIFY(error.size() > position.size() + 16);
}

// A hundred thousand nested elements once overflowed the stack of the reader. The import stops
// at a depth no Eagle library reaches, with a message.
void TestParserEagleLibrary::stackOverflowOnDeepNesting()
{
    QString error;
    const int levels = 100000;
    auto library = ImportText(Wrap("<package name=\"P\">" + QByteArray("<a>").repeated(levels)
                                   + QByteArray("</a>").repeated(levels) + "</package>"),
                              &error);
    QVERIFY(!library);
    QVERIFY2(error.contains(QStringLiteral("The elements are nested too deeply.")), qPrintable(error));

    // Nesting an Eagle library could have is still read.
    QVERIFY(ImportText(Wrap("<package name=\"P\">" + QByteArray("<a>").repeated(200)
                            + QByteArray("</a>").repeated(200) + "</package>")));
}

// Entities nested into a text of billions of characters: the import stops with a message.
void TestParserEagleLibrary::entityExpansionIsRefused()
{
    QByteArray entities = "<!ENTITY e0 \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    for (int i = 1; i < 10; ++i) {
        QByteArray const before = "&e" + QByteArray::number(i - 1) + ";";
        entities += "<!ENTITY e" + QByteArray::number(i) + " \"" + before.repeated(10) + "\">";
    }
    QString error;
    QVERIFY(!ImportText("<?xml version=\"1.0\"?><!DOCTYPE eagle [" + entities
                            + "]><eagle><drawing><library><packages><package name=\"P\"><description>&e9;"
                              "</description></package></packages></library></drawing></eagle>",
                        &error));
    QVERIFY2(error.startsWith(QStringLiteral("Position: Line 1, Column ")), qPrintable(error));
}

void TestParserEagleLibrary::documentWithoutLibraryGivesNothing()
{
    QString error;
    QVERIFY(!ImportText("<?xml version=\"1.0\"?><eagle><drawing/></eagle>", &error));
    // Refused with a reason, not silently.
    QCOMPARE(error, QStringLiteral("The file holds no Eagle library."));
    QVERIFY(!Import(DataPath(QStringLiteral("no-such-file.lbr")), &error));
}

// The reader takes a library whole after its size was checked at the opening; a file that grows
// meanwhile is read no further than the limit and one byte, and refused once it is past the limit.
// A small limit stands for the real one.
void TestParserEagleLibrary::wholeFileReadStopsPastTheLimit_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("grown");
    QTest::addColumn<bool>("taken");
    QTest::addRow("below the limit") << 10 << 10 << true;
    QTest::addRow("at the limit") << 16 << 16 << true;
    QTest::addRow("grown within the limit") << 10 << 16 << true;
    QTest::addRow("grown one byte past") << 10 << 17 << false;
    QTest::addRow("grown far past") << 10 << 4000 << false;
}

void TestParserEagleLibrary::wholeFileReadStopsPastTheLimit()
{
    QFETCH(int, opened);
    QFETCH(int, grown);
    QFETCH(bool, taken);
    constexpr qint64 limit = 16;
    QTemporaryDir dir;
    QString const path = dir.filePath(QStringLiteral("grows.lbr"));
    QByteArray content;
    for (int i = 0; i < grown; ++i)
        content.append(char('a' + i % 26));
    QFile writer(path);
    QVERIFY(writer.open(QIODevice::WriteOnly));
    QCOMPARE(writer.write(content.left(opened)), qint64(opened));
    QVERIFY(writer.flush());
    QFile file(path);
    QString reason;
    QVERIFY2(TImportFunc::OpenWholeFile(file, &reason, QIODevice::ReadOnly), qPrintable(reason));
    QCOMPARE(writer.write(content.mid(opened)), qint64(grown - opened));
    QVERIFY(writer.flush());

    QByteArray bytes = "left over";
    QCOMPARE(TImportFunc::ReadWholeFile(file, bytes, &reason, limit), taken);
    if (taken) {
        QCOMPARE(bytes, content);
        return;
    }
    QVERIFY(bytes.isEmpty());
    QCOMPARE(file.pos(), limit + 1);
    QCOMPARE(reason, QStringLiteral("The file is 1 MB, too large for a library (at most 0 MB)."));
}

namespace {

// What a source file holds, counted independently of the reader with a stream reader.
struct SourceCounts {
    int packages = 0;
    int components = 0;
    int aliases = 0;
    int assignations = 0;
};

SourceCounts CountSource(QString const& fileName)
{
    struct Device {
        int set;
        QString setName;
        QString name;
        QString package;
        QStringList gates;
        QStringList connects;
    };
    SourceCounts counts;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return counts;
    QXmlStreamReader xml(&file);
    QSet<QString> packages;
    QSet<QString> symbols;
    QList<Device> devices;
    int sets = 0;
    QString set;
    QStringList gates;
    bool inPackages = false;
    while (!xml.atEnd()) {
        xml.readNext();
        QStringRef const name = xml.name();
        QXmlStreamAttributes const a = xml.attributes();
        if (xml.isStartElement()) {
            if (name == QLatin1String("packages"))
                inPackages = true;
            else if (name == QLatin1String("package") && inPackages && !a.value("name").isEmpty())
                packages.insert(a.value("name").toString());
            else if (name == QLatin1String("symbol") && !a.value("name").isEmpty())
                symbols.insert(a.value("name").toString());
            else if (name == QLatin1String("deviceset")) {
                ++sets;
                set = a.value("name").toString();
                gates.clear();
            } else if (name == QLatin1String("gate") && !a.value("name").isEmpty() && !a.value("symbol").isEmpty())
                gates << a.value("name").toString() << a.value("symbol").toString();
            else if (name == QLatin1String("device"))
                devices.append({sets, set, set + a.value("name").toString(), a.value("package").toString(), gates, {}});
            else if (name == QLatin1String("connect") && !devices.isEmpty())
                devices.last().connects << a.value("gate").toString() << a.value("pin").toString()
                                        << a.value("pad").toString();
        } else if (xml.isEndElement() && name == QLatin1String("packages")) {
            inPackages = false;
        }
    }
    counts.packages = packages.size();
    // Devices of the same set repeating the previous component's gates and connects become an
    // alias (same package) or one more assignation (other package), and so do those whose name is
    // taken by the component of their own set with their gates and connects (other package only);
    // others with all symbols and a free name a component. A component of a second package takes
    // its set's name, or a free one when another has that.
    struct Component {
        Device const* first;
        QString name;
        QSet<QString> assigned;
    };
    QList<Component> components;
    auto const named = [&components](QString const& name) -> Component* {
        for (Component& c : components)
            if (c.name == name)
                return &c;
        return nullptr;
    };
    auto const repeats = [](Device const& d, Device const& first) {
        return first.set == d.set && first.gates == d.gates && first.connects == d.connects;
    };
    auto const join = [&](Component& c, Device const& d) {
        if (d.package == c.first->package) {
            ++counts.aliases;
            return;
        }
        if (c.assigned.isEmpty() || !packages.contains(d.package) || c.assigned.contains(d.package))
            return;
        c.assigned.insert(d.package);
        ++counts.assignations;
        if (c.first->name == c.first->setName || c.name != c.first->name)
            return;
        auto const takenByAnother = [&components, &c](QString const& name) {
            for (Component const& other : qAsConst(components))
                if (&other != &c && other.name == name)
                    return true;
            return false;
        };
        c.name = c.first->setName;
        for (int n = 1; takenByAnother(c.name); ++n)
            c.name = c.first->setName + QLatin1Char('@') + QString::number(n);
    };
    int current = -1;
    for (Device const& d : qAsConst(devices)) {
        if (d.gates.isEmpty())
            continue;
        if (current >= 0 && repeats(d, *components.at(current).first)) {
            join(components[current], d);
            continue;
        }
        if (Component* taken = named(d.name)) {
            if (repeats(d, *taken->first) && d.package != taken->first->package)
                join(*taken, d);
            continue;
        }
        bool all = true;
        for (int g = 1; g < d.gates.size(); g += 2)
            all = all && symbols.contains(d.gates.at(g));
        if (!all)
            continue;
        components.append({&d, d.name, {}});
        current = components.size() - 1;
        if (packages.contains(d.package)) {
            components.last().assigned.insert(d.package);
            ++counts.assignations;
        }
    }
    counts.components = components.size();
    return counts;
}

} // namespace

void TestParserEagleLibrary::realLibrariesMatchTheirSource()
{
    QStringList const files = QDir(DataPath(QString())).entryList({QStringLiteral("*.lbr")}, QDir::Files);
    QVERIFY(files.size() >= 3);
    for (QString const& name : files) {
        QString error;
        auto library = Import(DataPath(name), &error);
        QVERIFY2(library, qPrintable(name + QLatin1Char(' ') + error));
        SourceCounts const expected = CountSource(DataPath(name));
        QVERIFY(expected.components > 0);
        QCOMPARE(library->packages.size(), expected.packages);
        QCOMPARE(library->components.size(), expected.components);
        int aliases = 0;
        int assignations = 0;
        for (TComponent* component : library->components) {
            aliases += component->AliasNames().size();
            assignations += component->assignations.size();
        }
        QCOMPARE(aliases, expected.aliases);
        QCOMPARE(assignations, expected.assignations);

        // The written library reads back to the same counts, and saving it again gives the same file.
        QString const failure = ImportTest::RoundTrip(*library);
        QVERIFY2(failure.isEmpty(), qPrintable(name + QLatin1Char(' ') + failure));
    }
}

QTEST_MAIN(TestParserEagleLibrary)
#include "tst_parserEagleLibrary.moc"
