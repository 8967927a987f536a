/*
 * Checks the library reader TParserPcadLibrary, which takes text opening with an ACCEL_ASCII line
 * and a units line and builds a TLibrary of packages from pattern definitions and of components
 * whose parts come from symbol definitions. Import parses a fixture file and takes the library out
 * of the reader; ImportText parses bytes through a QTextStream and can return the reader's
 * fileUnits and errorText. The fixture tests pick items by type with ItemsOf and compare positions
 * in scene units with NearPoint. Other cases feed unit spellings, malformed bodies, too many parts
 * and files cut at many lengths, expecting a cut inside a list to be refused with a reason.
 */
#include "objects/import/pcad/TParserPcadLibrary.h"

#include "../ImportTestFunc.h"
#include "tests/support/CutShort.h"
#include "tests/support/FileBytes.h"

#include "graphics/board/TGraphicsPadItem.h"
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

#include <QtTest>

#include <memory>

using ImportTest::Near;

namespace {

// Scene units per millimetre as the expected values use them; on the same scale one mil is 0.3 and
// one inch 300, so 2.54 mm, 100 mil and 0.1 in all give 30.
constexpr double k = 11.811023622047244;

// Path of a fixture under the import/pcad data folder; an empty name gives the folder itself,
// which notAPcadFile reads expecting failure.
QString DataPath(QString const& name)
{
    return QStringLiteral(SELVANE_TEST_DATA "/import/pcad/") + name;
}

// Sets scale before parsing so it applies while the file is read, ignores ParseFile's result and
// takes whatever library the reader holds; after a failed parse TakeLibrary gives null, as
// notAPcadFile checks.
std::unique_ptr<TLibrary> Import(QString const& path, bool scale = false)
{
    TParserPcadLibrary reader;
    reader.scale = scale;
    reader.ParseFile(path);
    return std::unique_ptr<TLibrary>(reader.TakeLibrary());
}

// Parses text through a stream over the local copy, which lives until parsing ends. The returned
// library is owned here; fileUnits and errorText are copied afterwards only into the pointers that
// are given, so tests can see which units a header chose and why a file was refused.
std::unique_ptr<TLibrary> ImportText(QByteArray text, int* units = nullptr, QString* reason = nullptr)
{
    QTextStream stream(&text);
    TParserPcadLibrary reader;
    std::unique_ptr<TLibrary> library(reader.ParseStream(&stream));
    if (units)
        *units = reader.fileUnits;
    if (reason)
        *reason = reader.errorText;
    return library;
}

// Takes a plain item list so the same filter serves a package's and a part's items; order is kept
// and the cast is unchecked, so type must belong to T.
template <class T> QList<T*> ItemsOf(QList<TGraphicsItem*> const& items, int type)
{
    QList<T*> result;
    for (TGraphicsItem* item : items)
        if (item->type() == type)
            result.append(static_cast<T*>(item));
    return result;
}

// True when both coordinates are within Near's tolerance.
bool NearPoint(QPointF const& p, double x, double y)
{
    return Near(p.x(), x) && Near(p.y(), y);
}

} // namespace

// Each private slot is a QTest case; a _data slot supplies rows for the slot of the same name.
class TestParserPcadLibrary : public QObject
{
    Q_OBJECT

private slots:
    void unitWordMatchedWithoutLetterCase_data();
    void unitWordMatchedWithoutLetterCase();
    void valueReaders_data();
    void valueReaders();
    void padAndViaStyles();
    void patternItems();
    void gluedUnitsAndKeysInOtherCase();
    void duplicatePatternNamesGetClashRenaming();
    void symbolsAndPins();
    void componentsNumberPinsAndAssignPads();
    void scaleOption();
    void notAPcadFile();
    void tabIndentedDefinitionsEndAtTheirParenthesis();
    void malformedInputIsSurvived_data();
    void malformedInputIsSurvived();
    void partsBeyondReasonAreDropped();
    void librariesRoundTrip();
    void endOfFile_data();
    void endOfFile();
    void corpusCutInsideAListRefused();
};

// Each row holds one units line and the unit it must select; the spellings differ only in letter
// case and leading blanks.
void TestParserPcadLibrary::unitWordMatchedWithoutLetterCase_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("units");
    QTest::addRow("Mil") << QByteArray("(fileUnits Mil)") << int(TParserPcadLibrary::UnitMil);
    QTest::addRow("mil, as other tools write it") << QByteArray("  (fileUnits mil)") << int(TParserPcadLibrary::UnitMil);
    QTest::addRow("MIL") << QByteArray("(fileUnits MIL)") << int(TParserPcadLibrary::UnitMil);
    QTest::addRow("mm") << QByteArray("(fileUnits mm)") << int(TParserPcadLibrary::UnitMm);
    QTest::addRow("MM") << QByteArray("(fileUnits MM)") << int(TParserPcadLibrary::UnitMm);
    QTest::addRow("inch") << QByteArray("(fileUnits Inch)") << int(TParserPcadLibrary::UnitInch);
}

