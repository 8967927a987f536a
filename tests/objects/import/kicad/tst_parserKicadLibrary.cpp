/*
 * Exercises the KiCad symbol library reader, TParserKicadLibrary, by importing a fixture library,
 * short inline texts, real libraries and cut-short copies, then checking the components, parts,
 * pins, drawing items, footprint assignations and refusal reasons it yields. The helpers in the
 * anonymous namespace wrap the reader: they set the scale flag and footprint file list before
 * parsing, then take the finished library into a unique_ptr. A library is expected to be null
 * exactly when the reader's errorText holds a reason, and many rows compare that text word for
 * word, including the line numbers it reports.
 */
#include "objects/import/kicad/TParserKicadLibrary.h"

#include "../ImportTestFunc.h"
#include "tests/support/CutShort.h"
#include "tests/support/FileBytes.h"

#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsPolygonItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/import/TImportFunc.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TPart.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using ImportTest::Near;

namespace {

// Folder of the hand-written fixture; it ends with a slash so file and folder names are appended
// directly.
QString const fixture = QStringLiteral(SELVANE_TEST_DATA "/import/kicad/fixture/");

// Options must be set before ParseFile, since the reader uses them while parsing. An empty
// footprint folder sets no package paths at all, so every footprint the library names ends up in
// the missing list. The missing list is copied after parsing. TakeLibrary gives a null pointer
// when the file was refused.
std::unique_ptr<TLibrary> Import(QString const& path, QString const& footprints, bool scale = false,
                                 QStringList* missing = nullptr)
{
    TParserKicadLibrary reader;
    reader.scale = scale;
    if (!footprints.isEmpty())
        reader.SetPackagePaths(TImportFunc::KicadFootprintFiles(footprints));
    reader.ParseFile(path);
    if (missing)
        *missing = reader.missingFootprints;
    return std::unique_ptr<TLibrary>(reader.TakeLibrary());
}

// Argument order differs from Import: the missing list comes before the scale flag.
std::unique_ptr<TLibrary> ImportFixture(QStringList* missing = nullptr, bool scale = false)
{
    return Import(fixture + QStringLiteral("fixture.lib"), fixture + QStringLiteral("footprints"), scale, missing);
}

// The bytes are taken by value so the stream reads a copy that lives until the function returns.
// The path names no real file, so nothing is read beside it. errorText is copied out even on
// success, when it is expected to be empty.
std::unique_ptr<TLibrary> ImportText(QByteArray text, QString* reason = nullptr)
{
    QTextStream stream(&text);
    TParserKicadLibrary reader;
    std::unique_ptr<TLibrary> library(reader.ParseStream(&stream, QStringLiteral("/nonexistent/x.lib")));
    if (reason)
        *reason = reader.errorText;
    return library;
}

// Lines that begin with the word, as a definition's records are counted without the reader.
int LinesBeginning(QByteArray const& text, QString const& word)
{
    // MultilineOption lets "^" match after every newline, and "\b" keeps "ENDDEF" from matching a
    // longer word; for "DEF A\nENDDEF\nENDDEFX\n" the count is 1.
    QRegularExpression const line(QStringLiteral("^") + word + QStringLiteral("\\b"), QRegularExpression::MultilineOption);
    int count = 0;
    for (auto it = line.globalMatch(QString::fromUtf8(text)); it.hasNext(); it.next())
        ++count;
    return count;
}

// Keeps the order of part->items, which the tests rely on when they use at(0) and at(1). The
// static_cast is only as right as the pairing of T with the type value the caller passes.
template <class T> QList<T*> ItemsOf(TPart const* part, int type)
{
    QList<T*> result;
    for (TGraphicsItem* item : part->items)
        if (item->type() == type)
            result.append(static_cast<T*>(item));
    return result;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without the suffix;
// QtTest runs the slots in declaration order.
class TestParserKicadLibrary : public QObject
{
    Q_OBJECT

private slots:
    void footprintFilesStayInsideTheFolder();
    void componentsOfTheFixture();
    void fieldsAndPins();
    void unitsAndBodyStyles();
    void drawingRecords();
    void assignationsConnectPinsToPads();
    void footprintsMatchedByNameInsideTheFolderOnly();
    void footprintOfAnotherDialectListedMissing();
    void descriptionsReachComponentsAndAliases();
    void scaleFlag();
    void notASymbolLibrary();
    void malformedRecordsAreDropped_data();
    void malformedRecordsAreDropped();
    void realLibrariesImportAndRoundTrip();
    void endOfFile_data();
    void endOfFile();
    void closingLinesOfBothFiles_data();
    void closingLinesOfBothFiles();
    void corpusCutShortRefused();
    void footprintCutShortRefusesTheLibrary();
};

// Listing order is not part of the contract, so names are stripped to file names and sorted before
// comparing.
void TestParserKicadLibrary::footprintFilesStayInsideTheFolder()
{
    QStringList files = TImportFunc::KicadFootprintFiles(fixture + QStringLiteral("footprints"));
    for (QString& file : files)
        file = QFileInfo(file).fileName();
    files.sort();
    QCOMPARE(files, QStringList({QStringLiteral("QFN_New.kicad_mod"), QStringLiteral("R_Tiny.kicad_mod"),
                                 QStringLiteral("SOT_Tiny.kicad_mod")}));
    // A folder that does not exist yields an empty list rather than an error.
    QVERIFY(TImportFunc::KicadFootprintFiles(fixture + QStringLiteral("nothing")).isEmpty());

    // A link that leads out of the folder is not followed.
    QTemporaryDir dir;
    // The tree built below holds a folder link and a file link leading out of the fixture's
    // "outside" folder, a real copy, a link to that copy, a FIFO and a dangling link. Only the
    // copy, the link to it and the FIFO may be listed.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("chosen/A.pretty")));
    QVERIFY(QFile::link(fixture + QStringLiteral("outside"), dir.filePath(QStringLiteral("chosen/away"))));
    QVERIFY(QFile::link(fixture + QStringLiteral("outside/Secret.kicad_mod"),
                        dir.filePath(QStringLiteral("chosen/A.pretty/Secret.kicad_mod"))));
    QVERIFY(QFile::copy(fixture + QStringLiteral("footprints/Fix.pretty/R_Tiny.kicad_mod"),
                        dir.filePath(QStringLiteral("chosen/A.pretty/R_Tiny.kicad_mod"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("chosen/A.pretty/R_Tiny.kicad_mod")),
                        dir.filePath(QStringLiteral("chosen/Inside.kicad_mod"))));
    // A FIFO is listed, for its reading to be refused with the reason; a link to nothing cannot be
    // shown to stay inside.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("chosen/A.pretty/Pipe.kicad_mod"))).constData(), 0600), 0);
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("chosen/A.pretty/Gone")),
                        dir.filePath(QStringLiteral("chosen/A.pretty/Gone.kicad_mod"))));
    // Expected: Secret, reached only through links that leave the folder, is left out, as is the
    // dangling Gone; Inside is kept because its target lies within the folder.
    files = TImportFunc::KicadFootprintFiles(dir.filePath(QStringLiteral("chosen")));
    for (QString& file : files)
        file = QFileInfo(file).fileName();
    files.sort();
    QCOMPARE(files, QStringList({QStringLiteral("Inside.kicad_mod"), QStringLiteral("Pipe.kicad_mod"),
                                 QStringLiteral("R_Tiny.kicad_mod")}));
}

