// The component and alias commands of the library program, each checked by reading the library
// file back from disk.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"

#include "application/TSettings.h"
#include "application/dialogs/TDlgRename.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "platform/editor/TComponentEditor.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "programs/libraryFabrin/dialogs/TDlgAlias.h"
#include "programs/libraryFabrin/dialogs/TDlgAliases.h"
#include "programs/libraryFabrin/dialogs/TDlgHasPackage.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Answers the alias dialog with that name and value.
TBoxAnswerer::DialogHandler NameAlias(const QString& name, const QString& value)
{
    // The lambda captures name and value by value, so it stays usable after NameAlias returns.
    // findChild returns null when no child has that object name, so the dialog must hold line
    // edits named exactly "name" and "value".
    return [name, value](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("name")->setText(name);
        dialog->findChild<QLineEdit*>("value")->setText(value);
        dialog->accept();
    };
}

} // namespace

// Each test builds a fresh TLibraryFabrin window and library in a new temporary directory and
// drives one navigator, window or editor command. It then checks the file on disk, either byte for
// byte against what was read before the command, or through a reread library.
class TestLibraryFabrinComponents : public QObject
{
    Q_OBJECT
private:
    // Joins name onto the directory that init makes before each test, so the files of one test or
    // data row never reach the next.
    QString Path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    // Reset by init before every test function and data row; the reset deletes the previous
    // QTemporaryDir, which removes its directory.
    QScopedPointer<QTemporaryDir> dir;

    // "lib.klb": packages SO8 and DIP8; R1 (value R1), U1 (value LM358, packages SO8 and DIP8,
    // alias U1A) and C1. Written and active in the window.
    TLibrary* Library(TLibraryFabrin& window, const QString& name = QStringLiteral("lib.klb"))
    {
        // NewLibrary may return null; the helper then returns null too, so each test's
        // QVERIFY(library) stops there.
        TLibrary* library = window.NewLibrary(Path(name));
        if (!library)
            return nullptr;
        // The packages are created in the library before U1 lists them, so U1's package names
        // refer to packages present in the file.
        library->CreatePackage("SO8");
        library->CreatePackage("DIP8");
        // R1's value equals its name, which renameComponent relies on: such a value follows a
        // rename, while U1's LM358 is kept.
        library->CreateComponent("R1")->value = QStringLiteral("R1");
        TComponent* u1 = library->CreateComponent("U1");
        u1->value = QStringLiteral("LM358");
        u1->AddPackage("SO8");
        u1->AddPackage("DIP8");
        // U1A with value LM358A is the alias that the rename, delete and taken-name tests look
        // for; renameAlias reads index 1 of Alias() as this value.
        u1->AddAlias("U1A", "LM358A", QString(), QString());
        // With C1 there are three components; the copy and create tests expect four after one more
        // is written.
        library->CreateComponent("C1");
        // Null on a failed write, so no test runs against a library whose file differs from
        // memory.
        return library->SaveToFile() ? library : nullptr;
    }
    // A component of the browser's source library with those packages, there too.
    static TComponent* SourceComponent(TLibrary& source, const QString& name, const QStringList& packages)
    {
        // The source library is never opened in the window; tests hand AddComponentCopy a copy of
        // this component, so the source keeps its own.
        TComponent* component = source.CreateComponent(name);
        for (const QString& package : packages) {
            // Each package is created in the source as well, so the source holds every package its
            // component lists.
            source.CreatePackage(package);
            component->AddPackage(package);
        }
        return component;
    }
    // The window shown with the library of `Library`, whose U1, given the RefDes "DA" and a second
    // part, is written: the source of a symbol copy.
    TComponent* SymbolSource(TLibraryFabrin& window)
    {
        // The window is sized, shown and exposed before the library is made, since the symbol-copy
        // and tab-close tests act on a visible window.
        window.resize(900, 700);
        window.show();
        // Library is only built once the window is exposed; otherwise source stays null and the
        // caller's QVERIFY fails.
        TLibrary* library = QTest::qWaitForWindowExposed(&window) ? Library(window) : nullptr;
        TComponent* source = library ? library->FindComponent("U1") : nullptr;
        if (!source)
            return nullptr;
        // RefDes "DA" and a second part (CreatePart with an empty name) make U1 differ from R1,
        // whose single part is "Part 1", so a copy shows in R1's part names and refDes.
        source->refDes = QStringLiteral("DA");
        source->CreatePart(QString());
        // Written before the tests read their "before" bytes, so any later change to the file
        // comes from the copy alone.
        return library->SaveToFile() ? source : nullptr;
    }
    // Answers the copy dialog, noting its rows and ticking that of R1 when `chooseR1`.
    static TBoxAnswerer::DialogHandler CopyTo(bool chooseR1, QStringList& rows)
    {
        // rows is captured by reference, so the caller's list must outlive the dialog. Column 1 of
        // each top-level row holds the component name the tests compare; with chooseR1 false
        // nothing is ticked and the dialog is still accepted.
        return [&rows, chooseR1](QDialog* dialog) {
            auto* table = dialog->findChild<QTreeWidget*>();
            for (int i = 0; i < table->topLevelItemCount(); ++i) {
                QTreeWidgetItem* row = table->topLevelItem(i);
                rows << row->text(1);
                if (chooseR1 && row->text(1) == "R1")
                    row->setCheckState(1, Qt::Checked);
            }
            dialog->accept();
        };
    }
    static void Select(TLibraryFabrin& window, QTreeWidgetItem* item)
    {
        // The navigator's commands are triggered right after this, on the item made current here.
        window.navigator->tree->setCurrentItem(item);
    }
    static QTreeWidgetItem* AliasItem(TComponent* component, const QString& name)
    {
        // Searches only the direct children of the component's tree item by their column 0 text;
        // null when no child has that name.
        for (int i = 0; i < component->treeItem.childCount(); ++i) {
            if (component->treeItem.child(i)->text(0) == name)
                return component->treeItem.child(i);
        }
        return nullptr;
    }
    static TComponentEditor* Editor(QMdiSubWindow* window)
    {
        // Null when the component has no editor window or its widget is not a TComponentEditor.
        return window ? qobject_cast<TComponentEditor*>(window->widget()) : nullptr;
    }

private slots:
    // Set once, before any test builds a window.
    void initTestCase() { TSettings::Store()->setValue("Commons/CheckUpdate", false); }
    // A new directory for each test function and each data row.
    void init() { dir.reset(new QTemporaryDir); }

