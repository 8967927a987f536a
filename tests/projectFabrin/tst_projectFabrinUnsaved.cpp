// Unsaved work in the project program's window: no way of leaving the closing questions but an
// explicit "No" lets it go, Save All writes every project that holds some and no other, and the
// File actions follow what is open and unsaved, in an editor or not.
#include "application/TSettings.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TSchematicEditor.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"
#include "tests/support/AutosaveTick.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MainWindowTabs.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/RenameAnswer.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TabCloseButton.h"
#include "tests/support/TestCommands.h"
#include "tests/support/TestHome.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace MainWindowTabs;

namespace {

QStringList const extensions{QStringLiteral(".kpr"), QStringLiteral(".ksc"), QStringLiteral(".kbo")};

QString MakeProjectFile(QString const& folder, QString const& name, bool withBoard = true)
{
    std::unique_ptr<TProject> project = ProjectFixture::MakeProject(folder, name, withBoard);
    return project ? QFileInfo(project->FilePath()).canonicalFilePath() : QString();
}

// Presses Esc in the dialog, as the user leaves it without an answer.
void EscapeDialog(QDialog* dialog)
{
    QTest::keyClick(dialog, Qt::Key_Escape);
}

// Closes the next message box with its title bar's close button; a box that refuses is answered
// with its escape or first button, so that the test cannot hang on it.
class TBoxCloser
{
public:
    TBoxCloser()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (!boxes.isEmpty() && boxes.last() == box->text()) {
                QAbstractButton* button = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
                button->click();
                return;
            }
            boxes << box->text();
            box->close();
        });
        timer.start();
    }
    QStringList boxes;

private:
    QTimer timer;
};

QString const crashWork = QStringLiteral("work left by a crash");

// Leaves beside the project what a program leaves that died after its autosave wrote work.
bool LeaveCrashWork(QString const& path)
{
    TProject crashed(path);
    crashed.description = crashWork;
    return crashed.SaveProject(true, true);
}

// The entries of the File menu as the menu bar shows it, by text, and whether each is enabled.
QMap<QString, bool> FileMenuEntries(TProjectFabrin& window)
{
    QMap<QString, bool> entries;
    for (QAction* bar : window.menuBar()->actions()) {
        if (bar->menu() && bar->text() == QLatin1String("File")) {
            for (QAction* action : bar->menu()->actions()) {
                if (!action->isSeparator())
                    entries.insert(action->text(), action->isEnabled());
            }
        }
    }
    return entries;
}

} // namespace

