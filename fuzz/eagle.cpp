// Fuzz target: an Eagle XML library imported by TParserEagleLibrary; what imports is written back.
#include "fuzz/FuzzSupport.h"

#include "objects/import/eagle/TParserEagleLibrary.h"
#include "objects/library/TLibrary.h"

#include <QBuffer>

#include <memory>

// Reads the input as an Eagle library from memory, with no scratch file; the import's result and
// the library handed over must agree.
extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<char const*>(data), int(size));
    buffer.open(QIODevice::ReadOnly);
    TParserEagleLibrary parser;
    parser.CreateLibrary(QString());
    const bool ok = parser.Parse(&buffer);
    // The unique_ptr owns whatever library the parser hands over, so it is freed whether it is
    // written back or not.
    std::unique_ptr<TLibrary> library(parser.TakeLibrary());
    // A library after a failed import, or none after a successful one, is a finding.
    FuzzSupport::Require(ok == bool(library), "a library exactly when the import succeeds");
    if (library)
        FuzzSupport::WriteBack(*library);
    else
        FuzzSupport::Require(!parser.errorText.isEmpty(), "a reason for a refused Eagle library");
    return 0;
}
