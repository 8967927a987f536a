// The net attribute commands: sheet and board colours, classes and rat-line priorities, in the
// net table of the open schematic editor and on the open board, and the old values they give back
// also when they were built while no schematic editor was open.
#include "properties/commands/TCmdNetClass.h"
#include "properties/commands/TCmdNetColorPcb.h"
#include "properties/commands/TCmdNetColorSch.h"
#include "properties/commands/TCmdNetPrio.h"

#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "tests/support/TBoardEditorStandIn.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Nets A (class Power, both colours, priority 1), B (no colours, priority 2) and C in the table;
// a board with one via and one rat line per net, opened on request.
struct Nets {
    // dir is declared before project, so it is built first and filePath already has a directory to
    // point into.
    Nets()
        : project(dir.filePath("p.kpr"))
    {
        project.CreateSchPage("S1", QSize(297, 210));
        TSchematic* schematic = project.schematic;
        schematic->AddNetClass(new TNetClass("Power"));
        // The arguments are the name, class, sheet colour, board colour and priority. An empty
        // colour string reads back as an invalid QColor.
        schematic->netModel->AddNet("A", "Power", "#ff0000", "#00ff00", 1);
        schematic->netModel->AddNet("B", "Default", "", "", 2);
        schematic->netModel->AddNet("C", "Default", "", "", 0);
        board = project.CreateBoard("PCB");
    }

    // Each net gets two vias joined by one rat line, and both vias list that rat. Only the first
    // via and the rat are kept in the maps. The label lets the board report its rat-line count.
    void OpenBoard()
    {
        boardEditor.reset(new TBoardEditorStandIn(board));
        board->ratLinesLabel = &label;
        for (QString const net : {"A", "B", "C"}) {
            auto* a = new TGraphicsViaItem(nullptr);
            auto* b = new TGraphicsViaItem(nullptr);
            a->SetNet(net);
            b->SetNet(net);
            boardEditor->Draw(a);
            boardEditor->Draw(b);
            auto* rat = new TGraphicsRatLineItem(a, b);
            a->rats << rat;
            b->rats << rat;
            boardEditor->Draw(rat);
            vias[net] = a;
            rats[net] = rat;
        }
    }

    void OpenSchematic() { schematicEditor.reset(new TSchematicEditorStandIn(&project)); }

    // Reads the open editor's schematic, so it is only valid after OpenSchematic. Tests without an
    // editor use project.schematic directly.
    TNetModel* Table() const { return project.editorSchematic->netModel; }

    QTemporaryDir dir;
    TProject project;
    TBoard* board = nullptr;
    QLabel label;
    QMap<QString, TGraphicsViaItem*> vias;
    QMap<QString, TGraphicsRatLineItem*> rats;
    // The board goes before the schematic editor, the label after both.
    std::unique_ptr<TSchematicEditorStandIn> schematicEditor;
    std::unique_ptr<TBoardEditorStandIn> boardEditor;
};

} // namespace

class TestCmdNetAttributes : public QObject
{
    Q_OBJECT
private slots:
    void sheetColourUndoGivesBackNoColour()
    {
        Nets nets;
        TNetModel* table = nets.project.schematic->netModel;
        TCmdNetColorSch cmd({"A", "B"}, QColor(Qt::blue), nets.project.schematic);
        cmd.redo();
        QCOMPARE(table->ColorSch(table->NetRow("A")), QColor(Qt::blue));
        QCOMPARE(table->ColorSch(table->NetRow("B")), QColor(Qt::blue));
        cmd.undo();
        QCOMPARE(table->ColorSch(table->NetRow("A")), QColor("#ff0000"));
        // B had no sheet colour, and undo gives back that invalid colour rather than leaving blue.
        QVERIFY(!table->ColorSch(table->NetRow("B")).isValid());
    }

    void boardColourReachesTheOpenBoardOnly()
    {
        Nets nets;
        nets.OpenSchematic();
        nets.OpenBoard();
        // With the board closed, the command reaches only the net table, so the via's alternate
        // colour stays invalid.
        nets.board->SetOpen(false, nullptr);
        TCmdNetColorPcb closed("A", QColor(Qt::blue), &nets.project);
        closed.redo();
        QCOMPARE(nets.Table()->ColorPcb(nets.Table()->NetRow("A")), QColor(Qt::blue));
        QVERIFY(!nets.vias["A"]->altColor.isValid());
        closed.undo();
        QCOMPARE(nets.Table()->ColorPcb(nets.Table()->NetRow("A")), QColor("#00ff00"));

        // Once the board is reopened on the editor's workspace, only net A's via takes the colour,
        // and undo gives back A's board colour from the table.
        nets.board->SetOpen(true, &nets.boardEditor->workspace);
        TCmdNetColorPcb open("A", QColor(Qt::blue), &nets.project);
        open.redo();
        QCOMPARE(nets.vias["A"]->altColor, QColor(Qt::blue));
        QVERIFY(!nets.vias["B"]->altColor.isValid());
        open.undo();
        QCOMPARE(nets.vias["A"]->altColor, QColor("#00ff00"));
    }

