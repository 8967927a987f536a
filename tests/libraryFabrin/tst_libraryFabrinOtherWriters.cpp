// Two library programs on one library file: a write of this program over a file that another
// program changed or removed since this one read or wrote it asks first, and each answer does
// what it says; with no other writer nothing is asked.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"

#include "application/TSettings.h"
#include "application/dialogs/TDlgRename.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "platform/editor/TComponentEditor.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

QMessageBox::StandardButton Button(int value)
{
    return QMessageBox::StandardButton(value);
}

TComponentEditor* Editor(QMdiSubWindow* window)
{
    return window ? qobject_cast<TComponentEditor*>(window->widget()) : nullptr;
}

// The rename dialog answered with a new name, as typed into its name field.
TBoxAnswerer::DialogHandler Rename(const QString& name)
{
    return [name](QDialog* dialog) {
        auto* rename = qobject_cast<TDlgRename*>(dialog);
        QVERIFY(rename);
        rename->edit->selectAll();
        QTest::keyClicks(rename->edit, name);
        dialog->accept();
    };
}

} // namespace

class TestLibraryFabrinOtherWriters : public QObject
{
    Q_OBJECT
private:
    QString Path(const QString& name = QStringLiteral("lib.klb")) const { return QDir(dir->path()).filePath(name); }
    QScopedPointer<QTemporaryDir> dir;

    // "lib.klb" with the components R1 and C1, written by this program and active in it.
    TLibrary* Library(TLibraryFabrin& window, const QString& name = QStringLiteral("lib.klb"))
    {
        TLibrary* library = window.NewLibrary(Path(name));
        if (!library)
            return nullptr;
        library->CreateComponent("R1");
        library->CreateComponent("C1");
        return library->SaveToFile() ? library : nullptr;
    }
    // The other program: reads the file, adds a component of its own and writes the file whole.
    static QByteArray OtherProgramAdds(const QString& path, const QString& component)
    {
        TLibrary other(path);
        if (!other.LoadFromFile())
            return QByteArray();
        other.CreateComponent(component);
        return other.SaveToFile() ? ReadAll(path) : QByteArray();
    }
    // R1 opened in an editor, its description changed there and not saved.
    static TComponentEditor* ChangedEditor(TLibraryFabrin& window, TLibrary* library)
    {
        window.OpenComponent(library->FindComponent("R1"));
        TComponentEditor* editor = Editor(window.ComponentEditorWindow(library->FindComponent("R1")));
        if (editor) {
            editor->WorkingComponent()->description = QStringLiteral("mine");
            editor->slotHasChanges();
        }
        return editor;
    }
    QString ChangedQuestion() const
    {
        return "Library Fabrin|The library file \"" + Path() + "\" was changed by another program";
    }
    QString RemovedQuestion() const
    {
        return "Library Fabrin|The library file \"" + Path() + "\" was deleted or moved by another program";
    }
    // Writes this program's change: the File menu's Save with a changed editor, or a structural
    // command of the navigator (the rename of R1 to R9).
    static void Write(TLibraryFabrin& window, TLibrary* library, bool viaEditor, TBoxAnswerer& answerer)
    {
        if (viaEditor) {
            QVERIFY(window.actSave->isEnabled());
            window.actSave->trigger();
        } else {
            window.navigator->tree->setCurrentItem(&library->FindComponent("R1")->treeItem);
            answerer.handlers << Rename("R9");
            window.navigator->actRenameComponent->trigger();
        }
    }
    // Whether this program's change is in the library read back from `path`.
    static bool HasMyChange(const QString& path, bool viaEditor)
    {
        auto reread = Reread(path);
        if (!reread)
            return false;
        if (!viaEditor)
            return reread->FindComponent("R9") && !reread->FindComponent("R1");
        return reread->FindComponent("R1") && reread->FindComponent("R1")->description == QLatin1String("mine");
    }

private slots:
    void initTestCase() { TSettings::Store()->setValue("Commons/CheckUpdate", false); }
    void init() { dir.reset(new QTemporaryDir); }