// Only footprints that were found and read become packages; QFN_New and Secret are absent here
// because they end up in the missing list.
void TestParserKicadLibrary::componentsOfTheFixture()
{
    QStringList missing;
    auto library = ImportFixture(&missing);
    QVERIFY(library);
    // An imported library is not bound to the file it came from, so its path stays empty.
    QCOMPARE(library->FilePath(), QString());
    QCOMPARE(library->ComponentNames(),
             QStringList({"DUAL", "ESCAPE", "NEWFP", "NEWFP2", "NONICK", "OUTSIDE", "R", "R2"}));
    // The footprint named by two symbols is read once.
    QCOMPARE(library->PackageNames(), QStringList({"R_Tiny", "SOT_Tiny"}));
    QCOMPARE(library->FindPackage(QStringLiteral("R_Tiny"))->description, QStringLiteral("Tiny resistor, hand-written"));
}

// Positions and angles below are the fixture's values after conversion, so they test both the axis
// handling and the angle mapping.
void TestParserKicadLibrary::fieldsAndPins()
{
    auto library = ImportFixture();
    QVERIFY(library);
    TComponent* r = library->FindComponent(QStringLiteral("R"));
    QVERIFY(r);
    QCOMPARE(r->refDes, QStringLiteral("R"));
    QCOMPARE(r->parts.size(), 1);
    QCOMPARE(r->parts.first()->Name(), QStringLiteral("Part_1"));
    // F0 and F1 only: the named field F10 gives no second value text.
    auto const texts = ItemsOf<TGraphicsLinkedTextItem>(r->parts.first(), Selvane::ItemLinkedText);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0)->text, QStringLiteral("<RefDes>"));
    QCOMPARE(texts.at(0)->layer, int(Selvane::SchRefDes));
    // Field F0 becomes the RefDes text, at (24, 0) turned by -90 degrees and centred.
    QVERIFY(Near(texts.at(0)->pos().x(), 24) && Near(texts.at(0)->pos().y(), 0));
    QCOMPARE(texts.at(0)->rotation(), -90.0);
    QCOMPARE(texts.at(0)->align, int(Qt::AlignCenter));
    QCOMPARE(texts.at(1)->text, QStringLiteral("<Value>"));
    QCOMPARE(texts.at(1)->layer, int(Selvane::SchValue));

    // KiCad places a pin by its connection end, the pin item stands at its other end.
    QList<TGraphicsPinItem*> const pins = r->GraphicsPinItems();
    QCOMPARE(pins.size(), 2);
    // The two pins of R lie on opposite sides, at y -30 and 30, and their rotations of 270 and 90
    // face in opposite directions.
    QVERIFY(Near(pins.at(0)->pos().x(), 0) && Near(pins.at(0)->pos().y(), -30));
    QCOMPARE(pins.at(0)->rotation(), 270.0);
    QVERIFY(Near(pins.at(1)->pos().y(), 30));
    QCOMPARE(pins.at(1)->rotation(), 90.0);
    QCOMPARE(pins.at(0)->Number(), QStringLiteral("1"));
    QCOMPARE(pins.at(0)->pinLength, int(TGraphicsPinItem::PinMiddle));
    // A pin named "~" has no name; "DEF ... N Y" hides numbers and shows names.
    QCOMPARE(pins.at(0)->name, QString());
    QVERIFY(!pins.at(0)->numberVisible && pins.at(0)->nameVisible);

    TComponent* dual = library->FindComponent(QStringLiteral("DUAL"));
    QVERIFY(dual);
    // The first part of DUAL keeps the names with their "!" and "{...}" marks as written; only "~"
    // is turned into an empty name.
    QList<TGraphicsPinItem*> const first = dual->parts.at(0)->GraphicsPinItems();
    QCOMPARE(first.size(), 3);
    QCOMPARE(first.at(0)->name, QStringLiteral("IN!"));
    QCOMPARE(first.at(1)->name, QStringLiteral("!{OUT}"));
    QVERIFY(Near(first.at(0)->pos().x(), -30) && Near(first.at(0)->pos().y(), 0));
    QCOMPARE(first.at(0)->rotation(), 180.0);
    QVERIFY(Near(first.at(1)->pos().x(), 30));
    QCOMPARE(first.at(1)->rotation(), 0.0);
    // Unlike R, DUAL shows both numbers and names, so the visibility flags come from each
    // definition's own DEF line.
    QVERIFY(first.at(0)->numberVisible && first.at(0)->nameVisible);
}

