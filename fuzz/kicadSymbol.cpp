// Fuzz target: a KiCad symbol library (".lib") imported by TParserKicadLibrary; the same bytes are
// its ".dcm" description file. What imports is written back.
#include "fuzz/FuzzSupport.h"

#include "objects/import/kicad/TParserKicadLibrary.h"
#include "objects/library/TLibrary.h"

#include <QTextStream>

#include <memory>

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
