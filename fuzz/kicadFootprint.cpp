// Fuzz target: a KiCad footprint file (".kicad_mod") read by TParserKicadModule; the package read
// is put in a library and written back. A copy of a seed cut inside a list must be refused with a
// reason; one cut outside every list gives the whole footprint or none.
#include "fuzz/FuzzSupport.h"

#include "objects/import/kicad/TParserKicadModule.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "tests/support/CutShort.h"

#include <memory>

namespace {

// The package of the bytes in a library of its own, or none with the reader's reason.
std::unique_ptr<TLibrary> Read(QByteArray const& bytes, QString& reason)
{
    const QString path = FuzzSupport::ScratchFile(QStringLiteral("cut.kicad_mod"), reinterpret_cast<uint8_t const*>(bytes.constData()),
                                                  size_t(bytes.size()));
    TParserKicadModule parser;
    TPackage* package = parser.ParseFile(path);
    reason = parser.errorText;
    if (!package)
        return nullptr;
    auto library = std::make_unique<TLibrary>(QString());
    library->AddPackage(package, true);
    return library;
}

void CheckCut(QByteArray const& whole, QByteArray const& cut)
{
    // Before the first list there is no footprint to read.
    FuzzSupport::CheckCutLibrary(whole, cut, Read, CutShort::EndsInsideList(cut), false);
}

[[maybe_unused]] bool const registered = FuzzSupport::SetCutCheck(CheckCut);

} // namespace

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
