// Running the component and package browsers, from which existing objects are added to a library.
#include "programs/libraryFabrin/TLibraryFabrin.h"

// The browsers are made by SetLibModel; a window without them offers nothing to add.
TComponent* TLibraryFabrin::ChooseComponentCopy()
{
    return nullptr;
}

const TPackage* TLibraryFabrin::ChoosePackage()
{
    return nullptr;
}
