// The project editors' stand-ins: signatures the program connects, the marks they set while they
// live, the sheets they show, and the project's documents kept in step with their commands.
#include "objects/project/TCmpModel.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "properties/commands/TCmdCmpValue.h"
#include "tests/platform/PlatformTestUtil.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FourLayerProject.h"
#include "tests/support/ItemMarks.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TestCommands.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayerManager.h"

#include <QDockWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// Each sheet's name as shown in column 0 of its tree item, in sheet order.
QStringList SheetNames(TSchematic const* schematic)
{
    QStringList names;
    for (TSchPage const* page : schematic->pages)
        names << page->treeItem.text(0);
    return names;
}

// The names of the sheets whose open mark is set, in sheet order.
QStringList OpenSheets(TSchematic const* schematic)
{
    QStringList names;
    for (TSchPage const* page : schematic->pages) {
        if (page->open)
            names << page->treeItem.text(0);
    }
    return names;
}

// The font size in points that the project's first sheet holds for the title, read back from disk.
int SavedTitleSize(QString const& path)
{
    // Loaded from the file alone, so only what was written to disk counts.
    TProject reread(path);
    if (reread.LoadFailed() || !reread.schematic)
        return -1;
    TGraphicsTextItem* title = ProjectFixture::Title(reread.schematic->pages.first()->items);
    // Pixel size times 72/300, rounded: a title of 100 px reads as 24. Gives -1 when the file does
    // not load or has no title.
    return title ? qRound(title->font.font.pixelSize() * 72.0 / 300.0) : -1;
}

} // namespace

class TestProjectEditor : public QObject
{
    Q_OBJECT
private slots:
    void signaturesConnect_data()
    {
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QByteArray>("slot");
        // Each signal to a slot of the same arguments on the other editor, as the program wires them.
        QTest::newRow("changes") << QByteArray(SIGNAL(sigHasChanges(bool))) << QByteArray(SLOT(slotSetChanged(bool)));
        // Rows with a slot are connected both ways between the two editors, so each editor must
        // have both the signal and the slot.
        QTest::newRow("command") << QByteArray(SIGNAL(sigCmd(TUndoCommand*)))
                                 << QByteArray(SLOT(AddUndoCmd(TUndoCommand*)));
        QTest::newRow("tool") << QByteArray(SIGNAL(sigSetTool(int))) << QByteArray(SLOT(slotSetTool(int)));
        // Rows without a slot only need the schematic editor to have the signal; QSignalSpy is
        // invalid otherwise.
        QTest::newRow("close") << QByteArray(SIGNAL(sigCloseSubWindow(TAbstractSubWindow*))) << QByteArray();
        QTest::newRow("grids") << QByteArray(SIGNAL(sigUpdGrids())) << QByteArray();
        QTest::newRow("save") << QByteArray(SIGNAL(sigSaveProject(QString))) << QByteArray();
        QTest::newRow("show on board") << QByteArray(SIGNAL(sigShowOnPcb(TProject*))) << QByteArray();
    }

    void signaturesConnect()
    {
        QFETCH(QByteArray, signal);
        QFETCH(QByteArray, slot);
        QTemporaryDir dir;
        std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(project);
        TSchematicEditor schematic(Selvane::ProgramProject, project->schematic->pages.first(), nullptr);
        TBoardEditor board(Selvane::ProgramProject, project->board, nullptr);
        if (!slot.isEmpty()) {
            QVERIFY(QObject::connect(&schematic, signal.constData(), &board, slot.constData()));
            QVERIFY(QObject::connect(&board, signal.constData(), &schematic, slot.constData()));
        } else {
            QSignalSpy spy(&schematic, signal.constData());
            QVERIFY(spy.isValid());
        }
        // invokeMethod returns false when no slot of that name exists.
        if (signal.contains("sigShowOnPcb"))
            QVERIFY(QMetaObject::invokeMethod(&schematic, "slotShowOnPcb"));
    }

