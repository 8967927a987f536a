// Reading and writing single package and part elements and records, and the names of a
// library's elements, for the library object tests.
#pragma once

#include "graphics/base/TXmlFunc.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace LibraryTestUtil {

// The names of a library's packages or components, in list order.
template <class T>
QStringList Names(QList<T*> const& list)
{
    QStringList names;
    for (T* element : list)
        names << element->treeItem.text(0);
    return names;
}

inline QString Fixture(QString const& name)
{
    QFile file(QStringLiteral(SELVANE_TEST_DATA "/objects/library/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Reads the element of `text` into `object` (a package or a part): head line, FromXml, then the
// items from the definition lines, as the library reader does.
template <class T>
bool ReadElement(T& object, QString text)
{
    QTextStream stream(&text, QIODevice::ReadOnly);
    QString head = stream.readLine();
    const bool ok = object.FromXml(head, &stream);
    object.CreateItemsFromDefines();
    return ok;
}

template <class T>
QString WriteElement(T& object)
{
    QString text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    object.ToXml(stream);
    stream.flush();
    return text;
}

template <class T>
QByteArray WriteRecord(T* object)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(17);
    s << object;
    return bytes;
}

template <class T>
QDataStream::Status ReadRecord(T* object, QByteArray const& bytes)
{
    QDataStream s(bytes);
    s.setVersion(17);
    s >> object;
    return s.status();
}

} // namespace LibraryTestUtil
