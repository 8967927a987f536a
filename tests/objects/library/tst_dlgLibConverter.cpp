// The conversion of binary libraries: the backup question, each row's outcome, Stop, the folder
// scan, and a failed write that must leave the binary library as it was.
#include "objects/library/TDlgLibConverter.h"

#include "LibraryFolderFixture.h"
#include "application/TApplication.h"
#include "tests/application/dialogs/DialogTestHelpers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace LibraryFolderFixture;

namespace {

// Answers the next backup question with the button of that text.
void Answer(QString const& button)
{
    OnModal<QMessageBox>([button](QMessageBox* box) {
        // Every button whose text matches is clicked; a text that matches no button clicks
        // nothing.
        for (QAbstractButton* candidate : box->buttons())
            if (candidate->text() == button)
                candidate->click();
    });
}

// Column 2 of each top-level row holds that library's state, such as Binary, Text or an error
// text.
QStringList States(TDlgLibConverter const& dialog)
{
    // findChild returns the first tree widget it finds, and the helper relies on that being the
    // library list.
    auto* list = dialog.findChild<QTreeWidget*>();
    QStringList states;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        states << list->topLevelItem(i)->text(2);
    return states;
}

// One push button reads Convert... when idle and Stop while running, so both texts are searched;
// it returns nullptr if neither shows.
QAbstractButton* ConvertButton(TDlgLibConverter const& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "Convert..." || button->text() == "Stop")
            return button;
    return nullptr;
}

// The status label is the first QLabel whose text does not begin with the fixed heading; it shows
// progress such as 1 / 3 or the completion message.
QLabel* StatusLabel(TDlgLibConverter const& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().startsWith("Libraries of outdated"))
            return label;
    return nullptr;
}

// Loads the library and returns its component or package count, or -1 when loading fails.
int Count(QString const& path, bool components)
{
    TLibrary library(path);
    if (!library.LoadFromFile())
        return -1;
    return components ? library.components.size() : library.packages.size();
}

} // namespace

// dir is shared by every slot; init empties and recreates it before each one, so files from one
// slot never reach the next.
class TestDlgLibConverter : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString Path(QString const& name) const { return dir.filePath(name); }

