// The property panel in the project editors' stand-ins: the set shown for the selection, keys of
// the view passed to it, its commands run on the editor's undo stack, and the set replaced after
// every change so that none outlives its items.
#include "application/Hotkeys.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "bench/project/ProjectGenerator.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "properties/panel/TPropertySetForNet.h"
#include "properties/panel/TPropertySetForPart.h"
#include "properties/panel/TPropertySetForWire.h"
#include "properties/panel/TPropertyCheck2.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyLayer.h"
#include "properties/panel/TPropertyWidget.h"
#include "tests/support/ItemMarks.h"
#include "tests/support/PanelRows.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/TBoxAnswerer.h"
#include "workspace/TWorkspace.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QKeySequence>
#include <QPointer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// Scene units per millimetre as these tests use it: a length in mm times this gives the stored
// value.
constexpr double mm = 11.811023622047244;

// The project of the editor tests, in a folder that goes with it.
struct AmpProject
{
    // Declared before project so the folder exists when the project is made in it, and outlives
    // it, since members are destroyed in reverse order.
    QTemporaryDir dir;
    std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
};

// The panel's parent window carries the title, and the tests below read the kind of the shown set
// from it.
QString PanelTitle(TProjectEditor const& editor)
{
    return editor.PropertyPanel()->parentWidget()->windowTitle();
}

// The first item of that type for which the test holds.
template <class Item, class Test>
Item* Find(QList<TGraphicsItem*> const& items, int type, Test test)
{
    // Cast only after the type matches, so the test is called only with items of the right kind;
    // null when none passes.
    for (TGraphicsItem* item : items) {
        if (item->type() == type && test(static_cast<Item*>(item)))
            return static_cast<Item*>(item);
    }
    return nullptr;
}

// The action of that text in the editor's menu of that title, or null.
QAction* ActionOf(TProjectEditor const& editor, QString const& menuTitle, QString const& text)
{
    for (QMenu* menu : editor.menus) {
        if (menu->title() != menuTitle)
            continue;
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
    }
    return nullptr;
}

// Presses a key combination in its stored text form on the view.
void PressKey(TWorkspace* view, QString const& text)
{
    // Only the first key of the sequence is used. The key and the modifiers are split with the
    // modifier mask: Ctrl+F12 gives F12 with Control.
    const int combination = QKeySequence(text)[0];
    QTest::keyClick(view, Qt::Key(combination & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(combination & Qt::KeyboardModifierMask));
}

} // namespace

// Each slot builds its own project and editor; the editors are used without a window, and commands
// go through the editor's undo stack.
class TestEditorPropertyPanel : public QObject
{
    Q_OBJECT
private slots:
    void panelFollowsTheSelection()
    {
        AmpProject amp;
        TProject* project = amp.project.get();
        QVERIFY(project && project->board);
        TBoardEditor editor(Selvane::ProgramProject, project->board, nullptr);
        // With nothing selected, the title is plain and no set is shown.
        QCOMPARE(PanelTitle(editor), QStringLiteral("Properties"));
        QVERIFY(!editor.PropertyPanel()->current);
        auto* trace = Find<TGraphicsWireItem>(editor.Items(), Selvane::ItemWire, [](TGraphicsWireItem*) { return true; });
        auto* package = Find<TGraphicsPackageItem>(editor.Items(), Selvane::ItemPackage, [](TGraphicsPackageItem*) { return true; });
        QVERIFY(trace && package);
        editor.SetSelection({trace});
        QCOMPARE(PanelTitle(editor), QStringLiteral("Properties - Wire"));
        QVERIFY(qobject_cast<TPropertySetForWire*>(editor.PropertyPanel()->current));
        // Items of two kinds have no common set.
        editor.SetSelection({trace, package});
        QVERIFY(!editor.PropertyPanel()->current);
        QCOMPARE(PanelTitle(editor), QStringLiteral("Properties"));
        // After SelectItems with an empty rectangle, no set is shown either.
        editor.SelectItems(false, QRectF());
        QVERIFY(!editor.PropertyPanel()->current);
    }

