// Work that did not reach the library file: a command or an editor whose write failed leaves its
// library counted as unsaved, so that the File menu's Save and Save All write it again and closing
// asks about it; the failure box gives the system's reason.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"

#include "application/TSettings.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "platform/editor/TComponentEditor.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A navigator command run on an item, with what its dialog is given and what the file then holds.
struct Command
{
    const char* name;
    QAction* TDockLibraryNavigator::*action;
    // The navigator item the command works on.
    std::function<QTreeWidgetItem*(TLibrary*)> item;
    QString typed; // empty: the command asks a question, answered Yes
    std::function<bool(const TLibrary&)> written;
};

const Command commands[] = {
    {"create component", &TDockLibraryNavigator::actCreateComponent, [](TLibrary* l) { return &l->treeItem; }, "Q1",
     [](const TLibrary& l) { return l.FindComponent("Q1") && l.FindComponent("Q1")->parts.size() == 1; }},
    {"create package", &TDockLibraryNavigator::actCreatePackage, [](TLibrary* l) { return &l->treeItem; }, "Q8",
     [](const TLibrary& l) { return l.FindPackage("Q8") != nullptr; }},
    {"rename component", &TDockLibraryNavigator::actRenameComponent,
     [](TLibrary* l) { return &l->FindComponent("R1")->treeItem; }, "R9",
     [](const TLibrary& l) { return l.FindComponent("R9") && !l.FindComponent("R1"); }},
    {"copy component", &TDockLibraryNavigator::actCopyComponent,
     [](TLibrary* l) { return &l->FindComponent("R1")->treeItem; }, "R2",
     [](const TLibrary& l) { return l.FindComponent("R2") && l.FindComponent("R1"); }},
    {"delete component", &TDockLibraryNavigator::actDeleteComponent,
     [](TLibrary* l) { return &l->FindComponent("R1")->treeItem; }, QString(),
     [](const TLibrary& l) { return !l.FindComponent("R1"); }},
    {"delete alias", &TDockLibraryNavigator::actDeleteAlias,
     [](TLibrary* l) { return l->FindComponent("U1")->treeItem.child(0); }, QString(),
     [](const TLibrary& l) { return l.FindComponent("U1") && l.FindComponent("U1")->AliasNames().isEmpty(); }},
    {"rename package", &TDockLibraryNavigator::actRenamePackage,
     [](TLibrary* l) { return &l->FindPackage("P1")->treeItem; }, "P2",
     [](const TLibrary& l) { return l.FindPackage("P2") && !l.FindPackage("P1"); }},
};

} // namespace

class TestLibraryFabrinUnsaved : public QObject
{
    Q_OBJECT
private:
    QString Path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    QScopedPointer<QTemporaryDir> dir;

