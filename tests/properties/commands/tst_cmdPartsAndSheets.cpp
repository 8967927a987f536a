// The part, sheet and component value commands: part and sheet switches as history steps, part
// and sheet renames (the component table's sheet references included), and component values in
// the table, on the parts and on the packages of a synchronised open board.
#include "properties/commands/TCmdCmpValue.h"
#include "properties/commands/TCmdPageOpen.h"
#include "properties/commands/TCmdPageRename.h"
#include "properties/commands/TCmdPartOpen.h"
#include "properties/commands/TCmdPartRename.h"

#include "bench/project/ProjectGenerator.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/library/TPart.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TSchPage.h"
#include "tests/support/SchematicItems.h"
#include "tests/support/TBoardEditorStandIn.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Components 7 ("10k", two parts on sheet S1) and 3 ("1u", on S2) in the table and on the sheets;
// the schematic is the working one, as while a schematic editor is open.
struct Components {
    Components()
        : project(dir.filePath("p.kpr"))
    {
        s1 = project.CreateSchPage("S1", QSize(297, 210));
        s2 = project.CreateSchPage("S2", QSize(297, 210));
        TCmpModel* table = project.schematic->cmpModel;
        // Each record names its sheet by a string; the page rename tests depend on this.
        for (auto const& [id, value, page] : {std::make_tuple(7, "10k", "S1"), std::make_tuple(3, "1u", "S2")}) {
            auto* record = new TCmpModelItem(nullptr);
            record->id = quint16(id);
            record->value = value;
            record->page = page;
            table->AddCmpModelItem(record);
        }
        // Component 7 has two parts on S1, so a value change must reach each part of that id.
        for (int i = 0; i < 2; ++i) {
            parts7 << SchematicItems::Part(7);
            parts7.last()->SetValue("10k");
        }
        part3 = SchematicItems::Part(3);
        part3->SetValue("1u");
        s1->SetGraphicsItems({parts7[0], parts7[1]});
        s2->SetGraphicsItems({part3});
        // TCmdCmpValue changes nothing while editorSchematic is null, as the second half of the
        // value test shows.
        project.editorSchematic = project.schematic;
    }

    TGraphicsPackageItem* Package(quint16 id, QString const& value)
    {
        // boardEditor must have been set before this call, since the package is drawn through it;
        // only the package test does so.
        TGraphicsPackageItem* package = ProjectGenerator::BoardPackage(project, 1)->CreatePackageItem(nullptr);
        package->componentId = id;
        package->SetValue(value);
        boardEditor->Draw(package);
        return package;
    }

    // Dereferences the record, so it is only called for ids that are in the table (7 or 3).
    QString Value(quint16 id) const { return project.schematic->cmpModel->CmpModelItem(id)->value; }

    QTemporaryDir dir;
    TProject project;
    TSchPage* s1 = nullptr;
    TSchPage* s2 = nullptr;
    QList<TGraphicsPartItem*> parts7;
    TGraphicsPartItem* part3 = nullptr;
    std::unique_ptr<TBoardEditorStandIn> boardEditor;
};

} // namespace

class TestCmdPartsAndSheets : public QObject
{
    Q_OBJECT
private slots:
    void pageOpenAnswersZeroFirst()
    {
        TCmdPageOpen cmd(2, 5);
        // The flags value is fixed here as the command sets it.
        QCOMPARE(cmd.flags, quint16(0x0020));
        // The first redo answers 0; after undo the answer is the former page 2, and the next redo
        // answers 5 on every read.
        cmd.redo();
        QCOMPARE(int(cmd.OpeningPageId()), 0);
        cmd.undo();
        QCOMPARE(int(cmd.OpeningPageId()), 2);
        cmd.redo();
        QCOMPARE(int(cmd.OpeningPageId()), 5);
        QCOMPARE(int(cmd.OpeningPageId()), 5);
    }