// Units become parts named Part_1, Part_2 and so on. Items of unit 0 are shared by all parts,
// while De Morgan items are dropped.
void TestParserKicadLibrary::unitsAndBodyStyles()
{
    auto library = ImportFixture();
    QVERIFY(library);
    TComponent* dual = library->FindComponent(QStringLiteral("DUAL"));
    QCOMPARE(dual->PartNames(), QStringList({"Part_1", "Part_2"}));
    TPart* one = dual->parts.at(0);
    TPart* two = dual->parts.at(1);
    // The rectangle of unit 0 lies in both parts, the one of unit 2 in the second only, the De
    // Morgan one in neither.
    QCOMPARE(ItemsOf<TGraphicsRectItem>(one, Selvane::ItemRect).size(), 1);
    QCOMPARE(ItemsOf<TGraphicsRectItem>(two, Selvane::ItemRect).size(), 2);
    // A pin of unit 0 only in the first part; the De Morgan pin nowhere.
    QStringList numbers;
    for (TGraphicsPinItem* pin : one->GraphicsPinItems())
        numbers << pin->Number();
    QCOMPARE(numbers, QStringList({"1", "2", "3"}));
    numbers.clear();
    for (TGraphicsPinItem* pin : two->GraphicsPinItems())
        numbers << pin->Number();
    QCOMPARE(numbers, QStringList({"1", "4"}));
    // Both parts carry the fields.
    QCOMPARE(ItemsOf<TGraphicsLinkedTextItem>(two, Selvane::ItemLinkedText).size(), 2);
}

// All checks use the first part of DUAL, whose fixture holds one item of each drawing kind.
void TestParserKicadLibrary::drawingRecords()
{
    auto library = ImportFixture();
    QVERIFY(library);
    TPart* one = library->FindComponent(QStringLiteral("DUAL"))->parts.at(0);
    TGraphicsRectItem* rect = ItemsOf<TGraphicsRectItem>(one, Selvane::ItemRect).first();
    QCOMPARE(rect->layer, int(Selvane::SchPart));
    // The rectangle's position is its corner at (-30, -30), and its 60 by 60 size spans to (30,
    // 30).
    QVERIFY(Near(rect->pos().x(), -30) && Near(rect->pos().y(), -30));
    QVERIFY(Near(rect->rect.width(), 60) && Near(rect->rect.height(), 60));
    QVERIFY(Near(rect->width, 3));

    auto const ellipses = ItemsOf<TGraphicsEllipseItem>(one, Selvane::ItemEllipse);
    QCOMPARE(ellipses.size(), 1);
    QVERIFY(Near(ellipses.first()->pos().x(), -6) && Near(ellipses.first()->rect.width(), 12));
    QVERIFY(Near(ellipses.first()->width, 1.5));

    auto const arcs = ItemsOf<TGraphicsArcItem>(one, Selvane::ItemArc);
    QCOMPARE(arcs.size(), 1);
    QVERIFY(Near(arcs.first()->rect.width(), 30));
    // The arc's angles are compared as stored numbers: a start of 0 and a span of 1440.
    QVERIFY(Near(arcs.first()->startAngle, 0) && Near(arcs.first()->spanAngle, 1440));

    auto const polygons = ItemsOf<TGraphicsPolygonItem>(one, Selvane::ItemPolygon);
    QCOMPARE(polygons.size(), 1);
    // Geometry returns the polygon's points in place; the middle point at (0, -30) checks the
    // order they are kept in.
    QPolygonF const points = polygons.first()->Geometry();
    QCOMPARE(points.size(), 3);
    QVERIFY(Near(points.at(1).x(), 0) && Near(points.at(1).y(), -30));
    QVERIFY(Near(polygons.first()->width, 2.4));

    // "T 900" is a vertical text: tenths of a degree.
    auto const texts = ItemsOf<TGraphicsTextItem>(one, Selvane::ItemText);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first()->text, QStringLiteral("Txt"));
    QCOMPARE(texts.first()->rotation(), -90.0);
    QCOMPARE(texts.first()->font.font.pixelSize(), 15);
    QVERIFY(Near(texts.first()->pos().x(), 3) && Near(texts.first()->pos().y(), -6));
}

