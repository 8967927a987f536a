#include "properties/commands/TCmdProperty.h"
#include "properties/commands/TCmdWireAddNode.h"
#include "properties/commands/TCmdWireDelNode.h"
#include "properties/commands/TCmdWireLayer.h"
#include "properties/commands/TCmdWireWidth.h"

#include "application/TSettings.h"
#include "application/dialogs/tools/TDlgToolsSetup.h"
#include "bench/project/ProjectGenerator.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "tests/support/ItemMarks.h"
#include "tests/support/TBoardEditorStandIn.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Factor that scales the setting values of the via data rows into the units of via->rect and
// via->drill. For example, a stored diameter of 2.5 is expected as a rect width of float(2.5 *
// mm), about 29.53.
constexpr double mm = 11.811023622047244;

// A project whose board is shown in a board editor, which owns the items on its scene; the
// history that refers to them goes first, as in an editor window.
struct Board
{
    // The project file lives inside the temporary directory. The editor is built from the board
    // the project creates, so the project must exist first.
    Board()
    {
        project.reset(new TProject(dir.filePath(QStringLiteral("wires.kpr"))));
        editor.reset(new TBoardEditorStandIn(project->CreateBoard(QStringLiteral("PCB"))));
    }

    // Builds a section from a to b with the given layer and pen width, then hands it to the
    // editor, which draws it on its scene. The defaults are the top layer and width 5.
    TGraphicsWireItem* Wire(QPointF const& a, QPointF const& b, Selvane::Layer l = Selvane::Top, float width = 5)
    {
        auto* wire = new TGraphicsWireItem;
        wire->SetLayer(l);
        wire->SetPoint1(a);
        wire->SetPoint2(b);
        wire->SetPenWidth(width);
        editor->Draw(wire);
        return wire;
    }

    // Places a via or junction at p on a layer and draws it through the editor, the same way as
    // Wire.
    template <class Item>
    Item* Add(QPointF const& p, Selvane::Layer l = Selvane::Top)
    {
        auto* item = new Item;
        item->SetLayer(l);
        item->setPos(p);
        editor->Draw(item);
        return item;
    }

    // The pad of a package of one pad, at the point on the net: pads take their nets from there.
    TGraphicsPadItem* Pad(QPointF const& p, QString const& net)
    {
        // Each package gets its own componentId from nextId, so two pads made here belong to
        // different components.
        TGraphicsPackageItem* package = ProjectGenerator::BoardPackage(*project, 1)->CreatePackageItem(nullptr);
        package->componentId = nextId++;
        package->setPos(p);
        // Only the first pad item is taken and given the net; the package as a whole is what the
        // editor draws.
        TGraphicsPadItem* pad = package->PadItems(true).first();
        pad->SetNet(net);
        editor->Draw(package);
        return pad;
    }

    // Counts the items of one type that the editor shows. Tests use it to check that undo removes
    // made items and redo brings them back.
    int Count(int type) const { return editor->Shown(type).size(); }
    // Items on the board compare equal to this scene, while items a command has taken away report
    // a null scene.
    QGraphicsScene* Scene() const { return editor->workspace.scene(); }

    // Members are destroyed in reverse order: the editor and its scene items first, then the
    // project, then the temporary directory.
    QTemporaryDir dir;
    std::unique_ptr<TProject> project;
    std::unique_ptr<TBoardEditorStandIn> editor;
    // Starts at 1 and is raised by every Pad call.
    quint16 nextId = 1;
};

// Compares points within 1e-6 of Manhattan distance, so float error from projecting a node onto a
// section does not fail checks such as (30, 0).
bool Near(QPointF const& a, QPointF const& b)
{
    return (a - b).manhattanLength() < 1e-6;
}

// Plays a command that changes one of the vias, as a later edit of the user would.
class ViaDrillCmd : public TCmdProperty<ViaDrillCmd, TGraphicsViaItem, float>
{
public:
    // A property command of the TCmdProperty kind. It takes every via in the list and the new
    // drill; Read and Apply give the base class access to the drill field.
    ViaDrillCmd(QList<TGraphicsViaItem*> const& list, float d) : TCmdProperty(d) { TakeAll(list); }
    static float Read(TGraphicsViaItem* via) { return via->drill; }
    static void Apply(TGraphicsViaItem* via, float d) { via->drill = d; }
};

