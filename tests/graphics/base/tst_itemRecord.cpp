/*
 * Tests of the binary item record: the bytes an item writes into a version-17 data stream, and how
 * reading them rebuilds the item. Record writes one item, ReadRecord reads one back and reports
 * the stream status, and Sample builds a line, rectangle or ellipse with fields away from their
 * defaults. The tests pin the byte layout (type id, pen block, class fields, position, layer,
 * rotation, colour, net string, flag word) and check that round trips keep every byte. They also
 * patch single bytes or cut records short, expecting a failing stream status and no item. The
 * registry of creatable classes is checked through TGraphicsItemRecord.
 */
#include "graphics/base/TGraphicsItem.h"
#include "graphics/base/TGraphicsItemRecord.h"
#include "graphics/primitives/TGraphicsAnchorItem.h"
#include "graphics/primitives/TGraphicsEllipseItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Writes the item with operator<< into a version-17 stream and returns the bytes, which tests
// compare or patch directly.
QByteArray Record(TGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(17);
    s << item;
    return bytes;
}

// Reads one record; the item (or null) and the stream status.
std::unique_ptr<TGraphicsItem> ReadRecord(QByteArray const& bytes, QDataStream::Status* status,
                                          TGraphicsItem* sentinel = nullptr)
{
    QDataStream s(bytes);
    s.setVersion(17);
    // The pointer starts at the sentinel, so a read that never assigns it is returned as null and
    // the unique_ptr never takes ownership of the caller's sentinel.
    TGraphicsItem* item = sentinel;
    s >> &item;
    *status = s.status();
    return std::unique_ptr<TGraphicsItem>(item == sentinel ? nullptr : item);
}

// A sample of each class with a class block, every field away from its default.
std::unique_ptr<TGraphicsItem> Sample(int type)
{
    // Only the line, rectangle and ellipse ids are handled. Any other type gives null.
    switch (type) {
    case Selvane::ItemLine: {
        auto* line = new TGraphicsLineItem;
        line->SetPoint1(QPointF(10, 20));
        line->SetPoint2(QPointF(-30, 45.5));
        line->SetPenWidth(6);
        line->pen.setStyle(Qt::DashDotLine);
        line->SetLayer(Selvane::SchPrimitive);
        line->SetAltColor(QColor(10, 20, 30));
        line->SetSingleFlag(TGraphicsItem::FlagLocked, true);
        return std::unique_ptr<TGraphicsItem>(line);
    }
    case Selvane::ItemRect:
    case Selvane::ItemEllipse: {
        // An ellipse is held through a TGraphicsRectItem pointer and gets the same fields,
        // including a rectangle with a negative height.
        TGraphicsRectItem* rect = type == Selvane::ItemRect ? new TGraphicsRectItem : new TGraphicsEllipseItem;
        rect->setPos(5, -7);
        rect->rect = QRectF(0, 0, 40, -25);
        rect->brush.setStyle(Qt::Dense3Pattern);
        rect->SetLayer(Selvane::TopSilk);
        rect->setRotation(90);
        return std::unique_ptr<TGraphicsItem>(rect);
    }
    }
    return nullptr;
}

} // namespace

class TestItemRecord : public QObject
{
    Q_OBJECT
private slots:
    // The record of a selected new line, field by field.
    void lineRecordLayout()
    {
        TGraphicsLineItem line;
        line.SetLayer(Selvane::SchPrimitive);
        line.setPos(10, 20);
        line.setSelected(true);

        QByteArray expected;
        QDataStream s(&expected, QIODevice::WriteOnly);
        s.setVersion(17);
        // The record starts with the type id as a qint32.
        s << qint32(65538);
        // The pen width is stored as a double made from a float, so the expected value is passed
        // through float to match. The pen style follows as one byte.
        s << double(float(2.952756f)) << qint8(Qt::SolidLine);      // pen block
        s << QPointF(10, 20) << QPointF(10, 20);                     // both ends
        // Then come position, the layer as a qint16, rotation 0.0, the unset user colour, a null
        // net string and the flag word. The flag word holds the default bits plus the two class
        // flags; the selection set above is not among them.
        s << QPointF(10, 20) << qint16(15) << 0.0 << QColor() << QString()
          << qint16(0x0404 | TGraphicsItem::FlagClassA | TGraphicsItem::FlagClassB);
        QCOMPARE(Record(&line), expected);
    }

