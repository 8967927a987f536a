/*
 * Tests the stroke-font types: TChar, a glyph of polylines whose width comes from their x extent,
 * and TCharSet, a map from character codes to glyphs that is written to and read from a
 * QDataStream file. Glyph builds test glyphs from lists of x values. HandMade writes the header
 * string and free text, then lets each test add its own body of counts, codes and polylines. The
 * read tests cover round trips, the byte layout, duplicate codes, and damaged, truncated or
 * missing files, which must give a null TCharSet.
 */
#include "application/fonts/TChar.h"
#include "application/fonts/TCharSet.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

TChar Glyph(const QVector<QVector<double>>& xs)
{
    TChar glyph;
    for (const QVector<double>& line : xs) {
        QPolygonF polyline;
        // y starts at 0 and grows by 10 before each point, so {0, 100, 200} becomes (0,10),
        // (100,20), (200,30); the width depends only on x.
        double y = 0;
        for (double x : line)
            polyline << QPointF(x, y += 10);
        glyph.polylines << polyline;
    }
    // The width is recomputed after the polylines are filled in.
    glyph.UpdateWidth();
    return glyph;
}

TCharSet SmallFont()
{
    TCharSet font;
    font.chars.insert('A', Glyph({{0, 100, 200}, {50, 150}}));
    font.chars.insert('-', Glyph({{0, 120.25}}));
    font.chars.insert(0x416, Glyph({{-10.5, 0.125, 300}}));
    font.chars.insert(' ', TChar());
    return font;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes instead of failing the test here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file in the font format with a chosen header and body written by hand.
QByteArray HandMade(const QString& header, const std::function<void(QDataStream&)>& body)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stream version is pinned so strings and doubles are encoded the same way in every run.
    stream.setVersion(QDataStream::Qt_4_6);
    stream << header << QString("free text");
    body(stream);
    return bytes;
}

} // namespace

class TestCharSet : public QObject
{
    Q_OBJECT
private slots:
    void width_data()
    {
        QTest::addColumn<QVector<QVector<double>>>("polylines");
        QTest::addColumn<float>("width");
        // A glyph with no points keeps the default width of 130. Otherwise the width is the
        // largest x minus the smallest across all polylines: {-20.5, 4} gives 24.5 and {5, 5}
        // gives 0.
        QTest::addRow("no points") << QVector<QVector<double>>() << 130.0f;
        QTest::addRow("empty polylines") << QVector<QVector<double>>({{}, {}}) << 130.0f;
        QTest::addRow("one polyline") << QVector<QVector<double>>({{10, 40, 25}}) << 30.0f;
        QTest::addRow("several polylines") << QVector<QVector<double>>({{10}, {40}, {25}}) << 30.0f;
        QTest::addRow("one x") << QVector<QVector<double>>({{5, 5}}) << 0.0f;
        QTest::addRow("negative") << QVector<QVector<double>>({{-20.5, 4}}) << 24.5f;
    }
    void width()
    {
        QFETCH(QVector<QVector<double>>, polylines);
        QFETCH(float, width);
        QCOMPARE(TChar().width, 130.0f);
        QCOMPARE(Glyph(polylines).width, width);
    }

    void glyphReadWithoutPolylinesHasDefaultWidth()
    {
        QByteArray bytes;
        // A polyline count of 0, with nothing after it.
        QDataStream(&bytes, QIODevice::WriteOnly) << qint32(0);
        QDataStream in(bytes);
        TChar glyph = Glyph({{1, 2}});
        glyph.polylines.clear();
        in >> glyph;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(glyph.width, 130.0f);
    }