// Opens each board tool group in the order SettingsGroups returns, writes or removes the key, then
// closes the same number of groups. This leaves the store's open group path as it was.
void StoreBoardTool(QString const& key, QVariant const& value)
{
    QSettings* store = TSettings::Store();
    const QStringList groups = TDlgToolsSetup::SettingsGroups(Selvane::ProgramProject, Selvane::SubWindowBoard);
    for (QString const& group : groups)
        store->beginGroup(group);
    // An invalid QVariant means the key is removed, which cleanup relies on to clear a row's
    // settings.
    if (value.isValid())
        store->setValue(key, value);
    else
        store->remove(key);
    for (int i = 0; i < groups.size(); ++i)
        store->endGroup();
}

} // namespace

class TestCmdWire : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and each data row, so a via setting stored by one row never reaches the
    // next test.
    void cleanup()
    {
        StoreBoardTool(QStringLiteral("ViaDiam"), QVariant());
        StoreBoardTool(QStringLiteral("ViaDrill"), QVariant());
    }

    // The wire's end is linked to nothing, to a via, or to another section that starts there.
    void splitKeepsItsSecondSection_data()
    {
        QTest::addColumn<int>("lastLink");
        QTest::addRow("no last link") << 0;
        QTest::addRow("via at the end") << int(Selvane::ItemVia);
        QTest::addRow("section at the end") << int(Selvane::ItemWire);
    }
    // Splitting at (30, 40) on the section (0,0)-(100,0) puts the node at (30, 0), the point
    // straight below on the section. The original keeps (0,0)-(30,0), and the copy becomes
    // (30,0)-(100,0) and takes over the end link.
    void splitKeepsItsSecondSection()
    {
        QFETCH(int, lastLink);
        Board board;
        TGraphicsWireItem* wire = board.Wire({0, 0}, {100, 0});
        TGraphicsItem* last = nullptr;
        // The last link sits exactly at the wire's end, (100, 0).
        if (lastLink == Selvane::ItemVia)
            last = board.Add<TGraphicsViaItem>({100, 0});
        else if (lastLink == Selvane::ItemWire)
            last = board.Wire({100, 0}, {100, 50});
        if (last)
            QVERIFY(wire->LinkToLast(last));

        QUndoStack stack;
        // The constructor only works out the node; the wire changes only when the stack pushes and
        // redo runs.
        auto* cmd = new TCmdWireAddNode(wire, {30, 40});
        QVERIFY(Near(cmd->node, {30, 0}));
        QCOMPARE(wire->Point2(), QPointF(100, 0)); // building changes nothing
        stack.push(cmd);
        TGraphicsWireItem* copy = cmd->copy;
        QVERIFY(copy);
        MarkItem(copy);
        // Three rounds show that repeated undo and redo keep giving the same state.
        for (int round = 0; round < 3; ++round) {
            QVERIFY(Near(wire->Point2(), {30, 0}));
            QVERIFY(Near(copy->Point1(), {30, 0}));
            QVERIFY(Near(copy->Point2(), {100, 0}));
            QCOMPARE(wire->link2, copy);
            QCOMPARE(copy->link1, wire);
            QCOMPARE(copy->link2, last);
            QCOMPARE(copy->scene(), board.Scene());
            // After the split the via knows only the copy, not the original wire.
            if (auto* via = dynamic_cast<TGraphicsViaItem*>(last))
                QCOMPARE(via->linkedWires, (QList<TGraphicsWireItem*>{copy}));
            if (auto* next = dynamic_cast<TGraphicsWireItem*>(last))
                QCOMPARE(next->link1, copy);

            // Undo puts the end point and the last link back on the original and takes the copy
            // off the scene with both links cleared.
            stack.undo();
            QVERIFY(Near(wire->Point2(), {100, 0}));
            QCOMPARE(wire->link2, last);
            QVERIFY(!copy->scene());
            QVERIFY(!copy->link1 && !copy->link2);
            if (auto* via = dynamic_cast<TGraphicsViaItem*>(last))
                QCOMPARE(via->linkedWires, (QList<TGraphicsWireItem*>{wire}));
            if (auto* next = dynamic_cast<TGraphicsWireItem*>(last))
                QCOMPARE(next->link1, wire);
            // The copy is not counted after undo: there is one wire, or two when the last link is
            // a section.
            QCOMPARE(board.Count(Selvane::ItemWire), lastLink == Selvane::ItemWire ? 2 : 1);

            stack.redo();
            // Redo brings back the marked copy, not a new item.
            QCOMPARE(MarkOf(cmd->copy), 1);
        }
    }

    // A zero-length section at (20, 10) gives (20, 10) as its node, whatever point is asked for,
    // so both halves stay zero length and nothing moves.
    void splitOfZeroLengthSectionMovesNothing()
    {
        Board board;
        TGraphicsWireItem* wire = board.Wire({20, 10}, {20, 10});
        QUndoStack stack;
        auto* cmd = new TCmdWireAddNode(wire, {50, 70});
        QCOMPARE(cmd->node, QPointF(20, 10));
        stack.push(cmd);
        QVERIFY(Near(wire->Point1(), {20, 10}));
        QVERIFY(Near(wire->Point2(), {20, 10}));
        QVERIFY(Near(cmd->copy->Point1(), {20, 10}));
        QVERIFY(Near(cmd->copy->Point2(), {20, 10}));
        stack.undo();
        QVERIFY(Near(wire->Point2(), {20, 10}));
    }

    // The chain is kept → removed → via. Deleting the node between kept and removed stretches kept
    // to (100, 50), hands it the via link and takes removed off the scene; undo rebuilds the
    // chain.
    void deleteNodeJoinsAndRestores()
    {
        Board board;
        TGraphicsWireItem* kept = board.Wire({0, 0}, {30, 0});
        TGraphicsWireItem* removed = board.Wire({30, 0}, {100, 50});
        auto* via = board.Add<TGraphicsViaItem>({100, 50});
        QVERIFY(kept->LinkToLast(removed));
        QVERIFY(removed->LinkToLast(via));

        QUndoStack stack;
        stack.push(new TCmdWireDelNode(kept, removed));
        for (int round = 0; round < 3; ++round) {
            QVERIFY(Near(kept->Point2(), {100, 50}));
            QCOMPARE(kept->link2, via);
            QCOMPARE(via->linkedWires, (QList<TGraphicsWireItem*>{kept}));
            QVERIFY(!removed->scene());
            QVERIFY(!removed->link1 && !removed->link2);

            stack.undo();
            QVERIFY(Near(kept->Point2(), {30, 0}));
            QVERIFY(Near(removed->Point1(), {30, 0}));
            QVERIFY(Near(removed->Point2(), {100, 50}));
            QCOMPARE(kept->link2, removed);
            QCOMPARE(removed->link1, kept);
            QCOMPARE(removed->link2, via);
            QCOMPARE(via->linkedWires, (QList<TGraphicsWireItem*>{removed}));
            QCOMPARE(removed->scene(), board.Scene());
            stack.redo();
        }
    }

    // The two sections are not linked: (30,0) and (50,0) do not meet. The command is run directly,
    // without a stack, and neither redo nor undo moves anything or removes b.
    void deleteNodeOfSectionsNotJoinedDoesNothing()
    {
        Board board;
        TGraphicsWireItem* a = board.Wire({0, 0}, {30, 0});
        TGraphicsWireItem* b = board.Wire({50, 0}, {60, 0});
        TCmdWireDelNode cmd(a, b);
        cmd.redo();
        QVERIFY(Near(a->Point2(), {30, 0}));
        QCOMPARE(b->scene(), board.Scene());
        cmd.undo();
        QVERIFY(Near(b->Point1(), {50, 0}));
    }

    // The junction's diameter follows its widest linked section. Widths 2, 3 and 4 give 4, and
    // widening the first to 10 gives a 10 × 10 junction.
    void widthSizesJunctionToWidestSection()
    {
        Board board;
        auto* junction = board.Add<TGraphicsJunctionItem>({50, 50});
        QList<TGraphicsWireItem*> wires;
        const QList<float> widths{2, 3, 4};
        for (float w : widths) {
            wires << board.Wire({0, w * 10}, {50, 50}, Selvane::Top, w);
            QVERIFY(wires.last()->LinkToLast(junction));
        }
        junction->UpdateDiameter();
        QCOMPARE(junction->rect.width(), 4.0);

        QUndoStack stack;
        stack.push(new TCmdWireWidth({wires.first()}, 10));
        QCOMPARE(wires.first()->width, 10.0f);
        QCOMPARE(junction->rect.width(), 10.0);
        QCOMPARE(junction->rect.height(), 10.0);
        // A second width change on the same list merges into the first, so the stack still holds
        // one command and undo goes back to 2, not to 10.
        stack.push(new TCmdWireWidth({wires.first()}, 12));
        QCOMPARE(stack.count(), 1);
        QCOMPARE(junction->rect.width(), 12.0);
        stack.undo();
        QCOMPARE(wires.first()->width, 2.0f);
        QCOMPARE(junction->rect.width(), 4.0);

        // Narrowing the widest sizes the junction down to the next.
        stack.push(new TCmdWireWidth({wires.last()}, 1));
        QCOMPARE(junction->rect.width(), 3.0);
        // A different list does not merge, so the count is 2. The junction stays at 3 because the
        // middle section is untouched.
        stack.push(new TCmdWireWidth({wires.first(), wires.last()}, 1));
        QCOMPARE(stack.count(), 2);
        QCOMPARE(junction->rect.width(), 3.0);
        stack.undo();
        stack.undo();
        QCOMPARE(junction->rect.width(), 4.0);
    }

    // Rows with nothing stored, a value out of range, or a value that is not a number fall back to
    // a diameter of 1.0 and a drill of 0.6. One bad value resets both. The edges 0.3 and 100 are
    // accepted, and so is "100" given as a string.
    void newViaTakesBoardToolSettings_data()
    {
        QTest::addColumn<QVariant>("diameter");
        QTest::addColumn<QVariant>("drill");
        QTest::addColumn<double>("expectedDiameter");
        QTest::addColumn<double>("expectedDrill");
        QTest::addRow("nothing stored") << QVariant() << QVariant() << 1.0 << 0.6;
        QTest::addRow("diameter below range") << QVariant(0.2) << QVariant() << 1.0 << 0.6;
        QTest::addRow("diameter above range") << QVariant(150) << QVariant() << 1.0 << 0.6;
        QTest::addRow("diameter not a number") << QVariant("x") << QVariant() << 1.0 << 0.6;
        QTest::addRow("drill below range") << QVariant() << QVariant(0.05) << 1.0 << 0.6;
        QTest::addRow("inside the bounds") << QVariant(2.5) << QVariant(0.8) << 2.5 << 0.8;
        QTest::addRow("on the bounds") << QVariant(0.3) << QVariant("100") << 0.3 << 100.0;
    }
    // Moving b to the bottom inserts a via where a and b meet, and that via takes its diameter and
    // drill from the stored board tool settings.
    void newViaTakesBoardToolSettings()
    {
        QFETCH(QVariant, diameter);
        QFETCH(QVariant, drill);
        QFETCH(double, expectedDiameter);
        QFETCH(double, expectedDrill);
        StoreBoardTool(QStringLiteral("ViaDiam"), diameter);
        StoreBoardTool(QStringLiteral("ViaDrill"), drill);
        // Whatever group happens to be open, the board tools are read.
        QSettings* store = TSettings::Store();
        // Nested groups are left open in the store before the command runs.
        store->beginGroup(QStringLiteral("Elsewhere"));
        store->beginGroup(QStringLiteral("Inner/Most"));
        Board board;
        TGraphicsWireItem* a = board.Wire({0, 0}, {50, 0});
        TGraphicsWireItem* b = board.Wire({50, 0}, {100, 0});
        QVERIFY(a->LinkToLast(b));
        TCmdWireLayer cmd(board.project.get(), {b}, Selvane::Bottom);
        cmd.redo();
        // The command leaves the caller's open group path exactly as it found it, so both groups
        // can be closed here.
        QCOMPARE(store->group(), QStringLiteral("Elsewhere/Inner/Most"));
        store->endGroup();
        QCOMPARE(store->group(), QStringLiteral("Elsewhere"));
        store->endGroup();
        QCOMPARE(cmd.vias.size(), 1);
        TGraphicsViaItem* via = cmd.vias.first();
        // The expected value goes through float because the via stores float sizes; comparing the
        // plain double product would fail.
        QCOMPARE(via->rect.width(), double(float(expectedDiameter * mm)));
        QCOMPARE(via->rect.height(), double(float(expectedDiameter * mm)));
        QCOMPARE(via->drill, float(expectedDrill * mm));
        // Undo takes the inserted via back off before the command and the board go out of scope.
        cmd.undo();
    }

    void movingOneOfTwoSectionsInsertsVia()
    {
        Board board;
        TGraphicsWireItem* a = board.Wire({0, 0}, {50, 0});
        TGraphicsWireItem* b = board.Wire({50, 0}, {100, 0});
        QVERIFY(a->LinkToLast(b));
        QUndoStack stack;
        // Every listed section is already on the top layer, so no section is taken. The duplicate
        // b is also dropped, and the command is deleted without being pushed.
        auto* cmd = new TCmdWireLayer(board.project.get(), {a, b, b}, Selvane::Top);
        QVERIFY(cmd->sections.isEmpty()); // already there
        delete cmd;
        // Only b moves, so a via is placed at their shared point (50, 0), linked to b and then a.
        // Undo links the sections directly again and removes the via.
        cmd = new TCmdWireLayer(board.project.get(), {b}, Selvane::Bottom);
        stack.push(cmd);
        QCOMPARE(cmd->vias.size(), 1);
        TGraphicsViaItem* via = cmd->vias.first();
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(cmd->vias, (QList<TGraphicsViaItem*>{via}));
            QCOMPARE(b->layer, int(Selvane::Bottom));
            QCOMPARE(via->scenePos(), QPointF(50, 0));
            QCOMPARE(via->scene(), board.Scene());
            QCOMPARE(a->link2, via);
            QCOMPARE(b->link1, via);
            QCOMPARE(via->linkedWires, (QList<TGraphicsWireItem*>{b, a}));
            stack.undo();
            QCOMPARE(b->layer, int(Selvane::Top));
            QCOMPARE(a->link2, b);
            QCOMPARE(b->link1, a);
            QVERIFY(!via->scene());
            QVERIFY(via->linkedWires.isEmpty());
            QCOMPARE(board.Count(Selvane::ItemVia), 0);
            stack.redo();
        }
    }

    void junctionRelayeredOrReplaced_data()
    {
        QTest::addColumn<int>("moved");
        QTest::addRow("all three moved") << 3;
        QTest::addRow("two of three moved") << 2;
    }
    // If all three sections move, the junction itself changes layer and no via is made. If only
    // two move, the junction is taken off and a via at (50, 50) links all three. Undo gives back
    // the junction and its three links either way.
    void junctionRelayeredOrReplaced()
    {
        QFETCH(int, moved);
        Board board;
        auto* junction = board.Add<TGraphicsJunctionItem>({50, 50});
        QList<TGraphicsWireItem*> wires;
        for (QPointF const& p : {QPointF(0, 50), QPointF(50, 0), QPointF(100, 50)}) {
            wires << board.Wire(p, {50, 50});
            QVERIFY(wires.last()->LinkToLast(junction));
        }
        QUndoStack stack;
        auto* cmd = new TCmdWireLayer(board.project.get(), wires.mid(0, moved), Selvane::Bottom);
        stack.push(cmd);
        // value(0) gives null when no junction was replaced, which is the all-moved row; that row
        // never reads via.
        TGraphicsViaItem* via = cmd->junctionVias.value(0);
        for (int round = 0; round < 3; ++round) {
            if (moved == 3) {
                QCOMPARE(junction->layer, int(Selvane::Bottom));
                QCOMPARE(junction->scene(), board.Scene());
                QCOMPARE(board.Count(Selvane::ItemVia), 0);
            } else {
                QVERIFY(via);
                QCOMPARE(cmd->junctionVias, (QList<TGraphicsViaItem*>{via}));
                QVERIFY(!junction->scene());
                QVERIFY(junction->linkedSections.isEmpty());
                QCOMPARE(via->scenePos(), QPointF(50, 50));
                QCOMPARE(via->linkedWires.size(), 3);
                for (TGraphicsWireItem* wire : wires) {
                    QCOMPARE(wire->link2, via);
                    QVERIFY(via->linkedWires.contains(wire));
                }
            }
            stack.undo();
            QCOMPARE(junction->layer, int(Selvane::Top));
            QCOMPARE(junction->scene(), board.Scene());
            QCOMPARE(board.Count(Selvane::ItemVia), 0);
            QCOMPARE(junction->linkedSections.size(), 3);
            for (TGraphicsWireItem* wire : wires) {
                QCOMPARE(wire->link2, junction);
                QCOMPARE(wire->layer, int(Selvane::Top));
            }
            stack.redo();
        }
    }

    void sectionOnPadNotReachingLayerIsUnlinked_data()
    {
        QTest::addColumn<quint32>("sync");
        QTest::addRow("board follows the schematic") << quint32(1);
        QTest::addRow("board on its own") << quint32(0);
    }
    // pad spans the top layer only, while through spans top to bottom. On the bottom the wire can
    // no longer reach pad, so that end is unlinked while through keeps its link.
    void sectionOnPadNotReachingLayerIsUnlinked()
    {
        QFETCH(quint32, sync);
        Board board;
        TGraphicsPadItem* pad = board.Pad({100, 0}, QStringLiteral("GND"));
        pad->fromLayer = pad->toLayer = Selvane::Top;
        TGraphicsPadItem* through = board.Pad({0, 0}, QStringLiteral("GND"));
        through->fromLayer = Selvane::Top;
        through->toLayer = Selvane::Bottom;
        TGraphicsWireItem* wire = board.Wire({0, 0}, {100, 0});
        wire->net = QStringLiteral("GND");
        QVERIFY(wire->LinkToFirst(through));
        QVERIFY(wire->LinkToLast(pad));
        // With sync set, the command lists GND in cmd->nets and a rat line joins the two pads.
        // Without it, no rat line is made and nets stays empty.
        board.project->sync = sync;
        QUndoStack stack;
        auto* cmd = new TCmdWireLayer(board.project.get(), {wire}, Selvane::Bottom);
        stack.push(cmd);
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(wire->link1, through);
            QVERIFY(!wire->link2);
            QVERIFY(pad->linkedWires.isEmpty());
            QCOMPARE(through->linkedWires, (QList<TGraphicsWireItem*>{wire}));
            // Synchronised, the two pads that no copper joins any more get a rat line.
            QCOMPARE(board.Count(Selvane::ItemRatLine), int(sync));
            QCOMPARE(cmd->nets, sync ? QStringList{QStringLiteral("GND")} : QStringList());
            stack.undo();
            QCOMPARE(wire->link2, pad);
            QCOMPARE(pad->linkedWires, (QList<TGraphicsWireItem*>{wire}));
            QCOMPARE(board.Count(Selvane::ItemRatLine), 0);
            stack.redo();
        }
    }

    // A pad of GND on the top side only with a trace to a via, and a second pad of GND that no
    // copper reaches: the trace moved to the bottom lets go of the pad but stays a trace of GND,
    // and undo gives back the nets, links and rat lines from before.
    void layerChangeKeepsNetsAndUndoGivesBackTheBoard()
    {
        // sync is on, so rat lines are kept for the GND pads.
        Board board;
        board.project->sync = 1;
        TGraphicsPadItem* smd = board.Pad({0, 0}, QStringLiteral("GND"));
        smd->fromLayer = smd->toLayer = Selvane::Top;
        TGraphicsPadItem* unrouted = board.Pad({300, 0}, QStringLiteral("GND"));
        auto* via = board.Add<TGraphicsViaItem>({100, 0});
        TGraphicsWireItem* wire = board.Wire({0, 0}, {100, 0});
        wire->net = QStringLiteral("GND");
        QVERIFY(wire->LinkToFirst(smd));
        QVERIFY(wire->LinkToLast(via));
        // Rat lines are built before the state is captured, so before already holds the
        // smd-unrouted rat line.
        board.project->board->UpdateRats();
        const QHash<TGraphicsItem*, QString> names{
            {smd, "smd"}, {unrouted, "unrouted"}, {via, "via"}, {wire, "wire"}};
        // Describes nets, via links, wire ends and rat lines as text lines, using the names table,
        // so the whole board state can be compared after undo.
        auto state = [&]() {
            QStringList lines;
            // QHash key order is not fixed; the sort at the end makes two captures of the same
            // state compare equal.
            for (TGraphicsItem* item : names.keys()) {
                QStringList links;
                if (auto* v = dynamic_cast<TGraphicsViaItem*>(item))
                    for (TGraphicsWireItem* w : v->linkedWires)
                        links << names.value(w, "?");
                lines << names.value(item) + " net " + item->Net() + " links " + links.join(',');
            }
            // A missing end link is written as "-", and an item not in the table as "?".
            lines << "wire ends " + names.value(wire->link1, "-") + " " + names.value(wire->link2, "-");
            for (TGraphicsItem* item : board.editor->Shown(Selvane::ItemRatLine)) {
                auto* rat = static_cast<TGraphicsRatLineItem*>(item);
                // Rat ends are sorted, so a rat line drawn in either direction gives the same
                // line.
                QStringList ends{names.value(rat->item1, "?"), names.value(rat->item2, "?")};
                ends.sort();
                lines << "rat " + ends.join('-') + " " + rat->Net();
            }
            lines.sort();
            return lines;
        };
        const QStringList before = state();
        QVERIFY(before.contains("rat smd-unrouted GND"));
        QVERIFY(before.contains("via net GND links wire"));

        QUndoStack stack;
        stack.push(new TCmdWireLayer(board.project.get(), {wire}, Selvane::Bottom));
        // After the move the wire drops the smd end but keeps the via and the GND net; undo must
        // match the captured state line for line.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(!wire->link1);
            QCOMPARE(wire->link2, via);
            QCOMPARE(wire->Net(), QStringLiteral("GND"));
            QCOMPARE(via->Net(), QStringLiteral("GND"));
            QVERIFY(state().contains("rat smd-unrouted GND"));
            stack.undo();
            QCOMPARE(state(), before);
            stack.redo();
        }
    }

    // A section whose neighbour is already on the target layer meets it there: no via; a junction
    // whose other sections are all on the target layer goes to that layer.
    void noViaWhereTheNeighbourIsOnTheLayer_data()
    {
        QTest::addColumn<bool>("junction");
        QTest::addRow("section") << false;
        QTest::addRow("junction") << true;
    }
    // moved starts on the top layer and bottom is already on the bottom. Only moved is taken into
    // cmd->sections, and no via is needed.
    void noViaWhereTheNeighbourIsOnTheLayer()
    {
        QFETCH(bool, junction);
        Board board;
        TGraphicsWireItem* moved = board.Wire({0, 0}, {50, 0});
        TGraphicsWireItem* bottom = board.Wire({50, 0}, {100, 0}, Selvane::Bottom);
        TGraphicsJunctionItem* joint = nullptr;
        if (junction) {
            joint = board.Add<TGraphicsJunctionItem>({50, 0});
            QVERIFY(moved->LinkToLast(joint));
            QVERIFY(bottom->LinkToFirst(joint));
            // A third bottom section on the junction means every section other than moved is
            // already on the bottom, so the junction goes to the bottom with it.
            QVERIFY(board.Wire({50, 50}, {50, 0}, Selvane::Bottom)->LinkToLast(joint));
        } else {
            QVERIFY(moved->LinkToLast(bottom));
        }
        QUndoStack stack;
        auto* cmd = new TCmdWireLayer(board.project.get(), {moved, bottom}, Selvane::Bottom);
        stack.push(cmd);
        QCOMPARE(cmd->sections, QList<TGraphicsWireItem*>{moved});
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(moved->layer, int(Selvane::Bottom));
            QCOMPARE(board.Count(Selvane::ItemVia), 0);
            if (junction) {
                QCOMPARE(moved->link2, joint);
                QCOMPARE(joint->layer, int(Selvane::Bottom));
                QCOMPARE(joint->scene(), board.Scene());
            } else {
                QCOMPARE(moved->link2, bottom);
                QCOMPARE(bottom->link1, moved);
            }
            stack.undo();
            QCOMPARE(moved->layer, int(Selvane::Top));
            // The cast gives both branches of the conditional a common pointer type.
            QCOMPARE(moved->link2, junction ? static_cast<TGraphicsItem*>(joint) : bottom);
            if (junction)
                QCOMPARE(joint->layer, int(Selvane::Top));
            stack.redo();
        }
    }

    // The history of an editor: a split, a width change of the new section, a layer change that
    // inserts vias and a change of one of those vias, undone and redone, then the history goes.
    void historyKeepsMadeItemsAlive_data()
    {
        QTest::addColumn<bool>("deleteUndone");
        QTest::addRow("deleted while done") << false;
        QTest::addRow("deleted while undone") << true;
    }
    // Builds a four-command history: split, widen the copy to 9, move the copy to the bottom, and
    // set one via's drill to 3. It then checks undo and redo of all of them, and finally deletes
    // the history either while done or while undone.
    void historyKeepsMadeItemsAlive()
    {
        QFETCH(bool, deleteUndone);
        Board board;
        TGraphicsWireItem* before = board.Wire({-50, 0}, {0, 0});
        TGraphicsWireItem* wire = board.Wire({0, 0}, {100, 0});
        TGraphicsWireItem* after = board.Wire({100, 0}, {150, 0});
        QVERIFY(before->LinkToLast(wire));
        QVERIFY(wire->LinkToLast(after));

        // The stack is on the heap so the test chooses when it is deleted and can count items
        // afterwards.
        auto* stack = new QUndoStack;
        auto* split = new TCmdWireAddNode(wire, {40, 0});
        stack->push(split);
        TGraphicsWireItem* copy = split->copy;
        stack->push(new TCmdWireWidth({copy}, 9));
        auto* layer = new TCmdWireLayer(board.project.get(), {copy}, Selvane::Bottom);
        stack->push(layer);
        // The list of vias is copied now so the marked items can be compared after later undo and
        // redo.
        const QList<TGraphicsViaItem*> vias = layer->vias;
        // The copy runs from (40,0) to (100,0), between the top-layer wire and after, so moving it
        // to the bottom needs a via at each end.
        QCOMPARE(vias.size(), 2);
        MarkItem(copy);
        MarkItems(vias);
        // A later command refers to a via that the layer command made.
        stack->push(new ViaDrillCmd({vias.last()}, 3));

        for (int round = 0; round < 3; ++round) {
            while (stack->canUndo())
                stack->undo();
            // After undoing everything, the original wire is whole again, linked to after, with no
            // vias and three sections.
            QVERIFY(Near(wire->Point2(), {100, 0}));
            QCOMPARE(wire->link2, after);
            QCOMPARE(board.Count(Selvane::ItemVia), 0);
            QCOMPARE(board.Count(Selvane::ItemWire), 3);
            while (stack->canRedo())
                stack->redo();
            QCOMPARE(MarkOf(split->copy), 1);
            // Redo keeps the same marked copy and vias, with the width, layer and drill from
            // before.
            QCOMPARE(MarksOf(layer->vias), AllMarks(vias.size()));
            QCOMPARE(copy->width, 9.0f);
            QCOMPARE(copy->layer, int(Selvane::Bottom));
            QCOMPARE(vias.last()->drill, 3.0f);
            QCOMPARE(board.Count(Selvane::ItemVia), 2);
        }
        if (deleteUndone) {
            while (stack->canUndo())
                stack->undo();
        }
        delete stack;
        // Deleted while done, the split copy stays on the board as a fourth section; deleted while
        // undone, only the three original sections are shown.
        QCOMPARE(board.Count(Selvane::ItemWire), deleteUndone ? 3 : 4);
    }
};

// Generates main, which runs every private slot with its data rows. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestCmdWire)
#include "tst_cmdWire.moc"
