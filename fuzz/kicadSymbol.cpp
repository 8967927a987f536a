// Fuzz target: a KiCad symbol library (".lib") imported by TParserKicadLibrary, with its ".dcm"
// description file when the input has a second part (the library ended by a line "--8<--"). What
// imports is written back. A copy of a seed cut short must be refused with a reason unless it
// keeps the closing line of both files; one that keeps them gives what the whole seed gives.
#include "fuzz/FuzzSupport.h"

#include "objects/import/kicad/TParserKicadLibrary.h"
#include "objects/library/TLibrary.h"
#include "tests/support/CutShort.h"

#include <QTextStream>

#include <memory>

namespace {

// The library of an input and, in `reason`, why it was refused.
std::unique_ptr<TLibrary> Read(QByteArray const& input, QString& reason)
{
    QList<QByteArray> const parts = FuzzSupport::SplitParts(input, 2);
    QList<QPair<QString, QByteArray>> files{{QStringLiteral("fuzz.lib"), parts.first()}};
    if (parts.size() > 1)
        files.append({QStringLiteral("fuzz.dcm"), parts.at(1)});
    QString const path = FuzzSupport::ScratchFiles(files);
    QByteArray bytes = parts.first();
    QTextStream stream(&bytes);
    stream.setCodec("UTF-8");
    TParserKicadLibrary parser;
    std::unique_ptr<TLibrary> library(parser.ParseStream(&stream, path));
    reason = parser.errorText;
    return library;
}

void CheckCut(QByteArray const& whole, QByteArray const& cut)
{
    QList<QByteArray> const wholeParts = FuzzSupport::SplitParts(whole, 2);
    QList<QByteArray> const cutParts = FuzzSupport::SplitParts(cut, 2);
    QByteArray const& library = cutParts.first();
    // A copy whose first line lacks the format's name is no symbol library at all.
    int const firstLineEnd = library.indexOf('\n');
    bool const readable = (firstLineEnd < 0 ? library : library.left(firstLineEnd)).contains("EESchema");
    bool const refused = CutShort::InsideDefinition(wholeParts.first(), library.size())
                         || CutShort::LacksClosingLine(library, "#End Library")
                         || (cutParts.size() > 1 && CutShort::LacksClosingLine(cutParts.at(1), "#End Doc Library"));
    // Cut before its ".dcm" part, a copy is compared with the whole library without one.
    QByteArray const& reference = cutParts.size() > 1 ? whole : wholeParts.first();
    FuzzSupport::CheckCutLibrary(reference, cut, Read, readable && refused, readable);
}

[[maybe_unused]] bool const registered = FuzzSupport::SetCutCheck(CheckCut);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    QString reason;
    std::unique_ptr<TLibrary> library = Read(QByteArray::fromRawData(reinterpret_cast<char const*>(data), int(size)), reason);
    if (library)
        FuzzSupport::WriteBack(*library);
    return 0;
}