    // Every class written, read and written again gives the same bytes.
    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addRow("line") << int(Selvane::ItemLine);
        QTest::addRow("rectangle") << int(Selvane::ItemRect);
        QTest::addRow("ellipse") << int(Selvane::ItemEllipse);
    }
    void roundTrip()
    {
        QFETCH(int, type);
        std::unique_ptr<TGraphicsItem> item = Sample(type);
        // Writing the read item must give the original bytes exactly, so no field may be lost or
        // changed on the way through.
        const QByteArray bytes = Record(item.get());
        QDataStream::Status status;
        std::unique_ptr<TGraphicsItem> read = ReadRecord(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(read);
        QCOMPARE(read->type(), type);
        QCOMPARE(read->layer, item->layer);
        QCOMPARE(read->flags, item->flags);
        QCOMPARE(read->ToXml(), item->ToXml());
        QCOMPARE(Record(read.get()), bytes);
    }

    // One changed model byte of the colour field: a model QColor does not have leaves the item its
    // default colour (none of its own) and the rest of the record (net, flags) reads on.
    void colourModelByte_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("kept");
        QTest::newRow("rgb, as written") << int(QColor::Rgb) << true;
        QTest::newRow("hsv") << int(QColor::Hsv) << true;
        QTest::newRow("invalid model of Qt") << int(QColor::Invalid) << false;
        QTest::newRow("one past the last model") << int(QColor::ExtendedRgb) + 1 << false;
        QTest::newRow("largest byte") << 0x7f << false;
        QTest::newRow("negative byte") << -1 << false;
    }
    void colourModelByte()
    {
        QFETCH(int, model);
        QFETCH(bool, kept);
        std::unique_ptr<TGraphicsItem> item = Sample(Selvane::ItemLine);
        QByteArray bytes = Record(item.get());
        QByteArray colour;
        {
            QDataStream s(&colour, QIODevice::WriteOnly);
            s.setVersion(17);
            s << item->altColor;
        }
        // The colour's own streamed bytes are searched for in the record. The first of them is the
        // QColor spec byte, so patching it changes only the colour model. at > 0 means the colour
        // was found and lies past the type id.
        const int at = bytes.indexOf(colour);
        QVERIFY(at > 0);
        bytes[at] = char(model);
        QDataStream::Status status;
        std::unique_ptr<TGraphicsItem> read = ReadRecord(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(read);
        QCOMPARE(read->layer, item->layer);
        QCOMPARE(read->flags, item->flags);
        // Rgb and Hsv keep their spec. Invalid, ExtendedRgb + 1, 0x7f and -1 all end as an invalid
        // colour, while the status stays Ok.
        QCOMPARE(int(read->altColor.spec()), kept ? model : int(QColor::Invalid));
        QCOMPARE(read->altColor.isValid(), kept && model != int(QColor::Invalid));
    }

    void ellipseBlockIsTheRectangleBlock()
    {
        std::unique_ptr<TGraphicsItem> rect = Sample(Selvane::ItemRect);
        std::unique_ptr<TGraphicsItem> ellipse = Sample(Selvane::ItemEllipse);
        // mid(4) skips the qint32 type id, which is the only part where the two records may
        // differ.
        QCOMPARE(Record(rect.get()).mid(4), Record(ellipse.get()).mid(4));
    }

    void flagsReplaceTheConstructorsAndMirror()
    {
        TGraphicsLineItem line;
        QByteArray bytes = Record(&line);
        // The flag word is the last field of the record.
        bytes[bytes.size() - 2] = 0x08;
        bytes[bytes.size() - 1] = 0x00;
        QDataStream::Status status;
        std::unique_ptr<TGraphicsItem> read = ReadRecord(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(read->flags, quint16(TGraphicsItem::FlagMirrorH));
        QCOMPARE(read->transform(), QTransform::fromScale(-1, 1));

        // Selection and highlight never come from a file.
        bytes[bytes.size() - 2] = 0x00;
        // The word 0x0018 is expected to read as no flags at all.
        bytes[bytes.size() - 1] = 0x18;
        read = ReadRecord(bytes, &status);
        QCOMPARE(read->flags, quint16(0));
    }

    // Layers 0 and 1, and values no layer has, keep the layer the new item has (0 for a line).
    void tailLayer_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("layer");
        QTest::addRow("one") << 1 << 0;
        QTest::addRow("zero") << 0 << 0;
        QTest::addRow("a real layer") << 66 << 66;
        QTest::addRow("beyond the last layer") << 500 << 0;
        QTest::addRow("negative") << -1 << 0;
    }
    void tailLayer()
    {
        QFETCH(int, stored);
        QFETCH(int, layer);
        TGraphicsLineItem line;
        line.SetLayer(Selvane::SchPrimitive);
        QByteArray bytes = Record(&line);
        // Type id, pen block, two ends, position: then the layer.
        const int at = 4 + 9 + 32 + 16;
        bytes[at] = char((stored >> 8) & 0xff);
        bytes[at + 1] = char(stored & 0xff);
        QDataStream::Status status;
        std::unique_ptr<TGraphicsItem> read = ReadRecord(bytes, &status);
        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(read->layer, layer);
    }

    void idsWithoutBlock_data()
    {
        QTest::addColumn<qint32>("type");
        QTest::addRow("zero") << qint32(0);
        QTest::addRow("anchor") << qint32(Selvane::ItemAnchor);
        QTest::addRow("rat line") << qint32(Selvane::ItemRatLine);
        QTest::addRow("design-rule marker") << qint32(Selvane::ItemDrc);
        QTest::addRow("size rectangle") << qint32(Selvane::ItemRectSize);
        QTest::addRow("user type") << qint32(QGraphicsItem::UserType);
        QTest::addRow("far beyond") << qint32(70000);
        QTest::addRow("negative") << qint32(-1);
    }
    void idsWithoutBlock()
    {
        QFETCH(qint32, type);
        QByteArray bytes;
        QDataStream w(&bytes, QIODevice::WriteOnly);
        w.setVersion(17);
        // Each record is an id, a point and a qint16 with no class block, and must fail as corrupt
        // with no item.
        w << type << QPointF(1, 2) << qint16(15);
        TGraphicsLineItem sentinel;
        QDataStream::Status status;
        // The sentinel keeps an untouched pointer from being taken over and deleted by the
        // returned unique_ptr.
        std::unique_ptr<TGraphicsItem> read = ReadRecord(bytes, &status, &sentinel);
        QCOMPARE(status, QDataStream::ReadCorruptData);
        QVERIFY(!read);
    }

    void writingAnAnchorWritesTheIdAlone()
    {
        TGraphicsLineItem line;
        TGraphicsAnchorItem anchor(1, false, false, &line);
        QByteArray expected;
        QDataStream s(&expected, QIODevice::WriteOnly);
        // No version is set here, because an anchor's record is just its qint32 id.
        s << qint32(Selvane::ItemAnchor);
        QCOMPARE(Record(&anchor), expected);
    }

    void nullItemIsNotWritten()
    {
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s << static_cast<TGraphicsItem*>(nullptr);
        // Writing a null item sets WriteFailed and emits no bytes.
        QCOMPARE(s.status(), QDataStream::WriteFailed);
        QVERIFY(bytes.isEmpty());
    }

    // Every prefix of a good record fails cleanly: no item, no crash.
    void truncatedRecords()
    {
        for (int type : {int(Selvane::ItemLine), int(Selvane::ItemRect), int(Selvane::ItemEllipse)}) {
            std::unique_ptr<TGraphicsItem> item = Sample(type);
            const QByteArray bytes = Record(item.get());
            // Every length from 0 up to one byte short of the full record is tried, so each field
            // boundary and each cut inside a field is covered.
            for (int size = 0; size < bytes.size(); ++size) {
                QDataStream::Status status;
                std::unique_ptr<TGraphicsItem> read = ReadRecord(bytes.left(size), &status);
                QVERIFY2(!read, qPrintable(QString("type %1, %2 bytes").arg(type).arg(size)));
                QVERIFY(status != QDataStream::Ok);
            }
        }
    }

    void corruptBlocks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("patch");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QByteArray nanBytes;
        QDataStream(&nanBytes, QIODevice::WriteOnly) << nan;
        // Offsets follow the record layout. 4 is the pen width double after the type id, 12 the
        // pen style byte and 13 the first line end. For rectangles, 13 starts the 32-byte
        // rectangle with 13 + 16 inside it, 13 + 32 is the fill style byte and 13 + 33 the
        // position.
        QTest::addRow("pen style beyond the styles") << int(Selvane::ItemLine) << 12 << QByteArray("\x40", 1);
        QTest::addRow("pen width not a number") << int(Selvane::ItemLine) << 4 << nanBytes;
        QTest::addRow("line end not a number") << int(Selvane::ItemLine) << 13 << nanBytes;
        QTest::addRow("rectangle not a number") << int(Selvane::ItemRect) << 13 + 16 << nanBytes;
        QTest::addRow("fill style beyond the patterns") << int(Selvane::ItemRect) << 13 + 32
                                                         << QByteArray("\x18", 1);
        QTest::addRow("position not a number") << int(Selvane::ItemEllipse) << 13 + 33 << nanBytes;
    }
    void corruptBlocks()
    {
        QFETCH(int, type);
        QFETCH(int, offset);
        QFETCH(QByteArray, patch);
        std::unique_ptr<TGraphicsItem> item = Sample(type);
        QByteArray bytes = Record(item.get());
        bytes.replace(offset, patch.size(), patch);
        QDataStream::Status status;
        std::unique_ptr<TGraphicsItem> read = ReadRecord(bytes, &status);
        QCOMPARE(status, QDataStream::ReadCorruptData);
        QVERIFY(!read);
    }

    // A finite rotation too large for an int made pins and pads convert it out of range while
    // the record was read (undefined behaviour, a crash under the sanitizers).
    void crashOnRotationBeyondInt_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("rotation");
        QTest::addRow("pin") << int(Selvane::ItemPin) << 1e240;
        QTest::addRow("pad") << int(Selvane::ItemPad) << -1e100;
        QTest::addRow("line") << int(Selvane::ItemLine) << 3e9;
    }
    void crashOnRotationBeyondInt()
    {
        QFETCH(int, type);
        QFETCH(double, rotation);
        // Find gives the registry entry for the id, and create makes a default item of that class,
        // so pins and pads are tested without building them by hand.
        TGraphicsItemRecord::Entry const* entry = TGraphicsItemRecord::Find(type);
        QVERIFY(entry);
        std::unique_ptr<TGraphicsItem> item(entry->create());
        item->setRotation(270);
        QByteArray bytes = Record(item.get());
        QDataStream::Status status;
        // The unpatched record must read, so a failure below comes only from the patched rotation.
        QVERIFY(ReadRecord(bytes, &status));
        // The rotation stands before the colour (11 bytes), the empty net (4) and the flags (2).
        const int at = bytes.size() - 2 - 4 - 11 - 8;
        QByteArray turn;
        QDataStream(&turn, QIODevice::WriteOnly) << 270.0;
        // Checking that these 8 bytes hold 270.0 confirms the offset before it is patched.
        QCOMPARE(bytes.mid(at, 8), turn);
        turn.clear();
        QDataStream(&turn, QIODevice::WriteOnly) << rotation;
        // Each patched value (1e240, -1e100, 3e9) is finite but outside the int range, and the
        // read must report corrupt data with no item.
        bytes.replace(at, 8, turn);
        std::unique_ptr<TGraphicsItem> read = ReadRecord(bytes, &status);
        QCOMPARE(status, QDataStream::ReadCorruptData);
        QVERIFY(!read);
    }

    void registryKeepsTheFirstClass()
    {
        QVERIFY(TGraphicsItemRecord::Find(Selvane::ItemLine));
        // The anchor id has no registry entry, matching its record of an id alone.
        QVERIFY(!TGraphicsItemRecord::Find(Selvane::ItemAnchor));
        // Registering another class under a taken id is refused, and Find still creates a line.
        QVERIFY(!TGraphicsItemRecord::Register<TGraphicsRectItem>(Selvane::ItemLine));
        std::unique_ptr<TGraphicsItem> created(TGraphicsItemRecord::Find(Selvane::ItemLine)->create());
        QCOMPARE(created->type(), int(Selvane::ItemLine));
    }

    // Several records in one stream read back one after the other.
    void recordSequence()
    {
        QByteArray bytes;
        {
            QDataStream s(&bytes, QIODevice::WriteOnly);
            s.setVersion(17);
            // Each temporary from Sample is destroyed at the end of its statement, after its
            // record has been written.
            for (int type : {int(Selvane::ItemEllipse), int(Selvane::ItemLine), int(Selvane::ItemRect)})
                s << Sample(type).get();
        }
        QDataStream s(bytes);
        s.setVersion(17);
        QList<int> types;
        // The records carry no length of their own, so each read has to stop exactly at the end of
        // its record for the next type id to line up.
        while (!s.atEnd()) {
            TGraphicsItem* item = nullptr;
            s >> &item;
            QCOMPARE(s.status(), QDataStream::Ok);
            types << item->type();
            delete item;
        }
        QCOMPARE(types, QList<int>({Selvane::ItemEllipse, Selvane::ItemLine, Selvane::ItemRect}));
    }
};

QTEST_MAIN(TestItemRecord)
#include "tst_itemRecord.moc"