// Wraps the line in a minimal header and an asciiHeader list; read starts at -1, so a units line
// that set nothing fails the compare.
void TestParserPcadLibrary::unitWordMatchedWithoutLetterCase()
{
    QFETCH(QByteArray, line);
    QFETCH(int, units);
    int read = -1;
    auto library = ImportText("ACCEL_ASCII \"x\"\n(asciiHeader\n" + line + "\n)\n", &read);
    QVERIFY(library);
    QCOMPARE(read, units);
}

// Columns: the file's units, a line holding a (v value and a (pt point, whether ParamDouble
// converts a bare number, and both expected results. In a mil file (v 100) gives 30 and (pt 10 20)
// gives (3, -6): 0.3 per mil, with y negated. A unit written with a number, glued on or as the
// next word, is applied even when convert is false, and a point is always converted. Anything that
// is not a number, a lone unit included, reads as 0.
void TestParserPcadLibrary::valueReaders_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<double>("value");
    QTest::addColumn<QPointF>("point");
    int const mil = TParserPcadLibrary::UnitMil;
    int const mm = TParserPcadLibrary::UnitMm;
    int const inch = TParserPcadLibrary::UnitInch;
    QTest::addRow("mil") << mil << "(v 100) (pt 10 20)" << true << 30.0 << QPointF(3, -6);
    // The mm word belongs to the number before it: 10 mm gives 10 * k, while 20 stays in mils and
    // gives -6.
    QTest::addRow("mil, not converted") << mil << "(v 90.0) (pt 10 mm 20)" << false << 90.0 << QPointF(10 * k, -6);
    QTest::addRow("mm word, converted") << mil << "(v 1.5 mm) (pt 10 20 mm)" << true << 1.5 * k << QPointF(3, -20 * k);
    // A point with one number gives (0, 0), though the value still reads.
    QTest::addRow("mm word, not converted") << mil << "(v 1.5 mm) (pt 5)" << false << 1.5 * k << QPointF();
    QTest::addRow("mm") << mm << "(v 2.54) (pt 2.54 0)" << true << 30.0 << QPointF(30, 0);
    QTest::addRow("inch") << inch << "(v 1) (pt 1 -1)" << true << 300.0 << QPointF(300, 300);
    // -3.81 mm is -45 here, and the y of 3.81 mm becomes -45 by the negation.
    QTest::addRow("mm glued") << mil << "(v -3.81mm) (pt -3.81mm 3.81mm)" << false << -3.81 * k << QPointF(-45, -45);
    QTest::addRow("mm glued, zero") << mil << "(v 0mm) (pt -0.285mm 0mm)" << true << 0.0 << QPointF(-0.285 * k, 0);
    QTest::addRow("mil glued in mm") << mm << "(v 100mil) (pt 100mil -50mil)" << true << 30.0 << QPointF(30, 15);
    QTest::addRow("mil word in mm") << mm << "(v 100 mil) (pt 100 mil 1)" << true << 30.0 << QPointF(30, -k);
    QTest::addRow("in glued") << mm << "(v 0.1in) (pt 0.1in 1)" << true << 30.0 << QPointF(30, -k);
    QTest::addRow("unit in capitals") << mil << "(v 1.5MM) (pt 10MIL 20Mm)" << true << 1.5 * k << QPointF(3, -20 * k);
    QTest::addRow("glued and without unit") << mm << "(v 1) (pt 1mm 2)" << true << k << QPointF(k, -2 * k);
    // The lone mm reads as x = 0, and 10 mil then gives y = -3.
    QTest::addRow("unit alone") << mil << "(v mm) (pt mm 10)" << true << 0.0 << QPointF(0, -3);
    QTest::addRow("not numbers") << mil << "(v x) (pt a b)" << true << 0.0 << QPointF();
    QTest::addRow("glued to no number") << mil << "(v xmm) (pt 1.2.3mm mil)" << true << 0.0 << QPointF();
    QTest::addRow("missing") << mil << "(w 1)" << true << 0.0 << QPointF();
}

