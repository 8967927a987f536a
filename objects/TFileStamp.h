// What a program last saw of a file that it reads and writes whole: its size, its modification
// time and a hash of its bytes. Before the file is written again it tells whether another program
// changed or removed it meanwhile, so that the other's work is never written over unasked.
#pragma once

#include "objects/ObjectsExport.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QString>

class OBJECTS_EXPORT TFileStamp
{
public:
    enum class Change { None, Changed, Removed };

    // The hash the stamps take; the bytes are hashed while they are read or written anyway.
    static constexpr QCryptographicHash::Algorithm Algorithm = QCryptographicHash::Sha1;

    // Records the file as it was when its bytes were just read or written: `modified` is its
    // modification time then, `size` and `hash` those of the bytes.
    void Take(QDateTime const& modified, qint64 size, QByteArray const& hash);
    // Of bytes read whole from a file of that modification time.
    void Take(QDateTime const& modified, QByteArray const& bytes);
    // Nothing is known of the file any more.
    void Clear();
    bool IsTaken() const;

    // How the file at `path` stands against the stamp. A file that is not there was removed (or
    // never was, with no stamp taken); a file this program never read nor wrote counts as changed.
    // The bytes are read again only when size and time cannot decide: the same size with another
    // time (a file touched or rewritten alike is no change), or a time so close to when the stamp
    // was taken that a write in the same clock tick could hide behind it.
    Change Compare(QString const& path) const;

private:
    bool taken = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime takenAt;
    QByteArray hash;
};
