#include "objects/TFileStamp.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The coarsest modification time of the file systems in use (FAT's two seconds): a file whose
// time is this close to the moment its stamp was taken may have been written again in the same tick.
constexpr qint64 clockTickMs = 2000;

} // namespace

void TFileStamp::Take(QDateTime const& modifiedTime, qint64 byteCount, QByteArray const& bytesHash)
{
    taken = true;
    modified = modifiedTime;
    size = byteCount;
    hash = bytesHash;
    takenAt = QDateTime::currentDateTimeUtc();
}

void TFileStamp::Take(QDateTime const& modifiedTime, QByteArray const& bytes)
{
    Take(modifiedTime, bytes.size(), QCryptographicHash::hash(bytes, Algorithm));
}

void TFileStamp::Clear()
{
    *this = TFileStamp();
}

bool TFileStamp::IsTaken() const
{
    return taken;
}

TFileStamp::Change TFileStamp::Compare(QString const& path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return taken ? Change::Removed : Change::None;
    if (!taken || info.size() != size)
        return Change::Changed;
    const QDateTime now = info.lastModified();
    if (now == modified && modified.msecsTo(takenAt) >= clockTickMs)
        return Change::None;
    QFile file(path);
    QCryptographicHash bytesHash(Algorithm);
    if (!file.open(QIODevice::ReadOnly) || !bytesHash.addData(&file))
        return Change::Changed;
    return bytesHash.result() == hash ? Change::None : Change::Changed;
}