    // With no other writer the writes ask nothing: one after the other at once, and after the
    // file was only touched (another time, the same bytes).
    void noOtherWriterAsksNothing()
    {
        // Lives longer than the window, whose closing may still ask after a failed check.
        TBoxAnswerer answerer;
        TLibraryFabrin window;
        QVERIFY(ShowActive(window));
        QVERIFY(Library(window));
        window.CloseLibrary(window.activeLibrary, true);
        TLibrary* library = window.OpenLibrary(Path(), 0);
        QVERIFY(library);
        TComponentEditor* editor = ChangedEditor(window, library);
        QVERIFY(editor);
        window.actSave->trigger();
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
        editor->WorkingComponent()->value = QStringLiteral("10k");
        editor->slotHasChanges();
        window.actSave->trigger();

        QFile touched(Path());
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        touched.close();
        Write(window, library, false, answerer);
        editor->WorkingComponent()->description = QStringLiteral("mine");
        editor->slotHasChanges();
        QVERIFY(window.actSaveAll->isEnabled());
        window.actSaveAll->trigger();
        QCOMPARE(answerer.boxes, QStringList());
        QVERIFY(HasMyChange(Path(), false));
        QCOMPARE(Reread(Path())->FindComponent("R9")->value, QStringLiteral("10k"));
    }

    // Another program added a component to the file between two commands of this one; this one
    // then writes the library, the row's way, and the question is answered as the row says.
    void otherProgramsChange_data()
    {
        QTest::addColumn<bool>("viaEditor");
        QTest::addColumn<int>("answer");
        for (bool viaEditor : {true, false}) {
            const char* way = viaEditor ? "File menu Save" : "navigator rename";
            QTest::addRow("%s, write over", way) << viaEditor << int(QMessageBox::Save);
            QTest::addRow("%s, keep the file and reload", way) << viaEditor << int(QMessageBox::Discard);
            QTest::addRow("%s, cancel", way) << viaEditor << int(QMessageBox::Cancel);
        }
    }
    void otherProgramsChange()
    {
        QFETCH(bool, viaEditor);
        QFETCH(int, answer);
        // Lives longer than the window, whose closing may still ask after a failed check.
        TBoxAnswerer answerer;
        TLibraryFabrin window;
        QVERIFY(ShowActive(window));
        QVERIFY(Library(window, "first.klb"));
        TLibrary* library = Library(window);
        QVERIFY(Library(window, "last.klb"));
        window.SetActiveLibrary(library);
        TComponentEditor* editor = viaEditor ? ChangedEditor(window, library) : nullptr;
        const QByteArray theirs = OtherProgramAdds(Path(), "THEIRS");
        QVERIFY(!theirs.isEmpty());

        answerer.answers << Button(answer);
        Write(window, library, viaEditor, answerer);
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.at(0).startsWith(ChangedQuestion()), qPrintable(answerer.boxes.at(0)));

