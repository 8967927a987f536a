#include "objects/TDocumentSaver.h"

#include <QDataStream>
#include <QSaveFile>
#include <QTextStream>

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

// Puts the written file in place of the old one, or drops it when anything went wrong.
bool Commit(QSaveFile& file, bool written, QString* error)
{
    if (!written || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting(); // the temporary file is removed with the QSaveFile
        SetError(error, TDocumentSaver::tr("Cannot write the file \"%1\": %2").arg(file.fileName(), reason));
        return false;
    }
    if (file.commit())
        return true;
    SetError(error, TDocumentSaver::tr("Cannot write the file \"%1\": %2").arg(file.fileName(), file.errorString()));
    return false;
}

} // namespace

bool TDocumentSaver::SaveText(QString const& path, std::function<void(QTextStream&)> const& write, QString* error)
{
    QSaveFile file(path);
    if (!Open(file, error))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    write(stream);
    stream.flush();
    return Commit(file, stream.status() == QTextStream::Ok, error);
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
