// Fuzz target: a board file (".kbo") read by TBoard with its layer stack, design rules and item
// lines, and written back in memory.
#include "fuzz/FuzzSupport.h"

#include "objects/project/TBoard.h"

#include <QTextStream>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const QString path = FuzzSupport::ScratchFile(QStringLiteral("fuzz.kbo"), data, size);
    TBoard board{QString()};
    if (!board.FromXml(path))
        return 0;
    QString text;
    QTextStream stream(&text);
    board.ToXml(stream);
    return 0;
}