// pins and pads are parallel lists, so pins[i] connects to pads[i]; for R, pin 1 goes to pad 1 and
// pin 2 to pad 2.
void TestParserKicadLibrary::assignationsConnectPinsToPads()
{
    auto library = ImportFixture();
    QVERIFY(library);
    TComponent* r = library->FindComponent(QStringLiteral("R"));
    QCOMPARE(r->PackageNames(), QStringList({"R_Tiny"}));
    TPackageAssignation* a = r->PackageAssignation(QStringLiteral("R_Tiny"));
    QCOMPARE(a->pins, QStringList({"1", "2"}));
    QCOMPARE(a->pads, QStringList({"1", "2"}));
    // Pin 4 has no pad; pin 1 of the second unit connects pad 1 only once.
    TPackageAssignation* d = library->FindComponent(QStringLiteral("DUAL"))->PackageAssignation(QStringLiteral("SOT_Tiny"));
    QVERIFY(d);
    QCOMPARE(d->pins, QStringList({"1", "2", "3"}));
    QCOMPARE(d->pads, QStringList({"1", "2", "3"}));
    TPackageAssignation* r2 = library->FindComponent(QStringLiteral("R2"))->PackageAssignation(QStringLiteral("R_Tiny"));
    // R2 names the same R_Tiny footprint as R but connects a single pin, so assignations are built
    // per component.
    QCOMPARE(r2->pins, QStringList({"1"}));
    // A footprint field without library nickname gives neither an assignation nor a missing entry.
    QVERIFY(library->FindComponent(QStringLiteral("NONICK"))->assignations.isEmpty());
}

// Checks that a footprint name can only match a file inside the chosen folder, whatever it is
// spelt like.
void TestParserKicadLibrary::footprintsMatchedByNameInsideTheFolderOnly()
{
    QStringList missing;
    auto library = ImportFixture(&missing);
    QVERIFY(library);
    // "x:../outside/Secret" is a name, never a path; "x:Secret" lies outside the chosen folder.
    QVERIFY(missing.contains(QStringLiteral("../outside/Secret")));
    QVERIFY(missing.contains(QStringLiteral("Secret")));
    QVERIFY(!library->FindPackage(QStringLiteral("Secret")));
    QVERIFY(library->FindComponent(QStringLiteral("ESCAPE"))->assignations.isEmpty());
    QVERIFY(library->FindComponent(QStringLiteral("OUTSIDE"))->assignations.isEmpty());

    // Without a footprint folder every footprint is missing.
    library = Import(fixture + QStringLiteral("fixture.lib"), QString(), false, &missing);
    QVERIFY(library);
    QVERIFY(library->packages.isEmpty());
    QCOMPARE(missing, QStringList({"R_Tiny", "SOT_Tiny", "QFN_New", "../outside/Secret", "Secret"}));
}

// Missing names are counted once each, even when several symbols name the same footprint.
void TestParserKicadLibrary::footprintOfAnotherDialectListedMissing()
{
    QStringList missing;
    auto library = ImportFixture(&missing);
    QVERIFY(library);
    // QFN_New is a file of the folder, but of the newer "footprint" form: listed once for two symbols.
    QCOMPARE(missing, QStringList({"QFN_New", "../outside/Secret", "Secret"}));
    QVERIFY(library->FindComponent(QStringLiteral("NEWFP"))->assignations.isEmpty());
}

// Descriptions come from the description file beside the library. An alias's description is field
// 2 of its entry and stays empty when the file has none for it.
void TestParserKicadLibrary::descriptionsReachComponentsAndAliases()
{
    auto library = ImportFixture();
    QVERIFY(library);
    QCOMPARE(library->FindComponent(QStringLiteral("R"))->description, QStringLiteral("Resistor"));
    TComponent* dual = library->FindComponent(QStringLiteral("DUAL"));
    QCOMPARE(dual->description, QStringLiteral("Dual gate"));
    QCOMPARE(dual->AliasNames(), QStringList({"DUAL_A", "DUAL_B"}));
    QCOMPARE(dual->Alias(QStringLiteral("DUAL_B")).value(2), QStringLiteral("Second alias"));
    QCOMPARE(dual->Alias(QStringLiteral("DUAL_A")).value(2), QString());
    QCOMPARE(library->FindComponent(QStringLiteral("NONICK"))->description, QString());
}

// With scale set, coordinates are multiplied by 2.5 / 2.54, about 0.984: the pin at -30 moves to
// about -29.53, and the 24 wide rectangle becomes about 23.62.
void TestParserKicadLibrary::scaleFlag()
{
    auto library = ImportFixture(nullptr, true);
    QVERIFY(library);
    double const s = 2.5 / 2.54;
    TComponent* r = library->FindComponent(QStringLiteral("R"));
    TGraphicsPinItem* pin = r->GraphicsPinItems().first();
    QVERIFY(Near(pin->pos().y(), -30 * s));
    TGraphicsRectItem* rect = ItemsOf<TGraphicsRectItem>(r->parts.first(), Selvane::ItemRect).first();
    QVERIFY(Near(rect->rect.width(), 24 * s));
    // Line widths keep their size.
    QVERIFY(Near(rect->width, 3));
}

