// The library program's Import command: the import dialog driven like a user would, then the
// written libraries opened behind "Opening libraries..." without closing an open one unasked.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"

#include "application/TSettings.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "platform/editor/TComponentEditor.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "programs/libraryFabrin/import/TDlgImportLib.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class TestLibraryFabrinImport : public QObject
{
    Q_OBJECT
private:
    QString Path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    QScopedPointer<QTemporaryDir> dir;

    static QStringList OpenPaths(TLibraryFabrin const& window)
    {
        QStringList paths;
        for (TLibrary* library : window.libraries)
            paths << library->FilePath();
        return paths;
    }

    // A library file holding the component "R1", open in the window with an editor on "R1".
    static TComponentEditor* OpenWithEditor(TLibraryFabrin& window, const QString& path, bool changed)
    {
        TLibrary* library = window.NewLibrary(path);
        if (!library)
            return nullptr;
        library->CreateComponent("R1");
        if (!library->SaveToFile())
            return nullptr;
        window.OpenComponent(library->FindComponent("R1"));
        QMdiSubWindow* tab = window.ComponentEditorWindow(library->FindComponent("R1"));
        auto* editor = tab ? qobject_cast<TComponentEditor*>(tab->widget()) : nullptr;
        if (editor && changed) {
            editor->WorkingComponent()->description = QStringLiteral("edited");
            editor->slotHasChanges();
        }
        return editor;
    }

private slots:
    void initTestCase() { TSettings::Store()->setValue("Commons/CheckUpdate", false); }
    void init() { dir.reset(new QTemporaryDir); }

    void importThroughTheMenuOpensTheWrittenLibraries()
    {
        TLibraryFabrin window;
        window.show();
        QDir(dir->path()).mkdir("out");
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TDlgImportLib*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->AddFiles({QStringLiteral(SELVANE_TEST_DATA "/import/eagle/SparkFun-Passives.lbr"),
                              QStringLiteral(SELVANE_TEST_DATA "/import/eagle/fixture.lbr")});
            dialog->destination->setText(Path("out"));
            dialog->openAfter->setChecked(true);
            dialog->slotImport();
            driven = true;
            dialog->close();
        });
        window.actImport->trigger();
        QVERIFY(driven);
        QCOMPARE(OpenPaths(window),
                 QStringList({Path("out/eagle/SparkFun-Passives.klb"), Path("out/eagle/fixture.klb")}));
        TLibrary* sparkFun = window.FindLibrary(Path("out/eagle/SparkFun-Passives.klb"));
        QVERIFY(!sparkFun->components.isEmpty() && !sparkFun->packages.isEmpty());
        QCOMPARE(window.activeLibrary, window.libraries.last());
    }

    void openLibraryOfTheSamePathKeptUnlessTheUserAgrees_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addRow("unsaved, kept") << true << int(QMessageBox::No);
        QTest::addRow("unsaved, replaced") << true << int(QMessageBox::Yes);
        QTest::addRow("saved, kept") << false << int(QMessageBox::No);
        QTest::addRow("saved, replaced") << false << int(QMessageBox::Yes);
    }

    void openLibraryOfTheSamePathKeptUnlessTheUserAgrees()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        TLibraryFabrin window;
        window.show();
        const QString path = Path("lib.klb");
        TComponentEditor* editor = OpenWithEditor(window, path, changed);
        QVERIFY(editor);
        TLibrary* open = window.FindLibrary(path);
        QVERIFY(MakeLibraryFile(Path("other.klb")));

        TBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
        window.ReopenImportedLibraries({path, Path("other.klb")});
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(answerer.boxes.first().startsWith("Library Fabrin|"));
        QCOMPARE(answerer.boxes.first().contains("unsaved changes"), changed);

        QCOMPARE(OpenPaths(window), QStringList({path, Path("other.klb")}));
        if (answer == QMessageBox::No) {
            // The open library and its editor, changes and all, are as they were.
            QCOMPARE(window.FindLibrary(path), open);
            QCOMPARE(window.mdiArea->subWindowList().size(), 1);
            QCOMPARE(editor->hasChanges, changed);
            // Closing the window would ask about these changes once nobody answers any more.
            editor->slotSetChanged(false);
        } else {
            QVERIFY(window.mdiArea->subWindowList().isEmpty());
            QVERIFY(window.FindLibrary(path)->FindComponent("R1"));
        }
    }

    // The open library's only unsaved state is a write that failed (the file was read-only) or was
    // held back (the file was moved away by another program, and the user did not write it again);
    // then its file is gone, and an import writes a library at its path. The question before the
    // imported library takes its place says that unsaved changes will be lost.
    void replacingALibraryWithAnUnwrittenChangeSaysSo_data()
    {
        QTest::addColumn<bool>("failed");
        QTest::addRow("failed write") << true;
        QTest::addRow("held-back write") << false;
    }
    void replacingALibraryWithAnUnwrittenChangeSaysSo()
    {
        QFETCH(bool, failed);
        const QString path = Path("out/eagle/fixture.klb");
        QVERIFY(QDir().mkpath(Path("out/eagle")));
        // Live longer than the window, whose closing may still ask after a failed check; the import
        // dialog is left to the code that drives it.
        bool importing = false;
        TBoxAnswerer answerer(QMessageBox::No);
        answerer.holdWhile = [&importing] { return importing; };
        TLibraryFabrin window;
        window.UpdateTranslate();
        window.show();
        TComponentEditor* editor = OpenWithEditor(window, path, false);
        QVERIFY(editor);
        TLibrary* open = window.FindLibrary(path);
        {
            std::unique_ptr<TReadOnlyFile> readOnly(failed ? new TReadOnlyFile(path) : nullptr);
            if (readOnly && !readOnly->IsSet())
                QSKIP("this file system lets a read-only file be written");
            if (!failed)
                QVERIFY(QFile::remove(path));
            window.navigator->tree->setCurrentItem(&open->FindComponent("R1")->treeItem);
            answerer.answers << (failed ? QMessageBox::Ok : QMessageBox::Cancel);
            answerer.handlers << TypeText("R9");
            window.navigator->actRenameComponent->trigger();
            QCOMPARE(answerer.boxes.size(), 1);
        }
        QVERIFY(failed ? QFile::remove(path) : !QFileInfo::exists(path));
        QVERIFY(window.IsUnsaved(open));
        QVERIFY(!editor->hasChanges);

        bool driven = false;
        importing = true;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TDlgImportLib*>(QApplication::activeModalWidget());
            importing = false;
            QVERIFY(dialog);
            dialog->AddFiles({QStringLiteral(SELVANE_TEST_DATA "/import/eagle/fixture.lbr")});
            dialog->destination->setText(Path("out"));
            dialog->openAfter->setChecked(true);
            importing = true;
            dialog->slotImport();
            importing = false;
            driven = true;
            dialog->close();
        });
        window.actImport->trigger();
        importing = false;
        QVERIFY(driven);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(answerer.boxes.size(), 2);
        QCOMPARE(answerer.boxes.at(1),
                 "Library Fabrin|The library \"fixture\" is open and holds unsaved changes, which will be lost.\n"
                 "Close it without saving and open the imported library in its place?");
        // Kept on No, with its change still counted unsaved.
        QCOMPARE(window.FindLibrary(path), open);
        QVERIFY(open->FindComponent("R9"));
        QVERIFY(window.IsUnsaved(open));
        // Closing would ask about the change once nobody answers any more.
        window.CloseLibrary(open, true);
    }

    void abortStopsTheOpening()
    {
        TLibraryFabrin window;
        window.show();
        QStringList paths;
        for (QString name : {"a.klb", "b.klb", "c.klb", "d.klb", "e.klb"}) {
            paths << Path(name);
            QVERIFY(MakeLibraryFile(paths.last()));
        }
        bool aborted = false;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            auto* progress = window.findChild<QProgressDialog*>();
            if (progress && !aborted) {
                QCOMPARE(progress->labelText(), QStringLiteral("Opening libraries..."));
                QCOMPARE(progress->maximum(), 5);
                progress->cancel();
                aborted = true;
            }
        });
        timer.start(0);
        window.ReopenImportedLibraries(paths);
        QVERIFY(aborted);
        QVERIFY(window.libraries.size() < 5);
    }
};

QTEST_MAIN(TestLibraryFabrinImport)
#include "tst_libraryFabrinImport.moc"
