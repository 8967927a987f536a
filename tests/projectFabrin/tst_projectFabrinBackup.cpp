// The autosave of a project whose sheet and board are open in editors writes what a save writes:
// a four-layer board keeps the inner layers of its keepouts and the lines of an older program,
// with nothing edited, and after an edit saved with File > Save. An untouched project whose board
// stack has no materials comes out of ticks, a save and crashes as it went in, and asks nothing.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "platform/editor/TBoardEditor.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TSchematicEditor.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "programs/projectFabrin/navigator/TProjectNavigatorWidget.h"
#include "tests/support/AutosaveTick.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FourLayerProject.h"
#include "tests/support/MainWindowTabs.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TestCommands.h"
#include "tests/support/TestHome.h"

#include <QAction>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace MainWindowTabs;

namespace {

char const* const extensions[] = {"kpr", "ksc", "kbo"};

// Opens the project as the user does, with its first sheet and its board in editors; the boxes of
// the opening are answered with No and kept in `boxes`.
TProject* OpenWithEditors(TProjectFabrin& window, QString const& path, QStringList& boxes)
{
    TBoxAnswerer answerer(QMessageBox::No);
    TProject* project = window.OpenProject(path);
    boxes = answerer.boxes;
    if (!project || !ShowActive(window))
        return nullptr;
    const bool sheets = project->schematic && !project->schematic->pages.isEmpty();
    if (sheets)
        window.slotOpenSchPage(project->FilePath(), project->schematic->pages.first()->treeItem.text(0));
    if (project->board)
        window.slotOpenBoard(project->FilePath(), project->board->treeItem.text(0));
    return (!sheets || TabEditor<TSchematicEditor>(window)) && (!project->board || TabEditor<TBoardEditor>(window))
        ? project
        : nullptr;
}

// Opens the project with its editors as OpenWithEditors does; null with a failed check when the
// opening showed a box or the project holds unsaved work.
TProject* OpenUntouched(TProjectFabrin& window, QString const& path)
{
    window.SetLibModel(nullptr);
    QStringList boxes;
    TProject* project = OpenWithEditors(window, path, boxes);
    [&] {
        QVERIFY(project);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QVERIFY(!window.HasUnsavedChanges(project));
    }();
    return QTest::currentTestFailed() ? nullptr : project;
}

// The board file's bytes with every layer line of its stack as the build before this one wrote
// it: material, conductivity and permittivity always, a signal layer's conductivity that of copper.
QByteArray EarlierLayerLines(QByteArray const& board)
{
    const QRegularExpression layer(
        R"x(<layer type="([^"]*)" thickness="([^"]*)"(?: material="([^"]*)")?(?: conductivity="([^"]*)")?)x"
        R"x((?: permittivity="([^"]*)")?/>)x");
    const QString text = QString::fromUtf8(board);
    QString earlier;
    int from = 0;
    for (QRegularExpressionMatchIterator it = layer.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString conductivity = match.capturedRef(4).isNull() && match.captured(1) == "Signal"
            ? QStringLiteral("59500000")
            : match.captured(4);
        earlier += text.mid(from, match.capturedStart() - from)
            + QStringLiteral("<layer type=\"%1\" thickness=\"%2\" material=\"%3\" conductivity=\"%4\" "
                             "permittivity=\"%5\"/>")
                  .arg(match.captured(1), match.captured(2), match.captured(3), conductivity, match.captured(5));
        from = match.capturedEnd();
    }
    return (earlier + text.mid(from)).toUtf8();
}

// Writes the project "amp" into the folder in the form of the row: as this build writes it, with
// the layer lines of the build before, or as the test data's project that holds only what the
// readers need. Its path, empty when it could not be written.
QString WriteInForm(QString const& folder, QString const& form)
{
    if (form == "minimal") {
        for (char const* extension : extensions)
            if (!QFile::copy(QStringLiteral(SELVANE_TEST_DATA "/objects/project/minimal/minimal.") + extension,
                             folder + "/amp." + extension)
                || !QFile::setPermissions(folder + "/amp." + extension, QFile::ReadOwner | QFile::WriteOwner))
                return QString();
        return folder + "/amp.kpr";
    }
    const QString path = FourLayerProject::Write(folder, "amp");
    if (form == "earlier") {
        const QByteArray board = ReadAll(folder + "/amp.kbo");
        const QByteArray earlier = EarlierLayerLines(board);
        if (path.isEmpty() || earlier == board || !WriteAll(folder + "/amp.kbo", earlier))
            return QString();
    }
    return path;
}

// The names of the folder's files, hidden ones included.
QStringList Listing(QString const& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The program that dies: a process of its own that opens the project with its editors, lets the
// autosave tick and ends under its window, as a killed program does. It prints the boxes it saw,
// one a line.
char const tickAndDieOption[] = "--tick-and-die";

int TickAndDie(QString const& path)
{
    auto* window = new TProjectFabrin;
    window->SetLibModel(nullptr);
    QStringList boxes;
    if (!OpenWithEditors(*window, path, boxes) || !Tick(*window))
        return 3;
    ProgramRun::DieTelling(boxes);
}

// Runs the program that dies and gives the boxes it saw; empty with a failed check when it did not
// end as it should.
QStringList RunAndDie(QString const& path)
{
    return ProgramRun::RunSelf({QString::fromLatin1(tickAndDieOption), path});
}

} // namespace

class TestProjectFabrinBackup : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->remove("ProjectFabrin/Session");
        TSettings::SaveProjectsAutoSave(2);
    }

