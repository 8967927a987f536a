// Running the component and package browsers, from which existing objects are added to a library.
#include "programs/libraryFabrin/TLibraryFabrin.h"

#include "platform/tools/TDlgCmpBrowser.h"
#include "platform/tools/TDlgPkgBrowser.h"

TComponent* TLibraryFabrin::ChooseComponentCopy()
{
    return cmpBrowser && cmpBrowser->exec() == 1 ? cmpBrowser->CurrentComponentCopy() : nullptr;
}

const TPackage* TLibraryFabrin::ChoosePackage()
{
    return pkgBrowser && pkgBrowser->exec() == 1 ? pkgBrowser->CurrentPackage() : nullptr;
}
