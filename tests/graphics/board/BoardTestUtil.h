// Helpers of the board item tests: reading an item from one XML line and item record round trips.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QDataStream>
#include <QtTest>

#include <memory>

namespace BoardTest {

constexpr double mm = 11.811023622047244;

// Reads the element; a one-line element leaves the index where it was.
inline void ReadXml(TGraphicsItem& item, QString line)
{
    int index = 1;
    QVERIFY(item.FromXml(line, QStringList() << line, index));
    QCOMPARE(index, 1);
}

inline QByteArray Record(TGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(17);
    s << item;
    return bytes;
}

// The item read from the bytes (null when none was made) and the stream status.
inline std::unique_ptr<TGraphicsItem> ReadRecord(QByteArray const& bytes, QDataStream::Status* status)
{
    QDataStream s(bytes);
    s.setVersion(17);
    TGraphicsItem* item = nullptr;
    s >> &item;
    *status = s.status();
    return std::unique_ptr<TGraphicsItem>(item);
}

} // namespace BoardTest