    // Each row: the text typed into the name prompt, the single box expected as "title|text", and
    // whether the file should change.
    void copyComponent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("written");
        QTest::addRow("new name") << "R2" << "Copying|Component R2 was created successfully." << true;
        // A name held only by an alias is accepted by the copy, unlike adding a component or
        // renaming one, which the later tests show refusing alias names.
        QTest::addRow("an alias's name") << "U1A" << "Copying|Component U1A was created successfully." << true;
        // Empty and taken names end with a box and leave the file byte-equal to before.
        QTest::addRow("empty name") << "" << "Copying|Empty name. Copying aborted." << false;
        QTest::addRow("taken name") << "U1" << "Copying|Component U1 is already in the library. \nCopying aborted."
                                    << false;
    }
    void copyComponent()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(bool, written);
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        const QByteArray before = ReadAll(Path("lib.klb"));
        // R1 is the component copied; its value "R1" is what the copy must carry.
        Select(window, &library->FindComponent("R1")->treeItem);
        TBoxAnswerer answerer;
        // The handler answers the one "Copying" input dialog with the typed text.
        answerer.handlers << TypeText(typed);
        window.navigator->actCopyComponent->trigger();
        QCOMPARE(answerer.dialogs, QStringList{"Copying"});
        QCOMPARE(answerer.boxes, QStringList{box});
        // For a refused copy the file bytes must equal those read before the command.
        if (!written) {
            QCOMPARE(ReadAll(Path("lib.klb")), before);
            return;
        }
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        QVERIFY(reread->FindComponent(typed));
        // The copy keeps R1's value though its name differs, and a count of 4 shows exactly one
        // component was added.
        QCOMPARE(reread->FindComponent(typed)->value, QStringLiteral("R1"));
        QCOMPARE(reread->ComponentNames().size(), 4);
    }

    void copyCancelledChangesNothing()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        const QByteArray before = ReadAll(Path("lib.klb"));
        Select(window, &library->FindComponent("R1")->treeItem);
        TBoxAnswerer answerer;
        // No handler is queued, so the prompt is expected to end cancelled: one dialog, no box, an
        // unchanged file and still three components in memory.
        window.slotCopyComponent();
        QCOMPARE(answerer.dialogs.size(), 1);
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(ReadAll(Path("lib.klb")), before);
        QCOMPARE(library->components.size(), 3);
    }

    // Regression: a copy whose write failed was announced as created.
    void failedWriteIsReportedWithoutSuccess()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        const QByteArray before = ReadAll(Path("lib.klb"));
        // When the file cannot be kept from being written the test is skipped, as the write
        // failure it needs would not happen.
        TReadOnlyFile readOnly(Path("lib.klb"));
        if (!readOnly.IsSet())
            QSKIP("this file system lets the file be written anyway");
        Select(window, &library->FindComponent("R1")->treeItem);
        TBoxAnswerer answerer;
        answerer.handlers << TypeText("R2");
        window.slotCopyComponent();
        QCOMPARE(answerer.boxes.size(), 1);
        // Only the start of the error box, up to the path, is fixed; QVERIFY2 prints the whole box
        // text on failure.
        QVERIFY2(answerer.boxes.first().startsWith("Library Fabrin|Error saving the library:\n" + Path("lib.klb")),
                 qPrintable(answerer.boxes.first()));
        QCOMPARE(ReadAll(Path("lib.klb")), before);
        // Still to be saved; dropped here, so that the window going away asks nothing.
        const bool unsaved = window.IsUnsaved(library);
        // The list is cleared after IsUnsaved is read but before the QVERIFY, so even a failing
        // check leaves the window closing without a save question.
        window.unsavedLibraries.clear();
        QVERIFY(unsaved);
    }

    void renameComponent_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("value");
        // Each row: the component renamed to R9 and its value expected afterwards. R1's value,
        // equal to its name, becomes R9; U1's LM358 is kept.
        QTest::addRow("value equal to the name follows") << "R1" << "R9";
        QTest::addRow("other value stays") << "U1" << "LM358";
    }
    void renameComponent()
    {
        QFETCH(QString, component);
        QFETCH(QString, value);
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TComponent* target = library->FindComponent(component);
        // The editor is opened before the rename, so the test can check that it took the new name
        // and value too.
        window.OpenComponent(target);
        Select(window, &target->treeItem);
        TBoxAnswerer answerer;
        answerer.handlers << TypeText("R9");
        window.navigator->actRenameComponent->trigger();
        // A rename to a free name shows no box.
        QVERIFY(answerer.boxes.isEmpty());

        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        QVERIFY(!reread->FindComponent(component));
        QVERIFY(reread->FindComponent("R9"));
        QCOMPARE(reread->FindComponent("R9")->value, value);
        // The open editor follows, so that its next save keeps the new name.
        TComponentEditor* editor = Editor(window.ComponentEditorWindow(target));
        QVERIFY(editor);
        QCOMPARE(editor->WorkingComponent()->Name(), QStringLiteral("R9"));
        QCOMPARE(editor->WorkingComponent()->value, value);
    }

    // Regression: a component could be renamed to a name that an alias holds, which adding a
    // component refuses; the rename dialog now refuses it as taken.
    void renameComponentRefusesAnAliasName_data()
    {
        QTest::addColumn<QString>("component");
        // U1A is held by another component's alias when R1 is renamed, and by the component's own
        // alias when U1 is.
        QTest::addRow("another component's alias") << "R1";
        QTest::addRow("its own alias") << "U1";
    }
    void renameComponentRefusesAnAliasName()
    {
        QFETCH(QString, component);
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        const QByteArray before = ReadAll(Path("lib.klb"));
        Select(window, &library->FindComponent(component)->treeItem);
        TBoxAnswerer answerer;
        // Starts true so the test fails if the handler never runs.
        bool offered = true;
        answerer.handlers << [&offered](QDialog* dialog) {
            auto* rename = qobject_cast<TDlgRename*>(dialog);
            // Focus and select all, so keyClicks replace the current name with U1A rather than
            // append to it.
            rename->edit->setFocus();
            rename->edit->selectAll();
            QTest::keyClicks(rename->edit, "U1A");
            // The OK button's state is read right after typing, when the dialog has seen the taken
            // name.
            offered = rename->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
            // Return is pressed anyway; if the dialog is still shown afterwards it is rejected, so
            // the trigger returns and the file can be compared.
            QTest::keyClick(rename->edit, Qt::Key_Return);
            if (rename->isVisible())
                rename->reject();
        };
        window.navigator->actRenameComponent->trigger();
        QCOMPARE(answerer.dialogs.size(), 1);
        QVERIFY(!offered);
        QVERIFY(library->FindComponent(component));
        QCOMPARE(ReadAll(Path("lib.klb")), before);
    }

    void deleteComponent_data()
    {
        // The button the box answers with, held as int for the data table, and whether U1 should
        // be gone.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::addRow("yes") << int(QMessageBox::Yes) << true;
        QTest::addRow("no") << int(QMessageBox::No) << false;
        // Escape is expected to act like No.
        QTest::addRow("escape") << int(QMessageBox::Escape) << false;
    }
    void deleteComponent()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TComponent* component = library->FindComponent("U1");
        // Two editors are open, so the test can check that only U1's closes and R1's stays.
        window.OpenComponent(component);
        window.OpenComponent(library->FindComponent("R1"));
        QCOMPARE(window.mdiArea->subWindowList().size(), 2);
        const QByteArray before = ReadAll(Path("lib.klb"));
        Select(window, &component->treeItem);
        {
            // Scoped to this block, so the answerer ends before the checks below.
            TBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
            window.slotDeleteComponent();
            // The box title carries the library's name without its ".klb" suffix.
            QCOMPARE(answerer.boxes, QStringList{"Library 'lib'|Delete component 'U1'?"});
        }
        if (!deleted) {
            QCOMPARE(ReadAll(Path("lib.klb")), before);
            QCOMPARE(window.mdiArea->subWindowList().size(), 2);
            return;
        }
        // Deleting closes only U1's editor window.
        QCOMPARE(window.mdiArea->subWindowList().size(), 1);
        QVERIFY(!window.ComponentEditorWindow(library->FindComponent("U1")));
        QVERIFY(!library->FindComponent("U1"));
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        // Compared in name order (C1, R1), not the creation order R1, U1, C1.
        QCOMPARE(reread->ComponentNames(), (QStringList{"C1", "R1"}));
        // The packages stay: only the component went.
        QCOMPARE(reread->PackageNames(), (QStringList{"DIP8", "SO8"}));
    }

    // Regression: a created component was left for a later write that nothing made, and lost.
    void createComponentIsWrittenAtOnce()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TBoxAnswerer answerer;
        QString prompt;
        // The handler reads the prompt label before typing the name, so the library name in the
        // prompt can be checked.
        answerer.handlers << [&prompt](QDialog* dialog) {
            prompt = dialog->findChild<QLabel*>()->text();
            TypeText("Q1")(dialog);
        };
        window.navigator->actCreateComponent->trigger();
        QCOMPARE(answerer.dialogs, QStringList{"New component"});
        QCOMPARE(prompt, QStringLiteral("The component will be added to the library: lib.\n\nEnter the name of component:"));
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(library->FindComponent("Q1"));
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        QVERIFY(reread->FindComponent("Q1"));
        // The new component is written with one part.
        QCOMPARE(reread->FindComponent("Q1")->parts.size(), 1);
        QCOMPARE(reread->ComponentNames().size(), 4);
        // Creating opens no editor, and the disabled save actions show that nothing waits to be
        // written.
        QVERIFY(window.mdiArea->subWindowList().isEmpty());
        QVERIFY(!window.actSave->isEnabled() && !window.actSaveAll->isEnabled());

        // The name of an existing component opens it instead.
        answerer.handlers << TypeText("R1");
        // A second handler answers this prompt with R1, an existing name: the count stays 4 and
        // R1's editor opens.
        window.slotCreateComponent();
        QVERIFY(window.ComponentEditorWindow(library->FindComponent("R1")));
        QCOMPARE(library->components.size(), 4);
    }

    void renameAlias_data()
    {
        // Each row: the new alias name typed, and the expected box, empty when the rename should
        // succeed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addRow("free name") << "U1B" << "";
        QTest::addRow("empty name") << "" << "Renaming alias|Empty name. Renaming aborted.";
        QTest::addRow("taken alias") << "U1C"
                                     << "Renaming alias|Alias U1C is already in the component. \nRenaming aborted.";
    }
    void renameAlias()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TComponent* component = library->FindComponent("U1");
        // U1C is added and written so that renaming U1A to it clashes; the editor opened after
        // this save sees both aliases.
        component->AddAlias("U1C", QString(), QString(), QString());
        QVERIFY(library->SaveToFile());
        window.OpenComponent(component);
        const QByteArray before = ReadAll(Path("lib.klb"));
        Select(window, AliasItem(component, "U1A"));
        TBoxAnswerer answerer;
        answerer.handlers << TypeText(typed);
        window.navigator->actRenameAlias->trigger();
        TComponentEditor* editor = Editor(window.ComponentEditorWindow(component));
        // A refused rename: one box, the file unchanged, and the editor still listing both old
        // aliases.
        if (!box.isEmpty()) {
            QCOMPARE(answerer.boxes, QStringList{box});
            QCOMPARE(ReadAll(Path("lib.klb")), before);
            QCOMPARE(editor->WorkingComponent()->AliasNames(), (QStringList{"U1A", "U1C"}));
            return;
        }
        QVERIFY(answerer.boxes.isEmpty());
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        QCOMPARE(reread->FindComponent("U1")->AliasNames(), (QStringList{"U1B", "U1C"}));
        // Index 1 of Alias() holds LM358A, the value given to U1A in Library, which the renamed
        // alias keeps.
        QCOMPARE(reread->FindComponent("U1")->Alias("U1B").value(1), QStringLiteral("LM358A"));
        QCOMPARE(editor->WorkingComponent()->AliasNames(), (QStringList{"U1B", "U1C"}));
    }

    void deleteAlias()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TComponent* component = library->FindComponent("U1");
        window.OpenComponent(component);
        Select(window, AliasItem(component, "U1A"));
        // The first answer is No; the reread file shows the alias is still there.
        TBoxAnswerer answerer(QMessageBox::No);
        window.navigator->actDeleteAlias->trigger();
        QCOMPARE(answerer.boxes, QStringList{"Library 'lib'|Delete alias U1A?"});
        QCOMPARE(Reread(Path("lib.klb"))->FindComponent("U1")->AliasNames(), QStringList{"U1A"});

        // Yes is queued for the second, direct call of slotDeleteAlias, while the U1A item is
        // still current.
        answerer.answers << QMessageBox::Yes;
        window.slotDeleteAlias();
        QVERIFY(Reread(Path("lib.klb"))->FindComponent("U1")->AliasNames().isEmpty());
        // The open editor's working copy loses the alias as well.
        QVERIFY(Editor(window.ComponentEditorWindow(component))->WorkingComponent()->AliasNames().isEmpty());
    }

    void createAndEditAlias()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TComponent* component = library->FindComponent("U1");
        window.OpenComponent(component);
        Select(window, &component->treeItem);
        TBoxAnswerer answerer;
        // The alias dialog's title names the component; its name and value are filled by
        // NameAlias.
        answerer.handlers << NameAlias("U1B", "LM358B");
        window.navigator->actCreateAlias->trigger();
        QCOMPARE(answerer.dialogs, QStringList{"Alias of U1"});
        // The new alias is written at once, listed after U1A.
        QCOMPARE(Reread(Path("lib.klb"))->FindComponent("U1")->AliasNames(), (QStringList{"U1A", "U1B"}));
        TComponentEditor* editor = Editor(window.ComponentEditorWindow(component));
        QCOMPARE(editor->WorkingComponent()->AliasNames(), (QStringList{"U1A", "U1B"}));

        // Edit U1A into U1D: the old alias goes, the new one takes its texts.
        Select(window, AliasItem(component, "U1A"));
        // Opening an alias edits it: naming it U1D replaces U1A, giving U1B, U1D in that order.
        answerer.handlers << NameAlias("U1D", "LM358D");
        window.navigator->actOpenAlias->trigger();
        auto reread = Reread(Path("lib.klb"));
        QCOMPARE(reread->FindComponent("U1")->AliasNames(), (QStringList{"U1B", "U1D"}));
        QCOMPARE(reread->FindComponent("U1")->Alias("U1D").value(1), QStringLiteral("LM358D"));
        QCOMPARE(editor->WorkingComponent()->AliasNames(), (QStringList{"U1B", "U1D"}));

        // The aliases dialog's table replaces all of them.
        Select(window, &component->treeItem);
        // Accepting the aliases dialog without edits writes the same two aliases back.
        answerer.handlers << [](QDialog* dialog) { dialog->accept(); };
        window.navigator->actAliases->trigger();
        QCOMPARE(answerer.dialogs.last(), QStringLiteral("Aliases of U1"));
        QCOMPARE(Reread(Path("lib.klb"))->FindComponent("U1")->AliasNames(), (QStringList{"U1B", "U1D"}));
    }

    void addComponentRefusesTakenNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("component name") << "R1";
        QTest::addRow("alias name") << "U1A";
    }
    void addComponentRefusesTakenNames()
    {
        QFETCH(QString, name);
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        const QByteArray before = ReadAll(Path("lib.klb"));
        TBoxAnswerer answerer;
        // AddComponentCopy refuses a name held by a component or by an alias, with one box and no
        // write.
        QVERIFY(!window.AddComponentCopy(new TComponent(name)));
        QCOMPARE(answerer.boxes,
                 QStringList{"Library 'lib'|A component or alias with the same name is already in the library"});
        QCOMPARE(ReadAll(Path("lib.klb")), before);
    }

    void addComponentListsItsPackages_data()
    {
        // Each row: how many packages the source component has, and whether the boxes list them on
        // one comma line; the switch lies between 14 and 15.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("oneLine");
        QTest::addRow("14 packages, one a line") << 14 << false;
        QTest::addRow("15 packages, in one line") << 15 << true;
        QTest::addRow("20 packages, in one line") << 20 << true;
    }
    void addComponentListsItsPackages()
    {
        QFETCH(int, count);
        QFETCH(bool, oneLine);
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TLibrary source(Path("source.klb"));
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        TComponent* original = SourceComponent(source, "K1", names);
        // With 14 names the list is "- P00\n- P01\n…- P13\n"; with 15 it is "P00, P01, …, P14"
        // without a trailing newline.
        const QString list = oneLine ? names.join(", ") : "- " + names.join("\n- ") + "\n";

        // Two boxes are expected: the question about the found packages, answered Yes, and the
        // report of the packages added.
        TBoxAnswerer answerer(QMessageBox::Yes);
        answerer.answers << QMessageBox::Yes << QMessageBox::Ok;
        QVERIFY(window.AddComponentCopy(new TComponent(*original)));
        QCOMPARE(answerer.boxes,
                 (QStringList{"Library 'lib'|Component 'K1' has been added.\n\nConnected packages found:\n" + list
                                  + "\nAdd these packages to the library?",
                              "Library 'lib'|The packages has been added:\n" + list}));
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        // The component keeps the package order of the source.
        QCOMPARE(reread->FindComponent("K1")->PackageNames(), names);
        for (const QString& name : names)
            QVERIFY(reread->FindPackage(name));
    }

    void addComponentWithoutItsPackages()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TLibrary source(Path("source.klb"));
        TComponent* original = SourceComponent(source, "Q1", {"TO92"});
        // No declines the packages: the component is written with no package names, and TO92 is
        // not added to the library.
        TBoxAnswerer answerer(QMessageBox::No);
        QVERIFY(window.AddComponentCopy(new TComponent(*original)));
        QCOMPARE(answerer.boxes.size(), 1);
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread->FindComponent("Q1"));
        QVERIFY(reread->FindComponent("Q1")->PackageNames().isEmpty());
        QVERIFY(!reread->FindPackage("TO92"));
    }

    void addComponentWithoutPackagesSaysAdded()
    {
        TLibraryFabrin window;
        QVERIFY(Library(window));
        TBoxAnswerer answerer;
        // A component with no packages gets only the "has been added" box, without the package
        // question.
        QVERIFY(window.AddComponentCopy(new TComponent("Z1")));
        QCOMPARE(answerer.boxes, QStringList{"Library 'lib'|Component 'Z1' has been added."});
        QVERIFY(Reread(Path("lib.klb"))->FindComponent("Z1"));
    }

    void addComponentWithClashingPackages()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TLibrary source(Path("source.klb"));
        TComponent* original = SourceComponent(source, "K1", {"SO8", "DIP8", "TO92"});
        // The description set on the source's SO8 marks which package the renamed copy came from.
        source.FindPackage("SO8")->description = QStringLiteral("from the source");

        // SO8 is added as SO8-S; DIP8 uses the library's own; TO92 is new.
        TBoxAnswerer answerer(QMessageBox::Yes);
        answerer.answers << QMessageBox::Yes << QMessageBox::Ok;
        // Handlers in order: the SO8 clash dialog adds it renamed as SO8-S; the DIP8 clash dialog
        // uses the library's own package this once. TO92 has no clash, so it gets no dialog.
        answerer.handlers << [](QDialog* dialog) {
            auto* has = qobject_cast<TDlgHasPackage*>(dialog);
            has->addRenamed->click();
            has->edit->setText("SO8-S");
            has->accept();
        } << [](QDialog* dialog) {
            qobject_cast<TDlgHasPackage*>(dialog)->useOnce->click();
            dialog->accept();
        };
        QVERIFY(window.AddComponentCopy(new TComponent(*original)));
        QCOMPARE(answerer.dialogs, (QStringList{"Library 'lib'", "Library 'lib'"}));
        // Only SO8-S and TO92 are reported as added, in the dash form used below 15 packages.
        QCOMPARE(answerer.boxes.last(), QStringLiteral("Library 'lib'|The packages has been added:\n- SO8-S\n- TO92\n"));
        auto reread = Reread(Path("lib.klb"));
        // SO8-S takes SO8's place in the component's package list.
        QCOMPARE(reread->FindComponent("K1")->PackageNames(), (QStringList{"SO8-S", "DIP8", "TO92"}));
        QCOMPARE(reread->FindPackage("SO8-S")->description, QStringLiteral("from the source"));
        // The library keeps its own SO8 and DIP8 beside the two new packages.
        QCOMPARE(reread->PackageNames(), (QStringList{"DIP8", "SO8", "SO8-S", "TO92"}));
    }

    void copySymbol_data()
    {
        QTest::addColumn<bool>("chooseR1");
        QTest::addRow("to R1") << true;
        QTest::addRow("to no component") << false;
    }
    void copySymbol()
    {
        QFETCH(bool, chooseR1);
        TLibraryFabrin window;
        TComponent* source = SymbolSource(window);
        QVERIFY(source);
        TLibrary* library = source->library;
        const QByteArray before = ReadAll(Path("lib.klb"));
        TComponent* r1 = library->FindComponent("R1");
        window.OpenComponent(r1);
        // R1's editor is opened before the source's, so the copy can be seen reaching an open
        // target editor.
        window.OpenComponent(source);
        TComponentEditor* editor = Editor(window.ComponentEditorWindow(source));
        QVERIFY(!editor->hasChanges);

        TBoxAnswerer answerer(QMessageBox::Yes);
        QStringList rows;
        answerer.handlers << CopyTo(chooseR1, rows);
        // The copy command is started by emitting the source editor's signal directly.
        emit editor->sigCopySymbol();
        QCOMPARE(answerer.dialogs, QStringList{"Copy parts to"});
        // The copy dialog lists the other components, C1 and R1, not U1 itself.
        QCOMPARE(rows, (QStringList{"C1", "R1"}));
        // The warning box comes even when no row is ticked.
        QCOMPARE(answerer.boxes, QStringList{"Library Fabrin|Changes cannot be undone. Continue?"});
        QVERIFY(editor->hasChanges);
        // Nothing is written until the source editor is saved.
        QCOMPARE(ReadAll(Path("lib.klb")), before);
        TComponentEditor* targetEditor = Editor(window.ComponentEditorWindow(r1));
        // With R1 ticked, R1 takes U1's part names and refDes; otherwise it keeps its one "Part 1"
        // and empty refDes.
        QCOMPARE(r1->PartNames(), chooseR1 ? source->PartNames() : QStringList{"Part 1"});
        QCOMPARE(r1->refDes, chooseR1 ? QStringLiteral("DA") : QString());
        QCOMPARE(targetEditor->hasChanges, chooseR1);
        QCOMPARE(targetEditor->WorkingComponent()->parts.size(), r1->parts.size());
        // The targets changed in the library, which counts as unsaved until it is written.
        QCOMPARE(window.IsUnsaved(library), chooseR1);
        // Both editors' changes are dropped and the unsaved list cleared, so destroying the window
        // asks no question.
        editor->slotSetChanged(false);
        targetEditor->slotSetChanged(false);
        window.unsavedLibraries.clear();
    }

    // The symbol copied to R1 changed R1 in the library at once; the source's tab closed with its
    // changes dropped leaves that change in the library, which still counts as unsaved: closing
    // it asks, and Save writes the copy.
    void copiedSymbolOutlivesTheDiscardedSource()
    {
        TLibraryFabrin window;
        TComponent* source = SymbolSource(window);
        QVERIFY(source);
        TLibrary* library = source->library;
        const QByteArray before = ReadAll(Path("lib.klb"));
        window.OpenComponent(source);
        QMdiSubWindow* tab = window.ComponentEditorWindow(source);
        TComponentEditor* editor = Editor(tab);
        {
            TBoxAnswerer answerer(QMessageBox::Yes);
            QStringList rows;
            answerer.handlers << CopyTo(true, rows);
            emit editor->sigCopySymbol();
            QVERIFY(editor->hasChanges);
        }
        {
            // No at the save question drops the source editor's changes; the box shows once.
            TBoxAnswerer answerer(QMessageBox::No);
            ClickTabClose(window, tab);
            QCOMPARE(answerer.boxes, QStringList{"Library Fabrin|Library has changed \n Do you want to save the changes?"});
        }
        // The window list is polled until it empties, as the tab may close after this point.
        QTRY_VERIFY(window.mdiArea->subWindowList().isEmpty());
        QCOMPARE(ReadAll(Path("lib.klb")), before);
        QVERIFY(window.IsUnsaved(library));
        QVERIFY(window.actSave->isEnabled());
        {
            // Cancel at the close question keeps the library open in the window.
            TBoxAnswerer answerer(QMessageBox::Cancel);
            window.actClose->trigger();
            QCOMPARE(answerer.boxes, QStringList{"Library Fabrin|Library has changed \n Do you want to save the changes?"});
            QCOMPARE(window.libraries, QList<TLibrary*>{library});
        }
        TBoxAnswerer answerer;
        // Save writes the library with R1's copied refDes and parts, and shows no box.
        window.actSave->trigger();
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(!window.IsUnsaved(library));
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        QCOMPARE(reread->FindComponent("R1")->refDes, QStringLiteral("DA"));
        QCOMPARE(reread->FindComponent("R1")->PartNames(), reread->FindComponent("U1")->PartNames());
    }

    void useExistingForAllAsksOnce()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window);
        QVERIFY(library);
        TLibrary source(Path("source.klb"));
        TComponent* original = SourceComponent(source, "K1", {"SO8", "DIP8"});
        TBoxAnswerer answerer(QMessageBox::Yes);
        // Only one dialog is expected: use-for-all chosen on SO8's clash covers DIP8 too.
        answerer.handlers << [](QDialog* dialog) {
            qobject_cast<TDlgHasPackage*>(dialog)->useForAll->click();
            dialog->accept();
        };
        QVERIFY(window.AddComponentCopy(new TComponent(*original)));
        QCOMPARE(answerer.dialogs.size(), 1);
        // Nothing was added, so only the question came up.
        QCOMPARE(answerer.boxes.size(), 1);
        // The component keeps the library's SO8 and DIP8, and no package was added.
        QCOMPARE(Reread(Path("lib.klb"))->FindComponent("K1")->PackageNames(), (QStringList{"SO8", "DIP8"}));
    }
};

// Generates main, which builds the Qt application and runs the private slots; the .moc include
// below is needed because the class is declared in this file with Q_OBJECT.
QTEST_MAIN(TestLibraryFabrinComponents)
#include "tst_libraryFabrinComponents.moc"