    void schematicEditorShowsSheetsAndSetsMarks()
    {
        QTemporaryDir dir;
        std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(project);
        TSchematic* schematic = project->schematic;
        QCOMPARE(SheetNames(schematic), (QStringList{"Sheet1", "Sheet2"}));
        {
            TSchematicEditor editor(Selvane::ProgramProject, schematic->pages.first(), nullptr);
            TSchematic* working = editor.WorkingSchematic();
            QVERIFY(working && working != schematic);
            // While the editor lives the project points to its working copy, and that copy draws
            // into the editor's workspace.
            QCOMPARE(project->editorSchematic, working);
            QCOMPARE(working->view, editor.workspace);
            QVERIFY(schematic->open);
            // Of the two sheets only the one shown carries the open mark.
            QCOMPARE(OpenSheets(schematic), QStringList{"Sheet1"});
            QCOMPARE(editor.windowTitle(), QStringLiteral("amp - Sheet1"));
            QCOMPARE(editor.Project(), project.get());
            QCOMPARE(editor.Kind(), 3);

            // A copy of the first sheet's items, used to check that they leave the scene when
            // another sheet is shown.
            QList<TGraphicsItem*> shown = editor.CurrentPage()->items;
            QCOMPARE(shown.size(), working->pages.at(0)->items.size());
            QVERIFY(ProjectFixture::Title(shown));
            TGraphicsItem* wire = nullptr;
            int parts = 0;
            for (TGraphicsItem* item : shown) {
                QCOMPARE(item->scene(), editor.workspace->scene());
                parts += item->type() == Selvane::ItemPart;
                if (item->type() == Selvane::ItemNet && !wire)
                    wire = item;
            }
            // The first sheet holds three parts and at least one net; that net's colour is then
            // looked for in the drawn image.
            QCOMPARE(parts, 3);
            QVERIFY(wire);
            QImage image = PlatformTestUtil::RenderScene(editor.workspace);
            QVERIFY(PlatformTestUtil::CountPixels(image, wire->color) > 50);

            // Selects by sheet name; the open mark moves in both the project and the working copy,
            // and the title follows.
            editor.slotSchPage("Sheet2");
            QCOMPARE(OpenSheets(schematic), QStringList{"Sheet2"});
            QCOMPARE(OpenSheets(working), QStringList{"Sheet2"});
            QCOMPARE(editor.windowTitle(), QStringLiteral("amp - Sheet2"));
            for (TGraphicsItem* item : shown)
                QVERIFY(!item->scene());
            QVERIFY(!editor.CurrentPage()->items.isEmpty());
            // The title is only on the first sheet.
            QVERIFY(!ProjectFixture::Title(editor.CurrentPage()->items));
            image = PlatformTestUtil::RenderScene(editor.workspace);
            // Only the first net of the second sheet is checked.
            for (TGraphicsItem* item : editor.CurrentPage()->items) {
                if (item->type() == Selvane::ItemNet) {
                    QVERIFY(PlatformTestUtil::CountPixels(image, item->color) > 50);
                    break;
                }
            }

            // An unknown sheet leaves the view as it is.
            editor.slotSchPage("Nowhere");
            QCOMPARE(OpenSheets(schematic), QStringList{"Sheet2"});
        }
        // Destroying the editor clears the project's pointer and every open mark.
        QVERIFY(!project->editorSchematic);
        QVERIFY(!schematic->open);
        QVERIFY(OpenSheets(schematic).isEmpty());
    }

    void boardEditorSetsAndClearsTheBoardsMarks()
    {
        QTemporaryDir dir;
        std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(project && project->board);
        // A copy of the board's lines, which an editor that made no command must leave as they
        // were.
        const QStringList lines = project->board->itemLines;
        {
            TBoardEditor editor(Selvane::ProgramProject, project->board, nullptr);
            QVERIFY(project->board->open);
            QCOMPARE(project->board->workspace, editor.workspace);
            QCOMPARE(editor.Kind(), 4);
            QCOMPARE(editor.windowTitle(), QStringLiteral("amp - PCB"));
            // The board's items, made from its lines, drawn in their colours.
            int packages = 0;
            TGraphicsItem* trace = nullptr;
            for (TGraphicsItem* item : editor.Items()) {
                packages += item->type() == Selvane::ItemPackage;
                if (item->type() == Selvane::ItemWire && !trace)
                    trace = item;
            }
            QCOMPARE(packages, 4);
            QVERIFY(trace);
            const QImage image = PlatformTestUtil::RenderScene(editor.workspace);
            const int total = image.width() * image.height();
            // More than 200 pixels differ from the background colour, so the board's items were
            // drawn.
            QVERIFY(total - PlatformTestUtil::CountPixels(image, editor.workspace->colors[TWorkspace::ColorBackground]) > 200);
            // Selecting everything and zooming to the selection is run; the board's lines must
            // still be unchanged afterwards.
            editor.SelectItems(true, QRectF());
            editor.slotZoomToSelect();
        }
        QVERIFY(!project->board->open);
        QVERIFY(!project->board->workspace);
        QCOMPARE(project->board->itemLines, lines);
    }