// ParamDouble and ParamPoint are called on a reader because they depend on its fileUnits, set from
// the row; ParamInt and ParamStr are static and checked with fixed lines once per row. ParamStr
// with quoted reading returns the pin name between its quotes, ~R, though it follows a compPin
// string on the same line.
void TestParserPcadLibrary::valueReaders()
{
    QFETCH(int, units);
    QFETCH(QString, line);
    QFETCH(bool, convert);
    QFETCH(double, value);
    QFETCH(QPointF, point);
    TParserPcadLibrary reader;
    reader.fileUnits = units;
    QVERIFY(Near(reader.ParamDouble(line, QStringLiteral("(v"), convert), value));
    QPointF const p = reader.ParamPoint(line, QStringLiteral("(pt"));
    QVERIFY2(NearPoint(p, point.x(), point.y()), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
    QCOMPARE(TParserPcadLibrary::ParamInt(QStringLiteral("(partNum 12)"), QStringLiteral("partNum")), 12);
    QCOMPARE(TParserPcadLibrary::ParamStr(QStringLiteral("(compPin \"A1\" (pinName \"~R\")"), QStringLiteral("pinName"), true),
             QStringLiteral("~R"));
}

// Reads the SOT pattern of tiny.lia and checks its three pads in file order: round, rectangular,
// and the one made from a via.
void TestParserPcadLibrary::padAndViaStyles()
{
    auto library = Import(DataPath(QStringLiteral("tiny.lia")));
    QVERIFY(library);
    TPackage* sot = library->FindPackage(QStringLiteral("SOT"));
    QVERIFY(sot);
    auto const pads = ItemsOf<TGraphicsPadItem>(sot->items, Selvane::ItemPad);
    // The pad of an undefined style is left out; the via becomes an unnumbered through pad.
    QCOMPARE(pads.size(), 3);
    // Ellipse 60 x 60 mil on the start layer, NoConnect on the end layer: a round Top-only pad.
    TGraphicsPadItem* round = pads.at(0);
    QCOMPARE(round->padShape, int(TGraphicsPadItem::PadRound));
    QVERIFY(Near(round->rect.width(), 18) && Near(round->rect.height(), 18));
    QCOMPARE(round->fromLayer, int(Selvane::Top));
    QCOMPARE(round->toLayer, int(Selvane::Top));
    QVERIFY(Near(round->drill, 11.4));
    QCOMPARE(round->number, QStringLiteral("A1"));
    QVERIFY(NearPoint(round->pos(), 0, 0));
    // The end layer's shape in millimetres replaces the start layer's; the pad number is padNum.
    // Without a hole the pad lies on the first side.
    TGraphicsPadItem* rect = pads.at(1);
    QCOMPARE(rect->padShape, int(TGraphicsPadItem::PadRect));
    // 1 x 2 mm in the end layer's shape gives k by 2 * k.
    QVERIFY(Near(rect->rect.width(), k) && Near(rect->rect.height(), 2 * k));
    QVERIFY(rect->IsSMD());
    QCOMPARE(rect->fromLayer, int(Selvane::Top));
    QCOMPARE(rect->number, QStringLiteral("2"));
    QVERIFY(NearPoint(rect->pos(), 30, 0));
    QCOMPARE(rect->rotation(), 90.0);
    TGraphicsPadItem* via = pads.at(2);
    QCOMPARE(via->number, QString());
    QVERIFY(!via->IsSMD());
    QVERIFY(Near(via->rect.width(), 7.2));
    QVERIFY(Near(via->drill, 3.6));
    QVERIFY(NearPoint(via->pos(), 15, -15));
    QVERIFY(ItemsOf<TGraphicsViaItem>(sot->items, Selvane::ItemVia).isEmpty());
}

// Checks the lines, text placeholders, free texts and polygon of SOT in tiny.lia, each list in
// file order.
void TestParserPcadLibrary::patternItems()
{
    auto library = Import(DataPath(QStringLiteral("tiny.lia")));
    QVERIFY(library);
    TPackage* sot = library->FindPackage(QStringLiteral("SOT"));
    auto const lines = ItemsOf<TGraphicsLineItem>(sot->items, Selvane::ItemLine);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0)->layer, int(Selvane::TopSilk));
    // The line runs from its pos (-15, 15) to the mapped point2 (45, 15); 3 is its width in scene
    // units.
    QVERIFY(NearPoint(lines.at(0)->pos(), -15, 15));
    QVERIFY(NearPoint(lines.at(0)->mapToScene(lines.at(0)->point2), 45, 15));
    QVERIFY(Near(lines.at(0)->width, 3));
    // Width 0 becomes 0.25 mm. The line of layer 12, which has no counterpart, is left out; its
    // placeholder stays.
    QCOMPARE(lines.at(1)->layer, int(Selvane::TopAssembly));
    // 0.25 mm becomes 0.25 * k.
    QVERIFY(Near(lines.at(1)->width, 0.25 * k));
    auto const placeholders = ItemsOf<TGraphicsLinkedTextItem>(sot->items, Selvane::ItemLinkedText);
    QCOMPARE(placeholders.size(), 2);
    QCOMPARE(placeholders.at(1)->text, QStringLiteral("<Value>"));
    QCOMPARE(placeholders.at(1)->layer, int(Selvane::TopSilk));
    QCOMPARE(placeholders.first()->text, QStringLiteral("<RefDes>"));
    QCOMPARE(placeholders.first()->layer, int(Selvane::TopSilk));
    QVERIFY(NearPoint(placeholders.first()->pos(), 0, -30));
    // Free texts keep their rotation and alignment, and their height reaches the font as a whole
    // pixel size, 15 and 29 here.
    auto const texts = ItemsOf<TGraphicsTextItem>(sot->items, Selvane::ItemText);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0)->text, QStringLiteral("Hello"));
    QCOMPARE(texts.at(0)->rotation(), 90.0);
    QCOMPARE(texts.at(0)->align, int(Qt::AlignCenter));
    QCOMPARE(texts.at(0)->font.font.pixelSize(), 15);
    QVERIFY(NearPoint(texts.at(0)->pos(), 0, 30));
    QCOMPARE(texts.at(1)->font.font.pixelSize(), 29);
    QCOMPARE(texts.at(1)->align, int(Qt::AlignLeft));
    auto const polygons = ItemsOf<TGraphicsPolygonItem>(sot->items, Selvane::ItemPolygon);
    QCOMPARE(polygons.size(), 1);
    QCOMPARE(polygons.first()->layer, int(Selvane::TopAssembly));
    QPolygonF const points = polygons.first()->Geometry();
    QCOMPARE(points.size(), 3);
    QVERIFY(NearPoint(points.at(2), 30, -k));
    // Arcs are not imported.
    QCOMPARE(ItemsOf<TGraphicsItem>(sot->items, Selvane::ItemArc).size(), 0);
}

