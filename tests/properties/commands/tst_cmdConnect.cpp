#include "properties/commands/TCmdPartConnect.h"
#include "properties/commands/TCmdPartDisconnect.h"
#include "properties/commands/TCmdPkgConnect.h"
#include "properties/commands/TCmdPkgDisconnect.h"

#include "bench/project/ProjectGenerator.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "objects/project/TBoard.h"
#include "tests/support/ItemMarks.h"
#include "tests/support/SyncedParts.h"
#include "tests/support/TBoardEditorStandIn.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

using ProjectGenerator::mm;

// A project with a sheet open in a schematic editor and the board open in a board editor; the
// editors own what is drawn in them.
struct Editors {
    QTemporaryDir dir;
    std::unique_ptr<TProject> project;
    std::unique_ptr<TSchematicEditorStandIn> sheet;
    std::unique_ptr<TBoardEditorStandIn> editor;

    Editors()
    {
        project.reset(new TProject(dir.filePath("connect.kpr")));
        ProjectGenerator::MakeComponent(*project->cacheLibrary, "TWO", 2, true);
        MakePackage();
        project->CreateSchPage("A", QSize(297, 210));
        project->CreateBoard("PCB");
        sheet.reset(new TSchematicEditorStandIn(project.get()));
        editor.reset(new TBoardEditorStandIn(project->board));
    }

    ~Editors()
    {
        sheet->working->SaveTopItemsFromWorkspace();
        editor.reset();
        sheet.reset();
    }

    TGraphicsPartItem* Part(int number, quint16 id, QPointF const& at)
    {
        TComponent* component = project->cacheLibrary->FindComponent("TWO");
        TGraphicsPartItem* part = component->parts.at(number - 1)->CreatePartItem();
        part->componentName = "TWO";
        part->componentId = id;
        part->setPos(at);
        sheet->Draw(part);
        return part;
    }

    // A wire leaving the part's pin: its first point on the pin's end.
    TGraphicsNetItem* WireAt(TGraphicsPartItem* part)
    {
        TGraphicsPinItem* pin = part->PinItems().first();
        QPointF const end = pin->mapToScene(QPointF(pin->length, 0));
        auto* wire = new TGraphicsNetItem(nullptr);
        wire->SetPoint1(end);
        wire->SetPoint2(end - QPointF(5 * mm, 0));
        sheet->Draw(wire);
        return wire;
    }

    // Two round pads 4 mm apart: the first through-hole, the second on the top side only.
    void MakePackage()
    {
        auto* package = new TPackage("CONN");
        project->cacheLibrary->AddPackage(package, false);
        QList<TGraphicsItem*> pads;
        for (int n = 1; n <= 2; ++n) {
            auto* pad = new TGraphicsPadItem();
            pad->SetNumber(n);
            pad->SetPadShape(TGraphicsPadItem::PadRound);
            pad->setPos((n == 1 ? -2 : 2) * mm, 0);
            if (n == 2)
                pad->fromLayer = pad->toLayer = Selvane::Top;
            pads << pad;
        }
        package->SetGraphicsItems(pads);
    }

    TGraphicsPackageItem* Package(quint16 id, QPointF const& at)
    {
        TGraphicsPackageItem* package = project->cacheLibrary->FindPackage("CONN")->CreatePackageItem(nullptr);
        package->componentId = id;
        package->setPos(at);
        editor->Draw(package);
        return package;
    }

    // A trace on the layer whose `end` (1 or 2) lies on the pad.
    TGraphicsWireItem* TraceAt(TGraphicsPadItem* pad, int end, Selvane::Layer layer = Selvane::Top)
    {
        auto* trace = new TGraphicsWireItem(nullptr);
        trace->SetLayer(layer);
        QPointF const p = pad->scenePos();
        QPointF const q = p + QPointF(4 * mm, 1 * mm);
        trace->SetPoint1(end == 1 ? p : q);
        trace->SetPoint2(end == 1 ? q : p);
        editor->Draw(trace);
        return trace;
    }
};

using Ends = QList<QPair<TGraphicsItem*, TGraphicsItem*> >;

Ends EndsOf(QList<TGraphicsWireItem*> const& traces)
{
    Ends ends;
    for (TGraphicsWireItem* trace : traces)
        ends << qMakePair(trace->link1, trace->link2);
    return ends;
}

} // namespace

