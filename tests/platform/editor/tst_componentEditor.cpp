// The component editor stand-in on a component of a real library: showing, following the library
// program's changes, saving the working copy back, and letting go of the component.
#include "application/TApplication.h"
#include "graphics/base/TGraphicsItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPart.h"
#include "platform/editor/TComponentEditor.h"
#include "platform/tools/SceneItems.h"
#include "tests/platform/PlatformTestUtil.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each test works on its own copy of the fixture library in a temporary folder, so saves write
// into that copy and the test data stays as it is; `component` points into `library` and is valid
// only until the next reset.
class TestComponentEditor : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        // LoadFixtureCopy removes a file left by an earlier test before copying, so every test
        // starts from the fixture's bytes even after another one saved; reset deletes the previous
        // library.
        library.reset(PlatformTestUtil::LoadFixtureCopy(folder.path()));
        // The tests below rely on LM358 in the fixture having two parts, the alias LM2904 and the
        // single package assignation SO8.
        component = library->FindComponent("LM358");
        QVERIFY(component);
    }

    void cleanup()
    {
        // Editors made on the stack in a test are destroyed before this runs, so none of them
        // outlives the component it holds.
        library.reset();
    }

    void showsTheFirstPartOfAWorkingCopyWithDrawnPins()
    {
        TComponentEditor editor(Selvane::ProgramLibrary, component);
        editor.resize(600, 400);
        QCOMPARE(editor.EditedComponent(), component);
        // The editor edits a copy: its working component is a different object from the one it was
        // given.
        QVERIFY(editor.WorkingComponent() && editor.WorkingComponent() != component);
        QCOMPARE(editor.Library(), library.get());
        QCOMPARE(editor.SubWindowKind(), Selvane::SubWindowComponent);
        QCOMPARE(editor.program, Selvane::ProgramLibrary);
        QCOMPARE(editor.windowTitle(), QString("LM358"));
        QCOMPARE(editor.objectName(), QString("LM358"));
        // Opening the editor marks the component open; destroying it clears the mark, as the save
        // test below shows.
        QVERIFY(component->open);
        QVERIFY(!editor.hasChanges);

        TPart* shown = editor.WorkingComponent()->PartAt(0);
        // Only the first part is shown, one top-level scene item for each of its items.
        QCOMPARE(SceneTopItems(editor.workspace).size(), shown->items.size());
        // The library's own items stay off the view.
        for (TGraphicsItem* item : component->PartAt(0)->items)
            QVERIFY(!item->workspace);

        const QList<TGraphicsPinItem*> pins = shown->GraphicsPinItems();
        QVERIFY(!pins.isEmpty());
        const QImage image = PlatformTestUtil::RenderScene(editor.workspace);
        // More than 20 pixels in the pins' colour shows the pins are painted, not only placed in
        // the scene.
        QVERIFY(PlatformTestUtil::CountPixels(image, pins.first()->color) > 20);
    }

    void showPartSwitchesThePartAndIgnoresBadIndices()
    {
        TComponentEditor editor(Selvane::ProgramLibrary, component);
        editor.ShowPart(1);
        QCOMPARE(editor.CurrentPart(), 1);
        TPart* second = editor.WorkingComponent()->PartAt(1);
        QCOMPARE(SceneTopItems(editor.workspace).size(), second->items.size());
        // After the switch the first part's items have left the scene.
        for (TGraphicsItem* item : editor.WorkingComponent()->PartAt(0)->items)
            QVERIFY(!item->scene());
        // LM358 has parts 0 and 1 only, so 2 and -1 change nothing.
        editor.ShowPart(2);
        editor.ShowPart(-1);
        QCOMPARE(editor.CurrentPart(), 1);
    }

    void saveWritesTheWorkingCopyIntoTheComponentAndLosesNothing()
    {
        // Statuses are recomputed before taking the reference bytes, so that the editor's save,
        // which refreshes them, is not counted as a change.
        const QByteArray before = PlatformTestUtil::SavedBytesWithFreshStatus(library.get());
        QVERIFY(!before.isEmpty());
        {
            TComponentEditor editor(Selvane::ProgramLibrary, component);
            // The editor is marked changed first, so Save has a flag to clear and the spy sees
            // exactly one signal, carrying false.
            editor.slotHasChanges();
            QSignalSpy changes(&editor, SIGNAL(sigHasChanges(bool)));
            editor.Save();
            QCOMPARE(changes.count(), 1);
            QCOMPARE(changes.at(0).at(0).toBool(), false);
            QVERIFY(!editor.hasChanges);
            QVERIFY(component->open);
            // Writing an unchanged working copy back leaves the library's file byte for byte as it
            // was.
            QCOMPARE(PlatformTestUtil::SavedBytes(library.get()), before);
        }
        // Leaving the block destroys the editor, which takes the open mark away.
        QVERIFY(!component->open);
    }

    void saveCarriesChangesOfTheWorkingCopy()
    {
        TComponentEditor editor(Selvane::ProgramLibrary, component);
        editor.WorkingComponent()->DeleteAlias("LM2904");
        editor.WorkingComponent()->DeletePart(1);
        // Changes to the working copy reach the component only through Save.
        QVERIFY(component->HasAlias("LM2904"));
        QCOMPARE(component->parts.size(), 2);
        editor.Save();
        QVERIFY(!component->HasAlias("LM2904"));
        QCOMPARE(component->parts.size(), 1);
        // The component is updated in place: the library still finds the same pointer under the
        // same name.
        QCOMPARE(library->FindComponent("LM358"), component);
    }

    void renameFollowsOnlyTheEditedName_data()
    {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("value");
        QTest::addRow("edited name") << "LM358" << "LM358A" << "LM358A";
        // Renaming a component other than the edited one leaves title, name and value alone; in
        // the first row the value follows the new name.
        QTest::addRow("another name") << "R" << "LM358" << "LM358";
    }

    void renameFollowsOnlyTheEditedName()
    {
        QFETCH(QString, oldName);
        QFETCH(QString, title);
        QFETCH(QString, value);
        TComponentEditor editor(Selvane::ProgramLibrary, component);
        editor.RenameComponent(oldName, "LM358A");
        QCOMPARE(editor.windowTitle(), title);
        QCOMPARE(editor.WorkingComponent()->Name(), title);
        QCOMPARE(editor.WorkingComponent()->value, value);
        // The rename touches only the working copy.
        QCOMPARE(component->Name(), QString("LM358"));
    }

    void packageAssignationsChangeOnTheWorkingCopyAndItsMenu()
    {
        TComponentEditor editor(Selvane::ProgramLibrary, component);
        // The editor's last menu lists the package assignations, one action each; LM358 starts
        // with SO8 alone.
        QMenu* packages = editor.menus.last();
        QCOMPARE(packages->actions().size(), 1);
        editor.RenamePackageAssignation("SO8", "SOIC8");
        QCOMPARE(editor.WorkingComponent()->PackageNames(), QStringList{"SOIC8"});
        QCOMPARE(packages->actions().first()->text(), QString("SOIC8"));
        QCOMPARE(component->PackageNames(), QStringList{"SO8"});
        editor.DeletePackageAssignation("SOIC8");
        QVERIFY(editor.WorkingComponent()->PackageNames().isEmpty());
        QVERIFY(packages->actions().isEmpty());
    }

    void setComponentMovesTheOpenMarkAndTakesAFreshCopy()
    {
        TComponentEditor editor(Selvane::ProgramLibrary, component);
        TComponent* other = library->FindComponent("R");
        // A change to the working copy, so the switch can show it is not carried over.
        editor.WorkingComponent()->refDes = "changed";
        editor.SetComponent(other);
        QVERIFY(!component->open);
        QVERIFY(other->open);
        QCOMPARE(editor.EditedComponent(), other);
        QCOMPARE(editor.WorkingComponent()->Name(), QString("R"));
        QCOMPARE(editor.windowTitle(), QString("R"));
        QCOMPARE(SceneTopItems(editor.workspace).size(), other->PartAt(0)->items.size());

        // Taking the same component again drops the working copy's changes and keeps the mark.
        editor.WorkingComponent()->refDes = "changed";
        // Taking the component already edited still replaces the working copy with a fresh one.
        editor.SetComponent(other);
        QVERIFY(other->open);
        QCOMPARE(editor.WorkingComponent()->refDes, other->refDes);
    }

    void componentDeletedBeforeTheEditorIsForgotten()
    {
        // Made on the heap so it can be deleted after its component is gone; Save and delete must
        // then run without touching the deleted component.
        auto* editor = new TComponentEditor(Selvane::ProgramLibrary, component);
        QVERIFY(library->DeleteComponent(component));
        QVERIFY(!editor->EditedComponent());
        editor->Save();
        delete editor;
    }

    void nullComponentGivesAnEmptyEditor()
    {
        TComponentEditor editor(Selvane::ProgramLibrary, nullptr);
        QVERIFY(!editor.EditedComponent());
        QVERIFY(!editor.Library());
        QVERIFY(SceneTopItems(editor.workspace).isEmpty());
        // An editor without a component has nothing to write, and Save must return without effect.
        editor.Save();
    }

    void selectItemsMarksAndClearsTheShownItems()
    {
        TComponentEditor editor(Selvane::ProgramLibrary, component);
        const int count = SceneTopItems(editor.workspace).size();
        // With an empty rectangle, selecting takes every shown item, as the count shows.
        editor.SelectItems(true, QRectF());
        QCOMPARE(editor.SelectedItems().size(), count);
        editor.SelectItems(false, QRectF());
        QVERIFY(editor.SelectedItems().isEmpty());
        editor.slotSetTool(0);
        QCOMPARE(editor.Tool(), 0);
    }

    void activationMarksTheComponentActive()
    {
        TComponentEditor editor(Selvane::ProgramLibrary, component);
        // The active mark follows activation, while the open mark stays as long as the editor
        // exists.
        editor.SetObjectActive(true);
        QVERIFY(component->active);
        editor.SetObjectActive(false);
        QVERIFY(!component->active);
        QVERIFY(component->open);
    }

private:
    QTemporaryDir folder;
    std::unique_ptr<TLibrary> library;
    TComponent* component = nullptr;
};

int main(int argc, char** argv)
{
    // The application object must exist before any editor widget is built.
    TApplication app(argc, argv);
    TestComponentEditor test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_componentEditor.moc"