// Reads DIP_GLUED from glued-units.lia, a mil file whose lengths often carry a unit glued to the
// number.
void TestParserPcadLibrary::gluedUnitsAndKeysInOtherCase()
{
    auto library = Import(DataPath(QStringLiteral("glued-units.lia")));
    QVERIFY(library);
    TPackage* dip = library->FindPackage(QStringLiteral("DIP_GLUED"));
    QVERIFY(dip);
    auto const pads = ItemsOf<TGraphicsPadItem>(dip->items, Selvane::ItemPad);
    QCOMPARE(pads.size(), 4);
    // "(holeDiam 30mil)", "(shapeWidth 60mil)" in a file of mils: a round through pad.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(pads.at(i)->padShape, int(TGraphicsPadItem::PadRound));
        // At 0.3 per mil, 60 mil gives 18 and the 30 mil hole gives 9.
        QVERIFY(Near(pads.at(i)->rect.width(), 18) && Near(pads.at(i)->rect.height(), 18));
        QVERIFY(Near(pads.at(i)->drill, 9));
        QCOMPARE(pads.at(i)->fromLayer, int(Selvane::Top));
        QCOMPARE(pads.at(i)->toLayer, int(Selvane::Bottom));
    }
    QVERIFY(NearPoint(pads.at(0)->pos(), -45, -45));
    QVERIFY(NearPoint(pads.at(1)->pos(), 45, -45));
    // "(startRange 1)": the first layer's NoConnect puts the surface pad on the bottom.
    QCOMPARE(pads.at(2)->padShape, int(TGraphicsPadItem::PadRect));
    // 1.2 x 0.6 mm gives 1.2 * k by 0.6 * k.
    QVERIFY(Near(pads.at(2)->rect.width(), 1.2 * k) && Near(pads.at(2)->rect.height(), 0.6 * k));
    QVERIFY(pads.at(2)->IsSMD());
    QCOMPARE(pads.at(2)->fromLayer, int(Selvane::Bottom));
    QVERIFY(NearPoint(pads.at(2)->pos(), 0, 45));
    // A length without a unit keeps the file's units.
    QVERIFY(NearPoint(pads.at(3)->pos(), 0, 90));
    auto const lines = ItemsOf<TGraphicsLineItem>(dip->items, Selvane::ItemLine);
    QCOMPARE(lines.size(), 1);
    QVERIFY(NearPoint(lines.first()->pos(), -0.285 * k, 0));
    QVERIFY(NearPoint(lines.first()->mapToScene(lines.first()->point2), 0.285 * k, 0));
    // The line runs 0.285 mm either side of the origin, with a width of 0.2 mm, all scaled by k.
    QVERIFY(Near(lines.first()->width, 0.2 * k));
    auto const placeholders = ItemsOf<TGraphicsLinkedTextItem>(dip->items, Selvane::ItemLinkedText);
    QCOMPARE(placeholders.size(), 1);
    QVERIFY(NearPoint(placeholders.first()->pos(), 0, -75));
    // "(fontHeight 2.54mm)" of the text style: 30 scene units.
    auto const texts = ItemsOf<TGraphicsTextItem>(dip->items, Selvane::ItemText);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first()->font.font.pixelSize(), 30);
    QVERIFY(NearPoint(texts.first()->pos(), 0, 75));
}