class TestCmdConnect : public QObject
{
    Q_OBJECT
private slots:
    // Two parts of one component give one number; a part whose pin is already taken gives an
    // empty entry, and undo leaves that part's own wire alone.
    void partConnectTakesBackOnlyItsLinks()
    {
        Editors e;
        TGraphicsPartItem* first = e.Part(1, 5, QPointF(50 * mm, 50 * mm));
        TGraphicsPartItem* second = e.Part(2, 5, QPointF(100 * mm, 50 * mm));
        TGraphicsNetItem* free = e.WireAt(first);
        TGraphicsNetItem* held = e.WireAt(second);
        QVERIFY(!second->Connect({}).isEmpty());
        auto* cmd = new TCmdPartConnect({first, free, second}, e.project.get());
        QCOMPARE(cmd->ids, QList<unsigned short>{5});
        QCOMPARE(cmd->parts.size(), 2);
        QUndoStack stack;
        stack.push(cmd);
        QCOMPARE(cmd->links.size(), 2);
        QVERIFY(cmd->links.at(1).isEmpty());
        QCOMPARE(free->link1, first->PinItems().first());
        stack.undo();
        QCOMPARE(free->link1, nullptr);
        QCOMPARE(first->PinItems().first()->linkedSection, nullptr);
        QCOMPARE(held->link1, second->PinItems().first());
        QCOMPARE(second->PinItems().first()->linkedSection, held);
        stack.redo();
        QCOMPARE(free->link1, first->PinItems().first());
    }

    void partDisconnectAndUndo()
    {
        Editors e;
        TGraphicsPartItem* part = e.Part(1, 3, QPointF(50 * mm, 50 * mm));
        TGraphicsNetItem* wire = e.WireAt(part);
        part->Connect({});
        TGraphicsNetItem* stray = e.WireAt(part); // touches the pin but was never linked
        QUndoStack stack;
        stack.push(new TCmdPartDisconnect({part}, e.project.get()));
        QCOMPARE(wire->link1, nullptr);
        stack.undo();
        QCOMPARE(wire->link1, part->PinItems().first());
        QCOMPARE(stray->link1, nullptr);
        QCOMPARE(part->PinItems().first()->linkedSection, wire);
    }

    // Traces at a through-hole pad on both sides and at a single-layer pad, unlinked and linked
    // again at the same ends; a trace that merely touches a pad stays free.
    void packageDisconnectUndoLinksExactlyThoseTraces()
    {
        Editors e;
        TGraphicsPackageItem* package = e.Package(1, QPointF(20 * mm, 20 * mm));
        TGraphicsPadItem* hole = package->PadItems(false).at(0);
        TGraphicsPadItem* smd = package->PadItems(false).at(1);
        QList<TGraphicsWireItem*> traces{e.TraceAt(hole, 1), e.TraceAt(hole, 2, Selvane::Bottom), e.TraceAt(smd, 2)};
        QCOMPARE(package->Connect({}, false).size(), 9);
        Ends const linked = EndsOf(traces);
        TGraphicsWireItem* stray = e.TraceAt(smd, 1);
        QUndoStack stack;
        auto* cmd = new TCmdPkgDisconnect({package}, e.project->board);
        stack.push(cmd);
        QCOMPARE(cmd->links.at(0).size(), 9);
        for (TGraphicsWireItem* trace : traces)
            QVERIFY(!trace->link1 && !trace->link2);
        QVERIFY(hole->linkedWires.isEmpty());
        stack.undo();
        QCOMPARE(EndsOf(traces), linked);
        QCOMPARE(hole->linkedWires.size(), 2);
        QCOMPARE(smd->linkedWires, QList<TGraphicsWireItem*>{traces.at(2)});
        QVERIFY(!stray->link1);
        stack.redo();
        QVERIFY(smd->linkedWires.isEmpty());
    }

    void packageAndTieConnectAndUndo()
    {
        Editors e;
        TGraphicsPackageItem* package = e.Package(2, QPointF(20 * mm, 20 * mm));
        auto* tie = new TGraphicsNetTiePcbItem(nullptr);
        tie->cid = 9;
        tie->SetLayer(Selvane::Top);
        tie->setPos(60 * mm, 20 * mm);
        e.editor->Draw(tie);
        TGraphicsWireItem* atPad = e.TraceAt(package->PadItems(false).at(0), 1);
        TGraphicsWireItem* atTie = e.TraceAt(tie->pad2, 2);
        QUndoStack stack;
        auto* cmd = new TCmdPkgConnect({package, tie}, e.project->board);
        QCOMPARE(cmd->workspace, &e.editor->workspace);
        stack.push(cmd);
        QCOMPARE(atPad->link1, package->PadItems(false).at(0));
        QCOMPARE(atTie->link2, tie->pad2);
        stack.undo();
        QVERIFY(!atPad->link1);
        QVERIFY(!atTie->link2);
        QVERIFY(tie->pad2->linkedWires.isEmpty());
    }

