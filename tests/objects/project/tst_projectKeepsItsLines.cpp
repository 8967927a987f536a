// What a project holds survives opening, editing and saving: the arcs of a project of the older text
// format keep their angles, and parts and packages whose library drawings the cache lacks keep
// their lines and their connections, also on sheets the user never opened.
#include "objects/project/TProject.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/primitives/TGraphicsArcItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ItemLists.h"
#include "tests/support/TBoardEditorStandIn.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Scene units of a millimetre, in which items move; the lines hold millimetres.
double const mm = 11.811023622047244;

// An arc of a quarter turn from 90 degrees, in the older format's sixteenths of a degree: on the
// sheet's drawing layer, and on the board's default layer.
QString const olderSheetArc = QStringLiteral("<arc x1=\"0\" y1=\"0\" x2=\"10\" y2=\"10\" start=\"1440\" span=\"1440\" layer=\"15\"/>");
QString const olderBoardArc = QStringLiteral("<arc x1=\"0\" y1=\"0\" x2=\"10\" y2=\"10\" start=\"1440\" span=\"1440\"/>");

// The start and span of every arc of the items, in degrees.
QStringList Arcs(QList<TGraphicsItem*> const& items)
{
    QStringList arcs;
    for (TGraphicsItem* item : items)
        if (item->type() == Selvane::ItemArc) {
            auto* arc = static_cast<TGraphicsArcItem*>(item);
            arcs << QStringLiteral("%1/%2").arg(arc->startAngle / 16).arg(arc->spanAngle / 16);
        }
    return arcs;
}

QStringList SheetArcs(TSchPage const* page)
{
    Items items;
    items.list = page->CreateItemsFromDefines();
    return Arcs(items.list);
}

QStringList BoardArcs(TBoard const* board)
{
    Items items;
    items.list = board->CreateItemsFromDefines(nullptr);
    return Arcs(items.list);
}

// Writes a project of one sheet and a board, each with one arc line of the older format, and marks
// its project file as written by 1.7.1, whose lines are all of that format.
void WriteOlderProject(QString const& path)
{
    {
        TProject project(path);
        TSchPage* page = project.CreateSchPage("A", QSize(297, 210));
        page->defines = QStringList{"<parts>", "</parts>", "<ports>", "</ports>", "<fragments>", "</fragments>", "<other>",
                                    olderSheetArc, "</other>"};
        TBoard* board = project.CreateBoard("PCB");
        board->itemLines = QStringList{"<packages>", "</packages>", "<fragments>", "</fragments>", olderBoardArc};
        QVERIFY(project.SaveProject(true, false));
    }
    QByteArray text = ReadAll(path);
    QVERIFY(text.contains("version=\"1.7.6\""));
    text.replace("version=\"1.7.6\"", "version=\"1.7.1\"");
    QVERIFY(WriteAll(path, text));
}

// The lines of a sheet with one part of the component the cache lacks, its pin 1 wired to a net.
QStringList KeptPartSheet(QString const& net, int x)
{
    const QString at = QStringLiteral("x=\"%1\" y=\"10\"").arg(x);
    return {"<parts>",
            "<part cmp=\"GONE\" cid=\"1\" " + at + " refdes=\"U1\"/>",
            "</parts>",
            "<ports>",
            "</ports>",
            "<fragments>",
            "<fragment net=\"" + net + "\">",
            "<rpin id=\"0\" num=\"1\"/>",
            QStringLiteral("<wire x1=\"%1\" y1=\"10\" x2=\"%2\" y2=\"10\" link1=\"r0\" link2=\"n\"/>").arg(x).arg(x + 20),
            "</fragment>",
            "</fragments>"};
}

// A board with a package of the package the cache lacks, its pad 1 joined by a trace.
QStringList const keptPackageBoard{"<packages>",
                                   "<package name=\"GONE_PKG\" cid=\"1\" x=\"20\" y=\"10\"/>",
                                   "</packages>",
                                   "<fragments>",
                                   "<fragment>",
                                   "<rpad id=\"0\" num=\"1\"/>",
                                   "<wire x1=\"20\" y1=\"10\" x2=\"40\" y2=\"10\" layer=\"1\" width=\"0.25\" link1=\"0\" link2=\"n\"/>",
                                   "</fragment>",
                                   "</fragments>"};

// Writes a project of three sheets with a kept part each and a board with a kept package.
void WriteKeptProject(QString const& path)
{
    TProject project(path);
    for (int k = 0; k < 3; ++k)
        project.CreateSchPage(QStringLiteral("S%1").arg(k), QSize(297, 210))->defines =
            KeptPartSheet(QStringLiteral("N%1").arg(k), 10 + 10 * k);
    project.CreateBoard("PCB")->itemLines = keptPackageBoard;
    QVERIFY(project.SaveProject(true, false));
}

TGraphicsPartItem* ShownPart(TSchematicEditorStandIn const& editor)
{
    for (QGraphicsItem* item : editor.workspace.items())
        if (item->type() == Selvane::ItemPart)
            return static_cast<TGraphicsPartItem*>(item);
    return nullptr;
}

} // namespace

