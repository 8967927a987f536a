/*
 * Reads and writes the binary library's framing through a QDataStream: the header text, 16-bit
 * counts and the content index kept in a TLibraryContent. Each count is checked against the bytes
 * left on a random-access device before any entry is read, so a damaged count is refused at once.
 * Every failure returns false and leaves the reason in the stream's status.
 */
#include "objects/library/TLibraryBinaryFile.h"

#include "objects/library/TLibraryContent.h"
#include "objects/library/TStringListStream.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// The fewest bytes an element can take: a string is at least its 4-byte length, a string list
// its 4-byte count, a status byte one byte.
constexpr qint64 stringBytes = 4;
// The name and description strings plus the status byte: 9 bytes.
constexpr qint64 packageEntryBytes = 2 * stringBytes + 1;
// The name, description, RefDes and value strings, the status byte and three string lists
// (aliases, packages, parts): 4 × 4 + 1 + 3 × 4 = 29 bytes.
constexpr qint64 componentEntryBytes = 4 * stringBytes + 1 + 3 * stringBytes;

bool Fits(QDataStream& stream, qint64 bytes)
{
    QIODevice* device = stream.device();
    if (!device || device->isSequential())
        return true; // reads fail on a short sequential stream instead
    return bytes <= device->bytesAvailable();
}

// Returns false so that a caller can mark the stream and fail in one statement.
bool Corrupt(QDataStream& stream)
{
    stream.setStatus(QDataStream::ReadCorruptData);
    return false;
}

} // namespace

QString TLibraryBinaryFile::Header()
{
    return QStringLiteral("Selvane library file");
}

bool TLibraryBinaryFile::ReadHeader(QDataStream& stream)
{
    QString header;
    stream >> header;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (header != Header())
        return Corrupt(stream);
    return true;
}

bool TLibraryBinaryFile::ReadCount(QDataStream& stream, qint64 minBytes, int& count)
{
    qint16 value = 0;
    stream >> value;
    // Cleared before the status test, so a failed read leaves the count at zero.
    count = 0;
    if (stream.status() != QDataStream::Ok)
        return false;
    // The 16 bits are taken as unsigned, so counts run from 0 to 65535; a stored -1 gives 65535.
    const int n = quint16(value);
    if (!Fits(stream, qint64(n) * minBytes))
        return Corrupt(stream);
    count = n;
    return true;
}

bool TLibraryBinaryFile::ReadIndex(QDataStream& stream, TLibraryContent& content)
{
    qint16 packages = 0, components = 0;
    stream >> packages >> components;
    if (stream.status() != QDataStream::Ok)
        return false;
    const int n = quint16(packages);
    const int m = quint16(components);
    // Example: 3 packages and 2 components need at least 3 × 9 + 2 × 29 = 85 bytes; the product is
    // computed in qint64 and cannot overflow.
    if (!Fits(stream, n * packageEntryBytes + m * componentEntryBytes))
        return Corrupt(stream);
    for (int i = 0; i < n; ++i) {
        QString name, description;
        qint8 status = 0;
        stream >> name >> description >> status;
        if (stream.status() != QDataStream::Ok)
            return false;
        // A status stored as -1 comes back as 255.
        content.AddPackage(name, description, (unsigned char)status);
    }
    for (int i = 0; i < m; ++i) {
        QString name, description, refDes, value;
        qint8 status = 0;
        QStringList aliases, packageNames, parts;
        stream >> name >> description >> status >> refDes >> value;
        if (stream.status() != QDataStream::Ok || !TStringListStream::Read(stream, aliases)
            || !TStringListStream::Read(stream, packageNames) || !TStringListStream::Read(stream, parts))
            return false;
        content.AddComponent(name, description, (unsigned char)status, refDes, value, aliases, packageNames, parts);
    }
    return true;
}

bool TLibraryBinaryFile::WriteIndex(QDataStream& stream, TLibraryContent const& content)
{
    // Counts are written as qint16 and read back as quint16, so 65535 is the highest count that
    // survives the trip: qint16(65535) is written as -1 and read back as 65535.
    if (content.PackageCount() > 0xFFFF || content.ComponentCount() > 0xFFFF) {
        stream.setStatus(QDataStream::WriteFailed);
        return false;
    }
    stream << qint16(content.PackageCount()) << qint16(content.ComponentCount());
    for (int i = 0; i < content.PackageCount(); ++i)
        stream << content.packageNames.at(i) << content.packageDescriptions.at(i)
               << qint8(content.packageStatuses.at(i));
    for (int i = 0; i < content.ComponentCount(); ++i)
        stream << content.componentNames.at(i) << content.componentDescriptions.at(i)
               << qint8(content.componentStatuses.at(i)) << content.componentRefDes.at(i)
               << content.componentValues.at(i) << content.componentAliases.at(i)
               << content.componentPackages.at(i) << content.componentParts.at(i);
    // One status test covers every write above, because a failed write stays in the stream's
    // status.
    return stream.status() == QDataStream::Ok;
}