// The same reader is reused across refusals. A null stream, an upper-case "EESCHEMA-LIBRARY"
// header, an empty text, a file that is not there and a folder are all refused, and TakeLibrary
// after a refusal gives nothing.
void TestParserKicadLibrary::notASymbolLibrary()
{
    TParserKicadLibrary reader;
    QVERIFY(!reader.ParseStream(nullptr, QString()));
    QVERIFY(!ImportText("EESCHEMA-LIBRARY\nDEF A A 0 40 Y Y 1 F N\nENDDEF\n"));
    QVERIFY(!ImportText(""));
    QVERIFY(!reader.ParseFile(fixture + QStringLiteral("fixture.dcm.none")));
    QVERIFY(!reader.TakeLibrary());
    QVERIFY(!reader.ParseFile(fixture + QStringLiteral("footprints")));
    // A library beside no ".dcm" has no descriptions.
    auto library = ImportText("EESchema-LIBRARY Version 2.4\nDEF A A 0 40 Y Y 1 F N\nENDDEF\n#End Library\n");
    QVERIFY(library);
    QCOMPARE(library->ComponentNames(), QStringList({"A"}));
}

// Each row gives a definition body and the number of components and drawing items expected once
// bad records are dropped. Records too short, unit counts of zero, not a number or past
// TImportFunc::MaxParts, units beyond the parts, negative or zero point counts and NUL bytes in a
// name each drop the record or its whole definition. The "no end line" row keeps both A and B,
// because a new DEF closes the previous one.
void TestParserKicadLibrary::malformedRecordsAreDropped_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("components");
    QTest::addColumn<int>("items");
    QTest::addRow("short records") << QByteArray("DEF A A 0 40 Y Y 1 F N\nF0\nF1 \"A\"\nX a\nS 1 2\nC 1\nA 1 2\nP 2 1\nT 0\nF2\n")
                                   << 1 << 0;
    QTest::addRow("zero units") << QByteArray("DEF A A 0 40 Y Y 0 F N\nX a 1 0 0 100 R 50 50 1 1 P\n") << 0 << 0;
    QTest::addRow("units beyond reason") << QByteArray("DEF A A 0 40 Y Y 2000000000 F N\nS 0 0 10 10 0 1 0 N\n") << 0 << 0;
    QTest::addRow("units not a number") << QByteArray("DEF A A 0 40 Y Y x F N\n") << 0 << 0;
    QTest::addRow("unit beyond the parts") << QByteArray("DEF A A 0 40 Y Y 1 F N\nS 0 0 10 10 7 1 0 N\nS 0 0 10 10 -1 1 0 N\n") << 1 << 0;
    QTest::addRow("polygon of no points") << QByteArray("DEF A A 0 40 Y Y 1 F N\nP 0 1 1 0 1 2 3 4 5 N\nP 2 1 1 -5 1 2 3 4 N\n") << 1 << 0;
    // NaN, infinity and overflowing numbers still leave the pin and the text as 2 items, so these
    // values do not drop the records.
    QTest::addRow("numbers beyond doubles") << QByteArray("DEF A A 0 40 Y Y 1 F N\nX a 1 nan inf 1e999 R 50 50 1 1 P\nT 0 0 0 1e300 0 1 0 t\n")
                                            << 1 << 2;
    QTest::addRow("no end line") << QByteArray("DEF A A 0 40 Y Y 1 F N\nF2 \"a:b\"\nDEF B B 0 40 Y Y 1 F N\n") << 2 << 0;
    QTest::addRow("records outside definitions") << QByteArray("X a 1 0 0 100 R 50 50 1 1 P\nENDDEF\nALIAS x\n") << 0 << 0;
    // The explicit length of 25 keeps the NUL and everything after it, since a QByteArray built
    // from a plain char pointer would stop at the first zero byte.
    QTest::addRow("zero bytes") << QByteArray("DEF A\0B A 0 40 Y Y 1 F N\n", 25) << 0 << 0;
}

// Every row must also survive ImportTest::RoundTrip, which returns an empty string when the
// library saves and reloads the same way.
void TestParserKicadLibrary::malformedRecordsAreDropped()
{
    QFETCH(QByteArray, body);
    QFETCH(int, components);
    QFETCH(int, items);
    // The last definition is ended: only the records inside are malformed.
    auto library = ImportText("EESchema-LIBRARY Version 2.4\n" + body + "ENDDEF\n#End Library\n");
    QVERIFY(library);
    QCOMPARE(library->components.size(), components);
    int count = 0;
    for (TComponent* component : library->components)
        for (TPart* part : component->parts)
            count += part->items.size();
    QCOMPARE(count, items);
    QVERIFY(ImportTest::RoundTrip(*library).isEmpty());
}

