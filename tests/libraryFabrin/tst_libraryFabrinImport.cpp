// The library program's Import command: the import dialog driven like a user would, then the
// written libraries opened behind "Opening libraries..." without closing an open one unasked.
// Imports that the program might not survive run in a program of their own.
#include "tests/libraryFabrin/LibraryFabrinFixture.h"
#include "tests/support/ProgramRun.h"

#include "application/TSettings.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "platform/editor/TComponentEditor.h"
#include "programs/libraryFabrin/TLibraryFabrin.h"
#include "programs/libraryFabrin/import/TDlgImportLib.h"
#include "programs/libraryFabrin/import/TDlgNoFoundKicadPackages.h"
#include "programs/libraryFabrin/navigator/TDockLibraryNavigator.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

char const importRunOption[] = "--import-run";

// Answers a file or folder dialog as a user who types the path and presses Return.
TBoxAnswerer::DialogHandler TypePath(const QString& path)
{
    return [path](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
        if (files->isVisible())
            files->reject();
    };
}

// Once `after` has passed, frees whoever waits to read the FIFO, as a user writing into it from
// outside would, and notes that it had to: a test that would hang on the FIFO fails instead.
class TFifoGuard
{
public:
    TFifoGuard(const QString& path, std::chrono::milliseconds after)
        : thread([this, name = QFile::encodeName(path), after] {
            const auto deadline = std::chrono::steady_clock::now() + after;
            while (!done) {
                if (std::chrono::steady_clock::now() >= deadline) {
                    // Opens only while a reader has the FIFO open or waits to.
                    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        freed = true;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }
    ~TFifoGuard()
    {
        done = true;
        thread.join();
    }
    bool Freed() const { return freed; }

private:
    std::atomic<bool> done{false};
    std::atomic<bool> freed{false};
    std::thread thread;
};

// What one run of the import dialog showed: how long it took and the footprints that the list
// at its end named.
struct ImportRun
{
    qint64 ms = -1;
    QStringList missing;
};

// Adds each library through "Add files..." and, when given, chooses the footprint folder through
// the "Browse..." beside the footprint field (which must find `footprintCount` files), typing each
// path; `meanwhile` runs then, as another program could; then presses "Import", notes how long the
// run took and reads the list of footprints not found that ends it.
void ChooseAndImport(TDlgImportLib* dialog, const QStringList& libraries, const QString& footprints,
                     int footprintCount, ImportRun& run, const std::function<void()>& meanwhile = {})
{
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    TBoxAnswerer answerer;
    // The import dialog itself is the user's to drive.
    answerer.holdWhile = [dialog] { return QApplication::activeModalWidget() == dialog; };
    for (const QString& library : libraries) {
        answerer.handlers << TypePath(library);
        QTest::mouseClick(dialog->addFilesButton, Qt::LeftButton);
    }
    QCOMPARE(dialog->files->topLevelItemCount(), libraries.size());
    for (int i = 0; i < libraries.size(); ++i)
        QCOMPARE(dialog->files->topLevelItem(i)->text(TDlgImportLib::ColSource), libraries.at(i));
    if (!footprints.isEmpty()) {
        QPushButton* browse = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "Browse..." && qAbs(button->y() - dialog->footprints->y()) < dialog->footprints->height())
                browse = button;
        QVERIFY(browse);
        answerer.handlers << TypePath(footprints);
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(dialog->footprints->text(),
                 QDir::toNativeSeparators(footprints) + QStringLiteral("   [finded %1]").arg(footprintCount));
    }
    if (meanwhile)
        meanwhile();
    answerer.handlers << [&run](QDialog* shown) {
        if (auto* list = qobject_cast<TDlgNoFoundKicadPackages*>(shown))
            for (int i = 0; i < list->list->count(); ++i)
                run.missing << list->list->item(i)->text();
        shown->close();
    };
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dialog->importButton, Qt::LeftButton);
    run.ms = clock.elapsed();
}

// The program of one case of the oversized files: imports the sources through the Import command,
// choosing the footprint folder when one is given, then prints each row's status and tool tip and
// the milliseconds the run took, and ends.
[[noreturn]] void ImportInAProgramOfItsOwn(const QString& footprints, int footprintCount, const QStringList& sources)
{
    TSettings::Store()->setValue("Commons/CheckUpdate", false);
    TLibraryFabrin window;
    window.show();
    QStringList lines;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDlgImportLib*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ImportRun run;
        ChooseAndImport(dialog, sources, footprints, footprintCount, run);
        for (int i = 0; i < dialog->files->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = dialog->files->topLevelItem(i);
            lines << row->text(TDlgImportLib::ColStatus) + '|' + row->toolTip(TDlgImportLib::ColStatus);
        }
        lines << QString::number(run.ms);
        dialog->close();
    });
    window.actImport->trigger();
    ProgramRun::DieTelling(lines);
}

// A file of `bytes` zero bytes without a single line break that takes no room on the disk.
bool SparseFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(bytes);
}

} // namespace

