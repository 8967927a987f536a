// The project program's documents: opening, saving (and failing to), Save As, the session order,
// autosave, the sheets and board changed through the tree, and the pairing of a project's editors.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "application/mainwindow/TMdiArea.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TReadOnlyFile.h"
#include "tests/support/TestCommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

QString MakeProjectFile(QTemporaryDir& dir, QString const& name, bool withBoard = true)
{
    std::unique_ptr<TProject> project = ProjectFixture::MakeProject(dir.path(), name, withBoard);
    return project ? project->FilePath() : QString();
}

QList<QMdiSubWindow*> Tabs(TProjectFabrin& window)
{
    return window.mdiArea->subWindowList(QMdiArea::CreationOrder);
}

template <class Editor>
Editor* TabEditor(TProjectFabrin& window)
{
    for (QMdiSubWindow* tab : Tabs(window))
        if (auto* editor = qobject_cast<Editor*>(tab->widget()))
            return editor;
    return nullptr;
}

} // namespace

class TestProjectFabrinDocuments : public QObject
{
    Q_OBJECT
private slots:
    void openingTwiceIsRefused()
    {
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir, "amp");
        TProjectFabrin window;
        QVERIFY(window.OpenProject(path));
        TBoxAnswerer answerer;
        QVERIFY(!window.OpenProject(path));
        QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|Project 'amp' is already open"});
        QCOMPARE(window.projects.size(), 1);
        QCOMPARE(window.navigator->topLevelItemCount(), 1);
        QVERIFY(!window.OpenProject(dir.filePath("gone.kpr")));
        QVERIFY(!window.OpenProject(QString()));
    }

    void unreadableProjectIsReportedAndNotListed()
    {
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir, "amp");
        const QString schematic = QFileInfo(path).path() + "/amp.ksc";
        QByteArray bytes = ReadAll(schematic);
        QFile file(schematic);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.left(bytes.size() / 2));
        file.close();
        TProjectFabrin window;
        TBoxAnswerer answerer;
        QVERIFY(!window.OpenProject(path));
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(answerer.boxes.first().startsWith("Project Fabrin|The project \"amp\" cannot be read:"));
        QVERIFY(window.projects.isEmpty());
    }

    void saveAllWritesTheEditedProjectsAndSaysSavedOnlyOnSuccess()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
        TProject* psu = window.OpenProject(MakeProjectFile(dir, "psu"));
        QVERIFY(amp && psu);
        const QByteArray psuBytes = ReadAll(QFileInfo(psu->FilePath()).path() + "/psu.ksc");
        psu->schematic->pages.first()->defines.clear();
        auto* editor = qobject_cast<TSchematicEditor*>(
            qobject_cast<QMdiSubWindow*>(window.CreateSchematicEditor(amp->schematic, nullptr, QString()))->widget());
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 100));
        window.slotSaveAll();
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
        QVERIFY(!editor->hasChanges);
        QCOMPARE(ReadAll(QFileInfo(psu->FilePath()).path() + "/psu.ksc"), psuBytes);
        TProject reread(amp->FilePath());
        QCOMPARE(ProjectFixture::Title(reread.schematic->pages.first()->items)->font.font.pixelSize(), 100);

        // A folder that cannot be written: the failure is told and no success follows.
        window.statusBar()->clearMessage();
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 60));
        TReadOnlyFile locked(QFileInfo(amp->FilePath()).path());
        if (!locked.IsSet())
            QSKIP("this system lets every file be written");
        TBoxAnswerer answerer;
        window.slotSaveAll();
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(answerer.boxes.first().startsWith("Project Fabrin|The project \"amp\" was not saved:"));
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        QVERIFY(editor->hasChanges);
        psu->schematic->pages.first()->defines = QStringList();
        editor->hasChanges = false;
    }

    void saveAsRenamesAndRefusesAnotherOpenProjectsPath()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
        TProject* psu = window.OpenProject(MakeProjectFile(dir, "psu"));
        const QString oldPath = amp->FilePath();
        {
            TBoxAnswerer answerer;
            QVERIFY(!window.SaveProjectAs(amp, psu->FilePath()));
            QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|Project 'psu' is already open"});
        }
        QCOMPARE(amp->FilePath(), oldPath);
        QVERIFY(!window.SaveProjectAs(amp, oldPath));

        const QString newPath = dir.filePath("amp/amp2.kpr");
        QVERIFY(window.SaveProjectAs(amp, newPath));
        QCOMPARE(amp->treeItem.text(0), QStringLiteral("amp2"));
        QCOMPARE(window.FindProject(newPath), amp);
        QVERIFY(QFile::exists(oldPath));
        QVERIFY(QFile::exists(dir.filePath("amp/amp2.ksc")));

        // A write that fails keeps the old path.
        QDir().mkpath(dir.filePath("locked"));
        TReadOnlyFile locked(dir.filePath("locked"));
        if (!locked.IsSet())
            QSKIP("this system lets every file be written");
        TBoxAnswerer answerer;
        QVERIFY(!window.SaveProjectAs(amp, dir.filePath("locked/amp3.kpr")));
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(amp->FilePath(), newPath);
    }

    void sessionComesBackInIndexOrder()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths << MakeProjectFile(dir, QStringLiteral("p%1").arg(i), false);
        {
            TProjectFabrin window;
            for (QString const& path : qAsConst(paths))
                window.OpenProject(path);
            window.SaveSession();
        }
        QSettings* settings = TSettings::Store();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(settings->value(QStringLiteral("ProjectFabrin/Session/Project_%1/FilePath").arg(i)).toString(),
                     paths.at(i));

        // Twelve stored projects, one of them gone: the others come back in index order.
        for (int i = 3; i < 12; ++i)
            paths << (i == 5 ? dir.filePath("gone/gone.kpr") : MakeProjectFile(dir, QStringLiteral("p%1").arg(i), false));
        settings->remove("ProjectFabrin/Session");
        for (int i = 0; i < 12; ++i)
            settings->setValue(QStringLiteral("ProjectFabrin/Session/Project_%1/FilePath").arg(i), paths.at(i));
        TProjectFabrin window;
        window.LoadSession(nullptr);
        QStringList opened;
        for (TProject* project : qAsConst(window.projects))
            opened << project->FilePath();
        paths.removeAt(5);
        QCOMPARE(opened, paths);
        QVERIFY(window.navigator->ActiveProjectPath().isEmpty());
    }

    void autosaveSkipsAProjectWhoseBackupIsOpen()
    {
        QTemporaryDir dir;
        const QString amp = MakeProjectFile(dir, "amp");
        QVERIFY(QFile::copy(amp, dir.filePath("amp/amp_bkp.kpr")));
        QVERIFY(QFile::copy(dir.filePath("amp/amp.ksc"), dir.filePath("amp/amp_bkp.ksc")));
        QVERIFY(QFile::copy(dir.filePath("amp/amp.kbo"), dir.filePath("amp/amp_bkp.kbo")));
        const QByteArray backup = ReadAll(dir.filePath("amp/amp_bkp.ksc"));
        TProjectFabrin window;
        QVERIFY(window.OpenProject(amp));
        QVERIFY(window.OpenProject(dir.filePath("amp/amp_bkp.kpr")));
        QFile::remove(dir.filePath("amp/amp_bkp.ksc"));
        QFile(dir.filePath("amp/amp_bkp.ksc")).open(QIODevice::WriteOnly);
        window.slotAutoSaveTimeout();
        QCOMPARE(ReadAll(dir.filePath("amp/amp_bkp.ksc")), QByteArray());
        for (char const* ext : {"kpr", "ksc", "kbo"})
            QVERIFY(QFile::exists(dir.filePath(QStringLiteral("amp/amp_bkp_bkp.") + ext)));
        QCOMPARE(ReadAll(dir.filePath("amp/amp_bkp_bkp.ksc")), backup);
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }

    void sheetsAndBoardThroughTheTree()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
        const QString path = amp->FilePath();
        {
            TBoxAnswerer answerer;
            window.slotAddBoard(path);
            QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|The project already has a PCB"});
        }
        {
            TBoxAnswerer answerer;
            answerer.handlers << [](QDialog* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>();
                edit->setText("Sheet2");
                dialog->accept();
            };
            answerer.handlers << [](QDialog* dialog) {
                dialog->findChild<QLineEdit*>()->setText("Sheet3");
                dialog->accept();
            };
            window.slotAddSchPage(path);
            window.slotAddSchPage(path);
            QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|A page with this name already exists"});
        }
        QVERIFY(amp->SchPage("Sheet3"));
        QVERIFY(window.treeChanged.contains(amp));
        {
            TBoxAnswerer answerer;
            answerer.handlers << [](QDialog* dialog) {
                dialog->findChild<QLineEdit*>()->setText("Sheet1");
                dialog->accept();
            };
            window.slotRenameSchPage(path, "Sheet3");
            QCOMPARE(answerer.boxes, QStringList{"Project Fabrin|A page with this name already exists"});
        }
        QVERIFY(amp->SchPage("Sheet3"));

        // The tree change makes closing ask; Yes writes it.
        {
            TBoxAnswerer answerer(QMessageBox::Yes);
            window.slotCloseProject(path);
            QCOMPARE(answerer.boxes.size(), 1);
        }
        QVERIFY(window.projects.isEmpty());
        TProject reread(path);
        QVERIFY(reread.SchPage("Sheet3"));
    }

    void synchronisedEditorsOpenPairedAndCloseTogether()
    {
        QTemporaryDir dir;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(MakeProjectFile(dir, "amp"));
        QCOMPARE(amp->sync, quint32(1));
        window.resize(900, 600);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.slotOpenSchPage(amp->FilePath(), "Sheet2");
        QCOMPARE(Tabs(window).size(), 2);
        auto* schematic = TabEditor<TSchematicEditor>(window);
        auto* board = TabEditor<TBoardEditor>(window);
        QVERIFY(schematic && board);
        QCOMPARE(schematic->CurrentPage()->treeItem.text(0), QStringLiteral("Sheet2"));
        QCOMPARE(window.mdiArea->activeSubWindow()->widget(), schematic);
        QVERIFY(window.statusBar()->currentMessage().isEmpty());

        TCountingCommand::Counts counts;
        emit board->sigCmd(new TCountingCommand(counts));
        QCOMPARE(schematic->UndoStack()->count(), 1);
        QVERIFY(board->hasChanges);
        emit schematic->sigSetTool(4);
        QCOMPARE(board->Tool(), 4);

        // Another sheet switches the open editor.
        window.slotOpenSchPage(amp->FilePath(), "Sheet1");
        QCOMPARE(Tabs(window).size(), 2);
        QCOMPARE(schematic->CurrentPage()->treeItem.text(0), QStringLiteral("Sheet1"));

        // Closing the board's tab, not the active one, closes the schematic's too.
        schematic->hasChanges = false;
        board->hasChanges = false;
        Tabs(window).last()->close();
        QTRY_COMPARE(Tabs(window).size(), 0);
        QVERIFY(!window.activeSubWindow);
        QTRY_VERIFY(!amp->board->open && !amp->editorSchematic);
        QCOMPARE(counts.freed, 1);
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectFabrinDocuments test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectFabrinDocuments.moc"