    void readingTwiceAppendsPolylines()
    {
        const TChar source = Glyph({{10, 40}, {25}});
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << source << source;
        }
        QDataStream in(bytes);
        TChar glyph;
        in >> glyph >> glyph;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(glyph.polylines.size(), 4);
        QCOMPARE(glyph.polylines.mid(2), source.polylines);
        QCOMPARE(glyph.width, 30.0f);
    }

    void createEmptyChars()
    {
        TCharSet font("x");
        font.CreateEmptyChars();
        // CreateEmptyChars fills a fixed set of 160 codes. The checks bound its printable range at
        // 32 and 126 and show that 1104 is skipped while 1105 is included.
        QCOMPARE(font.chars.size(), 160);
        QVERIFY(font.chars.contains(32) && font.chars.contains(126) && font.chars.contains(1105));
        QVERIFY(!font.chars.contains(1104) && !font.chars.contains(127) && !font.chars.contains(1039));

        TCharSet other;
        other.chars.insert(65, Glyph({{0, 300}}));
        other.chars.insert(8364, Glyph({{0, 250}}));
        other.CreateEmptyChars();
        // Glyphs inside that set are replaced with empty ones (65 loses its polylines and returns
        // to width 130). A code outside it, such as 8364, is kept, so the count becomes 161.
        QCOMPARE(other.chars.size(), 161);
        QVERIFY(other.chars[65].polylines.isEmpty());
        QCOMPARE(other.chars[65].width, 130.0f);
        QCOMPARE(other.chars[8364].width, 250.0f);
        // Creating glyphs does not mark the set as loaded.
        QVERIFY(!other.loaded);
    }

    void fileLayout()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Layout.kff");
        TCharSet font;
        font.chars.insert('B', Glyph({{1.5}}));
        // An empty free text is written as a null QString.
        QVERIFY(TCharSet::WriteFile(path, font, QString()));
        const QByteArray bytes = FileBytes(path);
        // Header: byte count 38, then "Selvane Font File\r\n" in big-endian UTF-16.
        QCOMPARE(bytes.left(4), QByteArray::fromHex("00000026"));
        QCOMPARE(bytes.mid(4, 4), QByteArray::fromHex("00530065"));
        QCOMPARE(bytes.mid(38, 4), QByteArray::fromHex("000d000a"));
        // Null free text, one glyph 'B' of one polyline of one point (1.5, 10).
        QCOMPARE(bytes.mid(42).toHex(),
                 QByteArray("ffffffff" "00000001" "00000042" "00000001" "00000001"
                            "3ff8000000000000" "4024000000000000"));
    }

    void roundTrip()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath("Round Trip.v1.kff");
        const QString second = dir.filePath("second.kff");
        const TCharSet font = SmallFont();
        QVERIFY(TCharSet::WriteFile(first, font, "made by a test"));

        QScopedPointer<TCharSet> read(TCharSet::ReadFile(first));
        QVERIFY(read);
        QVERIFY(read->loaded);
        // The name comes from the file name up to its first dot, so Round Trip.v1.kff gives Round
        // Trip.
        QCOMPARE(read->name, QString("Round Trip"));
        QCOMPARE(read->chars.keys(), font.chars.keys());
        for (int code : font.chars.keys()) {
            QCOMPARE(read->chars[code].polylines, font.chars[code].polylines);
            QCOMPARE(read->chars[code].width, font.chars[code].width);
        }
        QVERIFY(TCharSet::WriteFile(second, *read, "made by a test"));
        // Writing back what was read gives the same bytes, so reading keeps everything that
        // writing stores.
        QCOMPARE(FileBytes(second), FileBytes(first));
    }

    void laterDuplicateCodeWins()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("dup.kff");
        QVERIFY(WriteBytes(path, HandMade(kffHeader, [](QDataStream& s) {
            // Both glyphs use code 65; the map keeps only the later one, which has width 70.
            s << qint32(2) << qint32(65) << Glyph({{0, 10}}) << qint32(65) << Glyph({{0, 70}});
        })));
        QScopedPointer<TCharSet> font(TCharSet::ReadFile(path));
        QVERIFY(font);
        QCOMPARE(font->chars.size(), 1);
        QCOMPARE(font->chars[65].width, 70.0f);
    }

    void fileWithoutGlyphsLoads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("none.kff");
        // A glyph count of 0 is a valid file that loads as an empty set.
        QVERIFY(WriteBytes(path, HandMade(kffHeader, [](QDataStream& s) { s << qint32(0); })));
        QScopedPointer<TCharSet> font(TCharSet::ReadFile(path));
        QVERIFY(font);
        QVERIFY(font->loaded);
        QVERIFY(font->chars.isEmpty());
    }

    void damagedFileIsRejected_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const auto good = [](QDataStream& s) { s << qint32(1) << qint32(65) << Glyph({{0, 10}}); };
        // The header must match exactly, carriage return, line feed and letter case included.
        QTest::addRow("header without CR") << HandMade("Selvane Font File\n", good);
        QTest::addRow("header without LF") << HandMade("Selvane Font File\r", good);
        QTest::addRow("header in other case") << HandMade("selvane font file\r\n", good);
        QTest::addRow("empty file") << QByteArray();
        QTest::addRow("foreign text") << QByteArray("<?xml version=\"1.0\"?>\n<selvane_veva/>\n");
        QTest::addRow("null header") << QByteArray::fromHex("ffffffff");
        // A header byte count of 3 is odd, so it cannot hold UTF-16 text.
        QTest::addRow("odd header length") << QByteArray::fromHex("0000000300410042");
        QTest::addRow("huge header length") << QByteArray::fromHex("7ffffffe00410042");
        // A good header with nothing after it also fails, because the glyph count must be present.
        QTest::addRow("no body") << HandMade(kffHeader, [](QDataStream&) {});
        // Counts far beyond the data: the reader must stop, not allocate for them.
        QTest::addRow("huge glyph count") << HandMade(kffHeader, [](QDataStream& s) { s << qint32(0x7fffffff); });
        QTest::addRow("huge polyline count") << HandMade(kffHeader, [](QDataStream& s) {
            s << qint32(1) << qint32(65) << qint32(0x7fffffff);
        });
        QTest::addRow("huge point count") << HandMade(kffHeader, [](QDataStream& s) {
            s << qint32(1) << qint32(65) << qint32(1) << qint32(0x7fffffff) << 1.0 << 2.0;
        });
        QTest::addRow("half a point") << HandMade(kffHeader, [](QDataStream& s) {
            // A point needs two doubles, and one alone leaves the stream short.
            s << qint32(1) << qint32(65) << qint32(1) << qint32(1) << 1.0;
        });
    }
    void damagedFileIsRejected()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.kff");
        QVERIFY(WriteBytes(path, bytes));
        // ReadFile returns a null pointer for a rejected file.
        QVERIFY(!TCharSet::ReadFile(path));
    }

    void everyTruncationIsRejected()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath("good.kff");
        const QString cut = dir.filePath("cut.kff");
        QVERIFY(TCharSet::WriteFile(good, SmallFont(), "x"));
        const QByteArray bytes = FileBytes(good);
        // Every prefix shorter than the full file, down to 0 bytes, must be rejected, so every
        // count and value read is checked for a short read.
        for (int size = 0; size < bytes.size(); ++size) {
            QVERIFY(WriteBytes(cut, bytes.left(size)));
            QVERIFY2(!TCharSet::ReadFile(cut), qPrintable(QString("cut at %1").arg(size)));
        }
    }

    void missingFileIsNull()
    {
        QTemporaryDir dir;
        QVERIFY(!TCharSet::ReadFile(dir.filePath("absent.kff")));
        // WriteFile returns false when the target folder does not exist.
        QVERIFY(!TCharSet::WriteFile(dir.filePath("no/such/folder.kff"), SmallFont(), QString()));
    }
};

// Only QCoreApplication is needed, since these tests do file and stream work without widgets.
QTEST_GUILESS_MAIN(TestCharSet)
#include "tst_charSet.moc"
