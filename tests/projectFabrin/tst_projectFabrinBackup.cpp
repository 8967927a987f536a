// The autosave of a project whose sheet and board are open in editors writes what a save writes:
// a four-layer board keeps the inner layers of its keepouts and the lines of an older program,
// with nothing edited, and after an edit saved with File > Save.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "platform/editor/TBoardEditor.h"
#include "platform/editor/TSchematicEditor.h"
#include "programs/projectFabrin/TProjectFabrin.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FourLayerProject.h"
#include "tests/support/MainWindowTabs.h"
#include "tests/support/TBoxAnswerer.h"
#include "tests/support/TestCommands.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace MainWindowTabs;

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
        if (edited) {
            QVERIFY(window.actSave->isEnabled());
            window.actSave->trigger();
            QVERIFY(!board->hasChanges);
        }

        const QMap<QString, QByteArray> after = Files(dir.path());
        for (QString const extension : {"kpr", "ksc", "kbo"}) {
            const QString saved = "amp." + extension;
            QCOMPARE(after.value("amp_bkp." + extension), after.value(saved));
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
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectFabrinBackup test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectFabrinBackup.moc"
