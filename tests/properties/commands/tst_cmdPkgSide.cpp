#include "properties/commands/TCmdPkgSide.h"
#include "properties/commands/TCmdWireDelNode.h"

#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "tests/support/ItemMarks.h"
#include "tests/support/PackageBoard.h"
#include "tests/support/SyncedParts.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

constexpr double mm = 11.811023622047244;

QPointF Mm(double x, double y)
{
    return QPointF(x * mm, y * mm);
}

// Three round pads: 1 through-hole at (-2, 0) mm, 2 on the top side only at (2, 0) mm, 3 through-hole
// at (0, 4) mm.
QList<TGraphicsItem*> SidePads()
{
    QList<TGraphicsItem*> pads;
    QList<QPointF> const at{Mm(-2, 0), Mm(2, 0), Mm(0, 4)};
    for (int n = 1; n <= 3; ++n) {
        auto* pad = new TGraphicsPadItem();
        pad->SetNumber(n);
        pad->SetPadShape(TGraphicsPadItem::PadRound);
        pad->setPos(at.at(n - 1));
        if (n == 2)
            pad->fromLayer = pad->toLayer = Selvane::Top;
        pads << pad;
    }
    return pads;
}

// A board open in a board editor, with the package "SIDE" of those pads.
struct Board : PackageBoard {
    Board() : PackageBoard("SIDE", SidePads()) {}

    // Placed so that its pads stand where the library puts them around `at` (mm).
    TGraphicsPackageItem* Package(quint16 id, QPointF const& at)
    {
        TGraphicsPackageItem* package = Place();
        package->componentId = id;
        package->setPos(at * mm - (Pad(package, 3)->scenePos() - Mm(0, 4)) + package->pos());
        return package;
    }

    static TGraphicsPadItem* Pad(TGraphicsPackageItem* package, int number)
    {
        return package->PadItems(false).at(number - 1);
    }

    TGraphicsWireItem* Trace(QPointF const& a, QPointF const& b, Selvane::Layer layer = Selvane::Top)
    {
        auto* trace = new TGraphicsWireItem(nullptr);
        trace->SetLayer(layer);
        trace->SetPoint1(a);
        trace->SetPoint2(b);
        editor->Draw(trace);
        return trace;
    }

    // Links the first section's second end to the second one's first end.
    static void Join(TGraphicsWireItem* first, TGraphicsWireItem* second)
    {
        first->link2 = second;
        second->link1 = first;
    }

    static void LinkTo(TGraphicsWireItem* trace, bool firstEnd, TGraphicsViaItem* via)
    {
        (firstEnd ? trace->link1 : trace->link2) = via;
        via->AddLinkedWire(trace);
    }
};

// The board with the project's schematic open beside it: synchronisation makes the packages of the
// parts drawn on the sheet, those of components 1 and 2 to begin with.
struct SyncedBoard : Board {
    std::unique_ptr<TSchematicEditorStandIn> sheet;
    QList<TGraphicsPartItem*> parts;

    SyncedBoard()
    {
        project->CreateSchPage("A", QSize(297, 210));
        project->sync = 1;
        sheet.reset(new TSchematicEditorStandIn(project.get()));
        for (quint16 id : {1, 2})
            parts << SyncedParts::Draw(*sheet, id, packageName);
        Sync();
    }

    void Sync() { board()->SynchronizeComponents({}); }
    TGraphicsPackageItem* PackageOf(quint16 id) const { return SyncedParts::PackageOf(*editor, id); }
};

QList<QLineF> Lines(QList<TGraphicsWireItem*> const& traces)
{
    QList<QLineF> lines;
    for (TGraphicsWireItem* trace : traces)
        lines << QLineF(trace->Point1(), trace->Point2());
    return lines;
}

bool Near(QPointF const& a, QPointF const& b)
{
    return qAbs(a.x() - b.x()) + qAbs(a.y() - b.y()) < 1e-6;
}

} // namespace

class TestCmdPkgSide : public QObject
{
    Q_OBJECT
private slots:
    void packageOnTheSideIsNotKept()
    {
        Board b;
        TGraphicsPackageItem* top = b.Package(1, QPointF(20, 20));
        TGraphicsPackageItem* flipped = b.Package(2, QPointF(40, 20));
        TCmdPkgSide cmd({top, flipped, nullptr}, Selvane::TopPackage, b.board());
        QVERIFY(cmd.packages.isEmpty());
        TCmdPkgSide down({top, flipped}, Selvane::BotPackage, b.board());
        QCOMPARE(down.packages, (QList<TGraphicsPackageItem*>{top, flipped}));
        QCOMPARE(down.oldLayers, (QList<Selvane::Layer>{Selvane::TopPackage, Selvane::TopPackage}));
    }

