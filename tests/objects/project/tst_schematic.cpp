// The schematic: its file (golden form, rules, background, classes, cache, sheets), its sheets
// and classes, the items taken from an editor view, its fonts and copies.
#include "objects/project/TSchematic.h"

#include "application/TApplication.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/library/TLibrary.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every text built by FileOf and each damaged-file row starts with these declaration and root
// lines; FileOf adds the closing root tag.
QString const head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<selvane_veva version=\"1.7.6\"/>\n"
                     "<schematic format=\"1\">\n";

// Writes the schematic through a stream into a string. The flush makes sure buffered output has
// reached the string before it is returned.
QString Text(TSchematic& schematic)
{
    QString text;
    QTextStream stream(&text);
    schematic.ToXml(stream);
    stream.flush();
    return text;
}

// A schematic read from the text; false when the read fails.
bool Read(TSchematic& schematic, QString text)
{
    // The stream reads the local copy that was passed by value, so the caller's string is never
    // touched.
    QTextStream stream(&text);
    return schematic.FromXml(stream);
}

// Wraps a body of element lines in the shared head and the closing root tag, so each case only
// states the lines it tests.
QString FileOf(QString const& body)
{
    return head + body + "</schematic>\n";
}

} // namespace

// Each slot builds its own TSchematic or TProject, so no state passes between cases.
class TestSchematic : public QObject
{
    Q_OBJECT
private slots:
    // The constructor's argument does not reach the tree label, which is always "Schematic". The
    // file must match the stored golden file byte for byte. Reading it back gives only the
    // "Default" class and the default rule table, and writing it again gives the same bytes, so
    // one read and write cycle changes nothing.
    void freshSchematicWritesTheGoldenFile()
    {
        TSchematic schematic("ignored");
        QCOMPARE(schematic.treeItem.text(0), QString("Schematic"));
        QCOMPARE(schematic.treeItem.data(0, Qt::UserRole).toString(), QString("Schematics"));
        QTemporaryDir dir;
        const QString path = dir.filePath("fresh.ksc");
        QVERIFY(schematic.ToXml(path));
        QCOMPARE(ReadAll(path), ReadAll(SELVANE_TEST_DATA "/objects/project/fresh.ksc"));
        TSchematic read("x");
        QVERIFY(read.FromXml(path));
        QCOMPARE(read.NetClassNames(), QStringList{"Default"});
        QCOMPARE(read.rulesERC, TSchematic::DefaultsRulesERC());
        QVERIFY(read.ToXml(path));
        QCOMPARE(ReadAll(path), ReadAll(SELVANE_TEST_DATA "/objects/project/fresh.ksc"));
    }

    // The default table has 41 keys with levels 0, 1 and 2 among them. Keys depend on letter
    // order: "WO" is present and "OW" is not.
    void defaultRules()
    {
        const QMap<QString, quint8> rules = TSchematic::DefaultsRulesERC();
        QCOMPARE(rules.size(), 41);
        QCOMPARE(rules.value("WO"), quint8(2));
        QCOMPARE(rules.value("OO"), quint8(2));
        QCOMPARE(rules.value("BO"), quint8(1));
        QCOMPARE(rules.value("NN"), quint8(2));
        QCOMPARE(rules.value("PTC"), quint8(1));
        QCOMPARE(rules.value("UCP"), quint8(0));
        QVERIFY(!rules.contains("OW"));
    }

