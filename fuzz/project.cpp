// Fuzz target: a whole project. The input holds the project, schematic and board files one after
// the other, each ended by a line "--8<--" (a missing part is a missing file). The project is
// opened as the project program opens it; a refused one gives its reason and writes no file. An
// opened one has every sheet's items made from its definition lines and the lines made again from
// the items, as an editor's save does, is saved beside it, and that save must open again.
#include "fuzz/FuzzSupport.h"

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"

#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const QList<QByteArray> parts =
        FuzzSupport::SplitParts(QByteArray::fromRawData(reinterpret_cast<char const*>(data), int(size)), 3);
    const QStringList names{QStringLiteral("fuzz.kpr"), QStringLiteral("fuzz.ksc"), QStringLiteral("fuzz.kbo")};
    QList<QPair<QString, QByteArray>> files;
    for (int i = 0; i < parts.size(); ++i)
        files << qMakePair(names.at(i), parts.at(i));
    const QString path = FuzzSupport::ScratchFiles(files);
    const std::unique_ptr<TProject> project = FuzzSupport::OpenProject(path);
    if (!project)
        return 0;
    if (project->schematic)
        for (TSchPage* page : qAsConst(project->schematic->pages)) {
            const QList<TGraphicsItem*> items = page->CreateItemsFromDefines();
            page->CreateItemDefines(items);
            qDeleteAll(items);
        }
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
