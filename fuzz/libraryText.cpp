// Fuzz target: a library file read whole by TLibrary::LoadFromFile (the text form, with the older
// binary form tried for what is not text), then its content index alone.
#include "fuzz/FuzzSupport.h"

#include "objects/library/TLibrary.h"
#include "objects/library/TLibraryContent.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const QString path = FuzzSupport::ScratchFile(QStringLiteral("fuzz.klb"), data, size);
    {
        TLibrary library(path);
        if (library.LoadFromFile())
            FuzzSupport::WriteBack(library);
        else
            FuzzSupport::Require(!library.ErrorString().isEmpty(), "a reason for a refused library");
    }
    TLibrary library(path);
    TLibraryContent content;
    if (!library.LoadContentFromFile(content))
        FuzzSupport::Require(!library.ErrorString().isEmpty(), "a reason for a refused content index");
    return 0;
}