    void ruleLines_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("key");
        // Level -1 marks a key that must be absent after the read.
        QTest::addColumn<int>("level"); // -1: not in the table
        QTest::newRow("level 2 replaces") << "<rule param=\"PP\" value=\"2\"/>" << "PP" << 2;
        // Values outside 0..2 in these two rows leave the default level 2 in place.
        QTest::newRow("level 3 ignored") << "<rule param=\"WO\" value=\"3\"/>" << "WO" << 2;
        QTest::newRow("level -1 ignored") << "<rule param=\"WO\" value=\"-1\"/>" << "WO" << 2;
        // A rule with no value reads as level 0 and replaces the default 2.
        QTest::newRow("no value is level 0") << "<rule param=\"WO\"/>" << "WO" << 0;
        QTest::newRow("unknown key kept") << "<rule param=\"ZZ\" value=\"1\"/>" << "ZZ" << 1;
        QTest::newRow("no param dropped") << "<rule value=\"1\"/>" << "" << -1;
        // Rule lines are read only up to "</erc>". The later PP line is never applied, so PP keeps
        // its default 0, unlike the first row where it became 2.
        QTest::newRow("other line ends the rules") << "</erc>\n<rule param=\"PP\" value=\"2\"/>" << "PP" << 0;
    }

    // Every row wraps its lines in an erc block. Only an unknown key grows the table, from 41 to
    // 42, and that key is written back unchanged.
    void ruleLines()
    {
        QFETCH(QString, lines);
        QFETCH(QString, key);
        QFETCH(int, level);
        TSchematic schematic("x");
        QVERIFY(Read(schematic, FileOf("<erc>\n" + lines + "\n</erc>\n")));
        QCOMPARE(schematic.rulesERC.contains(key), level >= 0);
        if (level >= 0)
            QCOMPARE(int(schematic.rulesERC.value(key)), level);
        // Known keys are replaced in place, so the size stays 41 unless ZZ was added.
        QCOMPARE(schematic.rulesERC.size(), key == "ZZ" ? 42 : 41);
        if (key == "ZZ")
            QVERIFY(Text(schematic).contains("<rule param=\"ZZ\" value=\"1\"/>\n"));
    }

    // "written" is the exact output of BackgroundToXml. In these rows, en, x and y are left out
    // when enabled or zero, while w, h and a are always written once a file is named.
    void background_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("en");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("w");
        QTest::addColumn<QString>("written");
        QTest::newRow("defaults") << "<background file=\"a.png\" w=\"100\" h=\"100\" a=\"60\"/>" << true << 0.0 << 100.0
                                  << "<background file=\"a.png\" w=\"100\" h=\"100\" a=\"60\"/>\n";
        QTest::newRow("disabled, offset") << "<background file=\"a.png\" en=\"n\" x=\"1.5\" y=\"-2\" w=\"3\" h=\"4\" a=\"5\"/>"
                                          << false << 1.5 << 3.0
                                          << "<background file=\"a.png\" en=\"n\" x=\"1.5\" y=\"-2\" w=\"3\" h=\"4\" a=\"5\"/>\n";
        // Only a lowercase "n" disables the background. "N" reads as enabled, so en is not written
        // back.
        QTest::newRow("N still enabled") << "<background file=\"a.png\" en=\"N\" w=\"1\" h=\"1\" a=\"1\"/>" << true << 0.0 << 1.0
                                         << "<background file=\"a.png\" w=\"1\" h=\"1\" a=\"1\"/>\n";
        // A missing w reads as 0 but is still written, as w="0".
        QTest::newRow("no w reads 0") << "<background file=\"a.png\" h=\"1\" a=\"1\"/>" << true << 0.0 << 0.0
                                      << "<background file=\"a.png\" w=\"0\" h=\"1\" a=\"1\"/>\n";
        // With no file attribute the other values are still read (en false, x 7), but
        // BackgroundToXml writes nothing.
        QTest::newRow("no file, no line") << "<background en=\"n\" x=\"7\" w=\"1\" h=\"1\" a=\"1\"/>" << false << 7.0 << 1.0
                                          << "";
    }

    void background()
    {
        QFETCH(QString, line);
        QFETCH(QString, written);
        TSchematic schematic("x");
        QVERIFY(Read(schematic, FileOf(line + "\n")));
        QTEST(schematic.en, "en");
        QTEST(schematic.x, "x");
        QTEST(schematic.w, "w");
        QCOMPARE(schematic.BackgroundToXml(), written);
    }

    // The copy passes w through single precision, so 0.1 becomes 0.10000000149011612, while x is
    // copied exactly.
    void backgroundCopiesThroughSinglePrecision()
    {
        TSchematic schematic("x");
        schematic.w = 0.1;
        schematic.x = 0.1;
        TSchematic copy(schematic);
        QCOMPARE(copy.w, 0.10000000149011612);
        QCOMPARE(copy.x, 0.1);
    }

    // The offset is kept modulo 65536: 70000 - 65536 = 4464. A missing attribute gives 0.
    void pageOffsetKeepsSixteenBits_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("value");
        QTest::newRow("70000") << "70000" << 4464;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("250") << "250" << 250;
        QTest::newRow("missing") << "" << 0;
    }

    void pageOffsetKeepsSixteenBits()
    {
        QFETCH(QString, offset);
        TSchematic schematic("x");
        // A pages tag with no offset attribute, covering the "missing" row.
        const QString line = offset.isEmpty() ? "<pages >" : "<pages offset=\"" + offset + "\">";
        QVERIFY(Read(schematic, FileOf(line + "\n</pages>\n")));
        QTEST(int(schematic.pageOffset), "value");
    }

    // The file's "Default" class takes the constructor's place; a second one is dropped.
    void oneDefaultClass()
    {
        TSchematic schematic("x");
        QVERIFY(Read(schematic, FileOf("<classes>\n"
                                       "<class id=\"0\" name=\"Power\" defwidth=\"1\" width=\"0.8\" clearance=\"0.3\" drill=\"0.4\"/>\n"
                                       "<class id=\"1\" name=\"Default\" defwidth=\"0.25\" width=\"0.2\" clearance=\"0.1\" drill=\"0.3\"/>\n"
                                       "<class id=\"2\" name=\"Default\" defwidth=\"9\"/>\n"
                                       "<class id=\"3\" name=\"\" defwidth=\"9\"/>\n"
                                       "<class id=\"4\" defwidth=\"9\"/>\n"
                                       "</classes>\n")));
        // Classes with an empty or missing name are dropped. Only the first "Default" line is used
        // (defwidth 0.25, not 9), and it is listed before "Power" even though it comes second in
        // the file.
        QCOMPARE(schematic.NetClassNames(), QStringList({"Default", "Power"}));
        QCOMPARE(schematic.netClasses.at(0)->defWidth, 0.25f);
        QCOMPARE(schematic.netClasses.at(0)->drill, 0.3f);
        QCOMPARE(schematic.netClasses.at(1)->clearance, 0.3f);

        // After a save, "Default" is written first with id 0 and "Power" gets id 1. A second read
        // and write gives identical bytes.
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ksc");
        QVERIFY(schematic.ToXml(path));
        TSchematic again("x");
        QVERIFY(again.FromXml(path));
        QCOMPARE(again.NetClassNames(), QStringList({"Default", "Power"}));
        const QByteArray first = ReadAll(path);
        QVERIFY(again.ToXml(path));
        QCOMPARE(ReadAll(path), first);
        QVERIFY(first.contains("<class id=\"0\" name=\"Default\" defwidth=\"0.25\" width=\"0.2\" clearance=\"0.1\" drill=\"0.3\"/>\n"
                               "<class id=\"1\" name=\"Power\""));
    }

    // AddNetClass keeps duplicates: the constructor's "Default" and the added one both appear, and
    // both come before "Power", which was added earlier.
    void netClassList()
    {
        TSchematic schematic("x");
        schematic.AddNetClass(new TNetClass("Power"));
        schematic.AddNetClass(new TNetClass("Default"));
        QCOMPARE(schematic.NetClassNames(), QStringList({"Default", "Default", "Power"}));
        QVERIFY(schematic.IsExistNetClass("Power"));
        // The name lookup is case-sensitive.
        QVERIFY(!schematic.IsExistNetClass("power"));
        schematic.ClearNetClasses();
        QVERIFY(schematic.netClasses.isEmpty());
        // ClearNetClasses leaves the list empty, yet a copy made from that empty list has
        // "Default" again.
        TSchematic copy(schematic);
        QCOMPARE(copy.NetClassNames(), QStringList{"Default"});
    }

    // Package choices are kept for components of the project's cache; without a project nothing
    // can be checked and every named entry is kept.
    void cacheEntries()
    {
        // The nameless cmp line and the other element are dropped. The cmp line after "</cache>"
        // is not read as an entry.
        const QString body = "<cache>\n<cmp name=\"R\" pkg=\"0805\"/>\n<cmp name=\"C\" pkg=\"0603\"/>\n"
                             "<cmp pkg=\"x\"/>\n<other/>\n</cache>\n<cmp name=\"after\" pkg=\"x\"/>\n";
        TSchematic alone("x");
        QVERIFY(Read(alone, FileOf(body)));
        // The keys come out sorted, so C is listed before R.
        QCOMPARE(alone.cache.keys(), QStringList({"C", "R"}));

        QTemporaryDir dir;
        TProject project(dir.filePath("p.kpr"));
        project.cacheLibrary->CreateComponent("R");
        auto* schematic = new TSchematic("x");
        // With a project, only components of its cache library are kept. C is not in the library
        // and is dropped, and only R is written back.
        project.SetSchematic(schematic);
        QVERIFY(Read(*schematic, FileOf(body)));
        QCOMPARE(schematic->cache.keys(), QStringList{"R"});
        QCOMPARE(schematic->cache.value("R"), QString("0805"));
        QVERIFY(Text(*schematic).contains("<cache>\n<cmp name=\"R\" pkg=\"0805\"/>\n</cache>\n"));
    }

    // Each text lacks a needed closing line or the expected declaration or root, and FromXml must
    // return false.
    void damagedFilesFail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no end") << head + "<classes>\n</classes>\n";
        QTest::newRow("unclosed description") << head + "<description>\nsome\n";
        QTest::newRow("not a schematic") << head.left(head.size() - 25) + "<project format=\"2\">\n</schematic>\n";
        QTest::newRow("no declaration") << "<selvane_veva version=\"1.7.6\"/>\n<schematic format=\"1\">\n</schematic>\n";
        // A page left open at the end of the text fails the read even though its junction line is
        // complete.
        QTest::newRow("unclosed page") << head + "<pages offset=\"100\">\n<page name=\"A\" w=\"1\" h=\"1\">\n<junction/>\n";
    }

    void damagedFilesFail()
    {
        QFETCH(QString, text);
        TSchematic schematic("x");
        QVERIFY(!Read(schematic, text));
    }

    // The descriptions contain a closing description tag and element-like lines. Each must read
    // back whole without ending the description early or hiding the page that follows.
    void descriptionReadsBackWhole_data()
    {
        QTest::addColumn<QString>("description");
        QTest::newRow("plain") << "A power supply";
        QTest::newRow("closing tag") << "first\nnot </description> yet\nlast";
        QTest::newRow("element-like line") << "<pages offset=\"1\">\n</schematic>";
    }

    void descriptionReadsBackWhole()
    {
        QFETCH(QString, description);
        TSchematic schematic("x");
        schematic.description = description;
        schematic.AddPage(new TSchPage(&schematic, "A", QSize(297, 210)));
        const QString text = Text(schematic);
        TSchematic read("x");
        QVERIFY(Read(read, text));
        QCOMPARE(read.description, description);
        QCOMPARE(read.pages.size(), 1);
        // A second write equals the first, so the description and page layout stay stable.
        QCOMPARE(Text(read), text);
    }

    // A schematic with no sheets has no current page, and the current page number is 0.
    void sheets()
    {
        TSchematic schematic("x");
        QCOMPARE(schematic.CurrentPage(), nullptr);
        QCOMPARE(schematic.CurrentPageNumber(), 0);
        // Duplicate names are accepted; each page becomes a child of the schematic's tree item.
        for (QString name : {"A", "B", "A"})
            schematic.AddPage(new TSchPage(&schematic, name, QSize(10, 10)));
        QCOMPARE(schematic.treeItem.childCount(), 3);
        // Lookup by name returns the first match and is case-sensitive.
        QCOMPARE(schematic.SchPage("A"), schematic.pages.at(0));
        QCOMPARE(schematic.SchPage("a"), nullptr);
        schematic.pages.at(0)->SetOpen(true);
        // The current page number counts from 1: with the first page open the result is 1, and
        // with the second page active it is 2.
        QCOMPARE(schematic.CurrentPageNumber(), 1);
        schematic.pages.at(0)->SetOpen(false);
        schematic.pages.at(1)->SetActive(true);
        QCOMPARE(schematic.CurrentPage(), schematic.pages.at(1));
        QCOMPARE(schematic.CurrentPageNumber(), 2);
        // Only the first page named "A" is renamed; the third page keeps "A".
        schematic.RenamePage("A", "C");
        QCOMPARE(schematic.pages.at(0)->treeItem.text(0), QString("C"));
        QCOMPARE(schematic.pages.at(2)->treeItem.text(0), QString("A"));
        TSchPage stranger(nullptr, "Z", QSize(1, 1));
        // Deleting a page the schematic does not hold, or null, returns false and changes nothing.
        QVERIFY(!schematic.DeleteSchPage(&stranger));
        QVERIFY(!schematic.DeleteSchPage(nullptr));
        QVERIFY(schematic.DeleteSchPage(schematic.pages.at(0)));
        QCOMPARE(schematic.treeItem.childCount(), 2);
        // After the first page is deleted, the page now first reports offset 0.
        QCOMPARE(schematic.pages.at(0)->PageOffset(), 0);
    }

    // The source has two pages, a cache entry, a rule, an extra class and an open flag, so the
    // written text covers every part of the copy.
    void copiesAndAssignment()
    {
        TSchematic schematic("x");
        schematic.description = "d";
        schematic.pageOffset = 7;
        schematic.cache.insert("R", "0805");
        schematic.rulesERC.insert("PP", 2);
        schematic.AddNetClass(new TNetClass("Power"));
        schematic.open = true;
        for (QString name : {"A", "B"}) {
            auto* page = new TSchPage(&schematic, name, QSize(10, 10));
            page->defines << "<junction/>";
            schematic.AddPage(page);
        }
        // The copy's pages point back to the copy and keep their positions (the second page is 2).
        // They are not added to the copy's tree item, and the copy has no view.
        TSchematic copy(schematic);
        QCOMPARE(copy.treeItem.text(0), QString("Schematic"));
        QCOMPARE(copy.pages.size(), 2);
        QCOMPARE(copy.pages.at(1)->schematic, &copy);
        QCOMPARE(int(copy.pages.at(1)->position), 2);
        QCOMPARE(copy.treeItem.childCount(), 0);
        QCOMPARE(copy.view, nullptr);
        QVERIFY(copy.open);
        QCOMPARE(Text(copy), Text(schematic));

        TSchematic assigned("y");
        assigned.AddPage(new TSchPage(&assigned, "Old", QSize(1, 1)));
        // Assignment drops the old page and, unlike the copy constructor, puts the new pages under
        // the tree item.
        assigned = schematic;
        QCOMPARE(assigned.treeItem.childCount(), 2);
        QCOMPARE(assigned.pages.at(0)->schematic, &assigned);
        QCOMPARE(Text(assigned), Text(schematic));
        // Self-assignment must leave the content as it was.
        assigned = assigned;
        QCOMPARE(Text(assigned), Text(schematic));
    }

    // PartItems(0) finds the part placed on the second page, and PartItems(4) finds nothing.
    void itemsTakenFromTheEditorView()
    {
        QTemporaryDir dir;
        TProject project(dir.filePath("p.kpr"));
        project.CreateSchPage("A", QSize(297, 210));
        project.CreateSchPage("B", QSize(297, 210));
        auto* part = new TGraphicsPartItem(nullptr);
        part->layer = Selvane::SchPart;
        part->componentId = 3;
        project.schematic->pages.at(1)->items << part;
        QCOMPARE(project.schematic->PartItems(0), QList<TGraphicsPartItem*>{part});
        QCOMPARE(project.schematic->PartItems(4), QList<TGraphicsPartItem*>());
        {
            // The editor works on its own schematic. Drawn items live in the editor's workspace
            // until SaveTopItemsFromWorkspace moves them to a page.
            TSchematicEditorStandIn editor(&project, 0);
            auto* line = new TGraphicsLineItem(nullptr);
            auto* temporary = new TGraphicsLineItem(nullptr);
            temporary->SetSingleFlag(TGraphicsItem::FlagTemp, true);
            editor.Draw(line);
            editor.Draw(temporary);
            editor.working->SaveTopItemsFromWorkspace();
            // Only the non-temporary line reaches the first working page. The second working page
            // and the project's own schematic stay empty.
            QCOMPARE(editor.working->pages.at(0)->items, QList<TGraphicsItem*>{line});
            QVERIFY(editor.working->pages.at(1)->items.isEmpty());
            QVERIFY(project.schematic->pages.at(0)->items.isEmpty());
        }
        // Once the editor is destroyed, the project no longer refers to an editor schematic.
        QCOMPARE(project.editorSchematic, nullptr);
    }

    // Without a project, UpdateFonts uses the built-in fonts. With one, each key the project
    // defines overrides its font, and a removed key falls back to the built-in font.
    void fontsFromTheProject()
    {
        TSchematic alone("x");
        alone.UpdateFonts();
        QCOMPARE(alone.fontPortPower.toString(), TFont("TrueType, GOST Type B, 10").toString());
        QCOMPARE(alone.fontPinNum.toString(), TFont("TrueType, GOST Type B, 6").toString());
        QTemporaryDir dir;
        TProject project(dir.filePath("p.kpr"));
        project.CreateSchPage("A", QSize(297, 210));
        project.fonts.insert("PinNum", "Vector, Simple, 9");
        project.fonts.remove("PortPower");
        project.schematic->UpdateFonts();
        QCOMPARE(project.schematic->fontPinNum.toString(), TFont("Vector, Simple, 9").toString());
        QCOMPARE(project.schematic->fontPortPower.toString(), TFont("TrueType, GOST Type B, 10").toString());
        QCOMPARE(project.schematic->fontPortGround.toString(), TFont("TrueType, GOST Type B, 10, italic").toString());
    }
};

// The application object is created before the tests run because the tested code goes through
// TApplication.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestSchematic test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_schematic.moc"