        if (answer == QMessageBox::Save) {
            // As the user chose: this program's library replaces the file, the other's component goes.
            QVERIFY(HasMyChange(Path(), viaEditor));
            QVERIFY(!Reread(Path())->FindComponent("THEIRS"));
            if (editor)
                QVERIFY(!editor->hasChanges);
        } else if (answer == QMessageBox::Discard) {
            // Read again once the command is over, in its place among the open libraries: the
            // window shows the other program's work; this program's change that was to be
            // written is dropped, as the question says, with the editors of that library.
            QCOMPARE(ReadAll(Path()), theirs);
            QTRY_VERIFY(window.FindLibrary(Path()) && window.FindLibrary(Path())->FindComponent("THEIRS"));
            library = window.FindLibrary(Path());
            QCOMPARE(window.libraries.size(), 3);
            QCOMPARE(window.libraries.indexOf(library), 1);
            QCOMPARE(window.navigator->tree->indexOfTopLevelItem(&library->treeItem), 1);
            QCOMPARE(window.activeLibrary, library);
            QVERIFY(library->FindComponent("R1"));
            QVERIFY(!library->FindComponent("R9"));
            QCOMPARE(library->FindComponent("R1")->description, QString());
            QVERIFY(window.mdiArea->subWindowList().isEmpty());
            QCOMPARE(ReadAll(Path()), theirs);
        } else {
            // Nothing written; the change stays in this program as it was, an editor's counted unsaved.
            QCOMPARE(ReadAll(Path()), theirs);
            QVERIFY(window.statusBar()->currentMessage() != QLatin1String("Saved"));
            QTest::qWait(100);
            QCOMPARE(window.FindLibrary(Path()), library);
            QVERIFY(!library->FindComponent("THEIRS"));
            if (editor) {
                QVERIFY(editor->hasChanges);
                QVERIFY(window.actSave->isEnabled());
                QCOMPARE(editor->WorkingComponent()->description, QStringLiteral("mine"));
            } else {
                QVERIFY(library->FindComponent("R9"));
            }
            // Counted as unsaved, as a failed write is: Save offers it again and closing asks.
            QVERIFY(window.IsUnsaved(library));
            QVERIFY(window.actSave->isEnabled());
            // The question comes again at the next write, and Escape is a cancel too.
            answerer.answers << Button(QMessageBox::Escape);
            QVERIFY(!window.SaveLibrary(library));
            QCOMPARE(answerer.boxes.size(), 2);
            QCOMPARE(ReadAll(Path()), theirs);
            return;
        }
        // The file is now what this program holds: the next write asks nothing.
        library->description = QStringLiteral("next");
        QVERIFY(window.SaveLibrary(library));
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(Reread(Path())->FindComponent("THEIRS") != nullptr, answer == QMessageBox::Discard);
    }

    // The other program's file does not read: a second library object wrote it and was cut off
    // part way, leaving a file that ends early. "Keep the file and reload" then says that the file
    // is damaged and why, and keeps this program's library, its only whole copy, open and unsaved,
    // so that "Write over" at the next save puts it back into the file.
    void reloadOfADamagedFileKeepsTheLibrary_data()
    {
        QTest::addColumn<bool>("viaEditor");
        QTest::addRow("File menu Save") << true;
        QTest::addRow("navigator rename") << false;
    }
    void reloadOfADamagedFileKeepsTheLibrary()
    {
        QFETCH(bool, viaEditor);
        // Lives longer than the window, whose closing may still ask after a failed check.
        TBoxAnswerer answerer;
        TLibraryFabrin window;
        QVERIFY(ShowActive(window));
        QVERIFY(Library(window, "first.klb"));
        TLibrary* library = Library(window);
        QVERIFY(library);
        window.SetActiveLibrary(library);
        TComponentEditor* editor = viaEditor ? ChangedEditor(window, library) : nullptr;
        const QByteArray theirs = OtherProgramAdds(Path(), "THEIRS");
        QVERIFY(!theirs.isEmpty());
        QVERIFY(WriteAll(Path(), theirs.left(theirs.size() / 2)));
        QVERIFY(!Reread(Path()));
        const QByteArray cut = ReadAll(Path());

        answerer.answers << QMessageBox::Discard << QMessageBox::Ok;
        Write(window, library, viaEditor, answerer);
        QTRY_COMPARE(answerer.boxes.size(), 2);
        QVERIFY2(answerer.boxes.at(0).startsWith(ChangedQuestion()), qPrintable(answerer.boxes.at(0)));
        const QString damaged = "Library Fabrin|The library file \"" + Path() + "\" is damaged and was not read again:\n"
                                + "The library file is damaged or cut short.\n\n";
        QVERIFY2(answerer.boxes.at(1).startsWith(damaged), qPrintable(answerer.boxes.at(1)));
        QCOMPARE(ReadAll(Path()), cut);

        // Still open as it was here, in its place, with the change that was to be written.
        QCOMPARE(window.FindLibrary(Path()), library);
        QCOMPARE(window.libraries.indexOf(library), 1);
        if (editor) {
            QCOMPARE(window.mdiArea->subWindowList().size(), 1);
            QVERIFY(editor->hasChanges);
        } else {
            QVERIFY(library->FindComponent("R9"));
        }
        QVERIFY(window.IsUnsaved(library));
        QVERIFY(window.actSave->isEnabled());

        // The next save asks again, and "Write over" puts this program's library back.
        answerer.answers << QMessageBox::Save;
        window.actSave->trigger();
        QCOMPARE(answerer.boxes.size(), 3);
        QVERIFY2(answerer.boxes.at(2).startsWith(ChangedQuestion()), qPrintable(answerer.boxes.at(2)));
        QVERIFY(HasMyChange(Path(), viaEditor));
        QVERIFY(Reread(Path())->FindComponent("C1"));
        QVERIFY(!window.IsUnsaved(library));
        QTest::qWait(100);
        QCOMPARE(window.FindLibrary(Path()), library);
    }

    // A file that another program deleted (or moved away) is written again only when the user says so.
    void fileDeletedByAnotherProgram_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::addRow("write again") << int(QMessageBox::Save) << true;
        QTest::addRow("cancel") << int(QMessageBox::Cancel) << false;
    }
    void fileDeletedByAnotherProgram()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        // Lives longer than the window, whose closing may still ask after a failed check.
        TBoxAnswerer answerer;
        TLibraryFabrin window;
        QVERIFY(ShowActive(window));
        TLibrary* library = Library(window);
        QVERIFY(library);
        TComponentEditor* editor = ChangedEditor(window, library);
        QVERIFY(editor);
        QVERIFY(QFile::remove(Path()));

        answerer.answers << Button(answer);
        window.actSave->trigger();
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(answerer.boxes.at(0).startsWith(RemovedQuestion()), qPrintable(answerer.boxes.at(0)));
        QCOMPARE(QFileInfo::exists(Path()), written);
        if (written)
            QVERIFY(HasMyChange(Path(), true));
        QCOMPARE(editor->hasChanges, !written);
        QTest::qWait(100);
        QCOMPARE(window.FindLibrary(Path()), library);
    }

    // Save All, closing a library and the library rename meet the other program's change too.
    void everyWriteAsks()
    {
        // Lives longer than the window, whose closing may still ask after a failed check.
        TBoxAnswerer answerer;
        TLibraryFabrin window;
        QVERIFY(ShowActive(window));
        TLibrary* mine = Library(window, "mine.klb");
        TLibrary* library = Library(window);
        QVERIFY(mine && library);
        TComponentEditor* other = ChangedEditor(window, mine);
        TComponentEditor* editor = ChangedEditor(window, library);
        QVERIFY(other && editor);
        const QByteArray theirs = OtherProgramAdds(Path(), "THEIRS");

        // Save All writes the untouched library and holds this one back on Cancel.
        answerer.answers << QMessageBox::Cancel;
        QVERIFY(window.actSaveAll->isEnabled());
        window.actSaveAll->trigger();
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(answerer.boxes.at(0).startsWith(ChangedQuestion()));
        QVERIFY(HasMyChange(Path("mine.klb"), true));
        QVERIFY(!other->hasChanges);
        QVERIFY(editor->hasChanges);
        QCOMPARE(ReadAll(Path()), theirs);

        // Closing the library with its changes saved, then cancelled at the question: nothing closes.
        answerer.answers << QMessageBox::Yes << QMessageBox::Cancel;
        QVERIFY(!window.CloseLibrary(library, false));
        QCOMPARE(answerer.boxes.size(), 3);
        QVERIFY(answerer.boxes.at(2).startsWith(ChangedQuestion()));
        QVERIFY(editor->hasChanges);
        QCOMPARE(window.libraries.size(), 2);
        QCOMPARE(ReadAll(Path()), theirs);

        // Renaming the library would carry the other's file off under the new name: asked too.
        answerer.answers << QMessageBox::Cancel;
        QVERIFY(!window.RenameLibrary(library, Path("renamed.klb")));
        QCOMPARE(answerer.boxes.size(), 4);
        QVERIFY(!QFileInfo::exists(Path("renamed.klb")));
        QCOMPARE(ReadAll(Path()), theirs);
        answerer.answers << QMessageBox::Save;
        QVERIFY(window.RenameLibrary(library, Path("renamed.klb")));
        QCOMPARE(answerer.boxes.size(), 5);
        QVERIFY(!QFileInfo::exists(Path()));
        QVERIFY(!Reread(Path("renamed.klb"))->FindComponent("THEIRS"));
    }
};

QTEST_MAIN(TestLibraryFabrinOtherWriters)
#include "tst_libraryFabrinOtherWriters.moc"
