// Helpers shared by the schematic item tests: sections from two points and item records in a
// version-17 stream.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QByteArray>
#include <QDataStream>
#include <QPointF>

namespace SchematicTest {

// A section of class T from a to b, owned by the caller.
template <class T>
T* Section(QPointF const& a, QPointF const& b)
{
    auto* section = new T(nullptr);
    section->SetPoint1(a);
    section->SetPoint2(b);
    return section;
}

inline QByteArray Record(TGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(17);
    out << item;
    return bytes;
}

// The item of a record, owned by the caller; null when the stream failed.
inline TGraphicsItem* FromRecord(QByteArray const& bytes)
{
    QDataStream in(bytes);
    in.setVersion(17);
    TGraphicsItem* item = nullptr;
    in >> &item;
    if (in.status() == QDataStream::Ok)
        return item;
    delete item;
    return nullptr;
}

} // namespace SchematicTest
