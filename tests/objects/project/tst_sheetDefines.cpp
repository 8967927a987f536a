// Sheet definition lines: items written as grouped lines with their links as positions, and read
// back into linked items; faulty numbers, missing components, free junctions and labels.
#include "objects/project/TSchPage.h"

#include "application/TApplication.h"
#include "bench/project/ProjectGenerator.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsTagItem.h"
#include "objects/project/TSheetDefinesReader.h"
#include "objects/project/TSchematic.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ItemLists.h"
#include "tests/support/SheetFixture.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace SheetFixture;

// Each slot builds its own Sheet fixture, writes items to lines with Sheet::Write and turns lines
// back into items with Sheet::Read, so no slot depends on what another left behind.
class TestSheetDefines : public QObject
{
    Q_OBJECT
private slots:
    void sheetWithoutItemsGivesTheSixGroupLines()
    {
        Sheet sheet;
        // The exact list fixes both the order of the groups and that the busses, entries, stamp
        // and other groups, seen in everyLinkedKindRoundTrips, are not written when they would be
        // empty.
        QCOMPARE(sheet.Write({}), QStringList({"<parts>", "</parts>", "<ports>", "</ports>", "<fragments>", "</fragments>"}));
        Items read;
        // The page's own defines hold only empty group pairs, and reading them gives no items.
        read.list = sheet.Read(sheet.page->defines);
        QVERIFY(read.list.isEmpty());
        // With the defines emptied, CreateItemsFromDefines must still give an empty list: a sheet
        // with no groups at all is not treated as faulty.
        sheet.page->defines.clear();
        QVERIFY(sheet.page->CreateItemsFromDefines().isEmpty());
    }

    // definitions -> items -> definitions give the same lines; items -> definitions -> items the
    // same links.
    void everyLinkedKindRoundTrips()
    {
        Sheet sheet;
        Items original;
        // MakeFixture puts one item of each linked kind on the sheet, and the lines written from
        // them are the reference for every check below.
        MakeFixture(sheet, original.list);
        const QStringList lines = sheet.Write(original.list);
        // The part is the second of "DD"; its pin 5 is the first pin of the fragment.
        QVERIFY(lines.at(1).startsWith("<part cmp=\"DD\" cid=\"1\""));
        QVERIFY(lines.at(1).contains(" num=\"2\""));
        // The part line closes itself with "/>" because none of its pins differs from the library,
        // so no pin lines follow it.
        QVERIFY(lines.at(1).endsWith("/>"));
        // The tie line comes straight after the one-line part, so net ties are written in the
        // parts group after the parts.
        QVERIFY(lines.at(2).startsWith("<tie "));
        QVERIFY(lines.contains("<fragment net=\"VCC\">"));
        // An rpin line numbers a pin inside the fragment, and wire ends name it as "r" plus that
        // id; num is the pin's number on its owner.
        QVERIFY(lines.contains("<rpin id=\"0\" num=\"5\"/>"));
        QVERIFY(lines.contains("<rpin id=\"1\" num=\"1\"/>"));
        QVERIFY(lines.contains("<busses>"));
        QVERIFY(lines.contains("<entries>"));
        QVERIFY(lines.contains("<stamp>"));
        QVERIFY(lines.contains("<other>"));
        bool chained = false;
        for (QString const& line : lines) {
            // An absent link2 is not the same as link2="n":
            // chainedWiresJoinAndEarlyLabelsMakeNothing shows that a missing end attribute joins
            // the wire to the next or previous wire line, while "n" leaves the end free.
            if (line.startsWith("<wire") && line.contains("link1=\"r0\""))
                QVERIFY2(!line.contains("link2="), qPrintable(line)); // the chain goes on
            if (line.startsWith("<wire") && !line.contains("link1=") && line.contains("link2=\"j0\""))
                chained = true;
            // Bus ends name their targets with bare numbers and no kind prefix; "n" again marks a
            // free end.
            if (line.startsWith("<bus ") && line.contains("link2=\"0\""))
                QVERIFY(line.contains("link1=\"n\""));
            if (line.startsWith("<entry"))
                QVERIFY(line.endsWith(" bus=\"2\"/>"));
        }
        QVERIFY(chained);

        Items read;
        read.list = sheet.Read(lines);
        QCOMPARE(read.list.size(), original.list.size());
        // Dump renders the items with their links as text, so equal dumps mean the links came
        // back, not only the item count.
        QCOMPARE(Dump(read.list), Dump(original.list));
        // Writing the read items again must give the very same lines, which closes the loop
        // definitions -> items -> definitions.
        QCOMPARE(sheet.Write(read.list), lines);
        // Each kind came back with its values.
        auto* part = First<TGraphicsPartItem>(read.list, Selvane::ItemPart);
        QCOMPARE(part->partNumber, quint8(2));
        // The part's pins come from part 2 of "DD": pin 5 exists and is linked to its wire, while
        // pin 1 does not exist on this part.
        QVERIFY(part->PinItem("5") && part->PinItem("5")->linkedSection);
        QVERIFY(!part->PinItem("1"));
        QCOMPARE(First<TGraphicsTextItem>(read.list, Selvane::ItemText)->text, QString("Title"));
    }