    void givenOnlyTextsKeepsNothing()
    {
        Editors e;
        TGraphicsPackageItem* package = e.Package(4, QPointF(20 * mm, 20 * mm));
        TGraphicsWireItem* trace = e.TraceAt(package->PadItems(false).at(0), 1);
        auto* text = new TGraphicsTextItem(nullptr);
        e.editor->Draw(text);
        QUndoStack stack;
        auto* cmd = new TCmdPkgConnect({text, nullptr}, e.project->board);
        QVERIFY(cmd->items.isEmpty());
        QCOMPARE(cmd->workspace, nullptr);
        stack.push(cmd);
        QVERIFY(cmd->links.isEmpty());
        QVERIFY(!trace->link1);
        stack.undo();
    }

    // The package deleted while the command is done drops out; the other keeps its own triples.
    void deletedPackageIsSkipped()
    {
        Editors e;
        TGraphicsPackageItem* gone = e.Package(1, QPointF(20 * mm, 20 * mm));
        TGraphicsPackageItem* kept = e.Package(2, QPointF(60 * mm, 20 * mm));
        e.TraceAt(gone->PadItems(false).at(0), 1);
        TGraphicsWireItem* trace = e.TraceAt(kept->PadItems(false).at(0), 2);
        gone->Connect({}, false);
        kept->Connect({}, false);
        QUndoStack stack;
        auto* cmd = new TCmdPkgDisconnect({gone, kept}, e.project->board);
        stack.push(cmd);
        QVERIFY(!trace->link2);
        delete gone;
        stack.undo();
        QCOMPARE(cmd->items, QList<TGraphicsItem*>{kept});
        QCOMPARE(cmd->links.size(), 1);
        QCOMPARE(trace->link2, kept->PadItems(false).at(0));
        stack.redo();
        QVERIFY(!trace->link2);
        stack.undo();
        QCOMPARE(trace->link2, kept->PadItems(false).at(0));
    }

    // Synchronisation deletes the package of a component taken off the sheet and makes packages
    // for the parts drawn since, new items wherever memory puts them. Undo gives the traces only to
    // the pads they were taken from, so none to a new package; redo unlinks the package of the
    // component, the new one when the component was drawn again, and no other.
    void disconnectUndoneAfterSynchronisationRemadeThePackage_data()
    {
        QTest::addColumn<bool>("drawnAgain");
        QTest::newRow("component taken off, another drawn") << false;
        QTest::newRow("component taken off and drawn again") << true;
    }

    void disconnectUndoneAfterSynchronisationRemadeThePackage()
    {
        QFETCH(bool, drawnAgain);
        Editors e;
        TBoard* board = e.project->board;
        TGraphicsPartItem* taken = SyncedParts::Draw(*e.sheet, 1, "CONN");
        board->SynchronizeComponents({});
        TGraphicsPackageItem* gone = SyncedParts::PackageOf(*e.editor, 1);
        QVERIFY(gone);
        MarkItem(gone);
        // Away from where the packer puts new packages.
        gone->Move(QPointF(60 * mm, 60 * mm));
        QList<TGraphicsWireItem*> traces{e.TraceAt(gone->PadItems(false).at(0), 1),
                                         e.TraceAt(gone->PadItems(false).at(1), 2)};
        QCOMPARE(gone->Connect({}, false).size(), 6);
        QUndoStack stack;
        auto* cmd = new TCmdPkgDisconnect({gone}, board);
        stack.push(cmd);
        Ends const free{{nullptr, nullptr}, {nullptr, nullptr}};
        QCOMPARE(EndsOf(traces), free);

        SyncedParts::Remove(*e.sheet, taken);
        board->SynchronizeComponents({});
        QVERIFY(!SyncedParts::PackageOf(*e.editor, 1));
        const quint16 drawn = drawnAgain ? 1 : 3;
        SyncedParts::Draw(*e.sheet, drawn, "CONN");
        board->SynchronizeComponents({});
        TGraphicsPackageItem* made = SyncedParts::PackageOf(*e.editor, drawn);
        QVERIFY(made);
        QCOMPARE(MarkOf(made), 0);
        // The new package's own trace, which undo leaves alone.
        TGraphicsWireItem* own = e.TraceAt(made->PadItems(false).at(0), 1);
        QCOMPARE(made->Connect({}, false).size(), 3);

        stack.undo();
        QCOMPARE(EndsOf(traces), free);
        QCOMPARE(made->PadItems(false).at(0)->linkedWires, QList<TGraphicsWireItem*>{own});
        QVERIFY(made->PadItems(false).at(1)->linkedWires.isEmpty());
        QCOMPARE(cmd->items.size(), drawnAgain ? 1 : 0);
        stack.redo();
        QCOMPARE(own->link1 == nullptr, drawnAgain);
        QCOMPARE(EndsOf(traces), free);
    }
};

QTEST_MAIN(TestCmdConnect)
#include "tst_cmdConnect.moc"
