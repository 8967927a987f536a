// Fuzz target: a project in the older binary form. The input holds its project, schematic and
// board streams one after the other, each ended by a line "--8<--". The project is opened as the
// project program opens it (a refused one gives its reason and writes no file); an opened one has
// the items of every sheet and of the board linked as their link vectors say, and is used as the
// editors use it.
#include "fuzz/FuzzSupport.h"

#include "objects/project/TProject.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const std::unique_ptr<TProject> project = FuzzSupport::OpenProject(FuzzSupport::ProjectFiles(data, size));
    if (project)
        FuzzSupport::UseProject(*project);
    return 0;
}
