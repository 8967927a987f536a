#include "objects/TDocumentSaver.h"
#include "objects/TFileStamp.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

void SetError(QString* error, QString const& text)
{
    if (error)
        *error = text;
}

// Opens the temporary file; the old file is not touched until Commit.
bool Open(QSaveFile& file, QString* error)
{
    if (file.fileName().isEmpty()) {
        SetError(error, TDocumentSaver::tr("No file name is given."));
        return false;
    }
    if (file.open(QIODevice::WriteOnly))
        return true;
    SetError(error, TDocumentSaver::tr("Cannot create the file \"%1\": %2").arg(file.fileName(), file.errorString()));
    return false;
}

// Why a write failed. A write cut short (a full disk, a file size limit) leaves no system error on
// the file, which then only knows "Unknown error".
QString WriteFailure(QFileDevice const& file)
{
    const QString reason = file.errorString();
    if (!reason.isEmpty() && reason != QFile().errorString())
        return reason;
    return TDocumentSaver::tr("the file was not written whole; the disk may be full");
}

// Puts the written file in place of the old one, or drops it when anything went wrong.
bool Commit(QSaveFile& file, bool written, QString* error)
{
    // What the file still buffers goes out here: a short write found only by the commit's own
    // flush would still put the cut file in place and report success.
    written = written && file.flush();
    if (!written || file.error() != QFileDevice::NoError) {
        const QString reason = WriteFailure(file);
        file.cancelWriting(); // the temporary file is removed with the QSaveFile
        SetError(error, TDocumentSaver::tr("Cannot write the file \"%1\": %2").arg(file.fileName(), reason));
        return false;
    }
    if (file.commit())
        return true;
    SetError(error, TDocumentSaver::tr("Cannot write the file \"%1\": %2").arg(file.fileName(), WriteFailure(file)));
    return false;
}

// The written bytes of an open file reach the disk; a file system that cannot sync (EINVAL) has
// nothing more to do.
bool Sync(int descriptor)
{
    return ::fsync(descriptor) == 0 || errno == EINVAL;
}

// The entries of the folder reach the disk, a rename in it among them. Done where it can be: the
// file renamed is in place either way.
void SyncFolder(QString const& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    Sync(descriptor);
    ::close(descriptor);
}

// Passes every byte on to the file and hashes it on the way, so that the stamp of a saved file
// needs no second reading of it.
class HashingWriter : public QIODevice
{
public:
    explicit HashingWriter(QIODevice* target, QCryptographicHash::Algorithm algorithm = TFileStamp::Algorithm)
        : target(target)
        , hash(algorithm)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    QByteArray Hash() const { return hash.result(); }
    qint64 Written() const { return written; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(char const* data, qint64 count) override
    {
        const qint64 done = target->write(data, count);
        if (done > 0) {
            hash.addData(data, int(done));
            written += done;
        }
        return done;
    }

private:
    QIODevice* target;
    QCryptographicHash hash;
    qint64 written = 0;
};

// The file a path leads to through its links, as QSaveFile writes it: a link is written through,
// never replaced. A chain of links too long to follow (a loop) leaves the path itself.
QString LinkedFile(QString const& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128; ++depth) {
        if (!file.isSymLink())
            return file.filePath();
        file.setFile(file.symLinkTarget());
    }
    return path;
}

// Gives a file the bytes it held before a save, or removes it when the save made it. The old bytes
// go through the same checked commit as any write: one cut short (a full disk) is dropped, and the
// file stays whole, as the save left it.
bool PutBack(QString const& path, bool existed, QByteArray const& bytes, QString* reason)
{
    if (!existed) {
        QFile file(path);
        if (file.remove())
            return true;
        *reason = file.errorString();
        return false;
    }
    QSaveFile file(path);
    if (!Open(file, reason))
        return false;
    return Commit(file, file.write(bytes) == bytes.size(), reason);
}

} // namespace

bool TDocumentSaver::SaveText(QString const& path, std::function<void(QTextStream&)> const& write, QString* error,
                              TFileStamp* stamp)
{
    QSaveFile file(path);
    if (!Open(file, error))
        return false;
    HashingWriter writer(&file);
    QTextStream stream(stamp ? static_cast<QIODevice*>(&writer) : &file);
    stream.setCodec("UTF-8");
    write(stream);
    stream.flush();
    if (!Commit(file, stream.status() == QTextStream::Ok, error))
        return false;
    if (stamp)
        stamp->Take(QFileInfo(path).lastModified(), writer.Written(), writer.Hash());
    return true;
}

