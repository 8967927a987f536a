/*
 * Checks the footprint reader TParserKicadModule against fixture .kicad_mod files and hand-written
 * text. Its static value readers are tried on single lines. Fixture footprints are read through
 * Read, and their lines, texts and pads are picked out by item type with ItemsOf; files that
 * cannot give a package must yield null. Bytes cut at many lengths are written to a temporary file
 * and read back: a cut that ends inside an open list must give no package and a cut-short reason
 * naming that list. Each read uses a fresh reader, so no state passes between cases.
 */
#include "objects/import/kicad/TParserKicadModule.h"

#include "../ImportTestFunc.h"
#include "tests/support/CutShort.h"
#include "tests/support/FileBytes.h"

#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "objects/import/TImportFunc.h"
#include "objects/library/TPackage.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using ImportTest::Near;

namespace {

// Scene units per millimetre as the expected values use them: (at 1 -0.5) reads as (k, -k / 2),
// with y not flipped, and a width of 0.12 mm as 0.12 * k = 1.4173228346456692.
constexpr double k = 11.811023622047244;

// Path of a footprint in the fixture library folder, with the .kicad_mod ending added; nothing
// checks that the file exists, so noPackage can ask for a name that has none.
QString Footprint(QString const& name)
{
    return QStringLiteral(SELVANE_TEST_DATA "/import/kicad/fixture/footprints/Fix.pretty/") + name + QStringLiteral(".kicad_mod");
}

// Keeps the package's items whose type() equals type, in the package's order, which the tests rely
// on when they index the result; the static_cast is unchecked, so type must be the one that
// belongs to T.
template <class T> QList<T*> ItemsOf(TPackage const& package, int type)
{
    QList<T*> result;
    for (TGraphicsItem* item : package.items)
        if (item->type() == type)
            result.append(static_cast<T*>(item));
    return result;
}

// Parses path with a fresh reader and owns the package it returns, null on failure; errorText is
// copied into reason only when a pointer is given, and after ParseFile, so it holds that parse's
// message.
std::unique_ptr<TPackage> Read(QString const& path, QString* reason = nullptr)
{
    TParserKicadModule reader;
    std::unique_ptr<TPackage> package(reader.ParseFile(path));
    if (reason)
        *reason = reader.errorText;
    return package;
}

} // namespace

// Each private slot is a test case run by QTest; a slot ending in _data fills the rows for the
// slot of the same name, which reads them with QFETCH.
class TestParserKicadModule : public QObject
{
    Q_OBJECT

private slots:
    void valueReaders_data();
    void valueReaders();
    void linesTextsAndDescription();
    void smdPads();
    void throughHolePads();
    void noPackage_data();
    void noPackage();
    void realFootprintsRead();
    void endOfFile_data();
    void endOfFile();
    void corpusCutInsideAListRefused();
};

void TestParserKicadModule::valueReaders_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QPointF>("point");
    QTest::addRow("plain") << "(at 1 -0.5)" << "(at" << QPointF(k, -k / 2);
    // Only the first two numbers form the point; the third, 90, is left out.
    QTest::addRow("rotation ignored") << "(pad 1 smd rect (at 1 2 90) (size 1 1)" << "(at" << QPointF(k, 2 * k);
    // Although Battery has the letters of at in it, the point is the one after "(at": (0, 1.65 *
    // k).
    QTest::addRow("word holding the key") << "(fp_text value Battery (at 0 1.65)" << "(at" << QPointF(0, 1.65 * k);
    // Rows that cannot give two finite numbers (one number, no key, words, infinite values) expect
    // QPointF(), the point (0, 0).
    QTest::addRow("one number") << "(at 5)" << "(at" << QPointF();
    QTest::addRow("missing") << "(size 1 1)" << "(at" << QPointF();
    QTest::addRow("not numbers") << "(at x y)" << "(at" << QPointF();
    QTest::addRow("infinite") << "(at inf 1e999)" << "(at" << QPointF();
}

