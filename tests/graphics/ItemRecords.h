// Writing and reading one item record in the streams of the older binary files, for the tests of
// the item classes.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QByteArray>
#include <QDataStream>

#include <memory>

namespace ItemRecords {

inline QByteArray Write(TGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(17);
    s << item;
    return bytes;
}

// The item read (null when none) and the stream's status.
inline std::unique_ptr<TGraphicsItem> Read(QByteArray const& bytes, QDataStream::Status* status)
{
    QDataStream s(bytes);
    s.setVersion(17);
    TGraphicsItem* item = nullptr;
    s >> &item;
    *status = s.status();
    return std::unique_ptr<TGraphicsItem>(item);
}

// The record of an item of class T read back, or null when the record did not read whole.
template <class T>
std::unique_ptr<T> RoundTrip(T* item)
{
    QDataStream::Status status = QDataStream::Ok;
    std::unique_ptr<TGraphicsItem> read = Read(Write(item), &status);
    if (status != QDataStream::Ok || !read || read->type() != item->type())
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(read.release()));
}

} // namespace ItemRecords
