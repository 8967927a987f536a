// The board within its project: loading it with the project, its file saved and read back byte for
// byte, saves that fail, the backup of a board open in an editor, copies and the project's fonts.
#include "objects/project/TProject.h"

#include "application/TApplication.h"
#include "application/TSettings.h"
#include "objects/project/TBoard.h"
#include "objects/project/TLayerStack.h"
#include "objects/project/TSchematic.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "workspace/TWorkspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString const data = QStringLiteral(SELVANE_TEST_DATA "/objects/project/");

// The files of a project folder of the test data copied into `folder`.
bool CopyProject(QString const& from, QString const& folder)
{
    // Only plain files are copied, not subfolders. QFile::copy does not overwrite a name that
    // already exists, so the target folder must start empty, and the first failed copy stops the
    // loop.
    const QDir source(data + from);
    for (QString const& name : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(name), QDir(folder).filePath(name)))
            return false;
    return true;
}

// The two-sheet project copied into a folder of its own and loaded.
struct LoadedDemo
{
    // Declared before copied and project, because members start in declaration order: the folder
    // exists before the copy runs, and the copy is finished before the project reads demo.kpr.
    QTemporaryDir dir;
    bool copied = CopyProject("two-sheets", dir.path());
    // Built even when the copy failed, so callers check Loaded(), which needs both the copy and
    // the load to have worked.
    TProject project{dir.filePath("demo.kpr")};

    bool Loaded() const { return copied && !project.LoadFailed(); }
    QString Path(QString const& name) const { return dir.filePath(name); }
};

} // namespace

