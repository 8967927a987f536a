// Board item lines: packages with their pad overrides, net ties, trace fragments with pad
// references and links, loose vias and pads, other items; read back into linked items. Faulty
// numbers, packages missing from the cache, automatic vias, the editor's items and its backup.
#include "objects/project/TBoard.h"

#include "application/TApplication.h"
#include "bench/project/ProjectGenerator.h"
#include "graphics/board/TGraphicsDrcItem.h"
#include "graphics/board/TGraphicsHoleItem.h"
#include "graphics/board/TGraphicsKeepoutItem.h"
#include "graphics/board/TGraphicsMeanderItem.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/measure/TGraphicsDimensionItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ItemLists.h"
#include "tests/support/TBoardEditorStandIn.h"

#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace BoardFixture;

namespace {

// The lines of a board with one package and, after its own, one more fragment of these lines.
QStringList WithFragment(Board& board, QStringList const& fragment)
{
    // The package goes first so that an rpad in the fragment has something to name; its lines,
    // closed with "</fragments>", are read back with id 0 standing for this package.
    Items package;
    board.Package({0, 0}, package.list);
    QStringList lines = board.Write(package.list);
    // Takes out the closing "</fragments>" so that the extra fragment lands inside the group, and
    // then adds it back after the new fragment.
    lines.removeAll("</fragments>");
    return lines + QStringList{"<fragment>"} + fragment + QStringList{"</fragment>", "</fragments>"};
}

} // namespace

// Each private slot is a test, and each slot ending in _data supplies the rows that QTest feeds to
// the slot of the same name without the suffix.
class TestBoardDefines : public QObject
{
    Q_OBJECT
private slots:
    // An empty board still writes both group pairs. Reading those lines, a fresh board's stored
    // lines or no lines at all gives no items.
    void boardWithoutItemsGivesTheFourGroupLines()
    {
        Board board;
        QCOMPARE(board.Write({}), QStringList({"<packages>", "</packages>", "<fragments>", "</fragments>"}));
        Items read;
        // A board that was just made has stored lines that read back to nothing.
        read.list = board.Read(board.board->itemLines);
        QVERIFY(read.list.isEmpty());
        QVERIFY(board.Read({}).isEmpty());
    }

