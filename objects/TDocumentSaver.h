// Saves a document whole or not at all: everything goes to a temporary file beside the target,
// which replaces the old file only once the whole document has been written.
#pragma once

#include "objects/ObjectsExport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <QList>

#include <functional>

class QDataStream;
class QTextStream;
class TFileStamp;

class OBJECTS_EXPORT TDocumentSaver
{
    Q_DECLARE_TR_FUNCTIONS(TDocumentSaver)

public:
    TDocumentSaver() = delete;

    // Writes what `write` puts into a UTF-8 text stream. False, with the reason in `error`, when the
    // file could not be created, written or put in place; the file on disk is then unchanged. A
    // given `stamp` records the file written, its bytes hashed on their way out; after a failure
    // it is left as it was.
    static bool SaveText(QString const& path, std::function<void(QTextStream&)> const& write,
                         QString* error = nullptr, TFileStamp* stamp = nullptr);
    // Writes the text as SaveText does, through one fixed temporary file instead of one of a new
    // name: for a file whose writers take turns under a lock, so that a writer killed part way
    // leaves only that name, which the next writer replaces. The temporary file is the file the
    // path leads to (through links, as SaveText writes) with `suffix` added; what stands there is
    // never written through. The new file keeps the old one's permissions, is synced before it
    // replaces it, and the replacement before this returns. False, with the reason in `error`,
    // when the file could not be written or put in place; the file on disk is then unchanged.
    static bool SaveTextVia(QString const& path, QString const& suffix,
                            std::function<void(QTextStream&)> const& write, QString* error = nullptr);
    // The same for a Qt data stream of the given version.
    static bool SaveData(QString const& path, int version, std::function<void(QDataStream&)> const& write,
                         QString* error = nullptr);

    // One text document of a set saved together.
    struct TextDocument
    {
        QString path;
        std::function<void(QTextStream&)> write;
    };
    // A document of a set as it will be once in place: its size, the SHA-256 hash of its bytes and
    // its modification time in ms since the epoch.
    struct Placed
    {
        QString path;
        qint64 size = -1;
        qint64 modified = 0;
        QByteArray sha256;
    };
    // Told what every document will be once in place, after all were written whole and before the
    // first replaces its old file; false stops the save with every old file as it was, the reason
    // (if any) in `error`.
    using BeforeReplacing = std::function<bool(QList<Placed> const& placed, QString* error)>;
    // Writes every document to its temporary file first; the old files are replaced only once all
    // of them were written whole, so a failure part way leaves every file on disk as it was. A
    // replacement that fails puts back the files replaced before it.
    static bool SaveTexts(QList<TextDocument> const& documents, QString* error = nullptr,
                          BeforeReplacing const& before = BeforeReplacing());

    // The first free name for keeping an original beside its converted file: the path with "bin"
    // appended, else with "bin1", "bin2", ...; never the name of an existing file.
    static QString BackupPath(QString const& path);
};
