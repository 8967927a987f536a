// Item records written to and read from version-17 streams, as the older binary files hold them.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QByteArray>
#include <QDataStream>

#include <memory>

inline QByteArray WriteRecord(TGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(17);
    out << item;
    return bytes;
}

// The item read (null when the record does not read whole); status gets the stream's status.
inline std::unique_ptr<TGraphicsItem> ReadRecord(QByteArray const& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream in(bytes);
    in.setVersion(17);
    TGraphicsItem* item = nullptr;
    in >> &item;
    if (status)
        *status = in.status();
    if (in.status() != QDataStream::Ok) {
        delete item;
        item = nullptr;
    }
    return std::unique_ptr<TGraphicsItem>(item);
}