class TestProjectBoard : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before every test function; clearing the settings store keeps one test's
    // settings from reaching the next.
    void init()
    {
        TSettings::Store()->clear();
    }

    void minimalProjectLoads()
    {
        QTemporaryDir dir;
        QVERIFY(CopyProject("minimal", dir.path()));
        TProject project(dir.filePath("minimal.kpr"));
        QVERIFY2(!project.LoadFailed(), qPrintable(project.ErrorString()));
        QVERIFY2(project.DamagedFiles().isEmpty(), qPrintable(project.ErrorString()));
        QVERIFY(project.schematic);
        QVERIFY(project.board);
        // The board points back to this project and hangs under the project's tree item, not a
        // copy of it.
        QCOMPARE(project.board->project, &project);
        QCOMPARE(project.board->treeItem.parent(), &project.treeItem);
        QCOMPARE(project.board->rulesDRC, project.board->DefaultsRulesDRC());
        QCOMPARE(int(project.board->layerStack->etchCount), 2);
        QVERIFY(project.board->itemLines.isEmpty());
    }

    // The board of a real project is read with the project and written back unchanged, also
    // after it was read again from what was written.
    void realBoardRoundTrip()
    {
        LoadedDemo demo;
        QVERIFY2(demo.Loaded(), qPrintable(demo.project.ErrorString()));
        const QString path = demo.Path("demo.kbo");
        // Read before any save, so it is the reference for the save here and for the save from the
        // second load.
        const QByteArray original = ReadAll(path);
        {
            TBoard const& board = *demo.project.board;
            QCOMPARE(board.description, QStringLiteral("Board notes"));
            QCOMPARE(board.rulesDRC.value("SPR"), 0.2f);
            QCOMPARE(board.visiblePanel, QVector<bool>({true, true, true, true}));
            QCOMPARE(board.gridStep, 1.27f);
            QCOMPARE(board.itemLines.size(), 13);
            QCOMPARE(board.itemLines.at(2),
                     QStringLiteral("<package name=\"TO220\" cid=\"2\" x=\"35\" y=\"-10\" rot=\"270\"/>"));
            // SaveBoard(false) writes demo.kbo itself; SaveBoard(true) writes demo_bkp.kbo, as the
            // backup test reads.
            QVERIFY(demo.project.SaveBoard(false));
            QCOMPARE(ReadAll(path), original);
        }
        // A second project reads the bytes just written, and saving from that fresh read must
        // still leave the board file as it first was.
        TProject again(demo.Path("demo.kpr"));
        QVERIFY(!again.LoadFailed());
        QVERIFY(again.SaveProject(true, false));
        QCOMPARE(ReadAll(path), original);
    }

    void failedSaveKeepsTheBoardFile()
    {
        LoadedDemo demo;
        QVERIFY(demo.Loaded());
        TProject& project = demo.project;
        const QString path = demo.Path("demo.kbo");
        const QByteArray original = ReadAll(path);
        // 8 KiB of notes make the board file larger than the 4 KiB limit below, so writing it must
        // fail.
        project.board->description = QString(8 * 1024, 'b');
        {
            // Scoped so the limit ends before the later save, which must succeed.
            FileSizeLimit limit(4 * 1024);
            QVERIFY(!project.SaveBoard(false));
        }
        QVERIFY2(project.ErrorString().contains("demo.kbo"), qPrintable(project.ErrorString()));
        // The failed write left the old file whole, not cut short at the limit.
        QCOMPARE(ReadAll(path), original);
        QVERIFY(project.SaveBoard(false));
        // Once the limit is gone, the same state does reach the file, so the earlier failure came
        // from the limit alone.
        QVERIFY(ReadAll(path) != original);
    }

    // The backup of a board, open in an editor or not, is the board as a save writes it, with
    // the texts the board shows; the board itself stays open on its workspace.
    void backupOfAnOpenBoard_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addRow("open") << true;
        QTest::addRow("closed") << false;
    }
    void backupOfAnOpenBoard()
    {
        QFETCH(bool, open);
        LoadedDemo demo;
        QVERIFY(demo.Loaded());
        TProject& project = demo.project;
        TBoard* board = project.board;
        // The two flags are set to differ, so the visible line shows refdes="n" next to value="y".
        board->showValue = true;
        board->showRefDes = false;
        TWorkspace workspace(Selvane::WorkspaceBoard);
        if (open)
            board->SetActive(true);
        // A closed board gets no workspace; an open one is made active first and then opened on
        // the workspace.
        board->SetOpen(open, open ? &workspace : nullptr);
        QVERIFY(project.SaveBoard(true));
        const QString backup = QString::fromUtf8(ReadAll(demo.Path("demo_bkp.kbo")));
        // panel="1111" holds the four visible panels the demo board loads with.
        QVERIFY(backup.contains("\n<visible refdes=\"n\" value=\"y\" panel=\"1111\"/>\n"));
        QString text;
        QTextStream stream(&text);
        // ToXml writes what a save writes, so the whole backup must equal this text.
        board->ToXml(stream);
        stream.flush();
        QCOMPARE(backup, text);
        // Making the backup must not replace the board object or change its open, active or
        // workspace state.
        QCOMPARE(project.board, board);
        QCOMPARE(board->open, open);
        QCOMPARE(board->active, open);
        QCOMPARE(board->workspace, open ? &workspace : nullptr);
    }

    void copyOfTheProjectKeepsTheBoard()
    {
        LoadedDemo demo;
        QVERIFY(demo.Loaded());
        TProject& project = demo.project;
        project.board->showValue = true;
        // The copy gets a board of its own whose project pointer is the copy, not the source.
        const TProject copy(project);
        QVERIFY(copy.board != project.board);
        QCOMPARE(copy.board->project, &copy);
        // showValue was set only in memory before copying, so this shows the copy takes the live
        // state, not the file's.
        QVERIFY(copy.board->showValue);
        QCOMPARE(copy.board->itemLines, project.board->itemLines);
        QCOMPARE(copy.board->description, project.board->description);
    }

    void fonts_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<QString>("refDes");
        QTest::addColumn<QString>("padNum");
        QTest::addColumn<QString>("dimension");
        // With a project, RefDesPcb and PadNum come from the project's fonts. Dimension, removed
        // from them, takes its fallback of Vector, Simple, 14. Without a project, every font takes
        // its fallback.
        QTest::addRow("project fonts") << true << "Vector, Simple, 7" << "TrueType, Arial, 3, bold"
                                       << "Vector, Simple, 14";
        QTest::addRow("no project") << false << "Vector, Simple, 5" << "Vector, Simple, 5" << "Vector, Simple, 14";
    }
    void fonts()
    {
        QFETCH(bool, withProject);
        QFETCH(QString, refDes);
        QFETCH(QString, padNum);
        QFETCH(QString, dimension);
        QTemporaryDir dir;
        TProject project(dir.filePath("fonts.kpr"));
        project.fonts.insert("RefDesPcb", "Vector, Simple, 7");
        project.fonts.insert("PadNum", "TrueType, Arial, 3, bold");
        project.fonts.remove("Dimension");
        TBoard* board = project.CreateBoard("b");
        // Cutting the back pointer after creation makes UpdateFonts run as it does for a board
        // without a project.
        if (!withProject)
            board->project = nullptr;
        board->UpdateFonts();
        QCOMPARE(board->fontRefDes.toString(), refDes);
        QCOMPARE(board->fontPadNum.toString(), padNum);
        QCOMPARE(board->fontDimension.toString(), dimension);
        // Fonts the project never sets keep Vector, Simple, 5 in both rows.
        for (TFont const* font : {&board->fontValue, &board->fontNetTie, &board->fontPadName, &board->fontWireNet})
            QCOMPARE(font->toString(), QStringLiteral("Vector, Simple, 5"));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestProjectBoard test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_projectBoard.moc"