namespace {

// Definitions of a library file with 1 to 64 units and the alias names, counted without the reader.
void CountSource(QString const& path, int& components, int& aliases)
{
    // Mirrors the reader's rules for what it keeps: a DEF line counts only when its eighth token,
    // the unit count, is from 1 to MaxParts, e.g. "DEF R R 0 0 N Y 1 F N" counts. ALIAS lines add
    // every name after the keyword. A file that cannot be opened leaves both counts at zero.
    components = 0;
    aliases = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        QStringList const t = QString::fromUtf8(file.readLine()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (t.size() >= 8 && t.first() == QLatin1String("DEF") && t.at(7).toInt() > 0 && t.at(7).toInt() <= TImportFunc::MaxParts)
            ++components;
        else if (!t.isEmpty() && t.first() == QLatin1String("ALIAS"))
            aliases += t.size() - 1;
    }
}

} // namespace

// Walks every .lib below kicad_lib, matching footprints from the shared kicad_mod folder.
// Component and alias counts must equal the ones taken from the text by CountSource, and each
// library must round-trip.
void TestParserKicadLibrary::realLibrariesImportAndRoundTrip()
{
    QString const root = QStringLiteral(SELVANE_TEST_DATA "/import/kicad/");
    QStringList libraries;
    QDirIterator it(root + QStringLiteral("kicad_lib"), {QStringLiteral("*.lib")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        libraries << it.next();
    // At least 5 libraries and more than 50 assignations overall keep the test from passing on an
    // empty or footprint-less data set.
    QVERIFY(libraries.size() >= 5);
    int assigned = 0;
    for (QString const& path : qAsConst(libraries)) {
        QStringList missing;
        auto library = Import(path, root + QStringLiteral("kicad_mod"), false, &missing);
        QVERIFY2(library, qPrintable(path));
        // Every footprint these libraries name with a nickname was copied with them.
        QVERIFY2(missing.isEmpty(), qPrintable(path + QLatin1Char(' ') + missing.join(QLatin1Char(' '))));
        int components, aliases;
        CountSource(path, components, aliases);
        QCOMPARE(library->components.size(), components);
        int read = 0;
        for (TComponent* component : library->components) {
            read += component->AliasNames().size();
            assigned += component->assignations.size();
            QVERIFY(!component->parts.isEmpty());
        }
        QCOMPARE(read, aliases);
        QString const failure = ImportTest::RoundTrip(*library);
        QVERIFY2(failure.isEmpty(), qPrintable(path + QLatin1Char(' ') + failure));
    }
    QVERIFY(assigned > 50);
}

void TestParserKicadLibrary::endOfFile_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("components");
    QByteArray const a = "DEF A A 0 40 Y Y 1 F N\nX ~ 1 0 0 100 R 50 50 1 1 P\nENDDEF\n";
    QString const withoutClosing = QStringLiteral("The file is cut short: it ends at line %1 without its closing line \"#End Library\".");
    QTest::addRow("with the end comment") << a + "#\n#End Library\n" << QString() << 1;
    QTest::addRow("closing line without line end") << a + "#End Library" << QString() << 1;
    QTest::addRow("closing line and blank lines") << a + "#End Library\n\n  \n\t\n" << QString() << 1;
    QTest::addRow("closing line and half a line end") << a + "#End Library\r" << QString() << 1;
    QTest::addRow("after a definition") << a << withoutClosing.arg(4) << 0;
    QTest::addRow("end line without line end") << a.left(a.size() - 1) << withoutClosing.arg(4) << 0;
    QTest::addRow("between the characters of a line end") << a.left(a.size() - 1) + "\r" << withoutClosing.arg(4) << 0;
    QTest::addRow("inside the first word of a definition") << a + "DE" << withoutClosing.arg(5) << 0;
    QTest::addRow("inside the closing line") << a + "#\n#End Libr" << withoutClosing.arg(6) << 0;
    QTest::addRow("inside a definition")
        << a + "#\nDEF B B 0 40 Y Y 1 F N\nX ~ 1 0 0 100 R 50 50 1 1 P\n"
        << QStringLiteral("The file is cut short: it ends at line 7 inside \"DEF B\" (begun at line 6).") << 0;
    QTest::addRow("inside its end word")
        << a + "DEF B B 0 40 Y Y 1 F N\nENDDE"
        << QStringLiteral("The file is cut short: it ends at line 6 inside \"DEF B\" (begun at line 5).") << 0;
    // A DEF with zero units, though dropped, still leaves a definition open that the file must end
    // with ENDDEF.
    QTest::addRow("after a definition of no units")
        << QByteArray("DEF Z Z 0 40 Y Y 0 F N\n")
        << QStringLiteral("The file is cut short: it ends at line 2 inside \"DEF Z\" (begun at line 2).") << 0;
    QTest::addRow("after a definition closed by the next")
        << QByteArray("DEF A A 0 40 Y Y 1 F N\nDEF B B 0 40 Y Y 1 F N\n")
        << QStringLiteral("The file is cut short: it ends at line 3 inside \"DEF B\" (begun at line 3).") << 0;
    // The longest line read is far longer than any a library holds; a longer one is refused
    // unread, as a file without line breaks is.
    QByteArray const longest = "#" + QByteArray(TImportFunc::MaxLineLength - 1, 'x') + "\n";
    QTest::addRow("longest line read") << a + longest + "#End Library\n" << QString() << 1;
    QTest::addRow("line one character longer")
        << a + "#" + longest + "#End Library\n"
        << QStringLiteral("The file has a line longer than 16 million characters, too long for a library.") << 0;
}

// A given reason must match errorText exactly and comes with a null library; with no reason, the
// component count is checked.
void TestParserKicadLibrary::endOfFile()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, reason);
    QFETCH(int, components);
    QString given;
    auto library = ImportText("EESchema-LIBRARY Version 2.4\n" + body, &given);
    QCOMPARE(given, reason);
    QCOMPARE(library == nullptr, !reason.isEmpty());
    if (library)
        QCOMPARE(library->components.size(), components);
}