    // "lib.klb" written and active: the package P1, R1 and U1 with the alias U1A.
    TLibrary* Library(TLibraryFabrin& window)
    {
        TLibrary* library = window.NewLibrary(Path("lib.klb"));
        if (!library)
            return nullptr;
        library->CreatePackage("P1");
        library->CreateComponent("R1");
        library->CreateComponent("U1")->AddAlias("U1A", QString(), QString(), QString());
        return library->SaveToFile() ? library : nullptr;
    }
    // The library of Library() after the navigator's "Create new component..." made Q1 while the
    // file could not be written, which was told in one box; null otherwise.
    TLibrary* FailedLibrary(TLibraryFabrin& window)
    {
        TLibrary* library = Library(window);
        if (!library)
            return nullptr;
        TReadOnlyFile readOnly(Path("lib.klb"));
        window.navigator->tree->setCurrentItem(&library->treeItem);
        TBoxAnswerer answerer;
        answerer.handlers << TypeText("Q1");
        window.navigator->actCreateComponent->trigger();
        return answerer.boxes.size() == 1 && library->FindComponent("Q1") ? library : nullptr;
    }
    // A failed write is told with the library's path and, on the next line, the system's reason.
    void ExpectFailureBox(const QString& box, const QString& start)
    {
        const QString prefix = "Library Fabrin|" + start + Path("lib.klb") + "\n";
        QVERIFY2(box.startsWith(prefix) && box.size() > prefix.size(), qPrintable(box));
    }
    bool Holds(const char* component) const
    {
        auto reread = Reread(Path("lib.klb"));
        return reread && reread->FindComponent(component);
    }
    static bool Show(TLibraryFabrin& window)
    {
        window.resize(900, 700);
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

private slots:
    void initTestCase()
    {
        TSettings::Store()->setValue("Commons/CheckUpdate", false);
        QTemporaryDir probe;
        QVERIFY(WriteAll(probe.filePath("probe"), "probe"));
        TReadOnlyFile readOnly(probe.filePath("probe"));
        if (!readOnly.IsSet())
            QSKIP("this file system lets a read-only file be written");
    }
    void init() { dir.reset(new QTemporaryDir); }

    // Regression: a command whose write failed kept its change in the tree only, with nothing to
    // save it again, so that it was lost at the next start.
    void failedCommandIsSavedLater_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("saveAll");
        for (int i = 0; i < int(sizeof(commands) / sizeof(commands[0])); ++i)
            QTest::addRow("%s", commands[i].name) << i << (i % 2 == 1);
    }
    void failedCommandIsSavedLater()
    {
        QFETCH(int, command);
        QFETCH(bool, saveAll);
        const Command& c = commands[command];
        TLibraryFabrin window;
        window.UpdateTranslate();
        TLibrary* library = Library(window);
        QVERIFY(library);
        const QByteArray before = ReadAll(Path("lib.klb"));
        QVERIFY(!window.actSave->isEnabled() && !window.actSaveAll->isEnabled());
        {
            TReadOnlyFile readOnly(Path("lib.klb"));
            window.navigator->tree->setCurrentItem(c.item(library));
            TBoxAnswerer answerer(QMessageBox::Yes);
            if (!c.typed.isEmpty())
                answerer.handlers << TypeText(c.typed);
            (window.navigator->*c.action)->trigger();
            QVERIFY(!answerer.boxes.isEmpty());
            ExpectFailureBox(answerer.boxes.last(), "Error saving the library:\n");
            QCOMPARE(ReadAll(Path("lib.klb")), before);
        }
        // The change is still to be saved, by either command of the File menu.
        QVERIFY(window.actSave->isEnabled());
        QVERIFY(window.actSaveAll->isEnabled());
        TBoxAnswerer answerer;
        (saveAll ? window.actSaveAll : window.actSave)->trigger();
        QVERIFY(answerer.boxes.isEmpty());
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        QVERIFY(c.written(*reread));
        QVERIFY(!window.actSave->isEnabled() && !window.actSaveAll->isEnabled());
    }