    void traceWidthKey()
    {
        AmpProject amp;
        TProject* project = amp.project.get();
        QVERIFY(project && project->board);
        TBoardEditor editor(Selvane::ProgramProject, project->board, nullptr);
        auto* trace = Find<TGraphicsWireItem>(editor.Items(), Selvane::ItemWire,
                                              [](TGraphicsWireItem* t) { return qAbs(t->width - 0.7 * mm) > 1e-3; });
        QVERIFY(trace);
        const float before = trace->width;
        // The board's stored lines must change with the command and come back exactly on undo.
        const QStringList lines = project->board->itemLines;
        editor.SetSelection({trace});
        QCOMPARE(PanelTitle(editor), QStringLiteral("Properties - Wire"));
        // Watched so that its replacement can be seen once the key press is over.
        QPointer<TPropertySet> shown = editor.PropertyPanel()->current;

        // With a wire set shown, the key 7 pressed on the view sets the trace to 0.7 mm.
        PressKey(editor.workspace, QStringLiteral("7"));
        QCOMPARE(editor.UndoStack()->count(), 1);
        QVERIFY(qAbs(trace->width - 0.7 * mm) < 1e-3);
        QVERIFY(project->board->itemLines != lines);
        QVERIFY(editor.hasChanges);
        // Once the key press is over, a new set shows the new width.
        QTRY_VERIFY(shown.isNull());
        auto* wire = qobject_cast<TPropertySetForWire*>(editor.PropertyPanel()->current);
        QVERIFY(wire);
        // The field's value is turned back into mm through the set's unit before it is compared.
        QVERIFY(qAbs(wire->unit.ToMm(wire->widthRow->spinBox->value()) - 0.7) < 1e-6);

        editor.UndoStack()->undo();
        QCOMPARE(trace->width, before);
        QCOMPARE(project->board->itemLines, lines);
        // After the undo a wire set is shown again for the trace.
        QVERIFY(qobject_cast<TPropertySetForWire*>(editor.PropertyPanel()->current));
    }

    void packageSideKey()
    {
        AmpProject amp;
        TProject* project = amp.project.get();
        QVERIFY(project && project->board);
        TBoardEditor editor(Selvane::ProgramProject, project->board, nullptr);
        auto* package = Find<TGraphicsPackageItem>(editor.Items(), Selvane::ItemPackage,
                                                   [](TGraphicsPackageItem*) { return true; });
        QVERIFY(package);
        const int side = package->layer;
        editor.SetSelection({package});
        // The key is read from the default hotkey table, so the test follows whatever key that
        // table gives the side tool.
        const QString key = Selvane::HotkeyOf(Selvane::DefaultHotkeys(), Selvane::ToolSide);
        QVERIFY(!key.isEmpty());
        PressKey(editor.workspace, key);
        QCOMPARE(editor.UndoStack()->count(), 1);
        // The package moves to the other side: top becomes bottom and anything else becomes top.
        QCOMPARE(int(package->layer), side == Selvane::TopPackage ? int(Selvane::BotPackage) : int(Selvane::TopPackage));
        // A key the set does not know makes no command.
        PressKey(editor.workspace, QStringLiteral("Ctrl+F12"));
        QCOMPARE(editor.UndoStack()->count(), 1);
        editor.UndoStack()->undo();
        // One undo gives back the side the package had.
        QCOMPARE(int(package->layer), side);
    }