    void partOpenMovesTheCurrentPartOnly()
    {
        TPart a(nullptr, "A"), b(nullptr, "B");
        TCmdPartOpen cmd(&a, &b);
        QCOMPARE(cmd.flags, quint16(0x0018));
        // current stays null until the first redo.
        QVERIFY(!cmd.current);
        cmd.redo();
        QCOMPARE(cmd.current, &b);
        cmd.undo();
        QCOMPARE(cmd.current, &a);
        // Switching parts moves only current; neither part's name changes.
        QCOMPARE(a.Name(), QString("A"));
        QCOMPARE(b.Name(), QString("B"));
    }

    void partRenameToEmptyAndBack()
    {
        TPart part(nullptr, "Gate A");
        // An empty new name is shown as empty text in column 1, and undo gives back the old text.
        TCmdPartRename cmd(&part, QString());
        QCOMPARE(cmd.flags, quint16(0x0008));
        cmd.redo();
        QCOMPARE(part.treeItem.text(1), QString());
        cmd.undo();
        QCOMPARE(part.treeItem.text(1), QString("Gate A"));
    }

    void pageRenameKeepsTheTablesPagesInStep()
    {
        Components c;
        TCmpModel* table = c.project.schematic->cmpModel;
        TCmdPageRename cmd(c.s1, "Main");
        QCOMPARE(cmd.flags, quint16(0));
        cmd.redo();
        QCOMPARE(c.s1->treeItem.text(0), QString("Main"));
        QCOMPARE(table->CmpModelItem(7)->page, QString("Main"));
        // The record of component 3, on S2, is not touched by renaming S1.
        QCOMPARE(table->CmpModelItem(3)->page, QString("S2"));
        cmd.undo();
        QCOMPARE(c.s1->treeItem.text(0), QString("S1"));
        QCOMPARE(table->CmpModelItem(7)->page, QString("S1"));

        // No name: the references stay, so that nothing placed reads as unplaced.
        TCmdPageRename unnamed(c.s2, QString());
        unnamed.redo();
        QCOMPARE(table->CmpModelItem(3)->page, QString("S2"));
        unnamed.undo();
        QCOMPARE(c.s2->treeItem.text(0), QString("S2"));
        QCOMPARE(table->CmpModelItem(3)->page, QString("S2"));
    }

    // The table names sheets by name alone: a name that another sheet has, as the new or the old
    // name, leaves the references as they are, and undo gives back exactly what was there.
    void pageRenameSharedWithAnotherSheetKeepsTheReferences_data()
    {
        QTest::addColumn<QString>("firstSheet"); // the name S1 has when the command is made
        QTest::addColumn<int>("renamed");        // 1 or 2
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page7");
        QTest::addColumn<QString>("page3");
        // New name already used by S2: the reference of component 7 stays S1.
        QTest::addRow("to the other sheet's name") << "S1" << 1 << "S2" << "S1" << "S2";
        // S1 is first set to S2, so two sheets share that name; renaming the second one leaves
        // component 3 on S2, and component 7 still reads S1.
        QTest::addRow("from a name two sheets have") << "S2" << 2 << "Main" << "S1" << "S2";
        // Only a free name, not held by another sheet, moves component 7's reference to Main.
        QTest::addRow("to a free name") << "S1" << 1 << "Main" << "Main" << "S2";
    }

