// Fuzz target: a project file (".kpr") read by TProject, text or older binary form, with its
// library cache; the schematic and board files are absent. A refused project gives its reason and
// writes no file; an accepted one is written back in memory.
#include "fuzz/FuzzSupport.h"

#include "objects/project/TProject.h"

#include <QTextStream>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const QString path = FuzzSupport::ScratchFiles({{QStringLiteral("fuzz.kpr"), QByteArray::fromRawData(
                                                         reinterpret_cast<char const*>(data), int(size))}});
    const std::unique_ptr<TProject> project = FuzzSupport::OpenProject(path);
    if (!project)
        return 0;
    QString text;
    QTextStream stream(&text);
    project->ToXml(stream);
    return 0;
}