// Points are compared with Near, and on failure both read coordinates are printed. The fixed
// checks after it run once per row: quoted reading keeps the blank inside "a b", unquoted reading
// takes the single word, a key with nothing after it gives a null string, and ParamDouble with
// true scales 0.12 to 0.12 * k.
void TestParserKicadModule::valueReaders()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QFETCH(QPointF, point);
    QPointF const p = TParserKicadModule::ParamPoint(line, key);
    QVERIFY2(Near(p.x(), point.x()) && Near(p.y(), point.y()), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
    QCOMPARE(TParserKicadModule::ParamStr(QStringLiteral("(descr \"a b\")"), QStringLiteral("(descr"), true), QStringLiteral("a b"));
    QCOMPARE(TParserKicadModule::ParamStr(QStringLiteral("(layer F.SilkS)"), QStringLiteral("(layer"), false), QStringLiteral("F.SilkS"));
    QCOMPARE(TParserKicadModule::ParamStr(QStringLiteral("(layer"), QStringLiteral("(layer"), false), QString());
    QVERIFY(Near(TParserKicadModule::ParamDouble(QStringLiteral("(width 0.12)"), QStringLiteral("(width"), true), 1.4173228346456692));
}

// Reads R_Tiny and checks its name in treeItem column 0, its description, the two lines that
// remain and the two text placeholders.
void TestParserKicadModule::linesTextsAndDescription()
{
    auto package = Read(Footprint(QStringLiteral("R_Tiny")));
    QVERIFY(package);
    QCOMPARE(package->treeItem.text(0), QStringLiteral("R_Tiny"));
    QCOMPARE(package->description, QStringLiteral("Tiny resistor, hand-written"));
    // Copper and zero-length lines and arcs give nothing.
    auto const lines = ItemsOf<TGraphicsLineItem>(*package, Selvane::ItemLine);
    QCOMPARE(lines.size(), 2);
    TGraphicsLineItem* silk = lines.first();
    QCOMPARE(silk->layer, int(Selvane::TopSilk));
    // The line's pos is its start, (-1, -0.5) mm scaled by k; point2 is in the item's own
    // coordinates, so mapToScene is needed to get the end (k, -0.5 * k).
    QVERIFY(Near(silk->pos().x(), -k) && Near(silk->pos().y(), -0.5 * k));
    QPointF const end = silk->mapToScene(silk->point2);
    QVERIFY(Near(end.x(), k) && Near(end.y(), -0.5 * k));
    QVERIFY(Near(silk->width, 1.4173228346456692));
    QCOMPARE(lines.at(1)->layer, int(Selvane::TopCourtyard));
    // User texts give nothing; the value text's own words do not disturb its position.
    auto const texts = ItemsOf<TGraphicsLinkedTextItem>(*package, Selvane::ItemLinkedText);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0)->text, QStringLiteral("<RefDes>"));
    QCOMPARE(texts.at(0)->layer, int(Selvane::TopSilk));
    // 19.488188976377952 is 1.65 * k: the reference sits above the origin and the value below it
    // at the same distance.
    QVERIFY(Near(texts.at(0)->pos().x(), 0) && Near(texts.at(0)->pos().y(), -19.488188976377952));
    QCOMPARE(texts.at(1)->text, QStringLiteral("<Value>"));
    QVERIFY(Near(texts.at(1)->pos().y(), 19.488188976377952));
}

