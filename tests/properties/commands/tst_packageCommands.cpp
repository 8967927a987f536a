/*
 * Tests the undo commands for board packages: locking, the reference designator and value texts,
 * and position. Helpers build a package with one pad, a top-layer trace, and a Board fixture
 * holding a project whose board is open in a workspace with three packages, U1 and U2 selected.
 * Each test builds a command, runs redo and undo directly or through a QUndoStack, and checks item
 * state after every step. Stack tests also check which pushes merge into an existing step. Fonts
 * load once before all tests, and settings are cleared before each one.
 */
#include "properties/commands/TCmdLock.h"
#include "properties/commands/TCmdPackageRefDes.h"
#include "properties/commands/TCmdPackageValue.h"
#include "properties/commands/TCmdPkgPos.h"

#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "application/TApplication.h"
#include "tests/support/ApplicationFonts.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Scene units per millimetre; tests write lengths as n * mm so positions read in millimetres.
constexpr double mm = 11.811023622047244;

// A placed package with one through-hole pad "1" at its origin.
std::unique_ptr<TGraphicsPackageItem> Package(QString const& refDes, QString const& value, quint16 componentId = 0)
{
    TGraphicsPadItem pad;
    // Number "1" is the key positionRedoneAfterUndoReplaysTheFirstMove later passes to PadItem to
    // find this pad in the scene.
    pad.number = QStringLiteral("1");
    pad.SetPadShape(TGraphicsPadItem::PadRound);
    auto package = std::make_unique<TGraphicsPackageItem>();
    package->SetGraphicsItems({&pad}, true);
    package->SetRefDes(refDes);
    package->SetValue(value);
    package->componentId = componentId;
    return package;
}

// Tests chain two of these to a pad to check that a package move drags the attached trace and that
// undo puts it back.
std::unique_ptr<TGraphicsWireItem> Trace(QPointF const& a, QPointF const& b)
{
    auto trace = std::make_unique<TGraphicsWireItem>();
    trace->SetPoint1(a);
    trace->SetPoint2(b);
    trace->SetLayer(Selvane::Top);
    return trace;
}

// A project whose board is shown in a workspace, with three packages on it: U1 and U2 selected,
// U2 belonging to schematic component 1, U3 not selected.
struct Board {
    // Members are destroyed in reverse order, so the packages go first, then the project, the
    // workspace and last the temporary directory holding the project file.
    QTemporaryDir dir;
    TWorkspace ws{Selvane::WorkspaceBoard};
    std::unique_ptr<TProject> project;
    std::unique_ptr<TGraphicsPackageItem> u1 = Package(QStringLiteral("U1"), QStringLiteral("LM358"));
    std::unique_ptr<TGraphicsPackageItem> u2 = Package(QStringLiteral("U2"), QStringLiteral("NE555"), 1);
    std::unique_ptr<TGraphicsPackageItem> u3 = Package(QStringLiteral("U3"), QStringLiteral("TL431"));

    // The board is opened in ws before the packages are put into it, and U1 and U2 are then
    // selected; the text commands take their targets from this selection.
    Board()
    {
        project.reset(new TProject(dir.filePath(QStringLiteral("p.kpr"))));
        project->CreateBoard(QStringLiteral("PCB"))->SetOpen(true, &ws);
        for (auto* package : {u1.get(), u2.get(), u3.get()})
            package->ToScene(&ws);
        u1->SetSingleFlag(TGraphicsItem::FlagSelected, true);
        u2->SetSingleFlag(TGraphicsItem::FlagSelected, true);
    }

    // Returns the three texts in U1, U2, U3 order, e.g. {"LM358", "NE555", "TL431"} for values, so
    // a test compares the whole board in one check.
    QStringList Texts(bool value) const
    {
        QStringList texts;
        for (auto* package : {u1.get(), u2.get(), u3.get()})
            texts << (value ? package->value : package->refDes);
        return texts;
    }
};

} // namespace

class TestPackageCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(ApplicationFonts::Load()); }
    // Clearing the store before each slot keeps a setting written by one test from reaching the
    // next.
    void init() { TSettings::Store()->clear(); }

    // The selection mixes an already locked package, a via, an unlocked package and a schematic
    // part; the via never takes the lock, and undo gives each item its own earlier flag.
    void lockUndoUnlocksOnlyWhatWasUnlocked()
    {
        auto locked = Package(QStringLiteral("U1"), QString());
        locked->SetTFlag(TGraphicsItem::FlagLocked, true);
        auto unlocked = Package(QStringLiteral("U2"), QString());
        TGraphicsPartItem part;
        TGraphicsViaItem via;
        QList<TGraphicsItem*> selection{locked.get(), &via, unlocked.get(), &part};

        QUndoStack stack;
        stack.push(new TCmdLock(selection, true));
        QVERIFY(locked->IsFlag(TGraphicsItem::FlagLocked));
        QVERIFY(unlocked->IsFlag(TGraphicsItem::FlagLocked));
        QVERIFY(part.IsFlag(TGraphicsItem::FlagLocked));
        QVERIFY(!via.IsFlag(TGraphicsItem::FlagLocked));
        // The same state again is no step of its own; another state is.
        stack.push(new TCmdLock(selection, true));
        QCOMPARE(stack.count(), 1);
        stack.push(new TCmdLock(selection, false));
        QCOMPARE(stack.count(), 2);
        // The first undo reverses the unlock, the second the lock, so the package locked
        // beforehand stays locked.
        stack.undo();
        stack.undo();
        QVERIFY(locked->IsFlag(TGraphicsItem::FlagLocked));
        QVERIFY(!unlocked->IsFlag(TGraphicsItem::FlagLocked));
        QVERIFY(!part.IsFlag(TGraphicsItem::FlagLocked));
    }

    // The lock reaches the package's own text locks, which its moves obey; undo gives each text
    // back the lock it had.
    void lockSetsThePackagesTextLocks_data()
    {
        QTest::addColumn<bool>("refDes");
        QTest::addColumn<bool>("value");
        QTest::addRow("both free") << false << false;
        QTest::addRow("reference designator locked") << true << false;
        QTest::addRow("value locked") << false << true;
    }

    // After redo both text locks are set whatever the row started with; undo restores the row's
    // own pair, and the part's reference designator lock goes back to false.
    void lockSetsThePackagesTextLocks()
    {
        QFETCH(bool, refDes);
        QFETCH(bool, value);
        auto package = Package(QStringLiteral("U1"), QStringLiteral("LM358"));
        package->SetRefDesLocked(refDes);
        package->SetValueLocked(value);
        TGraphicsPartItem part;
        part.SetValueLocked(value);
        QUndoStack stack;
        stack.push(new TCmdLock({package.get(), &part}, true));
        QVERIFY(package->refDesLocked && package->valueLocked);
        QVERIFY(part.refDesLocked && part.valueLocked);
        QVERIFY(package->IsFlag(TGraphicsItem::FlagLocked));
        stack.undo();
        QCOMPARE(package->refDesLocked, refDes);
        QCOMPARE(package->valueLocked, value);
        QVERIFY(!package->IsFlag(TGraphicsItem::FlagLocked));
        QVERIFY(!part.refDesLocked);
        QCOMPARE(part.valueLocked, value);
        // Unlocking clears both text locks of the package, not just the flag.
        stack.redo();
        stack.push(new TCmdLock({package.get()}, false));
        QVERIFY(!package->refDesLocked && !package->valueLocked);
    }

    void texts_data()
    {
        QTest::addColumn<bool>("value");
        QTest::addRow("reference designator") << false;
        QTest::addRow("value") << true;
    }

    void texts()
    {
        QFETCH(bool, value);
        // The lambda returns a TCmdPackageRefDes pointer for both commands, so TCmdPackageValue is
        // driven through that base type.
        auto make = [value](TProject* project) -> TCmdPackageRefDes* {
            if (value)
                return new TCmdPackageValue(QStringLiteral("X"), project);
            return new TCmdPackageRefDes(QStringLiteral("X"), project);
        };
        Board board;
        const QStringList before = board.Texts(value);

        // Not synchronised: every selected package takes the text.
        std::unique_ptr<TCmdPackageRefDes> cmd(make(board.project.get()));
        // Building the command changes no text; only redo writes it.
        QCOMPARE(board.Texts(value), before);
        cmd->redo();
        QCOMPARE(board.Texts(value), (QStringList{QStringLiteral("X"), QStringLiteral("X"), before.at(2)}));
        // Switching synchronisation on in between still gives back every text the redo changed.
        board.project->sync = 1;
        cmd->undo();
        QCOMPARE(board.Texts(value), before);

        // Synchronised: the package of a schematic component keeps its text.
        cmd.reset(make(board.project.get()));
        // With sync on, only U1 is kept: U2 has a componentId and U3 is not selected.
        QCOMPARE(cmd->items, QList<TGraphicsPackageItem*>{board.u1.get()});
        cmd->redo();
        QCOMPARE(board.Texts(value), (QStringList{QStringLiteral("X"), before.at(1), before.at(2)}));
        cmd->undo();
        QCOMPARE(board.Texts(value), before);

        // The other text is never touched.
        QCOMPARE(board.Texts(!value), value ? (QStringList{"U1", "U2", "U3"}) : (QStringList{"LM358", "NE555", "TL431"}));
    }

    // With both selections cleared the command holds no items, and redo and undo leave every text
    // as it was; with a null project the items stay empty after redo too.
    void textsWithNothingSelectedOrNoBoardChangeNothing()
    {
        Board board;
        board.u1->SetSingleFlag(TGraphicsItem::FlagSelected, false);
        board.u2->SetSingleFlag(TGraphicsItem::FlagSelected, false);
        TCmdPackageRefDes none(QStringLiteral("X"), board.project.get());
        QVERIFY(none.items.isEmpty());
        none.redo();
        none.undo();
        QCOMPARE(board.Texts(false), (QStringList{"U1", "U2", "U3"}));

        TCmdPackageValue noProject(QStringLiteral("X"), nullptr);
        noProject.redo();
        QVERIFY(noProject.items.isEmpty());
    }

    void textsSkipPackagesDeletedFromTheBoard()
    {
        Board board;
        TCmdPackageRefDes cmd(QStringLiteral("X"), board.project.get());
        QCOMPARE(cmd.items.size(), 2);
        cmd.redo();
        // U1 is destroyed between redo and undo; undo drops it and keeps items and oldValues in
        // step, so only U2 and its old "U2" remain, and the next redo sets only U2.
        board.u1.reset();
        cmd.undo();
        QCOMPARE(cmd.items, QList<TGraphicsPackageItem*>{board.u2.get()});
        QCOMPARE(cmd.oldValues, QStringList{QStringLiteral("U2")});
        QCOMPARE(board.u2->refDes, QStringLiteral("U2"));
        cmd.redo();
        QCOMPARE(board.u2->refDes, QStringLiteral("X"));
    }

    // A package the user moves is no longer the packer's to place; undo gives the flag back as
    // it was.
    void positionUndoGivesBackTheNewFlag_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addRow("new") << true;
        QTest::addRow("placed") << false;
    }

    // A move clears isNew; undo gives back the row's value, and the loop runs twice so a second
    // redo clears it again and a second undo still restores it.
    void positionUndoGivesBackTheNewFlag()
    {
        QFETCH(bool, isNew);
        TWorkspace ws(Selvane::WorkspaceBoard);
        auto package = Package(QStringLiteral("U1"), QString());
        package->isNew = isNew;
        package->ToScene(&ws);
        QUndoStack stack;
        stack.push(new TCmdPkgPos(package.get(), QPointF(3 * mm, 2 * mm)));
        for (int cycle = 0; cycle < 2; ++cycle) {
            QVERIFY(!package->isNew);
            stack.undo();
            QCOMPARE(package->isNew, isNew);
            stack.redo();
        }
    }

    void positionRedoneAfterUndoReplaysTheFirstMove()
    {
        TWorkspace ws(Selvane::WorkspaceBoard);
        auto package = Package(QStringLiteral("U1"), QString());
        package->isNew = false;
        package->ToScene(&ws);
        const QPointF p = package->scenePos();
        // The first trace runs from pad "1" 5 mm to the right; the second continues from there to
        // 10 mm right and 5 mm down.
        auto first = Trace(p, p + QPointF(5 * mm, 0));
        auto second = Trace(p + QPointF(5 * mm, 0), p + QPointF(10 * mm, 5 * mm));
        // LinkToLast must succeed, and second's link1 points back to first, so the two traces are
        // joined at their shared point.
        QVERIFY(first->LinkToLast(second.get()));
        second->link1 = first.get();
        first->ToScene(&ws);
        second->ToScene(&ws);
        package->Connect({}, false);
        const QPolygonF before = package->Geometry();
        QCOMPARE(before.size(), 2);

        QUndoStack stack;
        stack.push(new TCmdPkgPos(package.get(), QPointF(3 * mm, 2 * mm)));
        QCOMPARE(package->scenePos(), QPointF(3 * mm, 2 * mm));
        const QPolygonF moved = package->Geometry();
        const QList<QPointF> traces{first->Point1(), first->Point2(), second->Point1(), second->Point2()};
        // After the move the first trace starts exactly on the pad's scene position, so it
        // followed the package.
        QCOMPARE(first->Point1(), package->PadItem(QStringLiteral("1"))->scenePos());

        // Three undo and redo cycles: every undo returns the package geometry and leaves the far
        // end of the second trace where it was, and every redo gives the geometry and trace ends
        // recorded after the first push.
        for (int cycle = 0; cycle < 3; ++cycle) {
            stack.undo();
            QCOMPARE(package->Geometry(), before);
            QCOMPARE(second->Point2(), p + QPointF(10 * mm, 5 * mm));
            stack.redo();
            QCOMPARE(package->Geometry(), moved);
            QCOMPARE((QList<QPointF>{first->Point1(), first->Point2(), second->Point1(), second->Point2()}), traces);
        }
    }
};

int main(int argc, char** argv)
{
    // A TApplication, not the plain application object QTEST_MAIN would make, is built before
    // qExec runs the slots.
    TApplication app(argc, argv);
    TestPackageCommands test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_packageCommands.moc"
