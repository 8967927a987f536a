// Shared by the tests: a file's bytes read and written whole, its modification time set, and every
// file of a folder.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives the file another modification time, as a clock set otherwise or an archive would.
inline bool SetModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// File name to bytes for every file of the folder, hidden ones included.
inline QMap<QString, QByteArray> Files(QString const& folder)
{
    QMap<QString, QByteArray> files;
    for (QString const& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, ReadAll(QDir(folder).filePath(name)));
    return files;
}
