// The package editor stand-in on a package of a real library: showing its footprint, saving the
// working copy back without loss, and letting go of the package.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/base/TGraphicsItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "platform/editor/TPackageEditor.h"
#include "platform/tools/SceneItems.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayerManager.h"
#include "tests/platform/PlatformTestUtil.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestPackageEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Opaque layers, so that drawn pixels carry the items' colours unmixed.
        TSettings::SaveTransparency(Selvane::WorkspaceBoard, 100);
    }

    // folder is a member, so one temporary folder serves every test function; each test gets a
    // fresh library copied into it.
    void init()
    {

        QVERIFY(folder.isValid());
        library.reset(PlatformTestUtil::LoadFixtureCopy(folder.path()));
        package = library->FindPackage("SO8");
        QVERIFY(package);
    }

    void cleanup()
    {
        library.reset();
    }

    void showsAWorkingCopyOfTheFootprintWithDrawnPads()
    {
        TPackageEditor editor(Selvane::ProgramLibrary, package);
        editor.resize(600, 400);
        QCOMPARE(editor.EditedPackage(), package);
        // The editor works on its own copy. The edited package stays the one in the library and is
        // marked open while the editor lives.
        QVERIFY(editor.WorkingPackage() && editor.WorkingPackage() != package);
        QCOMPARE(editor.Library(), library.get());
        QCOMPARE(editor.SubWindowKind(), Selvane::SubWindowPackage);
        QCOMPARE(editor.windowTitle(), QString("SO8"));
        QVERIFY(package->open);

        // The view holds one top-level item per package item; they are the working copy's, and the
        // library package's own items stay without a workspace.
        QCOMPARE(SceneTopItems(editor.workspace).size(), package->items.size());
        for (TGraphicsItem* item : package->items)
            QVERIFY(!item->workspace);

        const QList<TGraphicsPadItem*> pads = editor.WorkingPackage()->GraphicsPadItems();
        // The SO8 fixture has eight pads.
        QCOMPARE(pads.size(), 8);
        // Mask and paste cover the copper of a pad: without them the pads show in their own colour.
        editor.workspace->SetLayerVisible(Selvane::TopMask, false);
        editor.workspace->SetLayerVisible(Selvane::TopPaste, false);
        const QImage image = PlatformTestUtil::RenderScene(editor.workspace);
        // With the layers made opaque in initTestCase, the first pad's colour reaches the image
        // unmixed; more than 100 such pixels show the pads are drawn.
        QVERIFY(PlatformTestUtil::CountPixels(image, pads.first()->color) > 100);
    }

    void hidingALayerHidesOnlyItsItems()
    {
        TPackageEditor editor(Selvane::ProgramLibrary, package);
        TLayer* silk = editor.workspace->layerManager->layers.value(Selvane::TopSilk);
        QVERIFY(silk);
        silk->checkBox->setChecked(false);
        int hidden = 0;
        for (TGraphicsItem* item : SceneTopItems(editor.workspace)) {
            // Visible exactly when the item is off the top silk layer.
            QCOMPARE(item->isVisible(), item->layer != Selvane::TopSilk);
            hidden += !item->isVisible();
        }
        // At least one silk item exists, so the check above is not met by an empty layer.
        QVERIFY(hidden > 0);
        silk->checkBox->setChecked(true);
        for (TGraphicsItem* item : SceneTopItems(editor.workspace))
            QVERIFY(item->isVisible());
    }

    // The footprint fills the view once the editor is shown and while it settles into its size;
    // after the user's first zoom or pan the view stays as the user left it.
    void viewStaysFittedUntilTheUserMovesIt()
    {
        TPackageEditor editor(Selvane::ProgramLibrary, package);
        TWorkspace* view = editor.workspace;
        editor.resize(300, 200);
        editor.show();
        // Waits for the window to be exposed, so the viewport has its real size before the fit is
        // checked.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QString sizes;
        QVERIFY2(PlatformTestUtil::FillsView(view, &sizes), qPrintable(sizes));
        editor.resize(800, 600);
        // Polled, since the fit to the new size only follows after the resize and layout events
        // are handled.
        QTRY_VERIFY2(PlatformTestUtil::FillsView(view, &sizes), qPrintable(sizes));

        // A click on the view counts as the user's first move: from here the scale stays as it is.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->viewport()->rect().center());
        const double scale = view->scale;
        editor.resize(300, 200);
        // Waits until the viewport has shrunk; the scale must be unchanged and the footprint no
        // longer fills the view.
        QTRY_VERIFY(view->viewport()->width() < 300);
        QCOMPARE(view->scale, scale);
        QVERIFY(!PlatformTestUtil::FillsView(view));
    }

    void saveWritesTheWorkingCopyBackWithoutLoss()
    {
        // The library's saved form before any editing, used as the reference for a save that must
        // lose nothing.
        const QByteArray before = PlatformTestUtil::SavedBytesWithFreshStatus(library.get());
        QVERIFY(!before.isEmpty());
        {
            TPackageEditor editor(Selvane::ProgramLibrary, package);
            editor.SetObjectActive(true);
            editor.slotSetChanged(true);
            editor.Save();
            QVERIFY(!editor.hasChanges);
            QVERIFY(package->open);
            QVERIFY(package->active);
            // An unchanged working copy saved back gives the same bytes as before.
            QCOMPARE(PlatformTestUtil::SavedBytes(library.get()), before);
            // The package's own items are new copies that stay off the view.
            for (TGraphicsItem* item : package->items)
                QVERIFY(!item->scene());
        }
        // The editor was destroyed at the end of the block above, which clears the package's open
        // mark.
        QVERIFY(!package->open);
    }

    void saveCarriesChangesOfTheWorkingCopy()
    {
        TPackageEditor editor(Selvane::ProgramLibrary, package);
        const int count = package->items.size();
        // One item taken from the working copy, taken off the scene and deleted; Save must carry
        // the smaller count back.
        TGraphicsItem* first = editor.WorkingPackage()->items.takeFirst();
        first->FromScene();
        delete first;
        editor.Save();
        QCOMPARE(package->items.size(), count - 1);
    }

    void packageDeletedBeforeTheEditorIsForgotten()
    {
        auto* editor = new TPackageEditor(Selvane::ProgramLibrary, package);
        // Deleting the package while its editor is open clears the editor's pointer to it; the
        // Save and delete that follow must work without a package.
        QVERIFY(library->DeletePackage(package));
        QVERIFY(!editor->EditedPackage());
        editor->Save();
        delete editor;
    }

private:
    QTemporaryDir folder;
    std::unique_ptr<TLibrary> library;
    TPackage* package = nullptr;
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestPackageEditor test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_packageEditor.moc"