    void commandReachesTheDocumentsAtOnce()
    {
        QTemporaryDir dir;
        std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(project);
        const QString path = project->FilePath();
        // The fixture's title starts at 12 on disk.
        QCOMPARE(SavedTitleSize(path), 12);
        const QStringList savedLines = project->schematic->pages.first()->defines;

        auto* editor = new TSchematicEditor(Selvane::ProgramProject, project->schematic->pages.first(), nullptr);
        QSignalSpy changes(editor, SIGNAL(sigHasChanges(bool)));
        // The command runs at once and sets the title's pixel size to 100, which SavedTitleSize
        // reads as 24 after a save.
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 100));
        QVERIFY(editor->hasChanges);
        // One command gives exactly one sigHasChanges.
        QCOMPARE(changes.size(), 1);
        // The project's own sheet holds the change, lines and items alike, without any save.
        QVERIFY(project->schematic->pages.first()->defines != savedLines);
        QCOMPARE(ProjectFixture::Title(project->schematic->pages.first()->items)->font.font.pixelSize(), 100);
        QVERIFY(project->SaveProject(true, false));
        // The disk now has the new size: 100 px reads back as 24.
        QCOMPARE(SavedTitleSize(path), 24);

        // Undo is a change as well and brings the old size back into the documents.
        editor->UndoStack()->undo();
        // Undo brings the project's sheet lines back to those read at the start.
        QCOMPARE(project->schematic->pages.first()->defines, savedLines);
        editor->UndoStack()->redo();
        // Undo and redo do not touch the file, which still holds 24 from the save.
        QCOMPARE(SavedTitleSize(path), 24);

        // The state on disk counts as saved once the program clears the flag.
        editor->hasChanges = false;
        // These lines, with the 100 px title, are what "No" must bring back later.
        const QStringList sizeSaved = project->schematic->pages.first()->defines;
        editor->UndoStack()->undo();
        // An undo after that counts as a change again.
        QVERIFY(editor->hasChanges);

        // The answerer gives "No" to the one box close raises; close still succeeds.
        TBoxAnswerer answerer(QMessageBox::No);
        QVERIFY(editor->close());
        delete editor;
        QCOMPARE(answerer.boxes.size(), 1);
        // "No" returns to the state at the last cleared flag: the lines with the 100 px title, not
        // the fixture's original size.
        QCOMPARE(project->schematic->pages.first()->defines, sizeSaved);
        QCOMPARE(ProjectFixture::Title(project->schematic->pages.first()->items)->font.font.pixelSize(), 100);
    }

    // The working copy makes a sheet's items when the sheet is shown or a change reaches every
    // sheet; until then the sheet keeps the project's lines through edits and saves of the others.
    void sheetsNotShownKeepTheirLinesUntilNeeded()
    {
        QTemporaryDir dir;
        std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(project);
        TSchPage* second = project->schematic->pages.at(1);
        const QStringList secondLines = second->defines;
        const QList<TGraphicsItem*> secondItems = second->items;
        QVERIFY(!secondLines.isEmpty() && !secondItems.isEmpty());
        // Marks the second sheet's items, so the checks below can tell whether they are still the
        // same objects.
        MarkItems(secondItems);
        // Parts of every sheet, for comparison with the working copy's walk over all sheets.
        int parts = 0;
        for (TSchPage const* page : project->schematic->pages)
            for (TGraphicsItem const* item : page->items)
                parts += item->type() == Selvane::ItemPart;

        auto* editor = new TSchematicEditor(Selvane::ProgramProject, project->schematic->pages.first(), nullptr);
        TSchematic* working = editor->WorkingSchematic();
        QVERIFY(!working->pages.first()->items.isEmpty());
        // The working copy's second sheet starts with lines only and no items.
        QVERIFY(working->pages.at(1)->items.isEmpty());
        QCOMPARE(working->pages.at(1)->defines, secondLines);

        // An edit of the first sheet, and a backup written while the editor is open.
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 100));
        // The edit of the first sheet leaves the project's second sheet, lines and marked items,
        // as it was.
        QCOMPARE(second->defines, secondLines);
        QCOMPARE(MarksOf(second->items), AllMarks(secondItems.size()));
        QVERIFY(project->SaveProject(true, true));
        {
            TSchematic backup{QString()};
            backup.project = project.get();
            // Drops the last four characters of the project path, the extension with its dot, and
            // reads the backup beside it.
            QVERIFY(backup.FromXml(project->FilePath().chopped(4) + QStringLiteral("_bkp.ksc")));
            QCOMPARE(backup.pages.size(), 2);
            QCOMPARE(backup.pages.at(1)->defines, secondLines);
            QCOMPARE(ProjectFixture::Title(backup.pages.first()->items)->font.font.pixelSize(), 100);
            backup.project = nullptr;
        }

        // Every sheet's items are there for a walk over all sheets.
        QCOMPARE(working->PartItems(0).size(), parts);
        QVERIFY(!working->pages.at(1)->items.isEmpty());
        editor->slotSchPage("Sheet2");
        QCOMPARE(editor->CurrentPage(), working->pages.at(1));
        QCOMPARE(editor->CurrentPage()->items.first()->scene(), editor->workspace->scene());
        // A command on the second sheet rewrites that sheet's lines in the project.
        editor->AddUndoCmd(new TCmdTestTakeOff(editor->CurrentPage()->items.first()));
        QVERIFY(second->defines != secondLines);

        TBoxAnswerer answerer(QMessageBox::No);
        QVERIFY(editor->close());
        delete editor;
        // "No" on closing gives the second sheet its original lines back.
        QCOMPARE(second->defines, secondLines);
    }

    // A four-layer board's editor offers its inner copper layers, so that a change writes the
    // board's lines again without dropping the inner layers of its keepouts.
    void boardEditorOffersTheBoardsCopperLayers()
    {
        QTemporaryDir dir;
        const QString path = FourLayerProject::Write(dir.path(), "amp");
        // Write returns an empty path when the project could not be written.
        QVERIFY(!path.isEmpty());
        TProject project(path);
        QVERIFY(!project.LoadFailed());
        TBoardEditor editor(Selvane::ProgramProject, project.board, nullptr);
        // The copper layers come in stack order: top, the two inner layers, bottom.
        QCOMPARE(editor.workspace->layerManager->CopperLayers(),
                 QList<Selvane::Layer>({Selvane::Top, Selvane::Inner1, Selvane::Inner2, Selvane::Bottom}));
        QStringList listed;
        for (QDockWidget* dock : editor.docks)
            if (dock->objectName() == "layersDock")
                for (QLabel* label : dock->findChildren<QLabel*>())
                    listed << label->text();
        // The layers dock labels both inner layers the board has and no third one.
        QVERIFY2(listed.contains("Inner_1") && listed.contains("Inner_2") && !listed.contains("Inner_3"),
                 qPrintable(listed.join(' ')));

        TGraphicsItem* hole = nullptr;
        for (TGraphicsItem* item : editor.Items())
            if (item->type() == Selvane::ItemHole)
                hole = item;
        QVERIFY(hole);
        // Removing the hole makes the board's lines be written again, which the save then puts on
        // disk.
        editor.AddUndoCmd(new TCmdTestTakeOff(hole));
        QVERIFY(project.SaveProject(true, false));
        const QString saved = QString::fromUtf8(ReadAll(dir.filePath("amp.kbo")));
        // The keepout line with its inner layers is written as its own line, and no hole line
        // remains.
        QVERIFY2(saved.contains(FourLayerProject::InnerKeepout() + "\n"), qPrintable(saved));
        QVERIFY(!saved.contains("<hole "));
    }

    // A command of the schematic editor that changes the board's items (as a value or a net
    // carried to the board does) reaches the board's lines, so that a save and a backup hold it.
    void partnersCommandReachesTheBoardsLines()
    {
        QTemporaryDir dir;
        std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(project && project->board);
        auto* schematic = new TSchematicEditor(Selvane::ProgramProject, project->schematic->pages.first(), nullptr);
        auto* board = new TBoardEditor(Selvane::ProgramProject, project->board, nullptr);
        using Pair = QPair<TProjectEditor*, TProjectEditor*>;
        // Each editor's sigHasChanges sets the other's changed flag, so a schematic command marks
        // the board as changed.
        for (Pair const& pair : {Pair(schematic, board), Pair(board, schematic)})
            QVERIFY(QObject::connect(pair.first, SIGNAL(sigHasChanges(bool)), pair.second, SLOT(slotSetChanged(bool))));
        const QStringList savedLines = project->board->itemLines;
        TGraphicsItem* package = nullptr;
        for (TGraphicsItem* item : board->Items())
            if (item->type() == Selvane::ItemPackage && !package)
                package = item;
        QVERIFY(package);
        // Package lines before the command; the command must remove exactly one.
        const int packages = savedLines.filter("<package ").size();
        schematic->AddUndoCmd(new TCmdTestTakeOff(package));
        QVERIFY(board->hasChanges);
        // The board's lines lose the package line at once, before any save.
        QCOMPARE(project->board->itemLines.filter("<package ").size(), packages - 1);
        QVERIFY(project->SaveProject(true, true));
        QVERIFY(project->SaveProject(true, false));
        // The backup and the saved board file hold the same bytes, both without the package.
        QCOMPARE(ReadAll(dir.filePath("amp/amp_bkp.kbo")), ReadAll(dir.filePath("amp/amp.kbo")));
        QCOMPARE(QString::fromUtf8(ReadAll(dir.filePath("amp/amp.kbo"))).count("<package "), packages - 1);

        // "No" on closing the board gives its lines back as they were before the command.
        {
            TBoxAnswerer answerer(QMessageBox::No);
            QVERIFY(board->close());
        }
        // The board's lines are those from before the command.
        QCOMPARE(project->board->itemLines, savedLines);
        // The command, and the package it holds, go while the traces on its pads are still there.
        delete schematic;
        // The board editor is deleted after the schematic editor.
        delete board;
    }

    // A component's value changed in the schematic editor reaches the project's component
    // table, which a save writes; "No" on closing gives the old value back.
    void componentValueReachesTheProjectsTable()
    {
        QTemporaryDir dir;
        // The two-sheet fixture is copied, so saves change only the copies.
        for (char const* name : {"demo.kpr", "demo.ksc", "demo.kbo"})
            QVERIFY(QFile::copy(QStringLiteral(SELVANE_TEST_DATA "/objects/project/two-sheets/") + name, dir.filePath(name)));
        TProject project(dir.filePath("demo.kpr"));
        QVERIFY(!project.LoadFailed());
        QCOMPARE(project.schematic->cmpModel->CmpModelItem(1)->value, QStringLiteral("10k"));
        auto* editor = new TSchematicEditor(Selvane::ProgramProject, project.schematic->pages.first(), nullptr);
        // The command writes the new value into the component table at once.
        editor->AddUndoCmd(new TCmdCmpValue({1}, QStringLiteral("47k"), &project));
        QCOMPARE(project.schematic->cmpModel->CmpModelItem(1)->value, QStringLiteral("47k"));
        QVERIFY(project.SaveProject(true, true));
        QVERIFY(project.SaveProject(true, false));
        // Backup and save hold the same schematic bytes.
        QCOMPARE(ReadAll(dir.filePath("demo_bkp.ksc")), ReadAll(dir.filePath("demo.ksc")));
        {
            // A separate load shows the value was written to disk.
            TProject reread(dir.filePath("demo.kpr"));
            QVERIFY(reread.schematic && reread.schematic->cmpModel->CmpModelItem(1));
            QCOMPARE(reread.schematic->cmpModel->CmpModelItem(1)->value, QStringLiteral("47k"));
        }
        {
            TBoxAnswerer answerer(QMessageBox::No);
            QVERIFY(editor->close());
        }
        delete editor;
        // After "No" the table holds the old value again.
        QCOMPARE(project.schematic->cmpModel->CmpModelItem(1)->value, QStringLiteral("10k"));
    }

    void noOnClosingReturnsToTheSavedState()
    {
        QTemporaryDir dir;
        std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(project);
        const QString path = project->FilePath();
        const QStringList savedLines = project->schematic->pages.first()->defines;
        auto* editor = new TSchematicEditor(Selvane::ProgramProject, project->schematic->pages.first(), nullptr);
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 100));
        {
            TBoxAnswerer answerer(QMessageBox::No);
            QVERIFY(editor->close());
            // The answerer records each box as title and text joined by "|".
            QCOMPARE(answerer.boxes,
                     QStringList{"Project Fabrin|The project \"amp\" has unsaved changes.\nSave them?"});
        }
        delete editor;
        QCOMPARE(project->schematic->pages.first()->defines, savedLines);
        QVERIFY(project->SaveProject(true, false));
        // After "No", saving writes the fixture's original 12 again.
        QCOMPARE(SavedTitleSize(path), 12);
    }

    void yesAndCancelOnClosing()
    {
        QTemporaryDir dir;
        std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(project);
        TSchematicEditor editor(Selvane::ProgramProject, project->schematic->pages.first(), nullptr);
        editor.AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor.CurrentPage()->items), 100));
        QSignalSpy closing(&editor, SIGNAL(sigCloseSubWindow(TAbstractSubWindow*)));
        QSignalSpy save(&editor, SIGNAL(sigSaveProject(QString)));
        {
            TBoxAnswerer answerer(QMessageBox::Cancel);
            // Cancel refuses the close, emits neither signal and keeps the changed flag.
            QVERIFY(!editor.close());
        }
        QVERIFY(save.isEmpty());
        QVERIFY(closing.isEmpty());
        QVERIFY(editor.hasChanges);

        // Yes asks the program to save; a save that did not clear the flag keeps the tab.
        {
            TBoxAnswerer answerer(QMessageBox::Yes);
            // "Yes" emits sigSaveProject with the project's path; with nothing connected the flag
            // stays set, so the tab stays open.
            QVERIFY(!editor.close());
        }
        QCOMPARE(save.size(), 1);
        QCOMPARE(save.first().first().toString(), project->FilePath());
        QVERIFY(closing.isEmpty());

        // Stands for the program: saves when the path is the project's own and clears the flag
        // only if the save succeeds.
        QObject::connect(&editor, &TProjectEditor::sigSaveProject, [&](QString const& path) {
            TProject* saved = editor.Project();
            if (saved->FilePath() == path && saved->SaveProject(true, false))
                editor.hasChanges = false;
        });
        {
            TBoxAnswerer answerer(QMessageBox::Yes);
            QVERIFY(editor.close());
        }
        QCOMPARE(closing.size(), 1);
        // The save made through the signal wrote the new title size.
        QCOMPARE(SavedTitleSize(project->FilePath()), 24);
    }

    void selectSendsToolZero()
    {
        QTemporaryDir dir;
        std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), "amp");
        QVERIFY(project);
        TBoardEditor editor(Selvane::ProgramProject, project->board, nullptr);
        // The tool number set by the slot is reported by Tool().
        editor.slotSetTool(7);
        QCOMPARE(editor.Tool(), 7);
        QSignalSpy tools(&editor, SIGNAL(sigSetTool(int)));
        // slotSelectTool sets tool 0 and emits sigSetTool once with 0.
        QVERIFY(QMetaObject::invokeMethod(&editor, "slotSelectTool"));
        QCOMPARE(editor.Tool(), 0);
        QCOMPARE(tools.size(), 1);
        QCOMPARE(tools.first().first().toInt(), 0);
    }
};

QTEST_MAIN(TestProjectEditor)
#include "tst_projectEditor.moc"
