// A backup holds byte for byte what a save of the same state writes, whichever of the project's
// documents are open in editors: a four-layer board keeps the inner layers of its keepouts and the
// lines an older program wrote, and the sheets keep theirs.
#include "objects/project/TProject.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "objects/project/TBoard.h"
#include "objects/project/TSchematic.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FourLayerProject.h"
#include "tests/support/TBoardEditorStandIn.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

char const* const extensions[] = {"kpr", "ksc", "kbo"};

} // namespace

class TestProjectBackup : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TSettings::Store()->clear();
    }

    // Nothing edited: the backup files equal the saved files, which equal the files as they were.
    void backupIsWhatASaveWrites_data()
    {
        QTest::addColumn<bool>("sheetOpen");
        QTest::addColumn<bool>("boardOpen");
        QTest::addRow("nothing open") << false << false;
        QTest::addRow("sheet open") << true << false;
        QTest::addRow("board open") << false << true;
        QTest::addRow("sheet and board open") << true << true;
    }

    void backupIsWhatASaveWrites()
    {
        QFETCH(bool, sheetOpen);
        QFETCH(bool, boardOpen);
        QTemporaryDir dir;
        const QString path = FourLayerProject::Write(dir.path(), "amp");
        QVERIFY(!path.isEmpty());
        const QMap<QString, QByteArray> before = Files(dir.path());
        const QString board = QString::fromUtf8(before.value("amp.kbo"));
        QVERIFY(board.contains(FourLayerProject::InnerKeepout()));
        QVERIFY(board.contains(FourLayerProject::OlderPour().first()));
        QVERIFY(board.contains("<stack format=\"1\" layers=\"4\""));

        TProject project(path);
        QVERIFY2(!project.LoadFailed(), qPrintable(project.ErrorString()));
        std::unique_ptr<TSchematicEditorStandIn> sheet(sheetOpen ? new TSchematicEditorStandIn(&project) : nullptr);
        std::unique_ptr<TBoardEditorStandIn> pcb(boardOpen ? new TBoardEditorStandIn(project.board) : nullptr);
        QCOMPARE(project.board->open, boardOpen);
        QVERIFY(project.SaveProject(true, true));
        QVERIFY(project.SaveProject(true, false));

        const QMap<QString, QByteArray> after = Files(dir.path());
        for (char const* extension : extensions) {
            const QString saved = QStringLiteral("amp.") + extension;
            const QString backup = QStringLiteral("amp_bkp.") + extension;
            QVERIFY2(!after.value(saved).isEmpty(), qPrintable(saved));
            QCOMPARE(after.value(saved), before.value(saved));
            // The lines first, so that a difference shows where it is.
            QCOMPARE(QString::fromUtf8(after.value(backup)).split('\n'), QString::fromUtf8(after.value(saved)).split('\n'));
            QCOMPARE(after.value(backup), after.value(saved));
        }
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectBackup test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectBackup.moc"
