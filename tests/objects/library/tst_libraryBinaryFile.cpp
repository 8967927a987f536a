// The older binary library: written and read back through the same entry point as the text form,
// and damaged or hostile streams that load nothing.
#include "objects/library/TLibrary.h"

#include "application/TApplication.h"
#include "bench/library/LibraryGenerator.h"
#include "objects/TDocumentSaver.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibraryBinaryFile.h"
#include "objects/library/TPackage.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns the whole file, or an empty array if it cannot be opened.
QByteArray ReadAll(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A QVERIFY failure returns only from this helper, not from the calling test.
void WriteAll(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Serializes with version 17, the same version used by SaveData and by the reading streams below,
// so hand-built bytes are read the way real files are.
QByteArray Stream(std::function<void(QDataStream&)> const& write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(17);
    write(stream);
    return bytes;
}

// Twelve generated elements plus a two-line description, to check that a newline survives both the
// binary and the text form.
void Fill(TLibrary& library)
{
    LibraryGenerator::Fill(library, 12);
    library.description = QStringLiteral("Binary\nlibrary");
}

} // namespace

class TestLibraryBinaryFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    // A binary library loads through LoadFromFile and saves as the text of a library built directly.
    void binaryLibrarySavesAsTheSameText()
    {
        QTemporaryDir dir;
        const QString binaryPath = dir.filePath("bin.klb");
        const QString directPath = dir.filePath("direct.klb");
        {
            TLibrary library(binaryPath);
            Fill(library);
            // Writing through SaveData leaves format 4. The tooltip then gives a second path, and
            // forcing format 6 makes SaveToFile write the reference text form there.
            QVERIFY(TDocumentSaver::SaveData(binaryPath, 17, [&](QDataStream& s) { library.SaveToStream(s); }));
            QCOMPARE(int(library.format), 4);
            library.treeItem.setToolTip(0, directPath);
            library.format = 6;
            QVERIFY(library.SaveToFile());
        }
        // The binary file must begin with the header string serialized as a QString.
        QVERIFY(ReadAll(binaryPath).startsWith(Stream([](QDataStream& s) { s << QString("Selvane library file"); })));
        TLibrary library(binaryPath);
        QVERIFY(library.LoadFromFile());
        QVERIFY(library.binary);
        QCOMPARE(int(library.format), 4);
        QCOMPARE(library.packages.size(), 12);
        QCOMPARE(library.description, QString("Binary\nlibrary"));
        QCOMPARE(library.packagesNode.text(0), QString("Packages (12)"));
        const QString textPath = dir.filePath("text.klb");
        library.treeItem.setToolTip(0, textPath);
        QVERIFY(library.SaveToFile());
        // The reloaded binary library, saved as text, must match the directly built text file byte
        // for byte.
        QCOMPARE(ReadAll(textPath), ReadAll(directPath));
    }

    void indexOnlyBuildsNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("bin.klb");
        TLibrary source(path);
        Fill(source);
        QVERIFY(TDocumentSaver::SaveData(path, 17, [&](QDataStream& s) { source.SaveToStream(s); }));
        TLibrary library(path);
        TLibraryContent content;
        // Reads only the index into content (counts, aliases, part names) and creates no packages
        // in the library.
        QVERIFY(library.LoadContentFromFile(content));
        QVERIFY(library.binary);
        QVERIFY(library.packages.isEmpty());
        QCOMPARE(content.PackageCount(), 12);
        QCOMPARE(content.componentAliases.first(), source.components.first()->Aliases());
        QCOMPARE(content.componentParts.last(), source.components.last()->PartNames());
    }

    void otherHeaderIsCorrupt()
    {
        TLibrary library("x.klb");
        library.CreatePackage("kept");
        // Any other header string sets ReadCorruptData and leaves the packages already in the
        // library untouched.
        QByteArray bytes = Stream([](QDataStream& s) { s << QString("Selvane project file") << qint8(4); });
        QDataStream stream(bytes);
        stream.setVersion(17);
        library.LoadFromStream(stream);
        QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
        QCOMPARE(library.PackageNames(), QStringList({"kept"}));
    }

    void emptyFormat4Stream()
    {
        const QByteArray bytes = Stream([](QDataStream& s) {
            // Header, format 4, a description and two zero counts make the smallest stream that
            // loads with status Ok.
            s << QString("Selvane library file") << qint8(4) << QString("d") << qint16(0) << qint16(0);
        });
        QDataStream stream(bytes);
        stream.setVersion(17);
        TLibrary library("x.klb");
        library.LoadFromStream(stream);
        QCOMPARE(stream.status(), QDataStream::Ok);
        QCOMPARE(library.componentsNode.text(0), QString("Components (0)"));
    }

    // Format 2 keeps no index: the package records carry name, description and status.
    void format2RecordsCarryTheirSummaries()
    {
        TLibrary source("s.klb");
        TPackage* package = LibraryGenerator::MakePackage("OLD", 4);
        source.AddPackage(package, false);
        const QByteArray bytes = Stream([&](QDataStream& s) {
            s << QString("Selvane library file") << qint8(2) << QString("old") << qint16(1);
            // A format 2 record is name, description, status byte, then the package itself; the
            // index reader takes the status from the record.
            s << QString("OLD") << QString("described") << qint8(0x04) << package;
            s << qint16(0);
        });
        QTemporaryDir dir;
        const QString path = dir.filePath("old.klb");
        WriteAll(path, bytes);
        TLibrary library(path);
        QVERIFY(library.LoadFromFile());
        QCOMPARE(library.PackageNames(), QStringList({"OLD"}));
        QCOMPARE(library.packages.first()->description, QString("described"));
        QCOMPARE(library.packages.first()->PadNumbers().size(), 4);
        TLibraryContent content;
        TLibrary index(path);
        QVERIFY(index.LoadContentFromFile(content));
        QCOMPARE(content.packageStatuses, QList<unsigned char>({0x04}));
        QVERIFY(index.packages.isEmpty());
    }

    // Every cut of a binary library loads nothing and says so.
    void truncatedBinaryLoadsNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("bin.klb");
        TLibrary source(path);
        LibraryGenerator::Fill(source, 3);
        const QByteArray whole = Stream([&](QDataStream& s) { source.SaveToStream(s); });
        // The step is 1/300 of the length, at least 1, so about 300 cuts are tried, from empty up
        // to just short of the whole stream.
        for (int size = 0; size < whole.size(); size += qMax(1, whole.size() / 300)) {
            WriteAll(path, whole.left(size));
            TLibrary library(path);
            // The cut size is put in the failure message to identify which cut failed.
            QVERIFY2(!library.LoadFromFile(), qPrintable(QString::number(size)));
            QVERIFY(library.packages.isEmpty());
            QVERIFY(library.components.isEmpty());
            // A failed load leaves both lists empty and sets an error message.
            QVERIFY(!library.ErrorString().isEmpty());
        }
    }

    void hostileCounts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Shared start of the stream: header string, format 4 and an empty description.
        auto head = [](QDataStream& s) { s << QString("Selvane library file") << qint8(4) << QString(); };
        // Both index counts are negative.
        QTest::addRow("index counts") << Stream([&](QDataStream& s) { head(s); s << qint16(-1) << qint16(-1); });
        QTest::addRow("alias list count") << Stream([&](QDataStream& s) {
            head(s);
            // One component record followed by an alias count just below 2^31.
            s << qint16(0) << qint16(1) << QString("C") << QString() << qint8(0) << QString() << QString()
              << quint32(0x7FFFFFFF);
        });
        QTest::addRow("old package count") << Stream([](QDataStream& s) {
            // Format 2 with a negative package count.
            s << QString("Selvane library file") << qint8(2) << QString() << qint16(-1);
        });
        // The first four bytes, read as the header's length, claim far more data than the stream
        // holds.
        QTest::addRow("header length") << Stream([](QDataStream& s) { s << quint32(0x7FFFFFF0); });
    }

    void hostileCounts()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("h.klb");
        WriteAll(path, bytes);
        TLibrary library(path);
        // Both the full load and the index-only load must fail, and content must end up with no
        // components.
        QVERIFY(!library.LoadFromFile());
        TLibraryContent content;
        QVERIFY(!library.LoadContentFromFile(content));
        QCOMPARE(content.ComponentCount(), 0);
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestLibraryBinaryFile test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_libraryBinaryFile.moc"
