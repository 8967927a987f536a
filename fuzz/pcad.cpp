// Fuzz target: a P-CAD ASCII library (".lia") imported by TParserPcadLibrary; what imports is
// written back. A copy of a seed cut inside a list must be refused with a reason; one cut between
// lists gives whole patterns and components only.
#include "fuzz/FuzzSupport.h"

#include "objects/import/pcad/TParserPcadLibrary.h"
#include "objects/library/TLibrary.h"
#include "tests/support/CutShort.h"

#include <QTextStream>

#include <memory>

namespace {

std::unique_ptr<TLibrary> Read(QByteArray bytes, QString& reason)
{
    QTextStream stream(&bytes);
    TParserPcadLibrary parser;
    std::unique_ptr<TLibrary> library(parser.ParseStream(&stream));
    reason = parser.errorText;
    return library;
}

void CheckCut(QByteArray const& whole, QByteArray const& cut)
{
    // The first line names the format; the lists follow it.
    const int firstLineEnd = cut.indexOf('\n');
    FuzzSupport::CheckCutLibrary(whole, cut, Read, firstLineEnd >= 0 && CutShort::EndsInsideList(cut.mid(firstLineEnd + 1)),
                                 firstLineEnd >= 0);
}

[[maybe_unused]] bool const registered = FuzzSupport::SetCutCheck(CheckCut);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<char const*>(data), int(size));
    QTextStream stream(&bytes);
    TParserPcadLibrary parser;
    std::unique_ptr<TLibrary> library(parser.ParseStream(&stream));
    if (library)
        FuzzSupport::WriteBack(*library);
    return 0;
}
