// The package commands of the library program, each checked by reading the library file back
// from disk.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"

#include "application/TSettings.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TComponent.h"
#include "objects/library/TComponentStatus.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "platform/editor/TComponentEditor.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "programs/libraryFabrin/dialogs/TDlgComponentsWithPackage.h"
#include "programs/libraryFabrin/dialogs/TDlgRenamePackage.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

class TestLibraryFabrinPackages : public QObject
{
    Q_OBJECT
private:
    // Joins a name onto the current temporary directory; it is valid only after init has created
    // one, since dir is empty before that.
    QString Path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    // init replaces this before each test function, and the old directory goes away with its
    // files, so every test starts without a lib.klb.
    QScopedPointer<QTemporaryDir> dir;

    // "lib.klb": packages SO8, DIP8 and TO92; U1 and U2 use SO8, U1 also DIP8. Active in the window.
    TLibrary* Library(TLibraryFabrin& window)
    {
        // NewLibrary may fail; the helper also returns null when the final save fails, so each
        // caller's QVERIFY(library) covers both failures.
        TLibrary* library = window.NewLibrary(Path("lib.klb"));
        if (!library)
            return nullptr;
        for (const char* name : {"SO8", "DIP8", "TO92"})
            library->CreatePackage(name);
        TComponent* u1 = library->CreateComponent("U1");
        u1->AddPackage("SO8");
        u1->AddPackage("DIP8");
        library->CreateComponent("U2")->AddPackage("SO8");
        // Saving only after every package and assignment exists makes the file on disk the
        // baseline that the tests compare against or read back.
        return library->SaveToFile() ? library : nullptr;
    }
    static void Select(TLibraryFabrin& window, TPackage* package)
    {
        // The navigator commands triggered after this act on the package made current here.
        window.navigator->tree->setCurrentItem(&package->treeItem);
    }
    static TComponentEditor* Editor(QMdiSubWindow* window)
    {
        // Gives null both for a missing sub-window and for one whose widget is not a component
        // editor.
        return window ? qobject_cast<TComponentEditor*>(window->widget()) : nullptr;
    }

private slots:
    // Stored before any window is built, so every TLibraryFabrin in these tests finds the update
    // check turned off.
    void initTestCase() { TSettings::Store()->setValue("Commons/CheckUpdate", false); }
    void init() { dir.reset(new QTemporaryDir); }