    // The layer change puts in a via where the trace meets one that stays; undoing it takes the via
    // away, and the next command frees it: no set may still point at it.
    void noSetOutlivesARemovedVia()
    {
        AmpProject amp;
        TProject* project = amp.project.get();
        QVERIFY(project && project->board);
        TBoardEditor editor(Selvane::ProgramProject, project->board, nullptr);
        // A trace whose second end meets another trace, where a via can be put when the layer
        // changes.
        auto* trace = Find<TGraphicsWireItem>(editor.Items(), Selvane::ItemWire, [](TGraphicsWireItem* t) {
            return t->link2 && t->link2->type() == Selvane::ItemWire;
        });
        QVERIFY(trace);
        // Marks the items there now, so the via found below with a mark of 0 is one the command
        // added.
        MarkItems(editor.Items());
        editor.SetSelection({trace});
        auto* wire = qobject_cast<TPropertySetForWire*>(editor.PropertyPanel()->current);
        QVERIFY(wire);
        // The layer is set through the set itself, not by keys.
        wire->SetLayer(trace->layer == Selvane::Top ? Selvane::Bottom : Selvane::Top);
        QCOMPARE(editor.UndoStack()->count(), 1);
        TGraphicsItem* via = Find<TGraphicsItem>(editor.Items(), Selvane::ItemVia,
                                                 [](TGraphicsItem* v) { return MarkOf(v) == 0; });
        QVERIFY(via);
        // Lets the panel replace its set after the command before the selection changes.
        QCoreApplication::processEvents();
        editor.SetSelection({via});
        QCOMPARE(PanelTitle(editor), QStringLiteral("Properties - Via"));
        QPointer<TPropertySet> viaSet = editor.PropertyPanel()->current;

        editor.UndoStack()->undo();
        QVERIFY(!editor.Items().contains(via));
        // The via's set was destroyed with the undo, and the panel shows none.
        QVERIFY(viaSet.isNull());
        QVERIFY(!editor.PropertyPanel()->current);
        // A new command drops the undone one and with it the via.
        editor.SetSelection({trace});
        // The key makes a new command; it takes the place of the undone one, so the count stays 1.
        PressKey(editor.workspace, QStringLiteral("3"));
        QCOMPARE(editor.UndoStack()->count(), 1);
        // Lets the panel settle, clears the selection, and undoes the new command before the
        // editor is destroyed.
        QCoreApplication::processEvents();
        editor.SelectItems(true, QRectF());
        editor.UndoStack()->undo();
    }