    // A straight section at the pad keeps its straight leg at the pad; one at 30 degrees starts
    // with the 45-degree leg. The section beyond ends where it ended.
    void bendFollowsTheAngleAtThePad_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QPointF>("bend");
        // Pad 1 lands at (52, 50) mm; the far end is (40, 30) mm.
        QTest::newRow("0 degrees") << 0.0 << Mm(52, 42);
        QTest::newRow("30 degrees") << 30.0 << Mm(40, 38);
        // Straight up from a through-hole pad: the flip drags the pad end along and leaves the
        // section slanted, but the angle it had before decides, so the straight leg stays first.
        QTest::newRow("90 degrees") << 90.0 << Mm(52, 42);
    }

    void bendFollowsTheAngleAtThePad()
    {
        QFETCH(double, degrees);
        QFETCH(QPointF, bend);
        Board b;
        TGraphicsPackageItem* package = b.Package(1, QPointF(50, 50));
        TGraphicsPadItem* hole = Board::Pad(package, 1);
        QVERIFY(Near(hole->scenePos(), Mm(48, 50)));
        double const r = qDegreesToRadians(degrees);
        QPointF const node = hole->scenePos() + Mm(-8 * std::cos(r), -8 * std::sin(r));
        TGraphicsWireItem* w = b.Trace(hole->scenePos(), node);
        TGraphicsWireItem* n = b.Trace(node, Mm(40, 30));
        Board::Join(w, n);
        QCOMPARE(package->Connect({}, false).size(), 3);
        QList<QLineF> const before = Lines({w, n});
        QUndoStack stack;
        stack.push(new TCmdPkgSide({package}, Selvane::BotPackage, b.board()));
        QCOMPARE(package->layer, int(Selvane::BotPackage));
        QVERIFY(Near(hole->scenePos(), Mm(52, 50)));
        QCOMPARE(w->link1, hole);
        QVERIFY(Near(w->Point1(), Mm(52, 50)));
        QVERIFY(Near(w->Point2(), bend));
        QVERIFY(Near(n->Point1(), bend));
        QVERIFY(Near(n->Point2(), Mm(40, 30)));
        QList<QLineF> const flipped = Lines({w, n});
        stack.undo();
        QCOMPARE(Lines({w, n}), before);
        QCOMPARE(package->layer, int(Selvane::TopPackage));
        stack.redo();
        QCOMPARE(Lines({w, n}), flipped);
    }

    // Through-hole pads keep their traces; a single-layer pad lets its trace go and takes the one
    // its new place touches; undo gives back exactly the links from before.
    void singleLayerPadsLinkWhatTheyTouch()
    {
        Board b;
        TGraphicsPackageItem* package = b.Package(1, QPointF(50, 50));
        TGraphicsPadItem* smd = Board::Pad(package, 2);
        TGraphicsPadItem* hole = Board::Pad(package, 1);
        TGraphicsWireItem* atSmd = b.Trace(smd->scenePos(), Mm(60, 50));
        TGraphicsWireItem* atHole = b.Trace(Mm(48, 60), hole->scenePos(), Selvane::Bottom);
        QCOMPARE(package->Connect({}, false).size(), 6);
        // Where the single-layer pad lands, on the side it goes to.
        TGraphicsWireItem* waiting = b.Trace(Mm(48, 50), Mm(40, 50), Selvane::Bottom);
        QList<QLineF> const before = Lines({atSmd, atHole, waiting});
        QUndoStack stack;
        stack.push(new TCmdPkgSide({package}, Selvane::BotPackage, b.board()));
        QCOMPARE(smd->fromLayer, int(Selvane::Bottom));
        QVERIFY(!atSmd->link1);
        QCOMPARE(waiting->link1, smd);
        QCOMPARE(atHole->link2, hole);
        // Far end free: recorded, but not bent.
        QCOMPARE(QLineF(atSmd->Point1(), atSmd->Point2()), before.at(0));
        stack.undo();
        QCOMPARE(atSmd->link1, smd);
        QVERIFY(!waiting->link1);
        QCOMPARE(smd->linkedWires, QList<TGraphicsWireItem*>{atSmd});
        QCOMPARE(atHole->link2, hole);
        QCOMPARE(Lines({atSmd, atHole, waiting}), before);
    }

    // A via beyond the section gets a zero-length section, taken out by undo and put back by redo;
    // the command deletes it while undone.
    void viaAtTheFarEndGetsAZeroLengthSection()
    {
        Board b;
        TGraphicsPackageItem* package = b.Package(1, QPointF(50, 50));
        TGraphicsPadItem* hole = Board::Pad(package, 1);
        auto* via = new TGraphicsViaItem(nullptr);
        via->setPos(Mm(40, 30));
        b.editor->Draw(via);
        TGraphicsWireItem* w = b.Trace(hole->scenePos(), via->scenePos());
        Board::LinkTo(w, false, via);
        package->Connect({}, false);
        QUndoStack stack;
        auto* cmd = new TCmdPkgSide({package}, Selvane::BotPackage, b.board());
        stack.push(cmd);
        QCOMPARE(cmd->inserted.size(), 1);
        TGraphicsSectionItem* zero = cmd->inserted.first();
        QCOMPARE(w->link2, zero);
        QCOMPARE(zero->link1, w);
        QCOMPARE(zero->link2, via);
        QCOMPARE(via->linkedWires, QList<TGraphicsWireItem*>{static_cast<TGraphicsWireItem*>(zero)});
        QVERIFY(Near(zero->Point2(), via->scenePos()));
        QVERIFY(Near(zero->Point1(), w->Point2()));
        stack.undo();
        QCOMPARE(w->link2, via);
        QCOMPARE(via->linkedWires, QList<TGraphicsWireItem*>{w});
        QVERIFY(!zero->scene());
        QVERIFY(Near(w->Point1(), Mm(48, 50)));
        QVERIFY(Near(w->Point2(), Mm(40, 30)));
        stack.redo();
        QCOMPARE(w->link2, zero);
        QVERIFY(zero->scene());
        QCOMPARE(via->linkedWires, QList<TGraphicsWireItem*>{static_cast<TGraphicsWireItem*>(zero)});
        stack.undo();
    }

    // Done, the inserted section is the scene's, or that of a later edit that took it off again;
    // undone, it is the command's. Clearing the history deletes it once in every case.
    void insertedSectionBelongsToTheCommandWhileUndone_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("done") << "done";
        QTest::newRow("undone") << "undone";
        QTest::newRow("done, then taken out by a node removal") << "taken";
    }

    void insertedSectionBelongsToTheCommandWhileUndone()
    {
        QFETCH(QString, state);
        Board b;
        TGraphicsPackageItem* package = b.Package(1, QPointF(50, 50));
        auto* via = new TGraphicsViaItem(nullptr);
        via->setPos(Mm(40, 30));
        b.editor->Draw(via);
        TGraphicsWireItem* w = b.Trace(Board::Pad(package, 1)->scenePos(), via->scenePos());
        Board::LinkTo(w, false, via);
        package->Connect({}, false);
        std::unique_ptr<QUndoStack> stack(new QUndoStack);
        auto* cmd = new TCmdPkgSide({package}, Selvane::BotPackage, b.board());
        stack->push(cmd);
        QCOMPARE(cmd->inserted.size(), 1);
        auto* zero = dynamic_cast<TGraphicsWireItem*>(cmd->inserted.first());
        QVERIFY(zero);
        if (state == "undone")
            stack->undo();
        if (state == "taken") {
            stack->push(new TCmdWireDelNode(w, zero));
            QVERIFY(!zero->scene());
        }
        stack->clear();
        QCOMPARE(b.editor->Shown(Selvane::ItemWire).size(), state == "done" ? 2 : 1);
        QCOMPARE(w->link2, state == "done" ? static_cast<TGraphicsItem*>(zero) : via);
    }

    // A section recorded twice comes back to its line from before the flip.
    void sectionBetweenTwoFlippedPadsComesBack_data()
    {
        QTest::addColumn<bool>("onePackage");
        QTest::newRow("two packages") << false;
        QTest::newRow("two pads of one package") << true;
    }

    void sectionBetweenTwoFlippedPadsComesBack()
    {
        QFETCH(bool, onePackage);
        Board b;
        TGraphicsPackageItem* first = b.Package(1, QPointF(20, 20));
        TGraphicsPackageItem* second = onePackage ? first : b.Package(2, QPointF(50, 30));
        TGraphicsPadItem* from = Board::Pad(first, 1);
        TGraphicsPadItem* to = Board::Pad(second, 3);
        QPointF const node(from->scenePos().x() + 3 * mm, to->scenePos().y() + 7 * mm);
        TGraphicsWireItem* wa = b.Trace(from->scenePos(), node);
        TGraphicsWireItem* wb = b.Trace(node, to->scenePos());
        Board::Join(wa, wb);
        first->Connect({}, false);
        if (!onePackage)
            second->Connect({}, false);
        QCOMPARE(wa->link1, from);
        QCOMPARE(wb->link2, to);
        QList<QLineF> const before = Lines({wa, wb});
        QList<TGraphicsPackageItem*> packages{first};
        if (!onePackage)
            packages << second;
        QUndoStack stack;
        auto* cmd = new TCmdPkgSide(packages, Selvane::BotPackage, b.board());
        stack.push(cmd);
        QCOMPARE(cmd->sections.count(wa), 2);
        QList<QLineF> const flipped = Lines({wa, wb});
        QVERIFY(flipped != before);
        for (int round = 0; round < 2; ++round) {
            stack.undo();
            QCOMPARE(Lines({wa, wb}), before);
            stack.redo();
            QCOMPARE(Lines({wa, wb}), flipped);
        }
    }

    // The rat lines of the flipped package's component are rebuilt; component number 0 is none.
    void ratLinesOfTheComponentOnly_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("rats");
        QTest::newRow("component 5") << 5 << true;
        QTest::newRow("component 0") << 0 << false;
    }

    void ratLinesOfTheComponentOnly()
    {
        QFETCH(int, id);
        QFETCH(bool, rats);
        Board b;
        TGraphicsPackageItem* flipped = b.Package(quint16(id), QPointF(20, 20));
        TGraphicsPackageItem* other = b.Package(7, QPointF(50, 20));
        Board::Pad(flipped, 1)->SetNet("N1");
        Board::Pad(other, 1)->SetNet("N1");
        QVERIFY(b.editor->Shown(Selvane::ItemRatLine).isEmpty());
        QUndoStack stack;
        stack.push(new TCmdPkgSide({flipped}, Selvane::BotPackage, b.board()));
        QCOMPARE(!b.editor->Shown(Selvane::ItemRatLine).isEmpty(), rats);
    }

    // A package gone from the board drops out; the other is still flipped back.
    void deletedPackageIsSkipped()
    {
        Board b;
        TGraphicsPackageItem* gone = b.Package(1, QPointF(20, 20));
        TGraphicsPackageItem* kept = b.Package(2, QPointF(50, 20));
        QUndoStack stack;
        auto* cmd = new TCmdPkgSide({gone, kept}, Selvane::BotPackage, b.board());
        stack.push(cmd);
        delete gone;
        stack.undo();
        QCOMPARE(cmd->packages, QList<TGraphicsPackageItem*>{kept});
        QCOMPARE(cmd->oldLayers, QList<Selvane::Layer>{Selvane::TopPackage});
        QCOMPARE(kept->layer, int(Selvane::TopPackage));
        stack.redo();
        QCOMPARE(kept->layer, int(Selvane::BotPackage));
    }

    // Synchronisation deletes the package of a component taken off the sheet and makes packages
    // for the parts drawn since, new items wherever memory puts them. Undo flips back the package
    // of the flipped component or none, never another component's, and gives the trace links it
    // took only to the pads it took them from.
    void undoAfterSynchronisationRemadeThePackages_data()
    {
        QTest::addColumn<bool>("drawnAgain");
        QTest::newRow("component taken off, another drawn") << false;
        QTest::newRow("component taken off and drawn again") << true;
    }

    void undoAfterSynchronisationRemadeThePackages()
    {
        QFETCH(bool, drawnAgain);
        SyncedBoard b;
        TGraphicsPackageItem* flipped = b.PackageOf(1);
        TGraphicsPackageItem* other = b.PackageOf(2);
        QVERIFY(flipped && other);
        MarkItems(QList<TGraphicsPackageItem*>{flipped, other});
        // Placed by the user on the bottom, away from where the packer puts new packages, with a
        // trace at its single-layer pad that the flip to the top lets go.
        flipped->Move(Mm(60, 60));
        flipped->SetLayer(Selvane::BotPackage);
        TGraphicsPadItem* smd = Board::Pad(flipped, 2);
        TGraphicsWireItem* trace = b.Trace(smd->scenePos(), smd->scenePos() + Mm(0, 6), Selvane::Bottom);
        QCOMPARE(flipped->Connect({}, false).size(), 3);
        QUndoStack stack;
        auto* cmd = new TCmdPkgSide({flipped}, Selvane::TopPackage, b.board());
        stack.push(cmd);
        QVERIFY(!trace->link1);

        SyncedParts::Remove(*b.sheet, b.parts.at(0));
        b.Sync();
        QVERIFY(!b.PackageOf(1));
        const quint16 drawn = drawnAgain ? 1 : 3;
        SyncedParts::Draw(*b.sheet, drawn, b.packageName);
        b.Sync();
        TGraphicsPackageItem* made = b.PackageOf(drawn);
        QVERIFY(made);
        QCOMPARE(MarkOf(made), 0);
        QCOMPARE(made->layer, int(Selvane::TopPackage));

        stack.undo();
        QCOMPARE(made->layer, int(drawnAgain ? Selvane::BotPackage : Selvane::TopPackage));
        QCOMPARE(cmd->packages.size(), drawnAgain ? 1 : 0);
        QCOMPARE(MarkOf(b.PackageOf(2)), 2);
        QCOMPARE(other->layer, int(Selvane::TopPackage));
        QVERIFY(!trace->link1);
        for (TGraphicsPadItem* pad : made->PadItems(false))
            QVERIFY(pad->linkedWires.isEmpty());
        stack.redo();
        QCOMPARE(made->layer, int(Selvane::TopPackage));
        QCOMPARE(other->layer, int(Selvane::TopPackage));
        stack.undo();
        QCOMPARE(made->layer, int(drawnAgain ? Selvane::BotPackage : Selvane::TopPackage));
    }

    // A trace straight from a flipped pad to a pad of another component's package gets a
    // zero-length section at that pad. Synchronisation deletes that package while the flip is
    // undone, letting the trace go: redo puts the section back at the trace's free end and follows
    // no link to the deleted pad.
    void redoAfterSynchronisationDeletedThePackageBeyondATrace()
    {
        SyncedBoard b;
        TGraphicsPackageItem* flipped = b.PackageOf(1);
        TGraphicsPackageItem* beyond = b.PackageOf(2);
        QVERIFY(flipped && beyond);
        flipped->Move(Mm(60, 60) - flipped->scenePos());
        beyond->Move(Mm(90, 50) - beyond->scenePos());
        TGraphicsPadItem* from = Board::Pad(flipped, 1);
        TGraphicsPadItem* to = Board::Pad(beyond, 1);
        TGraphicsWireItem* trace = b.Trace(from->scenePos(), to->scenePos());
        flipped->Connect({}, false);
        beyond->Connect({}, false);
        QCOMPARE(trace->link1, from);
        QCOMPARE(trace->link2, to);
        QUndoStack stack;
        auto* cmd = new TCmdPkgSide({flipped}, Selvane::BotPackage, b.board());
        stack.push(cmd);
        QCOMPARE(cmd->inserted.size(), 1);
        TGraphicsSectionItem* zero = cmd->inserted.first();
        QCOMPARE(zero->link2, to);
        stack.undo();
        QCOMPARE(trace->link2, to);

        SyncedParts::Remove(*b.sheet, b.parts.at(1));
        b.Sync();
        QVERIFY(!b.PackageOf(2));
        QVERIFY(!trace->link2);
        stack.redo();
        QCOMPARE(trace->link1, from);
        QCOMPARE(trace->link2, zero);
        QCOMPARE(zero->link1, trace);
        QVERIFY(!zero->link2);
        QVERIFY(zero->scene());
        stack.undo();
        QCOMPARE(trace->link1, from);
        QVERIFY(!trace->link2);
        QVERIFY(!zero->scene());
        stack.redo();
        QCOMPARE(trace->link2, zero);
    }
};

QTEST_MAIN(TestCmdPkgSide)
#include "tst_cmdPkgSide.moc"