class TestProjectKeepsItsLines : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    // The arcs of a project of the older format are read right, after a save of the notes alone,
    // after the sheet's or the board's lines were made again, and after the project was reopened.
    void olderFormatArcsKeepTheirAngles_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("notes alone") << "notes";
        QTest::newRow("sheet lines made again") << "sheet";
        QTest::newRow("board lines made again") << "board";
    }

    void olderFormatArcsKeepTheirAngles()
    {
        QFETCH(QString, edit);
        QTemporaryDir dir;
        const QString path = dir.filePath("older.kpr");
        WriteOlderProject(path);
        const QStringList quarter{"90/90"};
        {
            TProject project(path);
            QVERIFY2(!project.LoadFailed(), qPrintable(project.ErrorString()));
            QCOMPARE(int(project.format), 1);
            TSchPage* page = project.schematic->pages.first();
            QCOMPARE(SheetArcs(page), quarter);
            QCOMPARE(BoardArcs(project.board), quarter);
            if (edit == "notes") {
                project.description = "notes changed";
            } else if (edit == "sheet") {
                Items items;
                items.list = page->CreateItemsFromDefines();
                page->CreateItemDefines(items.list);
            } else {
                Items items;
                items.list = project.board->CreateItemsFromDefines(nullptr);
                project.board->CreateItemDefines(items.list);
            }
            // Made again in this session, the lines still read as they were.
            QCOMPARE(SheetArcs(page), quarter);
            QCOMPARE(BoardArcs(project.board), quarter);
            QVERIFY(project.SaveProject(true, false));
        }
        TProject again(path);
        QVERIFY(!again.LoadFailed());
        QCOMPARE(SheetArcs(again.schematic->pages.first()), quarter);
        QCOMPARE(BoardArcs(again.board), quarter);
        // The file says which format its lines are in.
        QVERIFY(QString::fromUtf8(ReadAll(path)).contains("<project format=\"1\""));
    }

    // A project of the current format writes its arcs in degrees, as before.
    void currentFormatArcsStayInDegrees()
    {
        QTemporaryDir dir;
        TProject project(dir.filePath("now.kpr"));
        TSchPage* page = project.CreateSchPage("A", QSize(297, 210));
        page->defines = QStringList{"<other>", "<arc x1=\"0\" y1=\"0\" x2=\"10\" y2=\"10\" start=\"90\" span=\"90\" layer=\"15\"/>", "</other>"};
        Items items;
        items.list = page->CreateItemsFromDefines();
        QCOMPARE(Arcs(items.list), QStringList({"90/90"}));
        page->CreateItemDefines(items.list);
        QVERIFY(page->defines.join('\n').contains("start=\"90\" span=\"90\""));
        QVERIFY(project.SaveProject(true, false));
        QVERIFY(QString::fromUtf8(ReadAll(dir.filePath("now.kpr"))).contains("<project format=\"2\""));
    }

    // A part and a package whose component and package the cache lacks: an edit of one sheet and a
    // save keep every line of the sheets the user never opened, and the edited sheet's part keeps
    // its wire and its move; the board's package keeps its trace and its move.
    void keptItemsSurviveEditsOfOtherSheets()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.kpr");
        WriteKeptProject(path);
        QStringList untouched;
        {
            TProject project(path);
            QVERIFY2(!project.LoadFailed(), qPrintable(project.ErrorString()));
            QCOMPARE(project.MissingComponents(), QStringList({"GONE"}));
            QCOMPARE(project.MissingPackages(), QStringList({"GONE_PKG"}));
            for (int k = 0; k < 3; ++k)
                QCOMPARE(project.schematic->pages.at(k)->defines,
                         KeptPartSheet(QStringLiteral("N%1").arg(k), 10 + 10 * k));
            untouched = project.schematic->pages.at(2)->defines;
            for (int round = 0; round < 2; ++round) {
                TSchematicEditorStandIn editor(&project, 1);
                TGraphicsPartItem* part = ShownPart(editor);
                QVERIFY(part);
                QVERIFY(part->PinItem("1"));
                QVERIFY(part->PinItem("1")->linkedSection);
                // Dragged as the user drags it: its wire's end follows the pin.
                part->SetGeometry(QPolygonF() << part->pos() + QPointF(5 * mm, 0));
                editor.Store();
            }
            {
                TBoardEditorStandIn board(project.board);
                QList<TGraphicsItem*> packages = board.Shown(Selvane::ItemPackage);
                QCOMPARE(packages.size(), 1);
                auto* package = static_cast<TGraphicsPackageItem*>(packages.first());
                QVERIFY(package->PadItem("1"));
                QCOMPARE(package->PadItem("1")->linkedWires.size(), 1);
                package->Move(QPointF(0, 5 * mm)); // 5 mm down the scene: y falls in the lines
                board.Store();
            }
            QVERIFY(project.SaveProject(true, false));
        }
        TProject again(path);
        QVERIFY(!again.LoadFailed());
        QCOMPARE(again.schematic->pages.at(0)->defines, KeptPartSheet("N0", 10));
        QCOMPARE(again.schematic->pages.at(2)->defines, untouched);
        const QStringList moved = again.schematic->pages.at(1)->defines;
        QVERIFY2(moved.at(1).startsWith("<part cmp=\"GONE\" cid=\"1\" x=\"30\" y=\"10\""), qPrintable(moved.join('\n')));
        QVERIFY(moved.contains("<rpin id=\"0\" num=\"1\"/>"));
        QVERIFY2(moved.join('\n').contains("<wire x1=\"30\" y1=\"10\" x2=\"40\" y2=\"10\" link1=\"r0\""), qPrintable(moved.join('\n')));
        const QStringList board = again.board->itemLines;
        QVERIFY2(board.at(1).startsWith("<package name=\"GONE_PKG\" cid=\"1\" x=\"20\" y=\"5\""), qPrintable(board.join('\n')));
        QVERIFY2(board.contains("<rpad id=\"0\" num=\"1\"/>"), qPrintable(board.join('\n')));
        QVERIFY2(board.join('\n').contains("link1=\"0\""), qPrintable(board.join('\n')));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectKeepsItsLines test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectKeepsItsLines.moc"