bool TDocumentSaver::SaveTextVia(QString const& path, QString const& suffix,
                                 std::function<void(QTextStream&)> const& write, QString* error)
{
    if (path.isEmpty() || suffix.isEmpty()) {
        SetError(error, tr("No file name is given."));
        return false;
    }
    const QString target = LinkedFile(path);
    const QString temporary = target + suffix;
    // What a writer killed part way left goes, and a new file is made in its place: whatever else
    // stands under the name (a link to another file) is never written through.
    QFile::remove(temporary);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        SetError(error, tr("Cannot create the file \"%1\": %2").arg(temporary, file.errorString()));
        return false;
    }
    // The permissions come before the text: a file the user keeps to themselves is never readable
    // by others, not even for the moment of the write.
    struct stat old = {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0)
        ::fchmod(file.handle(), old.st_mode & 07777);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    write(stream);
    stream.flush();
    QString reason;
    if (stream.status() != QTextStream::Ok || !file.flush() || file.error() != QFileDevice::NoError)
        reason = WriteFailure(file);
    else if (!Sync(file.handle()))
        reason = qt_error_string(errno);
    file.close();
    // rename(2) puts the new file in place at once; QFile::rename refuses an existing target.
    if (reason.isEmpty()
        && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        reason = qt_error_string(errno);
    if (!reason.isEmpty()) {
        QFile::remove(temporary);
        SetError(error, tr("Cannot write the file \"%1\": %2").arg(path, reason));
        return false;
    }
    SyncFolder(QFileInfo(target).absolutePath());
    return true;
}

bool TDocumentSaver::SaveData(QString const& path, int version, std::function<void(QDataStream&)> const& write,
                              QString* error)
{
    QSaveFile file(path);
    if (!Open(file, error))
        return false;
    QDataStream stream(&file);
    stream.setVersion(version);
    write(stream);
    return Commit(file, stream.status() == QDataStream::Ok, error);
}

bool TDocumentSaver::SaveTexts(QList<TextDocument> const& documents, QString* error, BeforeReplacing const& before)
{
    // What each replacement takes away, read before anything is written: a replacement that fails
    // puts back the files replaced before it, so that the set on disk stays the old one.
    struct Kept
    {
        QString path;
        bool existed = false;
        QByteArray bytes;
    };
    QList<Kept> kept;
    for (TextDocument const& document : documents) {
        Kept old{document.path, QFileInfo::exists(document.path), {}};
        if (old.existed) {
            QFile file(document.path);
            if (file.open(QIODevice::ReadOnly))
                old.bytes = file.readAll();
            if (!file.isOpen() || file.error() != QFileDevice::NoError) {
                SetError(error, tr("Cannot read the file \"%1\": %2").arg(document.path, file.errorString()));
                return false;
            }
        }
        kept << old;
    }
    std::vector<std::unique_ptr<QSaveFile>> files;
    QList<Placed> placed;
    for (TextDocument const& document : documents) {
        files.emplace_back(new QSaveFile(document.path));
        QSaveFile& file = *files.back();
        if (!Open(file, error))
            return false; // the temporary files written so far go with their QSaveFile
        HashingWriter writer(&file, QCryptographicHash::Sha256);
        QTextStream stream(before ? static_cast<QIODevice*>(&writer) : &file);
        stream.setCodec("UTF-8");
        document.write(stream);
        stream.flush();
        // Every file is written out whole before the first one replaces its old file.
        if (stream.status() != QTextStream::Ok || !file.flush() || file.error() != QFileDevice::NoError)
            return Commit(file, false, error); // drops this file and reports why
        if (!before)
            continue;
        // The time is set, not left to the writes, so that it is known before the file is in
        // place: the rename keeps it. It is read back, as the file system may keep it coarser.
        // One that refuses to set it (a shared mount of files not the user's own) stops no save:
        // the time of the last write stands, read back the same way.
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch());
        if (!file.setFileTime(now, QFileDevice::FileModificationTime))
            file.unsetError();
        placed << Placed{document.path, writer.Written(),
                         file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch(), writer.Hash()};
    }
    if (before) {
        QString reason;
        if (!before(placed, &reason)) {
            SetError(error, reason.isEmpty() ? tr("The files were written but not put in place.") : reason);
            return false; // every temporary file goes with its QSaveFile
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (Commit(*files[i], true, error))
            continue;
        for (size_t j = 0; j < i; ++j) {
            Kept const& old = kept.at(int(j));
            QString reason;
            if (!PutBack(old.path, old.existed, old.bytes, &reason) && error)
                *error += QLatin1Char('\n') + reason + QLatin1Char('\n')
                    + tr("The file \"%1\" could not be put back as it was: it holds, whole, what this save wrote.")
                          .arg(old.path);
        }
        return false;
    }
    return true;
}

QString TDocumentSaver::BackupPath(QString const& path)
{
    const QString base = path + QStringLiteral("bin");
    QString candidate = base;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = base + QString::number(n);
    return candidate;
}
