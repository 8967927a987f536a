// The framing of the older binary library (a Qt data stream of version 17): its header, its
// content index, read without trusting the counts a damaged file claims.
#pragma once

#include "objects/ObjectsExport.h"

#include <QString>
#include <QStringList>

class QDataStream;
struct TLibraryContent;

class OBJECTS_EXPORT TLibraryBinaryFile
{
public:
    TLibraryBinaryFile() = delete;

    static constexpr int StreamVersion = 17;
    // The format the writer writes; the index exists from format 3 on.
    static constexpr quint8 Format = 4;
    static constexpr qint8 FirstIndexedFormat = 3;
    static QString Header();

    // Reads the header text; on any other text the stream is marked ReadCorruptData.
    static bool ReadHeader(QDataStream& stream);
    // Reads an unsigned 16-bit count of elements of at least `minBytes` bytes each; marks the
    // stream corrupt when the rest of the stream cannot hold that many.
    static bool ReadCount(QDataStream& stream, qint64 minBytes, int& count);
    // Reads the package and component counts and the index that follows them into `content`.
    // False, with the stream's status set, when the stream is short or damaged.
    static bool ReadIndex(QDataStream& stream, TLibraryContent& content);
    // Writes the counts and index entries of `content` (at most 65535 of each; more marks the
    // stream WriteFailed and writes nothing).
    static bool WriteIndex(QDataStream& stream, TLibraryContent const& content);
};