    void backupIsWhatASaveWrites_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("nothing edited") << false;
        QTest::newRow("a board edit saved") << true;
    }

    void backupIsWhatASaveWrites()
    {
        QFETCH(bool, edited);
        QTemporaryDir dir;
        const QString path = FourLayerProject::Write(dir.path(), "amp");
        QVERIFY(!path.isEmpty());
        const QMap<QString, QByteArray> before = Files(dir.path());
        // Nothing asks; should a check fail, the window's closing is answered.
        TBoxAnswerer answerer(QMessageBox::No);
        TProjectFabrin window;
        window.SetLibModel(nullptr);
        TProject* amp = window.OpenProject(path);
        QVERIFY(amp);
        QVERIFY(ShowActive(window));
        window.slotOpenSchPage(amp->FilePath(), "A");
        window.slotOpenBoard(amp->FilePath(), "PCB");
        auto* board = TabEditor<TBoardEditor>(window);
        QVERIFY(TabEditor<TSchematicEditor>(window) && board);
        if (edited) {
            TGraphicsItem* hole = nullptr;
            for (TGraphicsItem* item : board->Items())
                if (item->type() == Selvane::ItemHole)
                    hole = item;
            QVERIFY(hole);
            board->AddUndoCmd(new TCmdTestTakeOff(hole));
        }

        // One tick of the timer, as every few minutes.
        const QString backupBoard = dir.filePath("amp_bkp.kbo");
        window.autoSaveTimer->start(1);
        QTRY_VERIFY(QFile::exists(backupBoard));
        window.autoSaveTimer->stop();
        // A save that holds the backup's work removes it: what it held is compared with the save.
        const QMap<QString, QByteArray> backup = Files(dir.path());
        if (edited) {
            QVERIFY(window.actSave->isEnabled());
            window.actSave->trigger();
            QVERIFY(!board->hasChanges);
            QVERIFY(!QFile::exists(backupBoard));
        }

        const QMap<QString, QByteArray> after = Files(dir.path());
        for (char const* extension : extensions) {
            const QString saved = QStringLiteral("amp.") + extension;
            QCOMPARE(backup.value(QStringLiteral("amp_bkp.") + extension), after.value(saved));
            if (!edited)
                QCOMPARE(after.value(saved), before.value(saved));
        }
        const QString written = QString::fromUtf8(after.value("amp.kbo"));
        QVERIFY(written.contains(FourLayerProject::InnerKeepout() + "\n"));
        if (!edited)
            QVERIFY(written.contains(FourLayerProject::OlderPour().first() + "\n"));
        QCOMPARE(written.contains("<hole "), !edited);
        QVERIFY(answerer.boxes.isEmpty());
    }

    // Nothing changed, so nothing looks changed: the program dies after a tick, the next one opens
    // the project without a question, ticks, saves and closes, and another one dies after a tick;
    // the project's files are as they went in, and every backup holds the same bytes.
    void untouchedStackWithoutMaterialsSurvivesCrashes()
    {
        QTemporaryDir dir;
        const QString path = FourLayerProject::WriteWithoutMaterials(dir.path(), "amp");
        QVERIFY(!path.isEmpty());
        const QMap<QString, QByteArray> before = Files(dir.path());
        QVERIFY(before.value("amp.kbo").contains(FourLayerProject::StackWithoutMaterials().toUtf8()));
        const auto asTheyWentIn = [&](bool backup) {
            const QMap<QString, QByteArray> now = Files(dir.path());
            for (char const* extension : extensions) {
                const QString saved = QStringLiteral("amp.") + extension;
                QCOMPARE(now.value(saved), before.value(saved));
                if (backup)
                    QCOMPARE(now.value(QStringLiteral("amp_bkp.") + extension), before.value(saved));
            }
            // A set the autosave found and kept aside holds nothing but the project either; a lock
            // a killed program left beside its backup is no part of the set.
            for (QString const& name : now.keys())
                if (name.startsWith("amp_bkp") && !name.endsWith(".lock"))
                    QVERIFY2(now.value(name) == before.value("amp." + QFileInfo(name).suffix()), qPrintable(name));
        };

        QCOMPARE(RunAndDie(path), QStringList());
        asTheyWentIn(true);
        if (QTest::currentTestFailed())
            return;
        {
            TProjectFabrin window;
            TProject* amp = OpenUntouched(window, path);
            QVERIFY(amp);
            QVERIFY(Tick(window));
            asTheyWentIn(true);
            QVERIFY(window.SaveProject(amp));
            asTheyWentIn(false);
            TBoxAnswerer answerer(QMessageBox::No);
            window.slotCloseProject(amp->FilePath());
            QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
            QVERIFY(window.projects.isEmpty());
        }

        QCOMPARE(RunAndDie(path), QStringList());
        asTheyWentIn(true);
        TProjectFabrin window;
        QVERIFY(OpenUntouched(window, path));
        TBoxAnswerer answerer(QMessageBox::No);
        window.slotCloseProject(window.projects.first()->FilePath());
        QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        asTheyWentIn(false);
    }

    // Whatever wrote an untouched project's files, a crash leaves nothing to ask about and nothing
    // to keep: the program dies after a tick; the next one opens the project with its editors and
    // asks nothing, finds the crash's backup gone, ticks without keeping anything aside, and once
    // closed leaves the project's files alone in the folder, as they went in.
    void untouchedProjectOfAnyFormLeavesNothing_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("this build's form") << "this";
        QTest::newRow("layer lines of the build before") << "earlier";
        QTest::newRow("only what the readers need") << "minimal";
    }

    void untouchedProjectOfAnyFormLeavesNothing()
    {
        QFETCH(QString, form);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).canonicalPath();
        const QString path = WriteInForm(folder, form);
        QVERIFY(!path.isEmpty());
        const QMap<QString, QByteArray> before = Files(folder);
        const QStringList project = before.keys();
        const QStringList backup{"amp_bkp.kbo", "amp_bkp.kpr", "amp_bkp.ksc"};
        const QStringList locks{"amp.kpr.lock", "amp_bkp.kpr.lock"};
        const auto sorted = [](QStringList names) {
            names.sort();
            return names;
        };

        // Ticked and killed: the dead program's backup and locks stay.
        QCOMPARE(RunAndDie(path), QStringList());
        QCOMPARE(Listing(folder), sorted(project + backup + locks));

        TProjectFabrin window;
        TProject* amp = OpenUntouched(window, path);
        QVERIFY(amp);
        // The crash's backup held nothing: it is gone, and the locks are this program's now.
        QCOMPARE(Listing(folder), sorted(project + locks));
        QSignalSpy messages(window.statusBar(), SIGNAL(messageChanged(QString)));
        QVERIFY(Tick(window));
        QCOMPARE(Listing(folder), sorted(project + backup + locks));
        for (QList<QVariant> const& message : qAsConst(messages))
            QVERIFY2(!message.at(0).toString().contains("kept as"), qPrintable(message.at(0).toString()));

        TBoxAnswerer answerer(QMessageBox::No);
        window.navigator->setCurrentItem(&amp->treeItem);
        window.navigator->actCloseProject->trigger();
        QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.boxes.join('\n')));
        QVERIFY(window.projects.isEmpty());
        QCOMPARE(Files(folder), before);
    }
};

int main(int argc, char** argv)
{
    const TTestHome home;
    TApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], tickAndDieOption) == 0)
        return TickAndDie(QString::fromLocal8Bit(argv[2]));
    TestProjectFabrinBackup test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectFabrinBackup.moc"