// A second pattern named SOT is kept as SOT@1 instead of replacing the first; PackageNames lists
// the three names in this order, and the pad counts tell the two SOT patterns apart.
void TestParserPcadLibrary::duplicatePatternNamesGetClashRenaming()
{
    auto library = Import(DataPath(QStringLiteral("tiny.lia")));
    QVERIFY(library);
    QCOMPARE(library->PackageNames(), QStringList({"LATEPAT", "SOT", "SOT@1"}));
    QCOMPARE(library->FindPackage(QStringLiteral("SOT@1"))->GraphicsPadItems().size(), 1);
    QCOMPARE(library->FindPackage(QStringLiteral("SOT"))->GraphicsPadItems().size(), 2);
}

// Checks the GATE symbol as attached to NAND: two pins with their position, rotation, style,
// length and which of name and number is shown, one outline line on SchPart, and reference and
// value placeholders on their schematic layers.
void TestParserPcadLibrary::symbolsAndPins()
{
    auto library = Import(DataPath(QStringLiteral("tiny.lia")));
    QVERIFY(library);
    TComponent* nand = library->FindComponent(QStringLiteral("NAND"));
    QVERIFY(nand);
    TPart* gate = nand->FindPart(QStringLiteral("GATE"));
    QVERIFY(gate);
    QList<TGraphicsPinItem*> const pins = gate->GraphicsPinItems();
    QCOMPARE(pins.size(), 2);
    QVERIFY(NearPoint(pins.at(0)->pos(), 0, 0));
    QCOMPARE(pins.at(0)->rotation(), -180.0);
    QCOMPARE(pins.at(0)->pinStyle, int(TGraphicsPinItem::PinInverse));
    QCOMPARE(pins.at(0)->pinLength, int(TGraphicsPinItem::PinShort));
    QVERIFY(pins.at(0)->nameVisible && !pins.at(0)->numberVisible);
    QVERIFY(NearPoint(pins.at(1)->pos(), 90, 0));
    QCOMPARE(pins.at(1)->pinStyle, int(TGraphicsPinItem::PinNormal));
    QVERIFY(!pins.at(1)->nameVisible && pins.at(1)->numberVisible);
    auto const lines = ItemsOf<TGraphicsLineItem>(gate->items, Selvane::ItemLine);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first()->layer, int(Selvane::SchPart));
    auto const placeholders = ItemsOf<TGraphicsLinkedTextItem>(gate->items, Selvane::ItemLinkedText);
    QCOMPARE(placeholders.size(), 2);
    QCOMPARE(placeholders.at(0)->layer, int(Selvane::SchRefDes));
    QVERIFY(NearPoint(placeholders.at(0)->pos(), 30, -45));
    QCOMPARE(placeholders.at(1)->text, QStringLiteral("<Value>"));
    QCOMPARE(placeholders.at(1)->layer, int(Selvane::SchValue));
}

