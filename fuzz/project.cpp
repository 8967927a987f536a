// Fuzz target: a whole project. The input holds the project, schematic and board files one after
// the other, each ended by a line "--8<--" (a missing part is a missing file). The project is
// opened as the project program opens it; a refused one gives its reason and writes no file. An
// opened one is used as the editors use it (items made from the lines and lines from the items,
// the board brought up to date with the schematic), is saved beside it, and that save must open
// again.
#include "fuzz/FuzzSupport.h"

#include "objects/project/TProject.h"

#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const QString path = FuzzSupport::ProjectFiles(data, size);
    const std::unique_ptr<TProject> project = FuzzSupport::OpenProject(path);
    if (!project)
        return 0;
    FuzzSupport::UseProject(*project);
    const QString copyPath = QFileInfo(path).dir().filePath(QStringLiteral("saved/fuzz.kpr"));
    QDir(QFileInfo(copyPath).path()).removeRecursively();
    QDir().mkpath(QFileInfo(copyPath).path());
    project->SetFilePath(copyPath);
    // Saved elsewhere, a binary project needs no conversion of its originals.
    project->fromBinary = false;
    FuzzSupport::Require(project->SaveProject(true, false), "an opened project saved");
    const TProject again(copyPath);
    FuzzSupport::Require(!again.LoadFailed(), "a saved project opened again");
    return 0;
}