class TestProjectFabrinUnsaved : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->remove("ProjectFabrin/Session");
        TSettings::SaveProjectsAutoSave(2);
    }

    // The user leaves a closing question without an answer (Esc, or the box's close button): the
    // project, the other project and the window stay, with the work unsaved and its backup kept.
    // Only "No" then lets the work go.
    void closingQuestionLeftUnansweredKeepsTheWork_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("File > Close, Esc") << "close";
        QTest::newRow("File > Close, the box closed") << "close box";
        QTest::newRow("window closed, Esc") << "window";
        QTest::newRow("File > Close All, Esc") << "close all";
        QTest::newRow("File > Quit, Esc") << "quit";
    }

    void closingQuestionLeftUnansweredKeepsTheWork()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString path = MakeProjectFile(dir.path(), "amp");
        const QString other = MakeProjectFile(dir.path(), "psu");
        QVERIFY(!path.isEmpty() && !other.isEmpty());
        const QString folder = QFileInfo(path).path();
        TBoxAnswerer answerer;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(path);
        TProject* psu = window.OpenProject(other);
        QVERIFY(amp && psu);
        QVERIFY(ShowActive(window));
        window.slotOpenSchPage(amp->FilePath(), "Sheet1");
        auto* editor = TabEditor<TSchematicEditor>(window);
        QVERIFY(editor);
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), amp->FilePath());
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 100));
        QVERIFY(Tick(window));
        const QMap<QString, QByteArray> backup = ProjectFiles(folder, "amp_bkp");
        for (QByteArray const& bytes : backup)
            QVERIFY(!bytes.isEmpty());
        QVERIFY(answerer.boxes.isEmpty() && answerer.dialogs.isEmpty());

        if (how == "close" || how == "close box") {
            QVERIFY(window.actClose->isEnabled());
            if (how == "close") {
                answerer.answers << QMessageBox::StandardButton(QMessageBox::Escape);
                window.actClose->trigger();
                QCOMPARE(answerer.boxes.size(), 1);
            } else {
                answerer.holdWhile = [] { return true; };
                TBoxCloser closer;
                window.actClose->trigger();
                answerer.holdWhile = nullptr;
                QCOMPARE(closer.boxes.size(), 1);
            }
        } else {
            answerer.handlers << EscapeDialog;
            if (how == "window")
                window.close();
            else
                (how == "quit" ? window.actQuit : window.actCloseAll)->trigger();
            QCOMPARE(answerer.dialogs.size(), 1);
            QVERIFY(window.isVisible());
        }
        QCOMPARE(window.projects, (QList<TProject*>{amp, psu}));
        QCOMPARE(TabEditor<TSchematicEditor>(window), editor);
        QVERIFY(editor->hasChanges);
        QVERIFY(window.HasUnsavedChanges(amp));
        QCOMPARE(ProjectFiles(folder, "amp_bkp"), backup);

        // An explicit "No" closes the project without its work, and its backup goes with it.
        answerer.answers << QMessageBox::No;
        window.actClose->trigger();
        QCOMPARE(window.projects, QList<TProject*>{psu});
        for (QString const& extension : extensions)
            QVERIFY2(!QFile::exists(folder + "/amp_bkp" + extension), qPrintable(extension));
    }

    // Work in no editor (a backup taken up after a crash, a sheet renamed in the tree) keeps the
    // File actions on it whatever happens to the tabs: a sheet's tab closed with its own edits let
    // go, or another project closed without its work. Each ends with no tab, the window active
    // again after the question.
    void fileActionsStayOnWorkInNoEditor_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("closed");
        for (char const* work : {"backup taken up", "sheet renamed"}) {
            QTest::addRow("%s, tab closed", work) << work << "tab";
            QTest::addRow("%s, other project closed", work) << work << "project";
        }
    }

    void fileActionsStayOnWorkInNoEditor()
    {
        QFETCH(QString, work);
        QFETCH(QString, closed);
        QTemporaryDir dir;
        const QString ampPath = MakeProjectFile(dir.path(), "amp");
        const QString psuPath = MakeProjectFile(dir.path(), "psu");
        QVERIFY(!ampPath.isEmpty() && !psuPath.isEmpty());
        if (work == "backup taken up")
            QVERIFY(LeaveCrashWork(ampPath));

        TBoxAnswerer answerer;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        window.UpdateTranslate();
        QVERIFY(ShowActive(window));
        answerer.answers << QMessageBox::Yes;
        TProject* amp = window.OpenProject(ampPath);
        QVERIFY(amp);
        if (work == "backup taken up") {
            QCOMPARE(answerer.boxes.size(), 1);
            QCOMPARE(amp->description, crashWork);
        } else {
            answerer.answers.clear();
            window.navigator->setCurrentItem(&amp->SchPage("Sheet2")->treeItem);
            answerer.handlers << RenameAnswer("Inputs");
            window.navigator->actRenameSchPage->trigger();
            QVERIFY(amp->SchPage("Inputs"));
            QVERIFY(answerer.boxes.isEmpty());
        }
        QVERIFY(window.HasUnsavedChanges(amp));
        const QStringList onAmp{"Save project \"amp\"", "Save All", "Close project \"amp\"", "Close All"};
        for (QString const& entry : onAmp)
            QVERIFY2(FileMenuEntries(window).value(entry), qPrintable(entry));

        // The edits of another tab, which the user lets go.
        TProject* edited = amp;
        if (closed == "project") {
            edited = window.OpenProject(psuPath);
            QVERIFY(edited);
        }
        window.slotOpenSchPage(edited->FilePath(), "Sheet1");
        auto* editor = TabEditor<TSchematicEditor>(window);
        QVERIFY(editor);
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), edited->FilePath());
        editor->AddUndoCmd(new TCmdTestTextSize(ProjectFixture::Title(editor->CurrentPage()->items), 100));
        QVERIFY(editor->hasChanges);
        const int boxes = answerer.boxes.size();
        answerer.answers << QMessageBox::No;
        if (closed == "tab") {
            ClickTabClose(window, qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
        } else {
            QVERIFY(FileMenuEntries(window).value("Close project \"psu\""));
            window.actClose->trigger();
            QCOMPARE(window.projects, QList<TProject*>{amp});
        }
        QTRY_VERIFY(Tabs(window).isEmpty());
        QCOMPARE(answerer.boxes.size(), boxes + 1);

        // The user comes back to the window; what it does once it is active again is over.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::qWait(100);
        QVERIFY(window.HasUnsavedChanges(amp));
        const QMap<QString, bool> entries = FileMenuEntries(window);
        for (QString const& entry : onAmp)
            QVERIFY2(entries.value(entry), qPrintable(entry));

        // The work is still saved from there.
        window.actSave->trigger();
        QVERIFY(!window.HasUnsavedChanges(amp));
        QVERIFY(!FileMenuEntries(window).value("Save project \"amp\""));
    }

    // Save All writes the projects with unsaved work, wherever it is (a backup taken up without an
    // editor, a sheet renamed in the tree), and leaves a project without changes as it is on disk;
    // the File actions follow.
    void saveAllWritesEveryUnsavedProjectAndNoOther()
    {
        QTemporaryDir dir;
        const QString ampPath = MakeProjectFile(dir.path(), "amp");
        const QString psuPath = MakeProjectFile(dir.path(), "psu", false);
        const QString mcuPath = MakeProjectFile(dir.path(), "mcu", false);
        QVERIFY(!ampPath.isEmpty() && !psuPath.isEmpty() && !mcuPath.isEmpty());
        QVERIFY(LeaveCrashWork(ampPath));

        TBoxAnswerer answerer;
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        QVERIFY(ShowActive(window));
        answerer.answers << QMessageBox::Yes;
        TProject* amp = window.OpenProject(ampPath);
        QVERIFY(amp);
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(amp->description, crashWork);
        QVERIFY(window.HasUnsavedChanges(amp));
        // No editor is open; the actions work on the project taken up.
        for (QAction* action : {window.actSave, window.actSaveAll, window.actClose, window.actCloseAll})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        QCOMPARE(window.actClose->text(), QStringLiteral("Close project \"amp\""));
        // Close asks about that work, and Esc keeps it.
        answerer.answers << QMessageBox::StandardButton(QMessageBox::Escape);
        window.actClose->trigger();
        QCOMPARE(answerer.boxes.size(), 2);
        QVERIFY2(answerer.boxes.last().contains("Project has changed"), qPrintable(answerer.boxes.last()));
        QCOMPARE(window.projects, QList<TProject*>{amp});
        QVERIFY(window.HasUnsavedChanges(amp));

        TProject* psu = window.OpenProject(psuPath);
        TProject* mcu = window.OpenProject(mcuPath);
        QVERIFY(psu && mcu);
        QCOMPARE(answerer.boxes.size(), 2);
        window.slotOpenSchPage(mcu->FilePath(), "Sheet1");
        window.slotOpenSchPage(psu->FilePath(), "Sheet1");
        QTRY_COMPARE(window.navigator->ActiveProjectPath(), psu->FilePath());
        QVERIFY(!window.actSave->isEnabled());
        // A sheet renamed in the tree while the sheet's editor is open.
        window.navigator->setCurrentItem(&psu->SchPage("Sheet2")->treeItem);
        answerer.handlers << RenameAnswer("Inputs");
        window.navigator->actRenameSchPage->trigger();
        QCOMPARE(answerer.dialogs.size(), 1);
        QVERIFY(psu->SchPage("Inputs"));
        QVERIFY(window.actSave->isEnabled());
        QVERIFY(!window.HasUnsavedChanges(mcu));

        // The untouched project's files are dated back, so that any write shows.
        const QString mcuFolder = QFileInfo(mcuPath).path();
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        for (QString const& extension : extensions) {
            const QString file = mcuFolder + "/mcu" + extension;
            if (!QFile::exists(file))
                continue;
            QFile stamped(file);
            QVERIFY(stamped.open(QIODevice::ReadWrite) && stamped.setFileTime(old, QFileDevice::FileModificationTime));
        }
        const QMap<QString, QByteArray> mcuFiles = ProjectFiles(mcuFolder, "mcu");

        window.statusBar()->clearMessage();
        window.actSaveAll->trigger();
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
        QCOMPARE(answerer.boxes.size(), 2);
        for (TProject* project : {amp, psu, mcu})
            QVERIFY2(!window.HasUnsavedChanges(project), qPrintable(project->FilePath()));
        QVERIFY(!window.actSave->isEnabled());
        QCOMPARE(TProject(ampPath).description, crashWork);
        QVERIFY(TProject(psuPath).SchPage("Inputs"));
        QCOMPARE(ProjectFiles(mcuFolder, "mcu"), mcuFiles);
        for (QString const& extension : extensions) {
            const QFileInfo file(mcuFolder + "/mcu" + extension);
            if (file.exists())
                QVERIFY2(file.lastModified() < old.addSecs(60), qPrintable(file.filePath()));
        }
    }
};

int main(int argc, char** argv)
{
    const TTestHome home;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestProjectFabrinUnsaved test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectFabrinUnsaved.moc"