    void unknownClassChangesNothing()
    {
        Nets nets;
        nets.OpenSchematic();
        nets.Table()->SetNetClass("B", "Power");
        TCmdNetClass unknown({"A", "B"}, "Nope", &nets.project);
        unknown.redo();
        QCOMPARE(nets.Table()->NetClass("A"), QString("Power"));
        QCOMPARE(nets.Table()->NetClass("B"), QString("Power"));
        TCmdNetClass known({"A", "B"}, "Default", &nets.project);
        known.redo();
        QCOMPARE(nets.Table()->NetClass("A"), QString("Default"));
        // unknown recorded Power for A and B when it was built. Its redo changed nothing, yet its
        // undo writes Power back over known's Default.
        unknown.undo(); // the recorded classes exist
        QCOMPARE(nets.Table()->NetClass("A"), QString("Power"));
        QCOMPARE(nets.Table()->NetClass("B"), QString("Power"));
    }

    void priorityReachesTheRatLines()
    {
        Nets nets;
        nets.OpenSchematic();
        nets.OpenBoard();
        // After redo, A and B have priority 3 and are shown and C stays at 0 and hidden, so the
        // label reads 2 shown of 3 rat lines.
        nets.board->RatPriority(3); // only priority 3 is shown
        TCmdNetPrio cmd({"A", "B"}, "3", &nets.project);
        cmd.redo();
        QCOMPARE(nets.Table()->Priority("A"), QString("3"));
        QCOMPARE(nets.rats["A"]->priority, 3);
        QCOMPARE(nets.rats["B"]->priority, 3);
        QCOMPARE(nets.rats["C"]->priority, 0);
        QVERIFY(nets.rats["A"]->isVisible() && nets.rats["B"]->isVisible());
        QVERIFY(!nets.rats["C"]->isVisible());
        QCOMPARE(nets.label.text(), QString("Ratlines: 2 / 3"));
        cmd.undo();
        QCOMPARE(nets.Table()->Priority("A"), QString("1"));
        QCOMPARE(nets.Table()->Priority("B"), QString("2"));
        QCOMPARE(nets.rats["A"]->priority, 1);
        QCOMPARE(nets.rats["B"]->priority, 2);
        QCOMPARE(nets.label.text(), QString("Ratlines: 0 / 3"));

        // Two characters: the rat lines read 0, the table keeps the text.
        TCmdNetPrio wide({"C"}, "12", &nets.project);
        nets.rats["C"]->priority = 5;
        wide.redo();
        QCOMPARE(nets.Table()->Priority("C"), QString("12"));
        QCOMPARE(nets.rats["C"]->priority, 0);
    }

    void builtWithoutSchematicEditorUndoesToTheValuesBefore_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("board colour") << 0;
        QTest::addRow("class") << 1;
        QTest::addRow("priority") << 2;
    }

    void builtWithoutSchematicEditorUndoesToTheValuesBefore()
    {
        QFETCH(int, kind);
        Nets nets;
        std::unique_ptr<TUndoCommand> cmd;
        if (kind == 0)
            cmd.reset(new TCmdNetColorPcb("A", QColor(Qt::blue), &nets.project));
        else if (kind == 1)
            cmd.reset(new TCmdNetClass({"A", "B"}, "Default", &nets.project));
        else
            cmd.reset(new TCmdNetPrio({"A", "B"}, "7", &nets.project));
        // The snapshot is taken from the project's schematic, because no editor exists yet.
        const QVector<QVector<QVariant>> before = nets.project.schematic->netModel->rows;
        // With no schematic editor nothing changes either way.
        cmd->redo();
        cmd->undo();
        QCOMPARE(nets.project.schematic->netModel->rows, before);

        nets.OpenSchematic();
        // The command was built with no editor, yet once one is open it changes the table and its
        // undo returns exactly to the snapshot.
        cmd->redo();
        QVERIFY(nets.Table()->rows != before);
        cmd->undo();
        QCOMPARE(nets.Table()->rows, before);
        cmd->redo();
        QVERIFY(nets.Table()->rows != before);

        // An undo that runs first records the present values and writes them back unchanged.
        nets.schematicEditor.reset();
        std::unique_ptr<TUndoCommand> late;
        if (kind == 0)
            late.reset(new TCmdNetColorPcb("A", QColor(Qt::yellow), &nets.project));
        else if (kind == 1)
            late.reset(new TCmdNetClass({"A", "B"}, "Power", &nets.project));
        else
            late.reset(new TCmdNetPrio({"A", "B"}, "8", &nets.project));
        // This redo runs with no editor, so it changes nothing. The first undo below then runs
        // with the editor open.
        late->redo();
        nets.OpenSchematic();
        const QVector<QVector<QVariant>> present = nets.Table()->rows;
        late->undo();
        QCOMPARE(nets.Table()->rows, present);
        // After this redo changes the table, undo returns it to the values the first undo
        // recorded.
        late->redo();
        late->undo();
        QCOMPARE(nets.Table()->rows, present);
    }
};

QTEST_MAIN(TestCmdNetAttributes)
#include "tst_cmdNetAttributes.moc"