// Checks how components read their reference and value, order their parts, number their pins and
// map pins to the pads of a pattern.
void TestParserPcadLibrary::componentsNumberPinsAndAssignPads()
{
    auto library = Import(DataPath(QStringLiteral("tiny.lia")));
    QVERIFY(library);
    // The component inside the netlist is not read.
    QCOMPARE(library->ComponentNames(), QStringList({"LATE", "NAND"}));
    TComponent* nand = library->FindComponent(QStringLiteral("NAND"));
    QCOMPARE(nand->refDes, QStringLiteral("DD"));
    QCOMPARE(nand->value, QStringLiteral("NAND2"));
    // Part numbers 2 then 1 in the file give the parts in the order 1, 2; an unknown symbol adds none.
    QCOMPARE(nand->PartNames(), QStringList({"PWR", "GATE"}));
    // parts.at(1) is GATE; its pin numbers and names are those the component gives them.
    QList<TGraphicsPinItem*> const gatePins = nand->parts.at(1)->GraphicsPinItems();
    QCOMPARE(gatePins.at(0)->Number(), QStringLiteral("A1"));
    QCOMPARE(gatePins.at(0)->name, QStringLiteral("!RESET"));
    QCOMPARE(gatePins.at(1)->Number(), QStringLiteral("2"));
    QCOMPARE(gatePins.at(1)->name, QStringLiteral("Q"));
    QCOMPARE(nand->parts.at(0)->GraphicsPinItems().first()->Number(), QStringLiteral("3"));
    QCOMPARE(nand->parts.at(0)->GraphicsPinItems().first()->name, QStringLiteral("VCC"));
    // Pin references connect to pads of the same number; "3" has none.
    TPackageAssignation* a = nand->PackageAssignation(QStringLiteral("SOT"));
    QVERIFY(a);
    QCOMPARE(a->pins, QStringList({"A1", "2"}));
    QCOMPARE(a->pads, QStringList({"A1", "2"}));
    // A pattern defined below its component gives no assignation.
    TComponent* late = library->FindComponent(QStringLiteral("LATE"));
    QVERIFY(late->assignations.isEmpty());
    QCOMPARE(late->refDes, QStringLiteral("X"));
    QCOMPARE(late->GraphicsPinItems().first()->Number(), QStringLiteral("1"));
    // Symbols stay with the reader: each component holds its own copy.
    QVERIFY(late->parts.first() != nand->parts.first());
}

// With scale set, symbol coordinates are multiplied by 2.5 / 2.54, so the pin at 90 moves to about
// 88.58.
void TestParserPcadLibrary::scaleOption()
{
    auto library = Import(DataPath(QStringLiteral("tiny.lia")), true);
    QVERIFY(library);
    double const s = 2.5 / 2.54;
    TPart* gate = library->FindComponent(QStringLiteral("NAND"))->FindPart(QStringLiteral("GATE"));
    QVERIFY(NearPoint(gate->GraphicsPinItems().at(1)->pos(), 90 * s, 0));
    // Patterns are not scaled.
    QVERIFY(NearPoint(library->FindPackage(QStringLiteral("SOT"))->GraphicsPadItems().at(1)->pos(), 30, 0));
}

// Each refused input gives null: no stream, a first line in lower case, empty text, a file that
// does not exist and a folder path. The same reader is reused across these, and TakeLibrary
// afterwards gives nothing.
void TestParserPcadLibrary::notAPcadFile()
{
    TParserPcadLibrary reader;
    QVERIFY(!reader.ParseStream(nullptr));
    // ACCEL_ASCII must match in capitals, unlike the unit words.
    QVERIFY(!ImportText("accel_ascii\n(fileUnits Mil)\n"));
    QVERIFY(!ImportText(""));
    QVERIFY(!reader.ParseFile(DataPath(QStringLiteral("none.lia"))));
    QVERIFY(!reader.ParseFile(DataPath(QString())));
    QVERIFY(!reader.TakeLibrary());
    // Without a units line no definition counts.
    auto library = ImportText("ACCEL_ASCII\n(compDef \"A\"\n  )\n");
    // The file is still accepted and gives an empty library rather than null.
    QVERIFY(library);
    QVERIFY(library->components.isEmpty());
}

void TestParserPcadLibrary::tabIndentedDefinitionsEndAtTheirParenthesis()
{
    // NAND is indented with tabs in the fixture; the real file mixes tabs and blanks.
    auto library = Import(DataPath(QStringLiteral("tiny.lia")));
    // LATEPAT, which follows the tab-indented NAND, is still found, so NAND's definition ended at
    // its own closing parenthesis.
    QVERIFY(library);
    QVERIFY(library->FindPackage(QStringLiteral("LATEPAT")));
    // The larger file must give its one component with all 14 parts and 486 pins, each pin
    // numbered.
    library = Import(DataPath(QStringLiteral("altium_tools-soc.lia")));
    QVERIFY(library);
    QCOMPARE(library->ComponentNames(), QStringList({"SOC"}));
    TComponent* soc = library->components.first();
    QCOMPARE(soc->parts.size(), 14);
    QCOMPARE(soc->PinCount(), 486);
    QCOMPARE(soc->refDes, QStringLiteral("U"));
    for (TGraphicsPinItem* pin : soc->GraphicsPinItems())
        QVERIFY2(!pin->Number().isEmpty(), qPrintable(pin->name));
    // "(fileUnits mil)": mils, so 2800 -800 is (840, 240).
    TGraphicsPinItem* first = soc->parts.first()->GraphicsPinItems().first();
    QVERIFY(NearPoint(first->pos(), 840, 240));
    QCOMPARE(first->Number(), QStringLiteral("B1"));
    QCOMPARE(first->name, QStringLiteral("DRAM_DQ05"));
    QVERIFY(soc->assignations.isEmpty());
}

