// Closing one library, all of them and the main window: the questions about unsaved editors, the
// active library afterwards, the session, and writes that fail.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"

#include "application/Selvane.h"
#include "application/TSettings.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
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

class TestLibraryFabrinClosing : public QObject
{
    Q_OBJECT
private:
    // Every file goes in the temporary directory made fresh in init.
    QString Path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    QScopedPointer<QTemporaryDir> dir;

    // A written library holding the component "R1" and the package "P1".
    TLibrary* Library(TLibraryFabrin& window, const QString& name)
    {
        // Returns nullptr if creating or writing fails, so callers can check everything with one
        // QVERIFY.
        TLibrary* library = window.NewLibrary(Path(name + ".klb"));
        if (!library)
            return nullptr;
        library->CreateComponent("R1");
        library->CreatePackage("P1");
        return library->SaveToFile() ? library : nullptr;
    }
    static QString StoredDescription(const QString& path)
    {
        TLibrary library(path);
        // Reads a fresh copy from disk, so the result shows what was written, not what is in
        // memory. A missing file or component gives "<unreadable>", which never equals "" or
        // "edited".
        return library.LoadFromFile() && library.FindComponent("R1") ? library.FindComponent("R1")->description
                                                                       : QStringLiteral("<unreadable>");
    }
    static QString SessionLibrary()
    {
        // Reads the first library of the stored session. init removes the session group, so an
        // empty result means no session was written.
        return TSettings::Store()->value("LibraryFabrin/Session/Library0/FileName").toString();
    }
    // The box of libraries that could not be written gives the path, then the system's reason.
    static void ExpectFailureBox(const QString& box, const QString& path)
    {
        // Recorded boxes have the form title|text. The check asks for the path and at least one
        // character after it, the system's reason.
        const QString prefix = "Library Fabrin|Error saving the libraries:\n" + path + "\n";
        QVERIFY2(box.startsWith(prefix) && box.size() > prefix.size(), qPrintable(box));
    }
    static QMessageBox::StandardButton Button(int value) { return QMessageBox::StandardButton(value); }
    // The three answers to a question about unsaved changes: whether the closing goes on, and
    // the description that the library file then holds.
    static void AnswerTable()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("stored");
        // The stored "" is the description written when the library was created; only Yes makes
        // the file hold "edited".
        QTest::addRow("cancel keeps all") << int(QMessageBox::Cancel) << false << "";
        QTest::addRow("no drops the changes, closes") << int(QMessageBox::No) << true << "";
        QTest::addRow("yes writes them, closes") << int(QMessageBox::Yes) << true << "edited";
    }

