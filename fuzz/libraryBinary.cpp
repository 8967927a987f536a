// Fuzz target: the older binary library form read from a stream (TLibraryBinaryFile's framing and
// the package and component records), whole and as content index only.
#include "fuzz/FuzzSupport.h"

#include "objects/library/TLibrary.h"
#include "objects/library/TLibraryBinaryFile.h"
#include "objects/library/TLibraryContent.h"

#include <QBuffer>
#include <QDataStream>

namespace {

// A stream over the bytes, seekable as a file is, so that counts are checked against its size.
bool Read(QByteArray const& bytes, bool indexOnly)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(TLibraryBinaryFile::StreamVersion);
    TLibrary library(QString{});
    TLibraryContent content;
    library.Load(stream, content, indexOnly, nullptr);
    const bool ok = stream.status() == QDataStream::Ok;
    if (ok && !indexOnly)
        FuzzSupport::WriteBack(library);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<char const*>(data), int(size));
    Read(bytes, true);
    Read(bytes, false);
    return 0;
}