// Reads R_Tiny's pads in file order: the numbered front and back surface pads first, then the two
// left unnumbered.
void TestParserKicadModule::smdPads()
{
    auto package = Read(Footprint(QStringLiteral("R_Tiny")));
    QVERIFY(package);
    auto const pads = ItemsOf<TGraphicsPadItem>(*package, Selvane::ItemPad);
    // The fiducial (mask only) gives no pad.
    QCOMPARE(pads.size(), 4);
    TGraphicsPadItem* front = pads.at(0);
    QCOMPARE(front->number, QStringLiteral("1"));
    QVERIFY(front->IsSMD());
    QCOMPARE(front->fromLayer, int(Selvane::Top));
    QCOMPARE(front->padShape, int(TGraphicsPadItem::PadRect));
    QVERIFY(front->maskEnabled && front->pasteEnabled);
    // The rotation written after the position is not read.
    QVERIFY(Near(front->pos().x(), -0.9 * k) && Near(front->pos().y(), 0));
    QCOMPARE(front->rotation(), 0.0);
    // A size of 1 x 1.4 mm becomes k wide and 1.4 * k high.
    QVERIFY(Near(front->rect.width(), k) && Near(front->rect.height(), 1.4 * k));
    QCOMPARE(pads.at(1)->fromLayer, int(Selvane::Bottom));
    QVERIFY(pads.at(1)->maskEnabled && pads.at(1)->pasteEnabled);
    // A quoted empty number and a repeated number leave the pad unnumbered.
    QCOMPARE(pads.at(2)->number, QString());
    QVERIFY(!pads.at(2)->IsSMD());
    QCOMPARE(pads.at(3)->number, QString());
    QVERIFY(!pads.at(3)->pasteEnabled);
    // Only the numbered pads show in PadNumbers; the two blank numbers add nothing.
    QCOMPARE(package->PadNumbers(), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

// Reads SOT_Tiny: one back silk line and three through pads, of which the first two are checked.
void TestParserKicadModule::throughHolePads()
{
    auto package = Read(Footprint(QStringLiteral("SOT_Tiny")));
    QVERIFY(package);
    QCOMPARE(package->description, QStringLiteral("Three_pins"));
    auto const lines = ItemsOf<TGraphicsLineItem>(*package, Selvane::ItemLine);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first()->layer, int(Selvane::BotSilk));
    auto const pads = ItemsOf<TGraphicsPadItem>(*package, Selvane::ItemPad);
    QCOMPARE(pads.size(), 3);
    // An oval pad becomes round, its width the height.
    QCOMPARE(pads.at(0)->padShape, int(TGraphicsPadItem::PadRound));
    // 20.078740157480315 is 1.7 * k, and the drill of k is 1 mm.
    QVERIFY(Near(pads.at(0)->rect.width(), 20.078740157480315));
    QVERIFY(Near(pads.at(0)->rect.height(), 20.078740157480315));
    QVERIFY(Near(pads.at(0)->drill, k));
    // A through pad keeps its solder mask but gets no paste.
    QVERIFY(!pads.at(0)->IsSMD() && pads.at(0)->maskEnabled && !pads.at(0)->pasteEnabled);
    // An oval drill gives its width.
    QVERIFY(Near(pads.at(1)->drill, k));
    QVERIFY(!pads.at(1)->IsSMD());
    QCOMPARE(pads.at(1)->padShape, int(TGraphicsPadItem::PadRect));
}

// Each path must give no package: a newer footprint form, a file that does not exist, the folder
// itself and an empty path.
void TestParserKicadModule::noPackage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addRow("newer footprint form") << Footprint(QStringLiteral("QFN_New"));
    QTest::addRow("missing file") << Footprint(QStringLiteral("Nothing"));
    QTest::addRow("folder") << QStringLiteral(SELVANE_TEST_DATA "/import/kicad/fixture/footprints/Fix.pretty");
    QTest::addRow("empty path") << QString();
}

// After the row's path, every row also writes a file whose module line comes third and has an
// empty name, and expects null from it too; QTemporaryDir removes the file when it goes out of
// scope.
void TestParserKicadModule::noPackage()
{
    QFETCH(QString, path);
    QVERIFY(!Read(path));
    // Lines before any module line have nothing to join.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("x.kicad_mod")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("(fp_line (start 0 0) (end 1 0) (layer F.SilkS) (width 0.1))\n(pad 1 smd rect (at 0 0) (size 1 1) (layers F.Cu))\n(module  (layer F.Cu)\n");
    file.close();
    QVERIFY(!Read(file.fileName()));
}

// Reads every footprint file TImportFunc::KicadFootprintFiles finds under the sample folder; more
// than 50 must be found, and each must give a package with at least one pad, the failing path
// being printed.
void TestParserKicadModule::realFootprintsRead()
{
    QString const folder = QStringLiteral(SELVANE_TEST_DATA "/import/kicad/kicad_mod");
    QStringList const files = TImportFunc::KicadFootprintFiles(folder);
    QVERIFY(files.size() > 50);
    for (QString const& path : files) {
        auto package = Read(path);
        QVERIFY2(package, qPrintable(path));
        QVERIFY2(!package->GraphicsPadItems().isEmpty(), qPrintable(path));
    }
}

