// Fuzz target: a layer stack file read from its path by TLayerStack and written back in memory.
#include "fuzz/FuzzSupport.h"

#include "objects/project/TLayerStack.h"

#include <QTextStream>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const QString path = FuzzSupport::ScratchFile(QStringLiteral("fuzz.stk"), data, size);
    const TLayerStack stack(path);
    stack.EtchLayers();
    stack.ViasGroupsEnabled();
    QString text;
    QTextStream stream(&text);
    stack.ToXml(stream);
    return 0;
}