// Each body follows a mil header. Rows whose body ends inside an open list are refused, the
// unclosed quotation among them, since its open string runs to the end and keeps its lists open;
// the rest must read, give the stated component count and round-trip.
void TestParserPcadLibrary::malformedInputIsSurvived_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("components");
    // Whether the body ends inside a list, which refuses the file with a reason.
    QTest::addColumn<bool>("cutShort");
    QTest::addRow("definition cut off") << QByteArray("(padStyleDef \"a\"\n(padShape (layerNumRef 1") << 0 << true;
    // Non-finite and huge numbers, and part numbers at the int limit and below zero, must neither
    // stop the read nor spoil the round trip; the one component C remains.
    QTest::addRow("values beyond doubles")
        << QByteArray("(textStyleDef \"t\"\n(fontHeight 1e300)\n)\n(symbolDef \"S\"\n(pin (pinNum 1) (pt 1e999 nan) (rotation inf)\n)\n"
                      "(text (pt 0 0) \"x\" (textStyleRef \"t\"))\n)\n(compDef \"C\"\n(attachedSymbol (partNum 2147483647) (symbolName \"S\"))\n"
                      "(attachedSymbol (partNum -5) (symbolName \"S\"))\n(compPin \"1\" (partNum -5) (symPinNum 1))\n(compPin \"2\" (partNum 2) (symPinNum 1))\n)\n")
        << 1 << false;
    // Extra closing parentheses before, between and after definitions are passed over, and both C
    // and D are read.
    QTest::addRow("surplus closing parentheses") << QByteArray(")))))\n(compDef \"C\"\n)\n))\n(compDef \"D\" )\n") << 2 << false;
    QTest::addRow("unclosed quotation") << QByteArray("(patternDefExtended \"x\n(multiLayer\n(pad (padStyleRef \"P\" (pt 1 1)\n)\n)\n") << 0 << true;
    // Definitions with empty names add no component.
    QTest::addRow("empty names") << QByteArray("(compDef \"\"\n)\n(symbolDef \"\"\n)\n(patternDefExtended \"\"\n)\n") << 0 << false;
    QTest::addRow("polygon without end") << QByteArray("(patternDefExtended \"x\"\n(layerContents (layerNumRef 6)\n(poly\n(pt 1 1)\n") << 0 << true;
}

// The reason is checked only on a refusal; otherwise it must be empty, and ImportTest::RoundTrip
// must return an empty failure text.
void TestParserPcadLibrary::malformedInputIsSurvived()
{
    QFETCH(QByteArray, body);
    QFETCH(int, components);
    QFETCH(bool, cutShort);
    QString reason;
    auto library = ImportText("ACCEL_ASCII\n(fileUnits Mil)\n" + body, nullptr, &reason);
    if (cutShort) {
        QVERIFY(!library);
        QVERIFY2(ImportTest::IsCutShortReason(reason, QStringLiteral("(")), qPrintable(reason));
        return;
    }
    QVERIFY(library);
    QVERIFY(reason.isEmpty());
    QCOMPARE(library->components.size(), components);
    QVERIFY(ImportTest::RoundTrip(*library).isEmpty());
}

// One component attaches the same symbol as parts 1 to 1000; the reader keeps
// TImportFunc::MaxParts of them and drops the rest.
void TestParserPcadLibrary::partsBeyondReasonAreDropped()
{
    QByteArray text = "ACCEL_ASCII\n(fileUnits Mil)\n(symbolDef \"S\"\n(line (pt 0 0) (pt 10 0))\n)\n(compDef \"C\"\n";
    for (int i = 1; i <= 1000; ++i)
        text += "(attachedSymbol (partNum " + QByteArray::number(i) + ") (symbolName \"S\"))\n";
    auto library = ImportText(text + ")\n");
    QVERIFY(library);
    QCOMPARE(library->components.first()->parts.size(), TImportFunc::MaxParts);
}

