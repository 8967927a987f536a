// The component and package editor tabs of the library program: one tab per object, the window
// title, and Save and Save All following the editors' changes.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"
#include "tests/platform/PlatformTestUtil.h"

#include "application/TSettings.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "platform/editor/TAbstractEditor.h"
#include "platform/editor/TComponentEditor.h"
#include "platform/editor/TPackageEditor.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class TestLibraryFabrinEditors : public QObject
{
    Q_OBJECT
private:
    QString Path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    QScopedPointer<QTemporaryDir> dir;

    // A shown window with one library holding the component "R1" and the package "P1".
    TLibrary* Library(TLibraryFabrin& window, const QString& name)
    {
        TLibrary* library = window.NewLibrary(Path(name));
        if (!library)
            return nullptr;
        library->CreateComponent("R1");
        library->CreatePackage("P1");
        return library->SaveToFile() ? library : nullptr;
    }
    static bool Show(TLibraryFabrin& window) { return ShowActive(window); }
    static TComponentEditor* ComponentEditor(QMdiSubWindow* window)
    {
        return window ? qobject_cast<TComponentEditor*>(window->widget()) : nullptr;
    }

private slots:
    void initTestCase() { TSettings::Store()->setValue("Commons/CheckUpdate", false); }
    void init() { dir.reset(new QTemporaryDir); }

    void objectOpenedTwiceGivesOneTab()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        TComponent* component = library->FindComponent("R1");
        TPackage* package = library->FindPackage("P1");

        window.OpenComponent(component);
        QMdiSubWindow* componentTab = window.ComponentEditorWindow(component);
        QVERIFY(componentTab);
        window.OpenPackage(package);
        QVERIFY(window.PackageEditorWindow(package));
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);

        // Again, directly and through the navigator's Edit action on the current item.
        window.OpenComponent(component);
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);
        QCOMPARE(window.mdiArea->activeSubWindow(), componentTab);
        window.navigator->tree->setCurrentItem(&component->treeItem);
        window.navigator->actOpenComponent->trigger();
        window.navigator->tree->setCurrentItem(&package->treeItem);
        window.navigator->actOpenPackage->trigger();
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);
        QCOMPARE(window.mdiArea->activeSubWindow(), window.PackageEditorWindow(package));

        window.OpenComponent(nullptr);
        window.OpenPackage(static_cast<TPackage*>(nullptr));
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);
    }

    // Regression: a component or package opened in a tab showed as a speck in the middle of the
    // page, the view having been fitted before the tab had its size.
    void openedObjectFillsItsTab_data()
    {
        QTest::addColumn<bool>("package");
        QTest::addColumn<QString>("name");
        QTest::addRow("package") << true << "SO8";
        QTest::addRow("component") << false << "LM358";
    }
    void openedObjectFillsItsTab()
    {
        QFETCH(bool, package);
        QFETCH(QString, name);
        QVERIFY(QFile::copy(QStringLiteral(SELVANE_TEST_DATA "/library/hand.klb"), Path("hand.klb")));
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = window.OpenLibrary(Path("hand.klb"), 7);
        QVERIFY(library);
        if (package)
            window.OpenPackage(library->FindPackage(name));
        else
            window.OpenComponent(library->FindComponent(name));
        QMdiSubWindow* tab = window.mdiArea->currentSubWindow();
        auto* editor = tab ? qobject_cast<TAbstractEditor*>(tab->widget()) : nullptr;
        QVERIFY(editor);
        QString sizes;
        QTRY_VERIFY2(PlatformTestUtil::FillsView(editor->workspace, &sizes), qPrintable(sizes));
    }

    void titleNamesTabAndLibrary()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "passives");
        QVERIFY(library);
        window.OpenComponent(library->FindComponent("R1"));
        QMdiSubWindow* tab = window.mdiArea->currentSubWindow();
        QVERIFY(tab);
        const QString tabTitle = tab->widget()->windowTitle();
        QVERIFY(!tabTitle.isEmpty());
        QTRY_COMPARE(window.windowTitle(), tabTitle + " - passives - Library Fabrin 1.7.6");
    }

    void packageNamedByTheComponentEditor()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        window.OpenComponent(library->FindComponent("R1"));
        window.OpenPackage(QStringLiteral("missing"));
        QCOMPARE(window.mdiArea->subWindowList().size(), 1);
        window.OpenPackage(QStringLiteral("P1"));
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);
        QVERIFY(window.PackageEditorWindow(library->FindPackage("P1")));
    }

    // A changed editor's tab closed with its close button asks first: Yes writes the library and
    // closes, No drops the changes and closes, Cancel or Esc keep the tab with its changes, and a
    // library that cannot be written keeps it too.
    void closingAChangedTabAsks_data()
    {
        QTest::addColumn<bool>("package");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("stored");
        for (const bool package : {false, true}) {
            const char* kind = package ? "package" : "component";
            QTest::addRow("%s: yes writes and closes", kind) << package << int(QMessageBox::Yes) << false << true << "edited";
            QTest::addRow("%s: no drops and closes", kind) << package << int(QMessageBox::No) << false << true << "";
            QTest::addRow("%s: cancel keeps", kind) << package << int(QMessageBox::Cancel) << false << false << "";
            QTest::addRow("%s: esc keeps", kind) << package << int(QMessageBox::Escape) << false << false << "";
            QTest::addRow("%s: a failed write keeps", kind) << package << int(QMessageBox::Yes) << true << false << "";
        }
    }
    void closingAChangedTabAsks()
    {
        QFETCH(bool, package);
        QFETCH(int, answer);
        QFETCH(bool, readOnly);
        QFETCH(bool, closed);
        QFETCH(QString, stored);
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "lib.klb");
        QVERIFY(library);
        TObject* edited = nullptr;
        if (package) {
            window.OpenPackage(library->FindPackage("P1"));
            auto* editor = qobject_cast<TPackageEditor*>(window.mdiArea->currentSubWindow()->widget());
            editor->WorkingPackage()->description = QStringLiteral("edited");
            edited = library->FindPackage("P1");
        } else {
            window.OpenComponent(library->FindComponent("R1"));
            ComponentEditor(window.mdiArea->currentSubWindow())->WorkingComponent()->description = QStringLiteral("edited");
            edited = library->FindComponent("R1");
        }
        QMdiSubWindow* tab = window.mdiArea->currentSubWindow();
        auto* editor = qobject_cast<TAbstractEditor*>(tab->widget());
        editor->slotHasChanges();
        {
            std::unique_ptr<TReadOnlyFile> guard(readOnly ? new TReadOnlyFile(Path("lib.klb")) : nullptr);
            if (guard && !guard->IsSet())
                QSKIP("the file cannot be made read-only here");
            TBoxAnswerer answerer;
            answerer.answers << QMessageBox::StandardButton(answer) << QMessageBox::Ok;
            ClickTabClose(window, tab);
            QVERIFY(!answerer.boxes.isEmpty());
            QCOMPARE(answerer.boxes.first(), "Library Fabrin|Library has changed \n Do you want to save the changes?");
            QCOMPARE(answerer.boxes.size(), readOnly ? 2 : 1);
        }
        QTRY_COMPARE(window.mdiArea->subWindowList().isEmpty(), closed);
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        TObject* written = package ? static_cast<TObject*>(reread->FindPackage("P1")) : reread->FindComponent("R1");
        QCOMPARE(written->description, stored);
        if (!closed) {
            QVERIFY(editor->hasChanges);
            QVERIFY(window.actSave->isEnabled());
            editor->slotSetChanged(false);
            window.unsavedLibraries.clear();
        } else {
            QCOMPARE(edited->description, stored);
            QVERIFY(!window.IsUnsaved(library));
        }
    }

    void saveFollowsTheEditorsChanges()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        window.OpenComponent(library->FindComponent("R1"));
        TComponentEditor* editor = ComponentEditor(window.mdiArea->activeSubWindow());
        QVERIFY(editor);
        QVERIFY(!window.actSave->isEnabled());
        editor->WorkingComponent()->description = QStringLiteral("edited");
        editor->slotHasChanges();
        QVERIFY(window.actSave->isEnabled());

        // A new editor starts unchanged, and so does Save.
        window.OpenPackage(library->FindPackage("P1"));
        QVERIFY(!window.actSave->isEnabled());
        window.mdiArea->setActiveSubWindow(window.ComponentEditorWindow(library->FindComponent("R1")));

        TBoxAnswerer answerer;
        window.actSave->trigger();
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
        TLibrary reread(Path("lib.klb"));
        QVERIFY(reread.LoadFromFile());
        QVERIFY(reread.FindComponent("R1"));
        QCOMPARE(reread.FindComponent("R1")->description, QStringLiteral("edited"));
    }

    void saveAllWritesChangedEditorsAndReportsFailures()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* good = Library(window, "good");
        TLibrary* bad = Library(window, "bad");
        QVERIFY(good && bad);
        window.OpenComponent(good->FindComponent("R1"));
        window.OpenComponent(bad->FindComponent("R1"));
        window.OpenPackage(good->FindPackage("P1"));
        ComponentEditor(window.ComponentEditorWindow(good->FindComponent("R1")))->WorkingComponent()->description = "g";
        ComponentEditor(window.ComponentEditorWindow(good->FindComponent("R1")))->slotHasChanges();
        ComponentEditor(window.ComponentEditorWindow(bad->FindComponent("R1")))->slotHasChanges();
        bad->treeItem.setToolTip(0, Path("gone/bad.klb"));

        // The file is not where the library was read from: asked first, then written again.
        TBoxAnswerer answerer;
        answerer.answers << QMessageBox::Save;
        window.slotSaveAll();
        // The box gives the reason on the line after the path; the editor keeps its changes.
        QCOMPARE(answerer.boxes.size(), 2);
        const QString failure = "Library Fabrin|Error saving the libraries:\n" + Path("gone/bad.klb") + "\n";
        QVERIFY2(answerer.boxes.at(1).startsWith(failure) && answerer.boxes.at(1).size() > failure.size(),
                 qPrintable(answerer.boxes.at(1)));
        QVERIFY(ComponentEditor(window.ComponentEditorWindow(bad->FindComponent("R1")))->hasChanges);
        TLibrary reread(Path("good.klb"));
        QVERIFY(reread.LoadFromFile());
        QCOMPARE(reread.FindComponent("R1")->description, QStringLiteral("g"));

        bad->treeItem.setToolTip(0, Path("bad.klb"));
        window.slotSaveAll();
        QCOMPARE(answerer.boxes.size(), 2);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
    }
};

QTEST_MAIN(TestLibraryFabrinEditors)
#include "tst_libraryFabrinEditors.moc"