    // The fixture holds at least one item of each kind.
    void everyKindRoundTripsWithItsLinks()
    {
        Board board;
        Items items;
        MakeFixture(board, items.list);
        // The check is two-way: read items must dump like the drawn ones, and writing them again
        // must give the same lines, so a line that loses or reorders data fails one check or the
        // other.
        const QStringList lines = board.Write(items.list);
        Items read;
        read.list = board.Read(lines);
        QCOMPARE(Dump(read.list), Dump(items.list));
        QCOMPARE(board.Write(read.list), lines);

        // The fixture's package changes the drill of pad 2, so that pad gets its own child line
        // and the package closes with "</package>" instead of "/>".
        QVERIFY(lines.contains("<pad num=\"2\" drill=\"0.8\"/>"));
        QVERIFY(lines.contains("</package>"));
        QCOMPARE(CountOf(read.list, Selvane::ItemPackage), 1);
        QCOMPARE(CountOf(read.list, Selvane::ItemNetTiePcb), 1);
        QCOMPARE(CountOf(read.list, Selvane::ItemMeander), 1);
        // Loose pads only: pads inside a package are not in the list that is read, so they are not
        // counted here.
        QCOMPARE(CountOf(read.list, Selvane::ItemWire), 5);
        QCOMPARE(CountOf(read.list, Selvane::ItemVia), 2);
        QCOMPARE(CountOf(read.list, Selvane::ItemPad), 2);
        QCOMPARE(CountOf(read.list, Selvane::ItemJunction), 1);
        for (int type : {Selvane::ItemPour, Selvane::ItemKeepout, Selvane::ItemHole, Selvane::ItemDimension, Selvane::ItemLine})
            QCOMPARE(CountOf(read.list, type), 1);

        auto* package = First<TGraphicsPackageItem>(read.list, Selvane::ItemPackage);
        QCOMPARE(package->componentId, quint16(3));
        // Lines hold millimetres and items hold scene units, so 0.8 in the line is read as 0.8 *
        // mm.
        QVERIFY(qAbs(package->PadItem("2")->drill - 0.8 * mm) < 0.01);
        auto* junction = First<TGraphicsJunctionItem>(read.list, Selvane::ItemJunction);
        QCOMPARE(junction->linkedSections.size(), 3);
        QCOMPARE(junction->layer, int(Selvane::Top));
        auto* meander = First<TGraphicsMeanderItem>(read.list, Selvane::ItemMeander);
        // Meander ends that point at pads inside other items are restored: one at the net tie's
        // second pad and one at the package's pad 3.
        QCOMPARE(Name(meander->link1), Name(First<TGraphicsNetTiePcbItem>(read.list, Selvane::ItemNetTiePcb)->pad2));
        QCOMPARE(Name(meander->link2), Name(package->PadItem("3")));
        auto* dimension = First<TGraphicsDimensionItem>(read.list, Selvane::ItemDimension);
        auto* drawn = First<TGraphicsDimensionItem>(items.list, Selvane::ItemDimension);
        QCOMPARE(dimension->mode, 0);
        // Rotation comes back through text, so it is compared with a tolerance and not exactly.
        QVERIFY(qAbs(dimension->rotation() - drawn->rotation()) < 0.001);
        QCOMPARE(Point(dimension->pointA), Point(drawn->pointA));
        QCOMPARE(Point(dimension->pointB), Point(drawn->pointB));
        QVERIFY(qAbs(dimension->extension1 + 5 * mm) < 0.01);
        QCOMPARE(dimension->layer, int(Selvane::Dimension));
    }

    // Three traces joined end to start: b's first end is on a, and c's first end is on b.
    void chainedTracesJoinAgain()
    {
        Board board;
        Items items;
        TGraphicsWireItem* a = Trace({0, 0}, {10, 0}, items.list);
        TGraphicsWireItem* b = Trace({10, 0}, {10, 10}, items.list);
        TGraphicsWireItem* c = Trace({10, 10}, {20, 10}, items.list);
        b->LinkToFirst(a);
        c->LinkToFirst(b);
        const QStringList lines = board.Write(items.list);
        // There are two joins, yet only one written line mentions link1 and only one mentions
        // link2. Reading still gets both joins back, as the dump comparison shows.
        QCOMPARE(lines.filter("link1").size(), 1);
        QCOMPARE(lines.filter("link2").size(), 1);
        Items read;
        read.list = board.Read(lines);
        QCOMPARE(Dump(read.list), Dump(items.list));
    }

    // A pad drill is written only when it differs from the package's by more than some tolerance
    // between 0.005 and 0.02 scene units. A 1 mm change is well beyond it.
    void padOverridesOnlyBeyondTheTolerance_data()
    {
        QTest::addColumn<double>("change");
        QTest::addColumn<bool>("written");
        QTest::newRow("0.005 units") << 0.005 << false;
        QTest::newRow("0.02 units") << 0.02 << true;
        QTest::newRow("1 mm") << mm << true;
    }

    void padOverridesOnlyBeyondTheTolerance()
    {
        QFETCH(double, change);
        QFETCH(bool, written);
        Board board;
        Items items;
        TGraphicsPackageItem* package = board.Package({0, 0}, items.list);
        package->PadItem("4")->drill += float(change);
        const QStringList lines = board.Write(items.list);
        QCOMPARE(lines.at(1).endsWith("/>"), !written);
        QCOMPARE(lines.filter("<pad ").size(), written ? 1 : 0);
    }

