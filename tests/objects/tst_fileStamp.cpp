// A library knows whether its file is still what it last read or wrote: another program's write
// and a removal are told, a touch or a rewrite of the same bytes is not.
#include "objects/TDocumentSaver.h"
#include "objects/TFileStamp.h"

#include "application/TApplication.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "tests/support/FileBytes.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Change = TFileStamp::Change;

} // namespace

class TestFileStamp : public QObject
{
    Q_OBJECT
private slots:
    void libraryTellsOtherWriters()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("lib.klb");
        TLibrary mine(path);
        QCOMPARE(mine.FileChange(), Change::None); // no file, nothing to lose
        mine.CreateComponent("R1");
        QVERIFY(mine.SaveToFile());
        QCOMPARE(mine.FileChange(), Change::None);

        // A library that never read the file cannot vouch for it.
        TLibrary other(path);
        QCOMPARE(other.FileChange(), Change::Changed);
        QVERIFY(other.LoadFromFile());
        QCOMPARE(other.FileChange(), Change::None);
        other.CreateComponent("THEIRS");
        QVERIFY(other.SaveToFile());
        QCOMPARE(other.FileChange(), Change::None);
        QCOMPARE(mine.FileChange(), Change::Changed);

        // Written again by this one: its own file from now on, and not the other's any more.
        QVERIFY(mine.SaveToFile());
        QCOMPARE(mine.FileChange(), Change::None);
        QCOMPARE(other.FileChange(), Change::Changed);

        // Touched, or rewritten with the same bytes: the hash of the bytes written says no change.
        QVERIFY(SetModified(path, QDateTime::currentDateTime().addSecs(-3600)));
        QCOMPARE(mine.FileChange(), Change::None);
        const QByteArray bytes = ReadAll(path);
        QVERIFY(QFile::remove(path));
        QVERIFY(WriteAll(path, bytes));
        QCOMPARE(mine.FileChange(), Change::None);

        QVERIFY(QFile::remove(path));
        QCOMPARE(mine.FileChange(), Change::Removed);
        QVERIFY(WriteAll(path, "something else"));
        QCOMPARE(mine.FileChange(), Change::Changed);
    }

    // A write of the same size whose time cannot be told from the stamp's (one clock tick of a
    // coarse file system) is still found by the bytes.
    void sameSizeInTheSameTick()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("lib.klb");
        TLibrary mine(path);
        mine.CreateComponent("R1");
        QVERIFY(mine.SaveToFile());
        TLibrary reader(path);
        QVERIFY(reader.LoadFromFile());
        const QDateTime modified = QFileInfo(path).lastModified();
        const qint64 size = QFileInfo(path).size();

        TLibrary other(path);
        QVERIFY(other.LoadFromFile());
        other.FindComponent("R1")->treeItem.setText(0, "R2");
        QVERIFY(other.SaveToFile());
        QCOMPARE(QFileInfo(path).size(), size);
        QVERIFY(SetModified(path, modified));
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        QCOMPARE(mine.FileChange(), Change::Changed);
        QCOMPARE(reader.FileChange(), Change::Changed);
    }

    // The stamp of a save is of the bytes that reached the file; a failed save leaves it as it was.
    void saverStampsWhatItWrote()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.txt");
        TFileStamp stamp;
        QVERIFY(TDocumentSaver::SaveText(path, [](QTextStream& s) { s << QStringLiteral("ä line\n"); }, nullptr, &stamp));
        QVERIFY(stamp.IsTaken());
        QVERIFY(SetModified(path, QDateTime::currentDateTime().addSecs(-60)));
        QCOMPARE(stamp.Compare(path), Change::None);
        QVERIFY(WriteAll(path, "\xc3\xa4 lino\n"));
        QCOMPARE(stamp.Compare(path), Change::Changed);

        TFileStamp untouched;
        QString error;
        QVERIFY(!TDocumentSaver::SaveText(dir.filePath("gone/doc.txt"), [](QTextStream& s) { s << "x"; }, &error,
                                          &untouched));
        QVERIFY(!untouched.IsTaken());
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestFileStamp test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_fileStamp.moc"
