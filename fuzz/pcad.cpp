// Fuzz target: a P-CAD ASCII library (".lia") imported by TParserPcadLibrary; what imports is
// written back.
#include "fuzz/FuzzSupport.h"

#include "objects/import/pcad/TParserPcadLibrary.h"
#include "objects/library/TLibrary.h"

#include <QTextStream>

#include <memory>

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