void TestParserKicadLibrary::closingLinesOfBothFiles_data()
{
    QTest::addColumn<QByteArray>("lib");
    QTest::addColumn<QByteArray>("dcm");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("descriptions");
    QByteArray const lib = "EESchema-LIBRARY Version 2.4\n#encoding utf-8\n#\nDEF A A 0 40 Y Y 1 F N\nX ~ 1 0 0 100 R 50 50 1 1 P\n"
                           "ENDDEF\n#\nDEF B B 0 40 Y Y 1 F N\nENDDEF\n#\n#End Library\n";
    QByteArray const dcm = "EESchema-DOCLIB  Version 2.0\n#\n$CMP A\nD Alpha\nK a\n$ENDCMP\n#\n$CMP B\nD Beta\n$ENDCMP\n#\n#End Doc Library\n";
    QStringList const both{"Alpha", "Beta"};
    QString const libCut = QStringLiteral("The file is cut short: it ends at line %1 without its closing line \"#End Library\".");
    QString const dcmCut = QStringLiteral("In the description file \"%1\": The file is cut short: it ends at line ");
    QTest::addRow("whole") << lib << dcm << QString() << both;
    QTest::addRow("no description file") << lib << QByteArray() << QString() << QStringList{"", ""};
    QTest::addRow("library cut after an ENDDEF") << lib.left(lib.indexOf("#\nDEF B")) << dcm << libCut.arg(6) << QStringList();
    QTest::addRow("library cut after its last ENDDEF") << lib.left(lib.indexOf("#\n#End")) << dcm << libCut.arg(9) << QStringList();
    QTest::addRow("description file cut between entries")
        << lib << dcm.left(dcm.indexOf("$CMP B"))
        << dcmCut + QStringLiteral("7 without its closing line \"#End Doc Library\".") << QStringList();
    QTest::addRow("description file cut inside an entry")
        << lib << dcm.left(dcm.indexOf("Beta") + 2) << dcmCut + QStringLiteral("9 inside \"$CMP B\" (begun at line 8).") << QStringList();
    QTest::addRow("description file cut inside its closing line")
        << lib << dcm.left(dcm.size() - 5) << dcmCut + QStringLiteral("12 without its closing line \"#End Doc Library\".")
        << QStringList();
    QTest::addRow("closing lines and blank lines") << lib + "\n  \n\n" << dcm + "\n\n" << QString() << both;
    QTest::addRow("closing lines without line end") << lib.chopped(1) << dcm.chopped(1) << QString() << both;
    QByteArray crlfLib = lib;
    QByteArray crlfDcm = dcm;
    // replace changes the copies in place and returns them, so the rows get the CRLF forms while
    // lib and dcm stay unchanged.
    QTest::addRow("CRLF") << crlfLib.replace("\n", "\r\n") << crlfDcm.replace("\n", "\r\n") << QString() << both;
}

// The library refused when either file lacks what came after its last line; read whole, with the
// descriptions, when both end with their closing lines.
void TestParserKicadLibrary::closingLinesOfBothFiles()
{
    QFETCH(QByteArray, lib);
    QFETCH(QByteArray, dcm);
    QFETCH(QString, reason);
    QFETCH(QStringList, descriptions);
    QTemporaryDir dir;
    QString const path = dir.filePath(QStringLiteral("x.lib"));
    QString const dcmPath = dir.filePath(QStringLiteral("x.dcm"));
    QVERIFY(WriteAll(path, lib));
    if (!dcm.isNull())
        QVERIFY(WriteAll(dcmPath, dcm));
    // Only the description file reasons hold "%1", so library reasons are compared as given.
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(QDir::toNativeSeparators(dcmPath));
    // Through the file as the import dialog opens it, and through the raw bytes: CRLF either way.
    QFile file(path);
    // Text mode turns CRLF into LF before the reader sees it, while raw mode leaves the CR; both
    // must give the same reason and library.
    for (QIODevice::OpenMode mode : {QIODevice::OpenMode(QIODevice::ReadOnly | QIODevice::Text), QIODevice::OpenMode(QIODevice::ReadOnly)}) {
        QVERIFY(file.open(mode));
        QTextStream stream(&file);
        TParserKicadLibrary reader;
        std::unique_ptr<TLibrary> library(reader.ParseStream(&stream, path));
        // Closing right after parsing lets the next pass open the file again in the other mode.
        file.close();
        QCOMPARE(reader.errorText, reason);
        QCOMPARE(library == nullptr, !reason.isEmpty());
        if (!library)
            continue;
        QCOMPARE(library->ComponentNames(), QStringList({"A", "B"}));
        QCOMPARE(library->FindComponent(QStringLiteral("A"))->description, descriptions.at(0));
        QCOMPARE(library->FindComponent(QStringLiteral("B"))->description, descriptions.at(1));
    }
}