    // A trace from a top-side pad of GND to a via, with a second pad of GND unrouted, moved to the
    // bottom with the panel's layer row: the trace keeps its net, so the set shown next still has
    // its net rows; Edit > Undo from the menu links it to the pad again, with its net and the one
    // rat line as before.
    void traceLayerKeepsItsNet()
    {
        QTemporaryDir dir;
        std::unique_ptr<TProject> project(new TProject(dir.filePath("layer.kpr")));
        project->CreateBoard(QStringLiteral("PCB"));
        project->sync = 1;
        TBoardEditor editor(Selvane::ProgramProject, project->board, nullptr);
        QList<TGraphicsPadItem*> pads;
        // Two packages 300 units apart, each with componentId 1 or 2 in turn, whose first pad is
        // put on GND.
        for (QPointF const& at : {QPointF(0, 0), QPointF(300, 0)}) {
            TGraphicsPackageItem* package = ProjectGenerator::BoardPackage(*project, 1)->CreatePackageItem(nullptr);
            package->setPos(at);
            package->componentId = quint16(pads.size() + 1);
            pads << package->PadItems(true).first();
            pads.last()->SetNet(QStringLiteral("GND"));
            package->ToScene(editor.workspace);
        }
        // Only the first pad is limited to the top layer; the trace starts from it.
        pads.first()->fromLayer = pads.first()->toLayer = Selvane::Top;
        auto* via = new TGraphicsViaItem;
        via->setPos(100, 0);
        via->ToScene(editor.workspace);
        auto* trace = new TGraphicsWireItem;
        trace->SetLayer(Selvane::Top);
        trace->SetPoint1(pads.first()->scenePos());
        trace->SetPoint2(via->scenePos());
        trace->net = QStringLiteral("GND");
        trace->ToScene(editor.workspace);
        // Each end must link, or the trace would not be joined to the pad and the via.
        QVERIFY(trace->LinkToFirst(pads.first()));
        QVERIFY(trace->LinkToLast(via));
        // Builds the rat lines: only one is expected, for the second pad, which has no trace.
        project->board->UpdateRats();
        // Each rat line becomes its two ends, lower address first, and its net, so a rat line
        // whose ends are swapped still compares equal.
        auto rats = [&editor]() {
            QStringList ends;
            for (TGraphicsItem* item : editor.Items())
                if (auto* rat = dynamic_cast<TGraphicsRatLineItem*>(item))
                    ends << QStringLiteral("%1-%2 %3").arg(quintptr(qMin(rat->item1, rat->item2)))
                                .arg(quintptr(qMax(rat->item1, rat->item2))).arg(rat->Net());
            return ends;
        };
        const QStringList ratsBefore = rats();
        QCOMPARE(ratsBefore.size(), 1);

        editor.SetSelection({trace});
        auto* wire = qobject_cast<TPropertySetForWire*>(editor.PropertyPanel()->current);
        QVERIFY(wire);
        // The row captions are kept to show that the set shown after the change still has the net
        // rows.
        const QStringList rows = PanelRows::Captions(*wire);
        QVERIFY(rows.contains("Net:"));
        QPointer<TPropertySet> shown = wire;
        // Picks Bottom in the layer row, as a user would.
        QVERIFY(PanelRows::Choose(wire->layerRow, "Bottom"));
        QCOMPARE(editor.UndoStack()->count(), 1);
        QCOMPARE(trace->layer, int(Selvane::Bottom));
        // On the bottom, the trace no longer links to the top-only pad, yet the trace and the via
        // keep GND.
        QVERIFY(!trace->link1);
        QCOMPARE(trace->Net(), QStringLiteral("GND"));
        QCOMPARE(via->Net(), QStringLiteral("GND"));
        // The new set may take the address of the one it replaces.
        QTRY_VERIFY(shown.isNull() && qobject_cast<TPropertySetForWire*>(editor.PropertyPanel()->current));
        // The new set has the same rows, net rows included.
        QCOMPARE(PanelRows::Captions(*editor.PropertyPanel()->current), rows);

        // The undo is run through the Edit menu's action, which must be enabled while the stack
        // has the command.
        QAction* undo = ActionOf(editor, "Edit", "Undo");
        QVERIFY(undo && undo->isEnabled());
        undo->trigger();
        QCOMPARE(trace->layer, int(Selvane::Top));
        // The trace links to the pad again, and the pad lists only that trace.
        QCOMPARE(trace->link1, pads.first());
        QCOMPARE(pads.first()->linkedWires, QList<TGraphicsWireItem*>{trace});
        QCOMPARE(trace->Net(), QStringLiteral("GND"));
        // The rat lines are the same: the same ends and the same net.
        QCOMPARE(rats(), ratsBefore);
        QVERIFY(qobject_cast<TPropertySetForWire*>(editor.PropertyPanel()->current));
        QCOMPARE(PanelRows::Captions(*editor.PropertyPanel()->current), rows);
    }