    // Each row gives the name typed into the input dialog, the single box expected as
    // "title|text", and whether the file may change. The second row shows that a component's name
    // is free for a package; only another package's name collides.
    void copyPackage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("written");
        QTest::addRow("new name") << "SO8W" << "Copying|Package SO8W was created successfully." << true;
        QTest::addRow("a component's name") << "U1" << "Copying|Package U1 was created successfully." << true;
        QTest::addRow("empty name") << "" << "Copying|Empty name. Copying aborted." << false;
        QTest::addRow("taken name") << "DIP8" << "Copying|Package DIP8 is already in the library. \nCopying aborted."
                                    << false;
    }
    void copyPackage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(bool, written);
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        // The description is saved before the copy so the reread copy can be checked to carry it
        // over.
        library->FindPackage("SO8")->description = QStringLiteral("small outline");
        QVERIFY(library->SaveToFile());
        // A byte-exact snapshot, so an aborted copy is proved to write nothing at all.
        const QByteArray before = ReadAll(Path("lib.klb"));
        Select(window, library->FindPackage("SO8"));
        TBoxAnswerer answerer;
        // Fills the input dialog with the row's name and accepts it, so the command runs without a
        // user.
        answerer.handlers << [typed](QDialog* dialog) {
            qobject_cast<QInputDialog*>(dialog)->setTextValue(typed);
            dialog->accept();
        };
        window.navigator->actCopyPackage->trigger();
        QCOMPARE(answerer.boxes, QStringList{box});
        if (!written) {
            QCOMPARE(ReadAll(Path("lib.klb")), before);
            return;
        }
        // Reread loads the file anew, so the checks see what reached the disk rather than the live
        // library.
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread->FindPackage(typed));
        QCOMPARE(reread->FindPackage(typed)->description, QStringLiteral("small outline"));
    }

    void addPackage()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        const QByteArray before = ReadAll(Path("lib.klb"));
        // Both packages live on the stack outside the library; "taken" has the name of an existing
        // package, "fresh" a new one.
        TPackage taken("DIP8");
        TPackage fresh("SOT23");
        TBoxAnswerer answerer;
        // The refused add must leave the file untouched; its box is the first of the two expected
        // below.
        QVERIFY(!window.AddPackageCopy(&taken));
        QCOMPARE(ReadAll(Path("lib.klb")), before);
        QVERIFY(window.AddPackageCopy(&fresh));
        QCOMPARE(answerer.boxes, (QStringList{"Library 'lib'|The library already contains a package with this name",
                                              "Library 'lib'|Package 'SOT23' added to library"}));
        QVERIFY(Reread(Path("lib.klb"))->FindPackage("SOT23"));
        // The library holds a copy; the browser's package stays its own.
        QVERIFY(library->FindPackage("SOT23") != &fresh);
    }

    void renamePackageWithReferences()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TComponent* u1 = library->FindComponent("U1");
        // U1 is opened in an editor first so the rename can be checked in the editor's working
        // copy as well.
        window.OpenComponent(u1);
        Select(window, library->FindPackage("SO8"));
        TBoxAnswerer answerer;
        bool choiceOffered = false;
        // Records whether the rename-references option was enabled; it should be, because SO8 is
        // used by U1 and U2.
        answerer.handlers << [&choiceOffered](QDialog* dialog) {
            auto* rename = qobject_cast<TDlgRenamePackage*>(dialog);
            choiceOffered = rename->renameReferences->isEnabled();
            rename->edit->setText("SOIC8");
            rename->accept();
        };
        window.navigator->actRenamePackage->trigger();
        QVERIFY(choiceOffered);
        auto reread = Reread(Path("lib.klb"));
        // The library lists its packages in name order, while U1 keeps its assignment order, with
        // SOIC8 in the first place SO8 held.
        QCOMPARE(reread->PackageNames(), (QStringList{"DIP8", "SOIC8", "TO92"}));
        QCOMPARE(reread->FindComponent("U1")->PackageNames(), (QStringList{"SOIC8", "DIP8"}));
        QCOMPARE(reread->FindComponent("U2")->PackageNames(), QStringList{"SOIC8"});
        QCOMPARE(Editor(window.ComponentEditorWindow(u1))->WorkingComponent()->PackageNames(),
                 (QStringList{"SOIC8", "DIP8"}));
    }

    // Regression: without its references renamed, a component lost sight of the package silently.
    void renameWithoutReferencesKeepsAssignationAndShowsIt()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        Select(window, library->FindPackage("SO8"));
        TBoxAnswerer answerer;
        answerer.handlers << [](QDialog* dialog) {
            auto* rename = qobject_cast<TDlgRenamePackage*>(dialog);
            rename->edit->setText("SOIC8");
            rename->keepReferences->click();
            rename->accept();
        };
        // Calls the slot directly instead of triggering the action.
        window.slotRenamePackage();
        auto reread = Reread(Path("lib.klb"));
        QCOMPARE(reread->PackageNames(), (QStringList{"DIP8", "SOIC8", "TO92"}));
        QCOMPARE(reread->FindComponent("U2")->PackageNames(), QStringList{"SO8"});
        QCOMPARE(reread->FindComponent("U1")->PackageNames(), (QStringList{"SO8", "DIP8"}));
        // The warning is checked on the live library and on the reread one, so it holds after a
        // fresh load too.
        QVERIFY(library->FindComponent("U2")->status & TComponentStatus::ConnectionWarning);
        QVERIFY(reread->FindComponent("U2")->status & TComponentStatus::ConnectionWarning);
    }

    void renameUnusedPackageOffersNoChoice()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        Select(window, library->FindPackage("TO92"));
        TBoxAnswerer answerer;
        // Starts true so that the check fails if the rename dialog never appears.
        bool offered = true;
        answerer.handlers << [&offered](QDialog* dialog) {
            auto* rename = qobject_cast<TDlgRenamePackage*>(dialog);
            // TO92 has no components, so both reference options must be disabled.
            offered = rename->renameReferences->isEnabled() || rename->keepReferences->isEnabled();
            rename->edit->setText("TO92L");
            rename->accept();
        };
        window.slotRenamePackage();
        QVERIFY(!offered);
        QCOMPARE(Reread(Path("lib.klb"))->PackageNames(), (QStringList{"DIP8", "SO8", "TO92L"}));
    }

    void deletePackageTakesItsAssignations()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TComponent* u1 = library->FindComponent("U1");
        TPackage* so8 = library->FindPackage("SO8");
        window.OpenComponent(u1);
        window.OpenPackage(so8);
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);
        Select(window, so8);
        const QByteArray before = ReadAll(Path("lib.klb"));
        // Every box is answered No, so the first delete is declined and the file must stay
        // byte-identical.
        TBoxAnswerer answerer(QMessageBox::No);
        window.navigator->actDeletePackage->trigger();
        QCOMPARE(answerer.boxes, QStringList{"Library 'lib'|Delete package 'SO8'?"});
        QCOMPARE(ReadAll(Path("lib.klb")), before);

        // Yes is queued for the second attempt only.
        answerer.answers << QMessageBox::Yes;
        window.slotDeletePackage();
        // Deleting SO8 closes its own package window and leaves U1's editor, so two sub-windows
        // become one.
        QCOMPARE(window.mdiArea->subWindowList().size(), 1);
        QVERIFY(!library->FindPackage("SO8"));
        // The open editor's working copy loses SO8 as well, not only the stored component.
        QCOMPARE(Editor(window.ComponentEditorWindow(u1))->WorkingComponent()->PackageNames(), QStringList{"DIP8"});
        auto reread = Reread(Path("lib.klb"));
        QCOMPARE(reread->PackageNames(), (QStringList{"DIP8", "TO92"}));
        QCOMPARE(reread->FindComponent("U1")->PackageNames(), QStringList{"DIP8"});
        // U2 had SO8 as its only package, so it ends with none.
        QVERIFY(reread->FindComponent("U2")->PackageNames().isEmpty());
    }

    // Each row gives the package to select and the components the dialog should list, in order.
    void componentsWithPackage_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("used twice") << "SO8" << QStringList{"U1", "U2"};
        QTest::addRow("unused") << "TO92" << QStringList();
    }
    void componentsWithPackage()
    {
        QFETCH(QString, package);
        QFETCH(QStringList, names);
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        Select(window, library->FindPackage(package));
        TBoxAnswerer answerer;
        QStringList listed;
        // Collects every listed name, picks the last row when there is one, and accepts; an empty
        // list accepts with nothing picked.
        answerer.handlers << [&listed](QDialog* dialog) {
            auto* list = dialog->findChild<QListWidget*>();
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            if (list->count())
                list->setCurrentRow(list->count() - 1);
            dialog->accept();
        };
        window.navigator->actCompsByPackage->trigger();
        QCOMPARE(listed, names);
        // With nothing to pick no editor opens; otherwise the last listed component must have an
        // editor window.
        if (names.isEmpty())
            QVERIFY(window.mdiArea->subWindowList().isEmpty());
        else
            QVERIFY(window.ComponentEditorWindow(library->FindComponent(names.last())));
    }

    // Regression: a created package was left for a later write that nothing made, and lost.
    void createPackageIsWrittenAtOnce()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TBoxAnswerer answerer;
        answerer.handlers << [](QDialog* dialog) {
            // "U1" is a component's name, which is still free for a package, so no box is
            // expected.
            dialog->findChild<QLineEdit*>()->setText("U1");
            dialog->accept();
        };
        window.navigator->actCreatePackage->trigger();
        // dialogs records the titles of the dialogs shown, separate from the message boxes.
        QCOMPARE(answerer.dialogs, QStringList{"New package"});
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(library->FindPackage("U1"));
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        QVERIFY(reread->FindPackage("U1"));
        // Equal counts show that the reread file holds exactly the four packages of the live
        // library.
        QCOMPARE(reread->PackageNames().size(), library->PackageNames().size());
    }
};

QTEST_MAIN(TestLibraryFabrinPackages)
#include "tst_libraryFabrinPackages.moc"