    // Save All writes a library whose write failed although none of its editors has changes.
    void saveAllWritesAFailedLibraryBesideAnUnchangedEditor()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = FailedLibrary(window);
        QVERIFY(library);
        window.OpenComponent(library->FindComponent("Q1"));
        QVERIFY(window.actSave->isEnabled());
        TBoxAnswerer answerer;
        window.actSaveAll->trigger();
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
        QVERIFY(Holds("Q1"));
        QVERIFY(!window.actSave->isEnabled());
    }

    // Closing the library from the File menu asks about a failed write.
    void closeLibraryAsksAboutAFailedWrite_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::addRow("cancel") << int(QMessageBox::Cancel) << false << false;
        QTest::addRow("no") << int(QMessageBox::No) << true << false;
        QTest::addRow("yes") << int(QMessageBox::Yes) << true << true;
    }
    void closeLibraryAsksAboutAFailedWrite()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        TLibraryFabrin window;
        TLibrary* library = FailedLibrary(window);
        QVERIFY(library);
        TBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
        window.actClose->trigger();
        QCOMPARE(answerer.boxes, QStringList{"Library Fabrin|Library has changed \n Do you want to save the changes?"});
        QCOMPARE(window.libraries.isEmpty(), closed);
        QCOMPARE(Holds("Q1"), written);
        // Dropped here, so that the window going away asks nothing.
        window.unsavedLibraries.clear();
    }

    // Closing the window lists a library whose write failed; Yes writes it, and a write that fails
    // again keeps the window open.
    void closeWindowAsksAboutAFailedWrite()
    {
        TLibraryFabrin window;
        window.show();
        TLibrary* library = FailedLibrary(window);
        QVERIFY(library);
        QStringList listed;
        {
            TReadOnlyFile readOnly(Path("lib.klb"));
            TBoxAnswerer answerer;
            answerer.handlers << AnswerUnsavedTabs(listed, QMessageBox::Yes);
            QVERIFY(!window.close());
            QCOMPARE(listed, QStringList{"Library 'lib'"});
            QCOMPARE(answerer.boxes.size(), 1);
            ExpectFailureBox(answerer.boxes.first(), "Error saving the libraries:\n");
            QVERIFY(window.isVisible());
        }
        listed.clear();
        TBoxAnswerer answerer;
        answerer.handlers << AnswerUnsavedTabs(listed, QMessageBox::Yes);
        QVERIFY(window.close());
        QCOMPARE(listed, QStringList{"Library 'lib'"});
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(Holds("Q1"));
    }

    void closeWindowDropsAFailedWriteOnNo()
    {
        auto* window = new TLibraryFabrin;
        window->show();
        TLibrary* library = FailedLibrary(*window);
        QVERIFY(library);
        TBoxAnswerer answerer;
        answerer.handlers << [](QDialog* dialog) { dialog->done(QMessageBox::No); };
        QVERIFY(window->close());
        // Said once: the window going away asks nothing more.
        delete window;
        QCOMPARE(answerer.dialogs.size(), 1);
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(!Holds("Q1"));
    }

    // A window going away with a failed write still held asks, and writes it.
    void quitAsksAboutAFailedWrite()
    {
        auto* window = new TLibraryFabrin;
        TLibrary* library = FailedLibrary(*window);
        QVERIFY(library);
        TBoxAnswerer answerer(QMessageBox::Yes);
        delete window;
        QCOMPARE(answerer.boxes, QStringList{"Library Fabrin|Do you want to save the changes?"});
        QVERIFY(Holds("Q1"));
    }

    // Regression: an editor whose save failed counted as saved, so that closing asked nothing.
    void editorWhoseSaveFailedStaysChanged()
    {
        TLibraryFabrin window;
        QVERIFY(Show(window));
        TLibrary* library = Library(window);
        QVERIFY(library);
        TComponentEditor* editor = ChangedEditor(window, library);
        {
            TReadOnlyFile readOnly(Path("lib.klb"));
            TBoxAnswerer answerer;
            window.actSave->trigger();
            QCOMPARE(answerer.boxes.size(), 1);
            ExpectFailureBox(answerer.boxes.first(), "Error saving the library:\n");
            QVERIFY(editor->hasChanges);
            QVERIFY(window.actSave->isEnabled());

            // Closing lists the editor's tab alone, not its library beside it.
            QStringList listed;
            answerer.handlers << AnswerUnsavedTabs(listed, QMessageBox::Cancel);
            QVERIFY(!window.close());
            QCOMPARE(listed, QStringList{editor->windowTitle()});
        }
        TBoxAnswerer answerer;
        window.actSave->trigger();
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(!editor->hasChanges);
        QVERIFY(!window.actSave->isEnabled());
        auto reread = Reread(Path("lib.klb"));
        QVERIFY(reread);
        QCOMPARE(reread->FindComponent("R1")->description, QStringLiteral("edited"));
    }
};

QTEST_MAIN(TestLibraryFabrinUnsaved)
#include "tst_libraryFabrinUnsaved.moc"