    void pinOverridesOnlyWhereTheLibraryDiffers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("tail");
        // tail lists the lines expected after the part line; a value equal to the library's (0
        // here) writes nothing.
        QTest::newRow("as the library") << 0 << 0 << QStringList();
        // The stored value is written one higher: type 2 becomes type="3", style 1 becomes
        // style="2", and in "both" type 7 becomes type="8", with style written before type.
        QTest::newRow("type") << 2 << 0 << QStringList({"<pin num=\"2\" type=\"3\"/>", "</part>"});
        QTest::newRow("style") << 0 << 1 << QStringList({"<pin num=\"2\" style=\"2\"/>", "</part>"});
        QTest::newRow("both") << 7 << 1 << QStringList({"<pin num=\"2\" style=\"2\" type=\"8\"/>", "</part>"});
    }

    void pinOverridesOnlyWhereTheLibraryDiffers()
    {
        QFETCH(int, type);
        QFETCH(int, style);
        QFETCH(QStringList, tail);
        Sheet sheet;
        Items items;
        TGraphicsPartItem* part = sheet.Part(1, {10, 10}, items.list);
        part->PinItem("2")->pinType = type;
        part->PinItem("2")->pinStyle = style;
        const QStringList lines = sheet.Write(items.list);
        // The group runs from just after "<parts>" up to "</parts>"; with no override, "</parts>"
        // is at index 2, so mid(1, 1) holds only the part line.
        const QStringList group = lines.mid(1, lines.indexOf("</parts>") - 1);
        QCOMPARE(group.size(), 1 + tail.size());
        // A part with pin lines ends its own line with `">` and is closed later by "</part>"; only
        // a part without pin lines ends with "/>".
        QVERIFY(group.first().endsWith(tail.isEmpty() ? "/>" : "\">"));
        QVERIFY(!group.first().endsWith("/>") || tail.isEmpty());
        QCOMPARE(group.mid(1), tail);
        Items read;
        read.list = sheet.Read(lines);
        auto* back = First<TGraphicsPartItem>(read.list, Selvane::ItemPart);
        QCOMPARE(back->PinItem("2")->pinType, type);
        QCOMPARE(back->PinItem("2")->pinStyle, style);
        // Pin 1 had no override line, so it keeps the library's type 0 after reading.
        QCOMPARE(back->PinItem("1")->pinType, 0);
    }

    void chainedWiresJoinAndEarlyLabelsMakeNothing()
    {
        Sheet sheet;
        Items read;
        // The first label comes before any wire in its fragment and so has no wire to sit on; the
        // second follows the third wire and attaches to it.
        read.list = sheet.Read({"<fragments>", "<fragment net=\"A\">", "<label x=\"1\" y=\"1\"/>",
                                "<wire x1=\"0\" y1=\"0\" x2=\"3\" y2=\"3\" link1=\"n\"/>",
                                "<wire x1=\"10\" y1=\"0\" x2=\"10\" y2=\"10\"/>",
                                "<wire x1=\"10\" y1=\"10\" x2=\"20\" y2=\"10\" link2=\"n\"/>",
                                "<label x=\"15\" y=\"10\"/>", "</fragment>", "</fragments>"});
        // Only the late label is made; the early one is dropped without an error.
        QCOMPARE(CountOf(read.list, Selvane::ItemNetLabel), 1);
        auto* first = First<TGraphicsNetItem>(read.list, Selvane::ItemNet, 0);
        auto* second = First<TGraphicsNetItem>(read.list, Selvane::ItemNet, 1);
        auto* third = First<TGraphicsNetItem>(read.list, Selvane::ItemNet, 2);
        QCOMPARE(first->link1, nullptr);
        QCOMPARE(first->link2, second);
        QCOMPARE(second->link1, first);
        QCOMPARE(second->link2, third);
        QCOMPARE(third->link1, second);
        QCOMPARE(third->link2, nullptr);
        // The chain joins the ends: the first wire's x2,y2 (3,3) differ from the second wire's
        // start (10,0), yet after reading, the first wire's end equals the second wire's pos().
        QCOMPARE(first->Point2(), second->pos());
        QCOMPARE(Point(second->Point2()), Point(third->pos()));
        QCOMPARE(third->netLabels.size(), 1);
        // The label takes its net name from the fragment line, as the wires do.
        QCOMPARE(third->netLabels.first()->Net(), QString("A"));
        QCOMPARE(first->Net(), QString("A"));
    }

    void entryBusNumbers_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<bool>("linked");
        // The sheet has a single bus, so only "1" names it; "2" lies past it.
        QTest::newRow("1") << " bus=\"1\"" << true;
        QTest::newRow("0") << " bus=\"0\"" << false;
        QTest::newRow("absent") << "" << false;
        QTest::newRow("past the buses") << " bus=\"2\"" << false;
        // Negative, overflowing and non-numeric values must all give no link instead of a failed
        // read or a crash.
        QTest::newRow("negative") << " bus=\"-1\"" << false;
        QTest::newRow("huge") << " bus=\"99999999999999\"" << false;
        QTest::newRow("not a number") << " bus=\"x\"" << false;
    }

    void entryBusNumbers()
    {
        QFETCH(QString, bus);
        QFETCH(bool, linked);
        Sheet sheet;
        Items read;
        // One bus with both ends free and one entry lying on it at (0,10); only the entry's bus
        // attribute varies.
        read.list = sheet.Read({"<busses>", "<bus x1=\"0\" y1=\"0\" x2=\"0\" y2=\"50\" link1=\"n\" link2=\"n\"/>",
                                "</busses>", "<entries>", "<entry x=\"0\" y=\"10\"" + bus + "/>", "</entries>"});
        auto* entry = First<TGraphicsBusEntryItem>(read.list, Selvane::ItemBusEntry);
        auto* theBus = First<TGraphicsBusItem>(read.list, Selvane::ItemBus);
        QVERIFY(entry && theBus);
        // A link is recorded on both sides, as the entry's bus and in the bus's linkedBusEntries,
        // and the two must agree.
        QCOMPARE(entry->bus, linked ? theBus : nullptr);
        QCOMPARE(theBus->linkedBusEntries.size(), linked ? 1 : 0);
    }

    void arcAnglesOfTheFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("angles");
        // Format 1 stores angles in sixteenths of a degree (1440/16 = 90, 720/16 = 45); format 2
        // stores degrees.
        QTest::newRow("format 1, sixteenths") << 1 << "start=\"1440\" span=\"720\"";
        QTest::newRow("format 2, degrees") << 2 << "start=\"90\" span=\"45\"";
    }

    void arcAnglesOfTheFormat()
    {
        QFETCH(int, format);
        QFETCH(QString, angles);
        Sheet sheet;
        // The project's format must be set before Read, because it decides the unit the arc angles
        // are read in.
        sheet.project->format = quint8(format);
        Items read;
        read.list = sheet.Read({"<other>", "<arc x1=\"0\" y1=\"0\" x2=\"10\" y2=\"10\" " + angles + "/>", "</other>"});
        auto* arc = First<TGraphicsArcItem>(read.list, Selvane::ItemArc);
        QVERIFY(arc);
        // Both formats end in the same item values, kept in sixteenths: 90 * 16 = 1440.
        QCOMPARE(arc->startAngle, 90.0 * 16);
        QCOMPARE(arc->spanAngle, 45.0 * 16);
    }

    // The first part's component is not in the cache: it is kept, a stand-in pin holds its wire
    // where the wire's end is, and the second part's pins are still those its own rpin lines name.
    void partOfAMissingComponentIsKept()
    {
        Sheet sheet;
        Items items;
        TGraphicsPartItem* a = sheet.Part(1, {10, 10}, items.list);
        TGraphicsPartItem* b = sheet.Part(1, {50, 10}, items.list);
        // The type override on pin 2 makes part a write pin lines, so the missing component has
        // lines nested in its part that must survive.
        a->PinItem("2")->pinType = 3;
        TGraphicsNetItem* wire = NetWire({0, 0}, {40, 0}, items.list);
        wire->LinkToFirst(a->PinItem("1"));
        wire->LinkToLast(b->PinItem("3"));
        QStringList lines = sheet.Write(items.list);
        QCOMPARE(lines.at(1).left(14), QString("<part cmp=\"DD\""));
        // "Gone" is a component name that the library cache does not hold.
        lines[1].replace("cmp=\"DD\"", "cmp=\"Gone\"");
        // Pin 2's type 3 is written as type="4", right after the part line.
        QCOMPARE(lines.mid(2, 2), QStringList({"<pin num=\"2\" type=\"4\"/>", "</part>"}));
        // QTest::ignoreMessage makes the test fail unless this warning is emitted during the read.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Component missing from the library cache: \"Gone\""));
        Items read;
        read.list = sheet.Read(lines);
        QCOMPARE(CountOf(read.list, Selvane::ItemPart), 2);
        auto* kept = First<TGraphicsPartItem>(read.list, Selvane::ItemPart, 0);
        auto* second = First<TGraphicsPartItem>(read.list, Selvane::ItemPart, 1);
        // The kept part has a single pin, made for pin 1 because a wire names it; the pin 2
        // override line makes no pin.
        QCOMPARE(kept->PinItems().size(), 1);
        QCOMPARE(kept->componentName, QString("Gone"));
        auto* readWire = First<TGraphicsNetItem>(read.list, Selvane::ItemNet);
        QCOMPARE(readWire->link1, kept->PinItem("1"));
        // That pin is placed where the wire's end lies, so the link and the drawing agree.
        QCOMPARE(kept->PinItem("1")->scenePos(), readWire->Point1());
        QCOMPARE(readWire->link2, second->PinItem("3"));
        QCOMPARE(second->PinItem("3")->linkedSection, readWire);

        const QStringList again = sheet.Write(read.list);
        QCOMPARE(again, lines); // the kept part's lines as they were, in place, and its wire's link
        QVERIFY(again.contains("<rpin id=\"1\" num=\"3\"/>"));
        QVERIFY(again.contains("<rpin id=\"0\" num=\"1\"/>"));
    }

    void partNumberBeyondTheComponentIsKept()
    {
        Sheet sheet;
        Items items;
        sheet.Part(1, {10, 10}, items.list);
        QStringList lines = sheet.Write(items.list);
        // Write must also place num right after cid for the comparison at the end to hold.
        lines[1].replace("<part cmp=\"DD\" cid=\"1\"", "<part cmp=\"DD\" cid=\"1\" num=\"9\"");
        // Part 9 does not exist in "DD": the read warns and keeps the part instead of dropping it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Part missing from component .*\"DD\" part 9"));
        Items read;
        read.list = sheet.Read(lines);
        QCOMPARE(CountOf(read.list, Selvane::ItemPart), 1);
        QCOMPARE(sheet.Write(read.list), lines);
    }

    // Through the project's files: a free junction, a free label and a quoted net name.
    void freeJunctionLabelAndQuotedNetSurvive()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("q.kpr");
        {
            TProject project(path);
            TSchPage* page = project.CreateSchPage("A", QSize(297, 210));
            QList<TGraphicsItem*> items;
            // The junction has no wire at all, so it must be written and read on its own.
            auto* junction = new TGraphicsJunctionItem(nullptr);
            junction->SetLayer(Selvane::SchNet);
            junction->setPos(5 * mm, 5 * mm);
            auto* label = new TGraphicsNetLabelItem(nullptr);
            label->SetNet("FREE");
            label->setPos(7 * mm, 9 * mm);
            items << junction << label;
            NetWire({0, 0}, {10, 0}, items)->SetNet("a\"b");
            page->SetGraphicsItems(items);
            page->CreateItemDefines(items);
            QVERIFY(page->defines.contains("<fragment net=\"a'b\">"));
            QVERIFY(project.SaveProject(true, false));
        }
        TProject loaded(path);
        QVERIFY(!loaded.LoadFailed());
        QList<TGraphicsItem*> const& items = loaded.schematic->pages.at(0)->items;
        // The three items are the junction, the label and the wire; nothing extra is made around
        // the free items.
        QCOMPARE(items.size(), 3);
        auto* junction = First<TGraphicsJunctionItem>(items, Selvane::ItemJunction);
        QVERIFY(junction && junction->linkedSections.isEmpty());
        QCOMPARE(Point(junction->pos()), Point(QPointF(5, 5) * mm));
        auto* label = First<TGraphicsNetLabelItem>(items, Selvane::ItemNetLabel);
        // The label is read without a wire but keeps its own net name and position.
        QVERIFY(label && !label->wire);
        QCOMPARE(label->Net(), QString("FREE"));
        QCOMPARE(Point(label->pos()), Point(QPointF(7, 9) * mm));
        QCOMPARE(First<TGraphicsNetItem>(items, Selvane::ItemNet)->Net(), QString("a'b"));
    }

    void faultyLinkNumbersMakeNoLink_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("negative") << "-1";
        // This value overflows a 64-bit integer.
        QTest::newRow("huge") << "99999999999999999999";
        // The sheet holds one of each target kind, so 7 lies past every list.
        QTest::newRow("past the end") << "7";
        QTest::newRow("not a number") << "x1";
        QTest::newRow("empty") << "";
    }

    void faultyLinkNumbersMakeNoLink()
    {
        QFETCH(QString, value);
        Sheet sheet;
        Items parts;
        sheet.Part(1, {10, 10}, parts.list);
        QStringList lines = sheet.Write(parts.list);
        // Removing the closing line reopens the fragments group, so the fragment appended below
        // lands inside it.
        lines.removeAll("</fragments>");
        lines << "<fragment>" << "<rpin id=\"" + value + "\" num=\"1\"/>" << "<junction x=\"0\" y=\"0\"/>";
        // One wire per kind prefix (r rpin, p port, b bus entry, j junction), with the same faulty
        // number at both ends.
        for (QString kind : {"r", "p", "b", "j"})
            lines << "<wire x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" link1=\"" + kind + value + "\" link2=\"" + kind + value + "\"/>";
        lines << "</fragment>" << "</fragments>" << "<busses>" << "<cross x=\"0\" y=\"0\"/>"
              << "<bus x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" link1=\"" + value + "\" link2=\"" + value + "\"/>" << "</busses>";
        Items read;
        read.list = sheet.Read(lines);
        // A faulty link number costs only the link: every wire is still read.
        QCOMPARE(CountOf(read.list, Selvane::ItemNet), 4);
        for (TGraphicsItem* item : read.list)
            if (TGraphicsSectionItem* section = TGraphicsSectionItem::AsSection(item)) {
                QCOMPARE(section->link1, nullptr);
                QCOMPARE(section->link2, nullptr);
            }
        // Position returns -1 for any of these values with a count of 7; "7" itself gives -1, so a
        // number must be below the count.
        QCOMPARE(TSheetDefinesReader::Position(QStringRef(&value), 7), -1);
    }

    void oneItemAtBothEndsLinksTheFirstOnly_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("owner");
        // Both ends name the same item through the same token %1.
        const QString wire("<wire x1=\"10\" y1=\"10\" x2=\"20\" y2=\"10\" link1=\"%1\" link2=\"%1\"/>");
        // A sheet of one fragment, with the groups that come before the fragments.
        auto sheet = [](QStringList const& parts, QStringList const& groups, QStringList const& fragment) {
            return QStringList{"<parts>"} + parts + QStringList{"</parts>"} + groups + QStringList{"<fragments>"}
                   + (fragment.isEmpty() ? QStringList() : QStringList{"<fragment net=\"A\">"} + fragment + QStringList{"</fragment>"})
                   + QStringList{"</fragments>"};
        };
        const QStringList noPorts{"<ports>", "</ports>"};
        QTest::newRow("part pin") << sheet({"<part cmp=\"DD\" cid=\"1\" x=\"10\" y=\"10\" num=\"1\"/>"}, noPorts,
                                           {"<rpin id=\"0\" num=\"1\"/>", wire.arg("r0")})
                                  << int(Selvane::ItemPart);
        // A tie's pins are referred to through rpin lines, like a part's.
        QTest::newRow("net tie pin") << sheet({"<tie cid=\"2\" x=\"10\" y=\"10\" name=\"NT1\"/>"}, noPorts,
                                              {"<rpin id=\"0\" num=\"2\"/>", wire.arg("r0")})
                                     << int(Selvane::ItemNetTieSch);
        QTest::newRow("port") << sheet({}, {"<ports>", "<port sym=\"s3\" x=\"10\" y=\"10\" name=\"A\"/>", "</ports>"},
                                       {wire.arg("p0")})
                              << int(Selvane::ItemPort);
        QTest::newRow("junction") << sheet({}, noPorts, {"<junction x=\"10\" y=\"10\"/>", wire.arg("j0")})
                                  << int(Selvane::ItemJunction);
        QTest::newRow("bus entry") << sheet({}, noPorts + QStringList{"<entries>", "<entry x=\"10\" y=\"10\"/>", "</entries>"},
                                            {wire.arg("b0")})
                                   << int(Selvane::ItemBusEntry);
        // A bare "0" at a bus end names the cross, which is read as a junction, whereas an entry's
        // bus="0" means no bus.
        QTest::newRow("bus cross") << sheet({}, noPorts + QStringList{"<busses>", "<cross x=\"10\" y=\"10\"/>",
                                                                      "<bus x1=\"10\" y1=\"10\" x2=\"20\" y2=\"10\" link1=\"0\" link2=\"0\"/>",
                                                                      "</busses>"},
                                            {})
                                   << int(Selvane::ItemJunction);
    }

    // A wire or bus whose two ends name one item: the item records the section once, so the
    // first end keeps it and the last joins nothing, as the binary reader does; the sheet reads
    // whole and writes the last end back free. The item can then go before the section.
    void oneItemAtBothEndsLinksTheFirstOnly()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, owner);
        Sheet sheet;
        Items read;
        read.list = sheet.Read(lines);
        TGraphicsSectionItem* section = nullptr;
        TGraphicsItem* item = nullptr;
        for (TGraphicsItem* each : read.list) {
            if (TGraphicsSectionItem::IsSection(each))
                section = static_cast<TGraphicsSectionItem*>(each);
            else if (each->type() == owner)
                item = each;
        }
        QVERIFY(section && item);
        QVERIFY(section->link1);
        // Ports, junctions and entries are linked themselves; for parts and ties the link goes to
        // a pin, so the check accepts the item or the link's parent item.
        QCOMPARE(section->link1 == item ? item : section->link1->parentItem(), item);
        QCOMPARE(section->link2, nullptr);

        const QStringList written = sheet.Write(read.list);
        const QStringList ends = written.filter(QRegularExpression("^<(wire|bus) "));
        QCOMPARE(ends.size(), 1);
        // The second end, which links nothing after the read, is written back as free.
        QVERIFY2(ends.first().endsWith(" link2=\"n\"/>"), qPrintable(ends.first()));
        Items again;
        again.list = sheet.Read(written);
        // Reading the rewritten lines gives the same items and links, so a sheet that came with
        // both ends on one item settles after one save.
        QCOMPARE(Dump(again.list), Dump(read.list));

        read.list.removeOne(item);
        // Deleting the owner clears link1, since the item unlinks the one section it recorded, and
        // link2 stays empty.
        delete item;
        QCOMPARE(section->link1, nullptr);
        QCOMPARE(section->link2, nullptr);
    }

    // The backup of a schematic open in an editor holds the project's sheets, as a save does: a
    // wire drawn is in it once the editor has taken its items into the sheets' lines, as it does
    // at every change.
    void backupOfAnOpenSchematicIsWhatASaveWrites()
    {
        QTemporaryDir dir;
        TProject project(dir.filePath("b.kpr"));
        project.CreateSchPage("A", QSize(297, 210));
        // Page B gets hand-written lines, so its text in the file shows that stored defines are
        // written as they are.
        project.CreateSchPage("B", QSize(297, 210))->defines << "<parts>" << "</parts>";
        // This is page A's text as expected in the file once the drawn wire has been stored into
        // its lines.
        const QString drawnSheet = "<page name=\"A\" w=\"297\" h=\"210\">\n<parts>\n</parts>\n<ports>\n</ports>\n"
                                   "<fragments>\n<fragment net=\"DRAWN\">\n<wire x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" "
                                   "link1=\"n\" link2=\"n\"/>\n</fragment>\n</fragments>\n</page>";
        TSchematicEditorStandIn editor(&project);
        QList<TGraphicsItem*> drawn;
        NetWire({0, 0}, {10, 0}, drawn)->SetNet("DRAWN");
        editor.Draw(drawn.first());
        // The first pass saves before Store, so the drawn wire is not in page A's lines; the
        // second pass stores first.
        for (bool stored : {false, true}) {
            if (stored)
                editor.Store();
            // Both calls run before the comparison, so the backup and the main file must match
            // byte for byte.
            QVERIFY(project.SaveSchematic(true));
            QVERIFY(project.SaveSchematic(false));
            // Page A's defines stay empty until Store takes the editor's items into them.
            QCOMPARE(project.schematic->pages.at(0)->defines.isEmpty(), !stored);
            const QByteArray backup = ReadAll(dir.filePath("b_bkp.ksc"));
            QCOMPARE(backup, ReadAll(dir.filePath("b.ksc")));
            const QString text = QString::fromUtf8(backup);
            QCOMPARE(text.contains(drawnSheet), stored);
            QVERIFY(text.contains("<page name=\"B\" w=\"297\" h=\"210\">\n<parts>\n</parts>\n"));
        }
    }

    // A generated project of two wired sheets: saved, loaded and saved again, byte for byte, with
    // the same links after the load.
    void wiredProjectRoundTripsByteForByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("wired.kpr");
        QStringList dumps;
        {
            TProject project(path);
            ProjectGenerator::FillProject(project, 2, 6, 4, 7);
            // The dumps taken before the save are what the loaded pages must match.
            for (TSchPage* page : project.schematic->pages)
                dumps << Dump(page->items);
            QVERIFY(project.SaveProject(true, false));
        }
        // Files records the folder's files after the first save; the second save must reproduce
        // them exactly.
        const auto first = Files(dir.path());
        {
            TProject loaded(path);
            QVERIFY(!loaded.LoadFailed());
            QStringList again;
            for (TSchPage* page : loaded.schematic->pages)
                again << Dump(page->items);
            QCOMPARE(again, dumps);
            // The size check keeps the comparison from passing on dumps that are nearly empty.
            QVERIFY(again.join(QString()).size() > 200);
            // The lines are made again from the items read, as an editor does before a save.
            for (TSchPage* page : loaded.schematic->pages)
                page->CreateItemDefines(page->items);
            QVERIFY(loaded.SaveProject(true, false));
        }
        // Loading and saving with no change must rewrite every file byte for byte.
        QCOMPARE(Files(dir.path()), first);
    }
};

int main(int argc, char** argv)
{
    // The application object is constructed before qExec, so every slot runs with it in place.
    TApplication app(argc, argv);
    TestSheetDefines test;
    // qExec runs every private slot, data rows included, and returns nonzero if any failed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sheetDefines.moc"