// Each fixture must import and pass ImportTest::RoundTrip, whose non-empty result is the failure
// text printed with the file name.
void TestParserPcadLibrary::librariesRoundTrip()
{
    for (QString const& name : {QStringLiteral("tiny.lia"), QStringLiteral("glued-units.lia"), QStringLiteral("altium_tools-soc.lia")}) {
        auto library = Import(DataPath(name));
        QVERIFY2(library, qPrintable(name));
        QString const failure = ImportTest::RoundTrip(*library);
        QVERIFY2(failure.isEmpty(), qPrintable(name + QLatin1Char(' ') + failure));
    }
}

void TestParserPcadLibrary::endOfFile_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("packages");
    QByteArray const pattern = "  (patternDefExtended \"SOT\"\n    (originalName \"(SOT\")\n    (multiLayer\n    )\n  )\n";
    QTest::addRow("library closed") << "(library \"L\"\n" + pattern + ")\n" << QString() << 1;
    QTest::addRow("closed without line end") << "(library \"L\"\n" + pattern + ")" << QString() << 1;
    // An empty body opens no list: a library with no packages and no reason.
    QTest::addRow("before the library") << QByteArray() << QString() << 0;
    QTest::addRow("between definitions")
        << "(library \"L\"\n" + pattern
        << QStringLiteral("The file is cut short: it ends at line 8 inside \"(library \"L\"\" (begun at line 3).") << 0;
    QTest::addRow("inside a definition")
        << "(library \"L\"\n" + pattern.left(pattern.indexOf("    )"))
        << QStringLiteral("The file is cut short: it ends at line 6 inside \"(patternDefExtended \"SOT\"\" (begun at line 4).") << 0;
    QTest::addRow("inside a record")
        << QByteArray("(library \"L\"\n  (textStyleDef \"T\"\n    (font (fontType Stroke) (fontH")
        << QStringLiteral("The file is cut short: it ends at line 5 inside \"(textStyleDef \"T\"\" (begun at line 4).") << 0;
}

// Prefixes a header with a quoted file name and mil units; a library must come back exactly when
// no reason is given, holding the stated number of packages.
void TestParserPcadLibrary::endOfFile()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, reason);
    QFETCH(int, packages);
    QString given;
    auto library = ImportText("ACCEL_ASCII \"L.lia\"\n(fileUnits Mil)\n" + body, nullptr, &given);
    QCOMPARE(given, reason);
    QCOMPARE(library == nullptr, !reason.isEmpty());
    if (library)
        QCOMPARE(library->packages.size(), packages);
}

// Cuts every pcad corpus file at the sizes CutSizes gives, from the end of its first line to its
// full length; each whole file must read first, since every cut's result is compared with it.
void TestParserPcadLibrary::corpusCutInsideAListRefused()
{
    QStringList const seeds = ImportTest::CorpusFiles(QStringLiteral("pcad"), QStringLiteral("*.lia"));
    QVERIFY(!seeds.isEmpty());
    for (QString const& path : seeds) {
        QByteArray const whole = ReadAll(path);
        auto const all = ImportText(whole);
        QVERIFY2(all, qPrintable(path));
        int inside = 0;
        // Cuts start after the ACCEL_ASCII line, so every cut still names the format.
        QList<int> const sizes = ImportTest::CutSizes(whole.indexOf('\n') + 1, whole.size());
        for (int size : sizes) {
            QByteArray const cut = whole.left(size);
            QString const where = path + QStringLiteral(" cut to %1 bytes").arg(size);
            QString reason;
            auto const library = ImportText(cut, nullptr, &reason);
            // The first line names the format; the lists follow it.
            if (CutShort::EndsInsideList(cut.mid(whole.indexOf('\n') + 1))) {
                ++inside;
                QVERIFY2(!library, qPrintable(where));
                QVERIFY2(ImportTest::IsCutShortReason(reason, QStringLiteral("(")), qPrintable(where + QLatin1Char(' ') + reason));
            } else {
                // Outside every list: nothing begun, or the whole library.
                QVERIFY2(library && reason.isEmpty(), qPrintable(where + QLatin1Char(' ') + reason));
                // CutShort::ElementsWhole checks the cut's library against the whole file's one.
                QVERIFY2(CutShort::ElementsWhole(*library, *all), qPrintable(where));
            }
        }
        // More than half of the cuts must fall inside a list.
        QVERIFY2(inside > sizes.size() / 2, qPrintable(path));
    }
}

// QTEST_MAIN supplies main; the moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(TestParserPcadLibrary)
#include "tst_parserPcadLibrary.moc"