private slots:
    // Update checks stay off for the whole run, so no extra window appears.
    void initTestCase() { TSettings::Store()->setValue("Commons/CheckUpdate", false); }
    void init()
    {
        dir.reset(new QTemporaryDir);
        // Clearing the session group lets each test tell whether it wrote one.
        TSettings::Store()->remove("LibraryFabrin/Session");
    }

    void closeWithoutChangesAsksNothing()
    {
        TLibraryFabrin window;
        TLibrary* first = Library(window, "first");
        TLibrary* second = Library(window, "second");
        QVERIFY(first && second);
        // Editors are opened in both libraries. Opening first's component last does not take the
        // active library away from second, the one created last.
        window.OpenComponent(second->FindComponent("R1"));
        window.OpenPackage(second->FindPackage("P1"));
        window.OpenComponent(first->FindComponent("R1"));
        QCOMPARE(window.activeLibrary, second);
        TBoxAnswerer answerer;
        // actClose closes the active library along with its two editors, leaving first's editor as
        // the only subwindow.
        window.actClose->trigger();
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(window.libraries, QList<TLibrary*>{first});
        QCOMPARE(window.activeLibrary, first);
        QCOMPARE(window.mdiArea->subWindowList().size(), 1);

        window.slotClose();
        QVERIFY(window.libraries.isEmpty());
        QVERIFY(!window.activeLibrary);
        // With no library left, both close actions are disabled.
        QVERIFY(!window.actClose->isEnabled());
        QVERIFY(!window.actCloseAll->isEnabled());
        QVERIFY(answerer.boxes.isEmpty());
    }

    void closingAnInactiveLibraryKeepsTheActiveOne()
    {
        TLibraryFabrin window;
        TLibrary* a = Library(window, "a");
        TLibrary* b = Library(window, "b");
        TLibrary* c = Library(window, "c");
        QVERIFY(a && b && c);
        window.SetActiveLibrary(b);
        // The current item is in c while b is active. The navigator's close acts on the library of
        // the current item, so c closes and b stays active.
        window.navigator->tree->setCurrentItem(&c->FindPackage("P1")->treeItem);
        window.navigator->actCloseLibrary->trigger();
        QCOMPARE(window.libraries, (QList<TLibrary*>{a, b}));
        QCOMPARE(window.activeLibrary, b);

        // Closing the active one makes the first remaining one active.
        window.navigator->tree->setCurrentItem(&b->treeItem);
        window.slotCloseLibrary();
        QCOMPARE(window.libraries, QList<TLibrary*>{a});
        QCOMPARE(window.activeLibrary, a);
    }

    void closeLibraryQuestion_data() { AnswerTable(); }
    void closeLibraryQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(QString, stored);
        TLibraryFabrin window;
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        // ChangedEditor comes from the fixture; the test expects its editor to hold the
        // description "edited" unsaved.
        TComponentEditor* editor = ChangedEditor(window, library);
        TBoxAnswerer answerer(Button(answer));
        // False means ask first. The return value says whether the library was closed.
        QCOMPARE(window.CloseLibrary(library, false), closed);
        QCOMPARE(answerer.boxes, QStringList{"Library Fabrin|Library has changed \n Do you want to save the changes?"});
        QCOMPARE(StoredDescription(Path("lib.klb")), stored);
        if (!closed) {
            QCOMPARE(window.libraries, QList<TLibrary*>{library});
            QVERIFY(editor->hasChanges);
            QCOMPARE(editor->WorkingComponent()->description, QStringLiteral("edited"));
            // The change is dropped so that destroying the window at the end of the test asks
            // nothing.
            editor->slotSetChanged(false);
        } else {
            QVERIFY(window.libraries.isEmpty());
            QVERIFY(window.mdiArea->subWindowList().isEmpty());
        }
    }

    void silentCloseDropsChanges()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        ChangedEditor(window, library);
        TBoxAnswerer answerer;
        // True closes without a question and without writing, so the file keeps its old
        // description.
        QVERIFY(window.CloseLibrary(library, true));
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(StoredDescription(Path("lib.klb")), QString());
    }

    // Regression: a library whose write failed on closing was closed anyway, its changes lost.
    void closeLibraryWriteFailureKeepsItOpen()
    {
        TLibraryFabrin window;
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        TComponentEditor* editor = ChangedEditor(window, library);
        const QByteArray before = ReadAll(Path("lib.klb"));
        // Makes the file read-only for the scope of the test. Some file systems still let it be
        // written, and the test is then skipped.
        TReadOnlyFile readOnly(Path("lib.klb"));
        if (!readOnly.IsSet())
            QSKIP("this file system lets the file be written anyway");
        TBoxAnswerer answerer(QMessageBox::Yes);
        // Yes is answered, but the write fails, so the close is refused and the library stays with
        // its editor's changes.
        QVERIFY(!window.CloseLibrary(library, false));
        QCOMPARE(answerer.boxes.size(), 2);
        QVERIFY2(answerer.boxes.at(1).startsWith("Library Fabrin|Error saving the library:\n" + Path("lib.klb")),
                 qPrintable(answerer.boxes.at(1)));
        QCOMPARE(ReadAll(Path("lib.klb")), before);
        QCOMPARE(window.libraries, QList<TLibrary*>{library});
        QVERIFY(editor->hasChanges);
        // Dropped here, so that the window going away asks nothing.
        editor->slotSetChanged(false);
        // IsUnsaved is read before the list is cleared; clearing it keeps the window's destruction
        // from asking again.
        const bool unsaved = window.IsUnsaved(library);
        window.unsavedLibraries.clear();
        QVERIFY(unsaved);
    }

    void closeAllQuestion_data() { AnswerTable(); }
    void closeAllQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(QString, stored);
        TLibraryFabrin window;
        TLibrary* changed = Library(window, "changed");
        TLibrary* other = Library(window, "other");
        QVERIFY(changed && other);
        ChangedEditor(window, changed);
        // The other library has an editor open but nothing changed, so it must not be written.
        window.OpenPackage(other->FindPackage("P1"));
        const QByteArray otherBefore = ReadAll(Path("other.klb"));
        TBoxAnswerer answerer(Button(answer));
        window.navigator->actCloseAll->trigger();
        // One question covers all libraries at once, however many are open.
        QCOMPARE(answerer.boxes, QStringList{"Library Fabrin|Do you want to save the changes?"});
        QCOMPARE(StoredDescription(Path("changed.klb")), stored);
        // A library whose editors had nothing to save is not written.
        QCOMPARE(ReadAll(Path("other.klb")), otherBefore);
        QCOMPARE(window.libraries.size(), closed ? 0 : 2);
        QCOMPARE(window.mdiArea->subWindowList().size(), closed ? 0 : 2);
        QCOMPARE(window.activeLibrary == nullptr, closed);
        if (!closed) {
            // The next answer is No, so the libraries are closed without writing before the window
            // goes away.
            answerer.answers << QMessageBox::No;
            window.slotCloseAll();
            QVERIFY(window.libraries.isEmpty());
        }
    }

    // Regression: closing all with a library that could not be written closed it and lost the work.
    void closeAllWriteFailureKeepsEverything()
    {
        TLibraryFabrin window;
        TLibrary* bad = Library(window, "bad");
        TLibrary* good = Library(window, "good");
        QVERIFY(bad && good);
        TComponentEditor* badEditor = ChangedEditor(window, bad);
        // Both libraries have changes; only bad cannot be written.
        ChangedEditor(window, good);
        const QByteArray before = ReadAll(Path("bad.klb"));
        TReadOnlyFile readOnly(Path("bad.klb"));
        if (!readOnly.IsSet())
            QSKIP("this file system lets the file be written anyway");
        TBoxAnswerer answerer(QMessageBox::Yes);
        window.slotCloseAll();
        QCOMPARE(answerer.boxes.size(), 2);
        QCOMPARE(answerer.boxes.first(), QStringLiteral("Library Fabrin|Do you want to save the changes?"));
        // The question first, then one failure box naming only the file that could not be written.
        ExpectFailureBox(answerer.boxes.last(), Path("bad.klb"));
        QCOMPARE(ReadAll(Path("bad.klb")), before);
        // The writable library is still written even though another failed.
        QCOMPARE(StoredDescription(Path("good.klb")), QStringLiteral("edited"));
        // One failure stops the whole close: both libraries stay open.
        QCOMPARE(window.libraries.size(), 2);
        QVERIFY(badEditor->hasChanges);
        badEditor->slotSetChanged(false);
        window.unsavedLibraries.clear();
    }

    void closeWindow_data() { AnswerTable(); }
    void closeWindow()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(QString, stored);
        TLibraryFabrin window;
        // Shown so that close() runs the window's close handling.
        window.show();
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        TComponentEditor* editor = ChangedEditor(window, library);
        const QString tab = editor->windowTitle();
        TBoxAnswerer answerer;
        QStringList listed;
        // The fixture's handler answers the unsaved-tabs dialog with the row's answer and records
        // the tab titles it listed. Plain message boxes are not expected.
        answerer.handlers << AnswerUnsavedTabs(listed, answer);
        QCOMPARE(window.close(), closed);
        QCOMPARE(listed, QStringList{tab});
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(StoredDescription(Path("lib.klb")), stored);
        // A session is written only when the window really closes.
        QCOMPARE(SessionLibrary(), closed ? Path("lib.klb") : QString());
        QCOMPARE(editor->hasChanges, !closed);
        // The close handling closes nothing itself.
        QCOMPARE(window.libraries.size(), 1);
        editor->slotSetChanged(false);
    }

    void closeWindowWithoutChangesAsksNothing()
    {
        TLibraryFabrin window;
        window.show();
        QVERIFY(Library(window, "lib"));
        TBoxAnswerer answerer;
        QVERIFY(window.close());
        QVERIFY(answerer.boxes.isEmpty() && answerer.dialogs.isEmpty());
        QCOMPARE(SessionLibrary(), Path("lib.klb"));
    }

    // Regression: a failed write on closing the window was not told, and the window closed.
    void closeWindowWriteFailureKeepsItOpen()
    {
        TLibraryFabrin window;
        window.show();
        TLibrary* library = Library(window, "lib");
        QVERIFY(library);
        TComponentEditor* editor = ChangedEditor(window, library);
        const QByteArray before = ReadAll(Path("lib.klb"));
        TReadOnlyFile readOnly(Path("lib.klb"));
        if (!readOnly.IsSet())
            QSKIP("this file system lets the file be written anyway");
        TBoxAnswerer answerer;
        // The unsaved-tabs dialog is answered Yes directly, so the only box left is the failure.
        answerer.handlers << [](QDialog* dialog) { dialog->done(QMessageBox::Yes); };
        QVERIFY(!window.close());
        QCOMPARE(answerer.boxes.size(), 1);
        ExpectFailureBox(answerer.boxes.first(), Path("lib.klb"));
        QCOMPARE(ReadAll(Path("lib.klb")), before);
        QVERIFY(editor->hasChanges);
        // The failed write keeps the window open and writes no session.
        QCOMPARE(SessionLibrary(), QString());
        QVERIFY(window.isVisible());
        editor->slotSetChanged(false);
        window.unsavedLibraries.clear();
    }

    // Quit asks as closing the window does, before the loop ends, and writes no session.
    void quitAsksOnceBeforeTheLoopEnds()
    {
        auto* window = new TLibraryFabrin;
        window->show();
        TLibrary* library = Library(*window, "lib");
        QVERIFY(library);
        ChangedEditor(*window, library);
        TBoxAnswerer answerer(QMessageBox::Yes);
        QStringList listed;
        answerer.handlers << AnswerUnsavedTabs(listed, QMessageBox::Yes);
        // The trigger is queued so that it runs inside the event loop started on the next line,
        // which returns when quitting ends.
        QTimer::singleShot(0, window->actQuit, &QAction::trigger);
        qApp->exec();
        QCOMPARE(answerer.dialogs.size(), 1);
        QCOMPARE(listed.size(), 1);
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(StoredDescription(Path("lib.klb")), QStringLiteral("edited"));
        QCOMPARE(SessionLibrary(), QString());
        delete window;
        // Deleting the window afterwards adds no box and no dialog, so the question was asked only
        // once.
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(answerer.dialogs.size(), 1);
    }

    // Regression: escaping the question of the window going away destroyed the unsaved work.
    void escapeOnTheWayOutKeepsTheWork()
    {
        auto* window = new TLibraryFabrin;
        TLibrary* library = Library(*window, "lib");
        QVERIFY(library);
        ChangedEditor(*window, library);
        TBoxAnswerer answerer;
        // The window was never shown, and deleting it with unsaved work still asks; the test
        // expects the changes written afterwards.
        delete window;
        QCOMPARE(answerer.boxes, QStringList{"Library Fabrin|Do you want to save the changes?"});
        QCOMPARE(StoredDescription(Path("lib.klb")), QStringLiteral("edited"));
    }
};

QTEST_MAIN(TestLibraryFabrinClosing)
#include "tst_libraryFabrinClosing.moc"