    // Automatic sizing depends on the board's SPR rule, so that rule is set here before reading.
    void automaticViaSizedOnlyInsideAFragment()
    {
        Board board;
        board.board->rulesDRC.insert("SPR", 0.3f);
        const QString via = "<via x=\"0\" y=\"0\" diam=\"auto\" drill=\"0.6\"/>";
        Items read;
        // The same via line appears twice: once inside a fragment next to a wire, and once loose
        // after "</fragments>".
        read.list = board.Read({"<packages>", "</packages>", "<fragments>", "<fragment>", via,
                                "<wire x1=\"0\" y1=\"0\" x2=\"5\" y2=\"0\" layer=\"68\" link1=\"0\" link2=\"n\"/>",
                                "</fragment>", "</fragments>", via});
        auto* inside = First<TGraphicsViaItem>(read.list, Selvane::ItemVia);
        auto* outside = First<TGraphicsViaItem>(read.list, Selvane::ItemVia, 1);
        QVERIFY(inside && outside);
        // With drill 0.6 and SPR 0.3, the via inside the fragment gets its flag set and comes out
        // 1.2 mm square.
        QVERIFY(inside->viaFlag);
        QVERIFY(qAbs(inside->rect.width() - 1.2 * mm) < 0.001);
        QVERIFY(qAbs(inside->rect.height() - 1.2 * mm) < 0.001);
        QVERIFY(!outside->viaFlag);
        // The loose copy is not automatic. Its size either differs from 1.2 mm or is the type's
        // default.
        QVERIFY(qAbs(outside->rect.width() - 1.2 * mm) > 0.01 || outside->rect.width() == TGraphicsViaItem::DefaultSize);
    }

