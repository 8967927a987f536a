// Fuzz target: a KiCad footprint file (".kicad_mod") read by TParserKicadModule; the package read
// is put in a library and written back.
#include "fuzz/FuzzSupport.h"

#include "objects/import/kicad/TParserKicadModule.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const QString path = FuzzSupport::ScratchFile(QStringLiteral("fuzz.kicad_mod"), data, size);
    TParserKicadModule parser;
    TPackage* package = parser.ParseFile(path);
    if (!package)
        return 0;
    TLibrary library{QString()};
    library.AddPackage(package, true);
    FuzzSupport::WriteBack(library);
    return 0;
}