class TestLibraryFabrinImport : public QObject
{
    Q_OBJECT
private:
    QString Path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    QScopedPointer<QTemporaryDir> dir;

    // The KiCad fixture library with its description file, and the footprints named of it in the
    // footprint folder "fp".
    bool CopyKicadFixture(const QStringList& footprints) const
    {
        const QString fixture = QStringLiteral(SELVANE_TEST_DATA "/import/kicad/fixture/");
        bool copied = QFile::copy(fixture + "fixture.lib", Path("fixture.lib"))
                      && QFile::copy(fixture + "fixture.dcm", Path("fixture.dcm")) && QDir().mkpath(Path("fp/Fix.pretty"));
        for (const QString& name : footprints)
            copied = copied && QFile::copy(fixture + "footprints/Fix.pretty/" + name + ".kicad_mod",
                                           Path("fp/Fix.pretty/" + name + ".kicad_mod"));
        return copied;
    }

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

    void nonRegularFilesFailTheirRowAtOnce_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("fifo");
        QTest::addColumn<QString>("reason");
        const QString notRegular = QStringLiteral("It is not a regular file.");
        QTest::addRow("KiCad library") << "pipe.lib" << "pipe.lib" << notRegular;
        QTest::addRow("Eagle library") << "pipe.lbr" << "pipe.lbr" << notRegular;
        QTest::addRow("P-CAD library") << "pipe.lia" << "pipe.lia" << notRegular;
        QTest::addRow("KiCad footprint") << "fixture.lib" << "fp/Fix.pretty/R_Tiny.kicad_mod"
                                         << "In the footprint file \"%1\": " + notRegular;
    }

    // A FIFO chosen as a library, or found as a footprint in the chosen footprint folder, fails its
    // row with the reason at once; nothing waits for someone to write into it.
    void nonRegularFilesFailTheirRowAtOnce()
    {
        QFETCH(QString, source);
        QFETCH(QString, fifo);
        QFETCH(QString, reason);
        if (source == "fixture.lib")
            QVERIFY(CopyKicadFixture({"QFN_New", "SOT_Tiny"}));
        QCOMPARE(mkfifo(QFile::encodeName(Path(fifo)).constData(), 0600), 0);
        reason.replace("%1", QDir::toNativeSeparators(Path(fifo)));
        TFifoGuard guard(Path(fifo), std::chrono::seconds(10));

        TLibraryFabrin window;
        window.show();
        bool runEnded = false;
        QString status;
        QString toolTip;
        QString sourceToolTip;
        bool checked = true;
        ImportRun run;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TDlgImportLib*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ChooseAndImport(dialog, {Path(source)}, source == "fixture.lib" ? Path("fp") : QString(), 3, run);
            QTreeWidgetItem* row = dialog->files->topLevelItem(0);
            if (row) {
                status = row->text(TDlgImportLib::ColStatus);
                toolTip = row->toolTip(TDlgImportLib::ColStatus);
                sourceToolTip = row->toolTip(TDlgImportLib::ColSource);
                checked = row->checkState(TDlgImportLib::ColSource) == Qt::Checked;
                runEnded = dialog->importButton->text() == "Import";
            }
            dialog->close();
        });
        window.actImport->trigger();
        QVERIFY(runEnded);
        QVERIFY2(!guard.Freed(), qPrintable(QStringLiteral("the import waited %1 ms until the FIFO was written into").arg(run.ms)));
        QCOMPARE(status, QStringLiteral("Error file"));
        QVERIFY(!checked);
        QCOMPARE(toolTip, reason);
        QCOMPARE(sourceToolTip, reason);
        QVERIFY(QDir(dir->path()).entryList({"*.klb"}, QDir::Files).isEmpty());
    }

    void oversizedFilesRefusedAndTheRunGoesOn_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("huge");
        QTest::addColumn<QString>("reason");
        const QString tooLong = QStringLiteral("The file has a line longer than 16 million characters, too long for a library.");
        QTest::addRow("KiCad library") << "huge.lib" << "huge.lib" << tooLong;
        QTest::addRow("KiCad description file") << "fixture.lib" << "fixture.dcm"
                                                << "In the description file \"%1\": " + tooLong;
        QTest::addRow("P-CAD library") << "huge.lia" << "huge.lia" << tooLong;
        QTest::addRow("KiCad footprint") << "fixture.lib" << "fp/Fix.pretty/R_Tiny.kicad_mod"
                                         << "In the footprint file \"%1\": " + tooLong;
        QTest::addRow("Eagle library") << "huge.lbr" << "huge.lbr"
                                       << QStringLiteral("The file is 5120 MB, too large for a library (at most 256 MB).");
    }

    // A file of 5 GB without a line break, as a library or a description or footprint file of one,
    // fails its row at once with the reason, without taking the memory to hold it, and the run goes
    // on with the next row. The import runs in a program of its own, which must end as it should.
    void oversizedFilesRefusedAndTheRunGoesOn()
    {
        QFETCH(QString, source);
        QFETCH(QString, huge);
        QFETCH(QString, reason);
        if (source == "fixture.lib")
            QVERIFY(CopyKicadFixture({"QFN_New", "SOT_Tiny", "R_Tiny"}));
        QVERIFY(QFile::remove(Path(huge)) || !QFileInfo::exists(Path(huge)));
        if (!SparseFile(Path(huge), qint64(5) << 30))
            QSKIP("this file system holds no file of 5 GB");
        QVERIFY(QFile::copy(SELVANE_TEST_DATA "/import/eagle/fixture.lbr", Path("good.lbr")));
        reason.replace("%1", QDir::toNativeSeparators(Path(huge)));

        const QStringList lines = ProgramRun::RunSelf(
            {importRunOption, source == "fixture.lib" ? Path("fp") : QString(), "3", Path(source), Path("good.lbr")}, nullptr, 60000);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), "Error file|" + reason);
        QCOMPARE(lines.at(1), QStringLiteral("Complete|"));
        // Refused at once: reading a few MB of the file, where a whole line of it took half a minute.
        QVERIFY2(lines.at(2).toLongLong() < 20000, qPrintable(lines.at(2) + " ms"));
        rusage children{};
        QCOMPARE(getrusage(RUSAGE_CHILDREN, &children), 0);
        // Kilobytes: a program with the libraries open stays far below the gigabytes a whole line took.
        QVERIFY2(children.ru_maxrss < 1024 * 1024, qPrintable(QString::number(children.ru_maxrss / 1024) + " MB"));
        QVERIFY(QFileInfo::exists(Path("good.klb")));
        QVERIFY(!QFileInfo::exists(Path(QFileInfo(source).completeBaseName() + ".klb")));
    }

    void footprintGoneBeforeTheImportCountsAsMissing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("afterBrowsing");
        QTest::addColumn<QString>("reason");
        QTest::addRow("removed after browsing") << "remove" << true << "";
        QTest::addRow("replaced by a link to nothing after browsing") << "dangling link" << true << "";
        QTest::addRow("removed before browsing") << "remove" << false << "";
        QTest::addRow("replaced by a FIFO after browsing") << "fifo" << true << "It is not a regular file.";
    }

    // A footprint named by a symbol whose file went away after the footprint folder was chosen is
    // not there, as one gone before: it is listed as not found and the library is written. One that
    // is there and cannot be read still fails the row with the reason.
    void footprintGoneBeforeTheImportCountsAsMissing()
    {
        QFETCH(QString, change);
        QFETCH(bool, afterBrowsing);
        QFETCH(QString, reason);
        QVERIFY(CopyKicadFixture({"QFN_New", "SOT_Tiny", "R_Tiny"}));
        const QString footprint = Path("fp/Fix.pretty/R_Tiny.kicad_mod");
        auto changeIt = [&] {
            QVERIFY(QFile::remove(footprint));
            if (change == "dangling link")
                QVERIFY(QFile::link(Path("fp/gone.kicad_mod"), footprint));
            else if (change == "fifo")
                QCOMPARE(mkfifo(QFile::encodeName(footprint).constData(), 0600), 0);
        };
        if (!afterBrowsing)
            changeIt();
        TFifoGuard guard(footprint, std::chrono::seconds(10));

        TLibraryFabrin window;
        window.show();
        ImportRun run;
        QString status;
        QString toolTip;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TDlgImportLib*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ChooseAndImport(dialog, {Path("fixture.lib")}, Path("fp"), afterBrowsing ? 3 : 2, run,
                            afterBrowsing ? std::function<void()>(changeIt) : std::function<void()>());
            status = dialog->files->topLevelItem(0)->text(TDlgImportLib::ColStatus);
            toolTip = dialog->files->topLevelItem(0)->toolTip(TDlgImportLib::ColStatus);
            dialog->close();
        });
        window.actImport->trigger();
        QVERIFY(!guard.Freed());
        if (!reason.isEmpty()) {
            QCOMPARE(status, QStringLiteral("Error file"));
            QCOMPARE(toolTip, QStringLiteral("In the footprint file \"%1\": ").arg(QDir::toNativeSeparators(footprint)) + reason);
            QVERIFY(run.missing.isEmpty());
            QVERIFY(!QFileInfo::exists(Path("fixture.klb")));
            return;
        }
        QCOMPARE(status, QStringLiteral("Complete"));
        QCOMPARE(toolTip, QString());
        QCOMPARE(run.missing, QStringList({"R_Tiny", "QFN_New", "../outside/Secret", "Secret"}));
        auto written = Reread(Path("fixture.klb"));
        QVERIFY(written);
        QCOMPARE(written->PackageNames(), QStringList{"SOT_Tiny"});
        QVERIFY(written->FindComponent("R") && !written->FindComponent("R")->HasPackage("R_Tiny"));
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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc >= 4 && qstrcmp(argv[1], importRunOption) == 0) {
        QStringList sources;
        for (int i = 4; i < argc; ++i)
            sources << QString::fromLocal8Bit(argv[i]);
        ImportInAProgramOfItsOwn(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), sources);
    }
    TestLibraryFabrinImport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_libraryFabrinImport.moc"