    void schematicNetLevelAndPartLock()
    {
        AmpProject amp;
        TProject* project = amp.project.get();
        QVERIFY(project);
        // The sheet's nets in the table, as the program keeps them.
        project->schematic->UpdateNetModel();
        TSchematicEditor editor(Selvane::ProgramProject, project->schematic->pages.first(), nullptr);
        QList<TGraphicsItem*> items = editor.CurrentPage()->items;
        // A net item with a name, so that its level can be looked up in the table.
        TGraphicsItem* net = Find<TGraphicsItem>(items, Selvane::ItemNet, [](TGraphicsItem* n) { return !n->Net().isEmpty(); });
        auto* part = Find<TGraphicsPartItem>(items, Selvane::ItemPart, [](TGraphicsPartItem*) { return true; });
        QVERIFY(net && part);
        const QString name = net->Net();
        const QString level = editor.WorkingSchematic()->netModel->Priority(name);
        // The level 5 set below must be a change.
        QVERIFY(level != QStringLiteral("5"));

        editor.SetSelection({net});
        auto* netSet = qobject_cast<TPropertySetForNet*>(editor.PropertyPanel()->current);
        QVERIFY(netSet);
        PanelRows::Choose(netSet->levelRow, "5");
        QCOMPARE(editor.UndoStack()->count(), 1);
        QCOMPARE(editor.WorkingSchematic()->netModel->Priority(name), QStringLiteral("5"));
        // The project's own table, which the project writes, holds it too.
        QCOMPARE(project->schematic->netModel->Priority(name), QStringLiteral("5"));
        // Lets the panel replace its set before the next selection.
        QCoreApplication::processEvents();

        const bool locked = part->refDesLocked;
        editor.SetSelection({part});
        auto* partSet = qobject_cast<TPropertySetForPart*>(editor.PropertyPanel()->current);
        QVERIFY(partSet);
        // The lock row has two check boxes; clicking the first must turn refDesLocked over.
        QList<QCheckBox*> boxes = partSet->lockRow->editor->findChildren<QCheckBox*>();
        QCOMPARE(boxes.size(), 2);
        boxes.first()->click();
        // The level change and the lock are two commands.
        QCOMPARE(editor.UndoStack()->count(), 2);
        QCOMPARE(part->refDesLocked, !locked);
        QCoreApplication::processEvents();

        editor.UndoStack()->undo();
        QCOMPARE(part->refDesLocked, locked);
        // Fetched again after the undo; the row's first box must show the restored lock.
        partSet = qobject_cast<TPropertySetForPart*>(editor.PropertyPanel()->current);
        QVERIFY(partSet);
        QCOMPARE(partSet->lockRow->IsChecked1(), locked);
        // The second undo gives back the level in both the editor's table and the project's.
        editor.UndoStack()->undo();
        QCOMPARE(editor.WorkingSchematic()->netModel->Priority(name), level);
        QCOMPARE(project->schematic->netModel->Priority(name), level);
    }

    // Closing without saving takes the level the panel set out of the project's table again.
    void netLevelDiscardedOnClose()
    {
        AmpProject amp;
        TProject* project = amp.project.get();
        QVERIFY(project);
        project->schematic->UpdateNetModel();
        // Made on the heap because it is closed and then deleted before the project's table is
        // checked.
        auto* editor = new TSchematicEditor(Selvane::ProgramProject, project->schematic->pages.first(), nullptr);
        TGraphicsItem* net = Find<TGraphicsItem>(editor->CurrentPage()->items, Selvane::ItemNet,
                                                 [](TGraphicsItem* n) { return !n->Net().isEmpty(); });
        QVERIFY(net);
        const QString name = net->Net();
        const QString level = project->schematic->netModel->Priority(name);
        editor->SetSelection({net});
        auto* netSet = qobject_cast<TPropertySetForNet*>(editor->PropertyPanel()->current);
        QVERIFY(netSet);
        PanelRows::Choose(netSet->levelRow, "5");
        QCOMPARE(project->schematic->netModel->Priority(name), QStringLiteral("5"));
        {
            // Answers No to the question the close asks, and is scoped so that it is gone before
            // the editor is deleted.
            TBoxAnswerer answerer(QMessageBox::No);
            QVERIFY(editor->close());
        }
        delete editor;
        // The project's table holds the earlier level again.
        QCOMPARE(project->schematic->netModel->Priority(name), level);
    }
};

QTEST_MAIN(TestEditorPropertyPanel)
#include "tst_editorPropertyPanel.moc"