// Each row gives the file's bytes, the exact reason expected (empty when none) and the pad count.
// head's description holds "a (b", a parenthesis inside quotes, which must not count as an open
// list: with the final ) added the file reads whole.
void TestParserKicadModule::endOfFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("pads");
    QByteArray const head = "(module R (layer F.Cu)\n  (descr \"a (b\")\n  (pad 1 smd rect (at 0 0) (size 1 1) (layers F.Cu))\n";
    QTest::addRow("closed") << head + ")\n" << QString() << 1;
    QTest::addRow("closed without line end") << head + ")" << QString() << 1;
    QTest::addRow("between pads")
        << head << QStringLiteral("The file is cut short: it ends at line 3 inside \"(module R\" (begun at line 1).") << 0;
    // The reason names the second-level list open at the end, here the pad, not the deeper (size
    // list that was cut.
    QTest::addRow("inside a pad")
        << head + "  (pad 2 smd rect (at 1 0) (si"
        << QStringLiteral("The file is cut short: it ends at line 4 inside \"(pad 2\" (begun at line 4).") << 0;
    QTest::addRow("inside a pad's second line")
        << head + "  (pad 2 thru_hole circle (at 1 0) (size 1 1) (drill 0.5) (layers *.Cu)\n    (solder_mask_margin 0.1"
        << QStringLiteral("The file is cut short: it ends at line 5 inside \"(pad 2\" (begun at line 4).") << 0;
    // A lone ( is quoted as it stands.
    QTest::addRow("right after a parenthesis")
        << QByteArray("(") << QStringLiteral("The file is cut short: it ends at line 1 inside \"(\" (begun at line 1).") << 0;
    // A file with only a line end opens no list: no reason, and no pads whether or not a package
    // comes back.
    QTest::addRow("before the first list") << QByteArray("\n") << QString() << 0;
    // The name in the reason stops after 40 x and ends in ..., so a name 100000 long still gives a
    // short message.
    QTest::addRow("name of any length")
        << "(module " + QByteArray(100000, 'x') + " (layer F.Cu)\n"
        << QStringLiteral("The file is cut short: it ends at line 1 inside \"(module %1...\" (begun at line 1).").arg(QString(40, 'x')) << 0;
}

// Writes the row's bytes to a temporary file and reads them back with the reason; a null package
// counts as 0 pads, and any reason requires that no package was returned.
void TestParserKicadModule::endOfFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    QFETCH(int, pads);
    QTemporaryDir dir;
    QString const path = dir.filePath(QStringLiteral("R.kicad_mod"));
    QVERIFY(WriteAll(path, text));
    QString given;
    auto package = Read(path, &given);
    QCOMPARE(given, reason);
    QCOMPARE(package ? package->GraphicsPadItems().size() : 0, pads);
    if (!reason.isEmpty())
        QVERIFY(!package);
}

// Cuts every corpus footprint at each size CutSizes gives from 0 to its full length and reads each
// cut; CutShort::EndsInsideList decides which outcome is expected.
void TestParserKicadModule::corpusCutInsideAListRefused()
{
    QStringList const seeds = ImportTest::CorpusFiles(QStringLiteral("kicadFootprint"), QStringLiteral("*.kicad_mod"));
    QVERIFY(seeds.size() >= 3);
    QTemporaryDir dir;
    QString const path = dir.filePath(QStringLiteral("cut.kicad_mod"));
    for (QString const& seed : seeds) {
        QByteArray const whole = ReadAll(seed);
        auto const all = Read(seed);
        int inside = 0;
        QList<int> const sizes = ImportTest::CutSizes(0, whole.size());
        for (int size : sizes) {
            QByteArray const cut = whole.left(size);
            QString const where = seed + QStringLiteral(" cut to %1 bytes").arg(size);
            QVERIFY(WriteAll(path, cut));
            QString reason;
            auto const package = Read(path, &reason);
            if (CutShort::EndsInsideList(cut)) {
                ++inside;
                // A refused cut must give null and a reason that IsCutShortReason accepts with
                // "(".
                QVERIFY2(!package, qPrintable(where));
                QVERIFY2(ImportTest::IsCutShortReason(reason, QStringLiteral("(")), qPrintable(where + QLatin1Char(' ') + reason));
            } else {
                // Before the first list nothing is read; after the last the whole footprint.
                QVERIFY2(reason.isEmpty(), qPrintable(where + QLatin1Char(' ') + reason));
                // A package read from a cut outside every list must write out the same as the
                // whole seed's, compared through CutShort::Written; all is tested for null because
                // the whole seed is never asserted to read.
                QVERIFY2(!package || (all && CutShort::Written(package.get()) == CutShort::Written(all.get())), qPrintable(where));
            }
        }
        // More than half of the cuts must end inside a list, so the refusal branch is the one
        // mostly exercised.
        QVERIFY2(inside > sizes.size() / 2, qPrintable(seed));
    }
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestParserKicadModule)
#include "tst_parserKicadModule.moc"