    void pageRenameSharedWithAnotherSheetKeepsTheReferences()
    {
        QFETCH(QString, firstSheet);
        QFETCH(int, renamed);
        QFETCH(QString, name);
        QFETCH(QString, page7);
        QFETCH(QString, page3);
        Components c;
        TCmpModel* table = c.project.schematic->cmpModel;
        // The tree text is set directly, so the table can still say S1 while the sheet shows
        // another name.
        c.s1->treeItem.setText(0, firstSheet);
        TSchPage* page = renamed == 1 ? c.s1 : c.s2;
        const QString oldName = page->treeItem.text(0);
        TCmdPageRename cmd(page, name);
        // A second round checks that redo after undo gives the same result again.
        for (int round = 0; round < 2; ++round) {
            cmd.redo();
            QCOMPARE(page->treeItem.text(0), name);
            QCOMPARE(table->CmpModelItem(7)->page, page7);
            QCOMPARE(table->CmpModelItem(3)->page, page3);
            cmd.undo();
            QCOMPARE(page->treeItem.text(0), oldName);
            QCOMPARE(table->CmpModelItem(7)->page, QString("S1"));
            QCOMPARE(table->CmpModelItem(3)->page, QString("S2"));
        }
    }

    void valueReachesRecordAndPartsAndSkipsMissingIds()
    {
        Components c;
        // Id 9 is not in the table: its old value is recorded as an empty string and no record is
        // made for it.
        TCmdCmpValue cmd({7, 9}, "22k", &c.project);
        cmd.redo();
        QCOMPARE(cmd.oldValues, (QStringList{"10k", QString()}));
        QCOMPARE(c.Value(7), QString("22k"));
        for (TGraphicsPartItem* part : c.parts7)
            QCOMPARE(part->value, QString("22k"));
        // Component 3 is not listed, so its part keeps 1u.
        QCOMPARE(c.part3->value, QString("1u"));
        QVERIFY(!c.project.schematic->cmpModel->CmpModelItem(9));
        cmd.undo();
        QCOMPARE(c.Value(7), QString("10k"));
        for (TGraphicsPartItem* part : c.parts7)
            QCOMPARE(part->value, QString("10k"));

        // Without a schematic editor nothing changes and nothing is recorded.
        c.project.editorSchematic = nullptr;
        // With editorSchematic cleared, redo records no old values and the table keeps 1u.
        TCmdCmpValue closed({3}, "2u", &c.project);
        closed.redo();
        QVERIFY(closed.oldValues.isEmpty());
        QCOMPARE(c.Value(3), QString("1u"));
    }

    void packagesFollowOnlyASynchronisedBoard_data()
    {
        QTest::addColumn<quint32>("sync");
        QTest::addRow("synchronised") << 1u;
        QTest::addRow("not synchronised") << 0u;
    }

    void packagesFollowOnlyASynchronisedBoard()
    {
        QFETCH(quint32, sync);
        Components c;
        c.project.sync = sync;
        c.boardEditor.reset(new TBoardEditorStandIn(c.project.CreateBoard("PCB")));
        TGraphicsPackageItem* package7 = c.Package(7, "10k");
        // Component id 0 is listed in the command but has no record, so the package with that id
        // keeps its value.
        TGraphicsPackageItem* free = c.Package(0, "none");
        TCmdCmpValue cmd({7, 0}, "22k", &c.project);
        cmd.redo();
        QCOMPARE(package7->value, QString(sync == 1 ? "22k" : "10k"));
        QCOMPARE(free->value, QString("none"));
        // After this direct change, undo writes 10k back only when synchronised; without sync the
        // command never touched the package, so "changed" stays.
        package7->SetValue("changed");
        cmd.undo();
        QCOMPARE(package7->value, QString(sync == 1 ? "10k" : "changed"));
        QCOMPARE(free->value, QString("none"));
    }

    void undoRunFirstKeepsTheValues()
    {
        Components c;
        TCmdCmpValue cmd({7}, "22k", &c.project);
        // Undo run before any redo still records 10k as the old value and writes it back, so the
        // value is unchanged and a later redo and undo return to 10k.
        cmd.undo();
        QCOMPARE(cmd.oldValues, QStringList{"10k"});
        QCOMPARE(c.Value(7), QString("10k"));
        cmd.redo();
        cmd.undo();
        QCOMPARE(c.Value(7), QString("10k"));
    }
};

QTEST_MAIN(TestCmdPartsAndSheets)
#include "tst_cmdPartsAndSheets.moc"