private slots:
    void init()
    {
        QDir(dir.path()).removeRecursively();
        // removeRecursively deletes the folder itself, so it is created again here.
        QDir().mkpath(dir.path());
    }

    void construction()
    {
        // With no paths there is nothing to convert, so the button starts disabled.
        TDlgLibConverter empty{QStringList()};
        QVERIFY(!ConvertButton(empty)->isEnabled());
        QCOMPARE(empty.windowTitle(), QString("Library converter"));
        TDlgLibConverter dialog({"/x/a.klb", "/x/b.klb"});
        QVERIFY(ConvertButton(dialog)->isEnabled());
        QCOMPARE(States(dialog), (QStringList{"Binary", "Binary"}));
        QCOMPARE(dialog.size(), QSize(800, 600));
    }

    void answeringNoChangesNothing()
    {
        // The last argument true writes the binary form; the counts are packages, then components,
        // as convertsEachFile shows with 3 and 4.
        QVERIFY(Write(Path("bin.klb"), 1, 1, true));
        const QByteArray before = ReadBytes(Path("bin.klb"));
        TDlgLibConverter dialog({Path("bin.klb")});
        // The answer has to be queued before slotRun, because the question comes up inside that
        // call.
        Answer("No");
        dialog.slotRun();
        QCOMPARE(States(dialog), QStringList{"Binary"});
        QCOMPARE(ReadBytes(Path("bin.klb")), before);
        // After a declined run no progress or completion text appears.
        QVERIFY(StatusLabel(dialog)->text().isEmpty());
    }

    // A binary library becomes text with the same contents, its original kept beside it; a text
    // library is left alone; a file of neither form is an error and keeps its bytes.
    void convertsEachFile()
    {
        QVERIFY(Write(Path("bin.klb"), 3, 4, true));
        QVERIFY(Write(Path("text.klb"), 1, 1));
        QVERIFY(WriteBytes(Path("garbage.klb"), QByteArray(100, '\x07')));
        const QByteArray binary = ReadBytes(Path("bin.klb"));
        const QByteArray text = ReadBytes(Path("text.klb"));
        TDlgLibConverter dialog({Path("bin.klb"), Path("text.klb"), Path("garbage.klb")});
        Answer("Yes");
        dialog.slotRun();
        // The garbage file gets an error row but does not stop the run, which still completes.
        QCOMPARE(States(dialog), (QStringList{"Text", "Text", "Binary file error"}));
        QCOMPARE(StatusLabel(dialog)->text(), QString("Conversion completed"));
        QCOMPARE(ConvertButton(dialog)->text(), QString("Convert..."));

        TLibrary converted(Path("bin.klb"));
        QVERIFY(converted.LoadFromFile());
        QVERIFY(!converted.binary);
        QCOMPARE(converted.packages.size(), 3);
        QCOMPARE(converted.components.size(), 4);
        // The backup name is the library name with bin appended, and it holds the original bytes.
        QCOMPARE(ReadBytes(Path("bin.klbbin")), binary);
        QCOMPARE(ReadBytes(Path("text.klb")), text);
        QVERIFY(!QFileInfo::exists(Path("text.klbbin")));
        QCOMPARE(ReadBytes(Path("garbage.klb")), QByteArray(100, '\x07'));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4); // nothing left behind

        // A second run finds text everywhere and keeps the first backup.
        Answer("Yes");
        dialog.slotRun();
        QCOMPARE(States(dialog), (QStringList{"Text", "Text", "Binary file error"}));
        QCOMPARE(ReadBytes(Path("bin.klbbin")), binary);
    }

    // Stop during the second of three files lets that file finish and leaves the third alone.
    void stopTakesEffectAfterTheCurrentFile()
    {
        QStringList paths;
        for (QString name : {"a.klb", "b.klb", "c.klb"}) {
            QVERIFY(Write(Path(name), 1, 1, true));
            paths << Path(name);
        }
        TDlgLibConverter dialog(paths);
        QStringList progress;
        QTimer watcher;
        // The zero-interval timer fires while slotRun is still running, letting the slot observe
        // each Processing state and the label that goes with it.
        connect(&watcher, &QTimer::timeout, [&] {
            const QStringList states = States(dialog);
            const QString label = StatusLabel(dialog)->text();
            // Each new label is recorded once, and Stop is clicked only while the second row is
            // processing.
            if (states.contains("Processing") && !progress.contains(label)) {
                progress << label;
                if (states.at(1) == "Processing") {
                    QCOMPARE(ConvertButton(dialog)->text(), QString("Stop"));
                    ConvertButton(dialog)->click();
                }
            }
        });
        watcher.start(0);
        Answer("Yes");
        dialog.slotRun();
        watcher.stop();
        // Only two progress labels appear, so the run ended before the third file began.
        QCOMPARE(progress, (QStringList{"0 / 3", "1 / 3"}));
        // The second file still finished converting after Stop, and the third stayed binary.
        QCOMPARE(States(dialog), (QStringList{"Text", "Text", "Binary"}));
        QCOMPARE(StatusLabel(dialog)->text(), QString("Conversion completed"));
        QCOMPARE(ConvertButton(dialog)->text(), QString("Convert..."));
        TLibrary third(Path("c.klb"));
        QVERIFY(third.LoadFromFile());
        QVERIFY(third.binary);
    }

    // Writing the text form fails (its place is taken by a folder): the row says so and the binary
    // library stays as it was, still readable.
    void failedWriteKeepsTheBinaryLibrary()
    {
        QVERIFY(Write(Path("bin.klb"), 2, 2, true));
        // bin.klb.converting is made a folder holding a file, so the text form cannot be written
        // there.
        QVERIFY(WriteBytes(Path("bin.klb.converting/blocker"), "x"));
        const QByteArray before = ReadBytes(Path("bin.klb"));
        TDlgLibConverter dialog({Path("bin.klb")});
        Answer("Yes");
        dialog.slotRun();
        QCOMPARE(States(dialog), QStringList{"Text file error"});
        QCOMPARE(ReadBytes(Path("bin.klb")), before);
        QCOMPARE(Count(Path("bin.klb"), true), 2);
        // A failed conversion leaves no backup behind.
        QVERIFY(!QFileInfo::exists(Path("bin.klbbin")));
    }

    void startListsBinaryLibrariesOfAFolderTree()
    {
        QVERIFY(Write(Path("text.klb"), 1, 1));
        QVERIFY(Write(Path("deep/er/bin.klb"), 1, 1, true));
        // Two bytes cannot be a library; the scan lists neither this file nor the text library.
        QVERIFY(WriteBytes(Path("short.klb"), "\x00\x00"));
        TDlgLibConverter dialog{QStringList()};
        // Start walks the whole folder tree and lists binary libraries at any depth.
        dialog.Start(QDir(dir.path()));
        auto* list = dialog.findChild<QTreeWidget*>();
        QCOMPARE(list->topLevelItemCount(), 1);
        // Column 1 holds the library's absolute path.
        QCOMPARE(list->topLevelItem(0)->text(1), QFileInfo(Path("deep/er/bin.klb")).absoluteFilePath());
        QVERIFY(ConvertButton(dialog)->isEnabled());
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestDlgLibConverter test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dlgLibConverter.moc"