    // The progress value moves only at each full hundred lines. With 250 lines the last value set
    // is 200, and with 150 lines it is 100.
    void progressFollowsEveryHundredLines_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("value");
        QTest::newRow("250") << 250 << 200;
        QTest::newRow("150") << 150 << 100;
    }

    void progressFollowsEveryHundredLines()
    {
        QFETCH(int, count);
        QFETCH(int, value);
        Board board;
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << "<hole x=\"" + QString::number(i) + "\" y=\"0\" diam=\"1\"/>";
        board.board->itemLines = lines;
        QProgressDialog progress;
        Items read;
        read.list = board.board->CreateItemsFromDefines(&progress);
        QCOMPARE(read.list.size(), count);
        // The dialog's maximum is the number of lines, not the number of hundreds.
        QCOMPARE(progress.maximum(), count);
        QCOMPARE(progress.value(), value);
    }

    // The editor's own items only: no temporary ones, children, rat lines or markers.
    void workspaceItemsTakenAndAClosedBoardKept()
    {
        Board board;
        const QStringList kept{"<packages>", "</packages>", "<hole x=\"1\" y=\"1\" diam=\"1\"/>"};
        board.board->itemLines = kept;
        // There is no editor open on the board, so the save leaves the stored lines exactly as
        // they were.
        board.board->SaveItemsFromWorkspace();
        QCOMPARE(board.board->itemLines, kept);

        TBoardEditorStandIn editor(board.board);
        QList<TGraphicsItem*> drawn;
        TGraphicsPackageItem* package = board.Package({0, 0}, drawn);
        // A line with no parent is flagged temporary, so it must not be saved.
        auto* temporary = new TGraphicsLineItem(nullptr);
        temporary->SetLayer(Selvane::TopSilk);
        temporary->SetSingleFlag(TGraphicsItem::FlagTemp, true);
        QPainterPath spot;
        spot.addRect(0, 0, 5, 5);
        // A DRC marker is drawn from a plain path. It is also not part of the board's items.
        auto* marker = new TGraphicsDrcItem(spot);
        drawn << temporary << marker;
        for (TGraphicsItem* item : drawn)
            editor.Draw(item);
        // The rat line is registered with both of its pads, the same way Shown::Rat does it in the
        // rats test.
        auto* rat = new TGraphicsRatLineItem(package->PadItem("1"), package->PadItem("2"));
        package->PadItem("1")->rats << rat;
        package->PadItem("2")->rats << rat;
        editor.Draw(rat);
        board.board->SaveItemsFromWorkspace();
        const QStringList lines = board.board->itemLines;
        QCOMPARE(lines.filter("<package ").size(), 1);
        QCOMPARE(lines.filter("<hole").size(), 1);
        // Six lines: the four group lines, the package (one line, since it has no pad overrides)
        // and the one hole. The temporary line, the marker, the rat line and the pads add nothing.
        QCOMPARE(lines.size(), 6);
    }

    void packageMissingFromTheCacheIsKept()
    {
        Board board;
        Items items;
        // The first package uses generator package 2, and its pad 1 drill is set to 2 mm so that
        // it writes an override line.
        board.Package({0, 0}, items.list, 2)->PadItem("1")->drill = 2 * float(mm);
        TGraphicsPackageItem* second = board.Package({40, 0}, items.list);
        // Trace takes millimetres, so the pads' scene positions are divided by mm.
        TGraphicsWireItem* trace = Trace(second->PadItem("1")->scenePos() / mm, second->PadItem("2")->scenePos() / mm,
                                         items.list);
        trace->LinkToFirst(second->PadItem("1"));
        trace->LinkToLast(second->PadItem("2"));
        const QStringList lines = board.Write(items.list);
        QVERIFY(lines.contains("<pad num=\"1\" drill=\"2\"/>"));
        // Package 2 is removed from the project's cache library, so reading cannot rebuild the
        // first package from it.
        QVERIFY(board.project->cacheLibrary->DeletePackage(ProjectGenerator::PackageName(2)));
        QVERIFY(!board.project->cacheLibrary->FindPackage(ProjectGenerator::PackageName(2)));

        Items read;
        read.list = board.Read(lines);
        // Both packages are still read, and neither adds loose pads to the list.
        QCOMPARE(CountOf(read.list, Selvane::ItemPackage), 2);
        QCOMPARE(CountOf(read.list, Selvane::ItemPad), 0);
        auto* readTrace = First<TGraphicsWireItem>(read.list, Selvane::ItemWire);
        auto* readSecond = First<TGraphicsPackageItem>(read.list, Selvane::ItemPackage, 1);
        // The missing package does not upset the links to the second package's pads.
        QCOMPARE(readTrace->link1, readSecond->PadItem("1"));
        QCOMPARE(readTrace->link2, readSecond->PadItem("2"));
        // Writing the read items gives the original lines again, including the missing package's
        // pad override.
        QCOMPARE(board.Write(read.list), lines);
    }

    // Each value is one that must not resolve to an item. The fragment holds three items (rpad,
    // via and wire), so "3" is past the end, and the long number does not fit any integer type.
    void faultyLinkNumbersMakeNoLink_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("negative") << "-1";
        QTest::newRow("huge") << "99999999999999999999";
        QTest::newRow("past the end") << "3";
        QTest::newRow("not a number") << "x1";
        QTest::newRow("empty") << "";
    }

    void faultyLinkNumbersMakeNoLink()
    {
        QFETCH(QString, value);
        Board board;
        // The same faulty value goes in the rpad id and in both wire link ends.
        const QStringList lines = WithFragment(
            board, {"<rpad id=\"" + value + "\" num=\"1\"/>", "<via x=\"0\" y=\"0\"/>",
                    "<wire x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" layer=\"68\" link1=\"" + value + "\" link2=\"" + value + "\"/>"});
        Items read;
        read.list = board.Read(lines);
        auto* trace = First<TGraphicsWireItem>(read.list, Selvane::ItemWire);
        QVERIFY(trace);
        QCOMPARE(trace->link1, nullptr);
        QCOMPARE(trace->link2, nullptr);
    }

    // Each row gives one kind of item that a link can name, and the item type it is expected to
    // become.
    void oneItemAtBothEndsLinksTheFirstOnly_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("type");
        QTest::newRow("package pad") << "<rpad id=\"0\" num=\"1\"/>" << int(Selvane::ItemPad);
        QTest::newRow("via") << "<via x=\"0\" y=\"0\"/>" << int(Selvane::ItemVia);
        QTest::newRow("cross") << "<cross x=\"0\" y=\"0\"/>" << int(Selvane::ItemJunction);
    }

    // A trace whose two ends name one item links the first end only, as the binary reader does;
    // the item can then go before the trace.
    void oneItemAtBothEndsLinksTheFirstOnly()
    {
        QFETCH(QString, item);
        QFETCH(int, type);
        Board board;
        Items read;
        // Both wire ends name fragment item 0.
        read.list = board.Read(WithFragment(
            board, {item, "<wire x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" layer=\"68\" link1=\"0\" link2=\"0\"/>"}));
        auto* trace = First<TGraphicsWireItem>(read.list, Selvane::ItemWire);
        QVERIFY(trace && trace->link1);
        QCOMPARE(trace->link1->type(), type);
        QCOMPARE(trace->link2, nullptr);
        // On writing, the unlinked second end comes out as "n", the same marker the automatic-via
        // test uses for no link.
        QVERIFY(board.Write(read.list).filter("<wire").first().endsWith(" link1=\"0\" link2=\"n\"/>"));

        // A package pad cannot be deleted alone, so its parent package is deleted instead. A via
        // or cross has no parent and is deleted directly.
        TGraphicsItem* owner = trace->link1->parentItem() ? static_cast<TGraphicsItem*>(trace->link1->parentItem())
                                                          : trace->link1;
        QVERIFY(read.list.removeOne(owner));
        delete owner;
        // Deleting the linked item clears the trace's link, so the trace is left with no pointer
        // to freed memory.
        QCOMPARE(trace->link1, nullptr);
        QCOMPARE(trace->link2, nullptr);
    }

    // The backup of a board open in an editor holds the board's lines, as a save does: an item
    // drawn is in it once the editor has taken its items into the lines, as it does at every change.
    void backupOfAnOpenBoardIsWhatASaveWrites()
    {
        Board board;
        const QStringList before{"<packages>", "</packages>", "<fragments>", "</fragments>"};
        board.board->itemLines = before;
        // The backup and the saved file sit side by side in the project directory and are compared
        // byte for byte.
        QFile backup(board.dir.filePath("p_bkp.kbo"));
        QFile saved(board.dir.filePath("p.kbo"));
        TBoardEditorStandIn editor(board.board);
        QList<TGraphicsItem*> drawn;
        editor.Draw(FromLines<TGraphicsHoleItem>({"<hole x=\"7\" y=\"8\" diam=\"3\"/>"}, drawn));
        // The first pass saves before Store and the second after it. Both files follow the stored
        // lines, not what is drawn in the editor.
        for (bool stored : {false, true}) {
            if (stored)
                editor.Store();
            QVERIFY(board.project->SaveBoard(true));
            QVERIFY(board.project->SaveBoard(false));
            // The editor's hole reaches the board's lines only through Store.
            QCOMPARE(board.board->itemLines == before, !stored);
            QVERIFY(backup.open(QIODevice::ReadOnly) && saved.open(QIODevice::ReadOnly));
            const QByteArray bytes = backup.readAll();
            QCOMPARE(bytes, saved.readAll());
            backup.close();
            saved.close();
            // After Store, the hole is written after the fragments group and before "</graphics>".
            QCOMPARE(bytes.contains("</fragments>\n<hole x=\"7\" y=\"8\" diam=\"3\"/>\n</graphics>"), stored);
        }
    }
};

int main(int argc, char** argv)
{
    // The application object exists before the test object is made, and for all of qExec's run.
    TApplication app(argc, argv);
    TestBoardDefines test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_boardDefines.moc"
