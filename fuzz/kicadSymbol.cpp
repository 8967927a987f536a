// Fuzz target: a KiCad symbol library (".lib") imported by TParserKicadLibrary; the same bytes are
// its ".dcm" description file. What imports is written back. A copy of a seed cut inside a
// definition must be refused with a reason; one cut between definitions gives whole symbols only.
#include "fuzz/FuzzSupport.h"

#include "objects/import/kicad/TParserKicadLibrary.h"
#include "objects/library/TLibrary.h"
#include "tests/support/CutShort.h"

#include <QTextStream>

#include <memory>

namespace {

// Without a ".dcm" file: a cut copy and its whole file differ in nothing else.
std::unique_ptr<TLibrary> Read(QByteArray bytes, QString& reason)
{
    QTextStream stream(&bytes);
    stream.setCodec("UTF-8");
    TParserKicadLibrary parser;
    std::unique_ptr<TLibrary> library(parser.ParseStream(&stream, QString()));
    reason = parser.errorText;
    return library;
}

void CheckCut(QByteArray const& whole, QByteArray const& cut)
{
    // A copy that lacks the first line is no symbol library at all.
    FuzzSupport::CheckCutLibrary(whole, cut, Read, CutShort::InsideDefinition(whole, cut.size()), cut.contains('\n'));
}

[[maybe_unused]] bool const registered = FuzzSupport::SetCutCheck(CheckCut);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    FuzzSupport::ScratchFile(QStringLiteral("fuzz.dcm"), data, size);
    const QString path = FuzzSupport::ScratchFile(QStringLiteral("fuzz.lib"), data, size);
    QByteArray bytes(reinterpret_cast<char const*>(data), int(size));
    QTextStream stream(&bytes);
    stream.setCodec("UTF-8");
    TParserKicadLibrary parser;
    std::unique_ptr<TLibrary> library(parser.ParseStream(&stream, path));
    if (library)
        FuzzSupport::WriteBack(*library);
    return 0;
}