// Cuts each corpus library at many sizes and sorts each cut by where it ends. A cut inside a DEF
// must be refused with a reason naming "DEF". A cut between definitions must be refused for
// lacking "#End Library". A cut that only loses trailing blank lines must read every symbol whole.
void TestParserKicadLibrary::corpusCutShortRefused()
{
    QStringList const seeds = ImportTest::CorpusFiles(QStringLiteral("kicadSymbol"), QStringLiteral("*.lib"));
    QVERIFY(seeds.size() >= 2);
    for (QString const& path : seeds) {
        QByteArray const whole = ReadAll(path);
        // The uncut file must import, both to show the corpus is valid and to give the reference
        // for ElementsWhole.
        auto const all = ImportText(whole);
        QVERIFY2(all, qPrintable(path));
        int inside = 0;
        QList<int> const sizes = ImportTest::CutSizes(0, whole.size());
        for (int size : sizes) {
            QByteArray const cut = whole.left(size);
            QString const where = path + QStringLiteral(" cut to %1 bytes").arg(size);
            QString reason;
            auto library = ImportText(cut, &reason);
            if (CutShort::InsideDefinition(whole, size)) {
                ++inside;
                QVERIFY2(!library, qPrintable(where));
                QVERIFY2(ImportTest::IsCutShortReason(reason, QStringLiteral("DEF")), qPrintable(where + QLatin1Char(' ') + reason));
            } else if (!cut.contains('\n')) {
                continue;
            } else if (CutShort::LacksClosingLine(cut, "#End Library")) {
                // Between definitions: the definitions after the cut are missing.
                QVERIFY2(!library, qPrintable(where));
                QVERIFY2(ImportTest::IsCutShortBeforeClosing(reason, QStringLiteral("#End Library")),
                         qPrintable(where + QLatin1Char(' ') + reason));
            } else {
                // Only blank lines lost: every symbol, each whole.
                QVERIFY2(library && reason.isEmpty(), qPrintable(where + QLatin1Char(' ') + reason));
                QVERIFY2(CutShort::ElementsWhole(*library, *all), qPrintable(where));
                // No more components than ENDDEF lines, so no symbol is counted from a definition
                // without its end line.
                QVERIFY(library->components.size() <= LinesBeginning(cut, QStringLiteral("ENDDEF")));
            }
        }
        // Most cut sizes must land inside a definition, so the refusal inside DEF is what is
        // mainly tested.
        QVERIFY2(inside > sizes.size() / 2, qPrintable(path));
    }
}

// Builds a footprint folder where QFN_New and SOT_Tiny are whole and R_Tiny holds only its first
// half. The fixture library must then be refused, with a reason that names the footprint file and
// reports it cut short inside a "(" form.
void TestParserKicadLibrary::footprintCutShortRefusesTheLibrary()
{
    QTemporaryDir dir;
    QString const pretty = dir.filePath(QStringLiteral("Fix.pretty"));
    QVERIFY(QDir().mkpath(pretty));
    for (QString const& name : {QStringLiteral("QFN_New"), QStringLiteral("SOT_Tiny")})
        QVERIFY(QFile::copy(fixture + QStringLiteral("footprints/Fix.pretty/") + name + QStringLiteral(".kicad_mod"),
                            pretty + QLatin1Char('/') + name + QStringLiteral(".kicad_mod")));
    QByteArray const whole = ReadAll(fixture + QStringLiteral("footprints/Fix.pretty/R_Tiny.kicad_mod"));
    QString const cut = pretty + QStringLiteral("/R_Tiny.kicad_mod");
    QVERIFY(WriteAll(cut, whole.left(whole.size() / 2)));
    TParserKicadLibrary reader;
    // The path list is set once and reused for the second ParseFile, so the footprint files are
    // read at parse time and the rewritten R_Tiny is seen.
    reader.SetPackagePaths(TImportFunc::KicadFootprintFiles(dir.path()));
    QVERIFY(!reader.ParseFile(fixture + QStringLiteral("fixture.lib")));
    QVERIFY(!reader.TakeLibrary());
    QString const prefix = QStringLiteral("In the footprint file \"%1\": ").arg(QDir::toNativeSeparators(cut));
    QVERIFY2(reader.errorText.startsWith(prefix), qPrintable(reader.errorText));
    QVERIFY2(ImportTest::IsCutShortReason(reader.errorText.mid(prefix.size()), QStringLiteral("(")), qPrintable(reader.errorText));
    // The whole footprint again: the library reads.
    QVERIFY(WriteAll(cut, whole));
    // The same reader succeeds after a refusal, and its errorText is cleared by the new parse.
    QVERIFY(reader.ParseFile(fixture + QStringLiteral("fixture.lib")));
    QVERIFY(reader.errorText.isEmpty());
    std::unique_ptr<TLibrary> library(reader.TakeLibrary());
    QVERIFY(library->FindPackage(QStringLiteral("R_Tiny")));
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestParserKicadLibrary)
#include "tst_parserKicadLibrary.moc"
