// Fuzz target: a board file (".kbo") read by TBoard with its layer stack, design rules and item
// lines; its items are made from the item lines, the lines made again from those items, and the
// file written back in memory.
#include "fuzz/FuzzSupport.h"

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TBoard.h"

#include <QTextStream>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const QString path = FuzzSupport::ScratchFile(QStringLiteral("fuzz.kbo"), data, size);
    TBoard board{QString()};
    if (!board.FromXml(path))
        return 0;
    FuzzSupport::RemakeItems([&board] { return board.CreateItemsFromDefines(nullptr); },
                             [&board](QList<TGraphicsItem*> const& items) { board.CreateItemDefines(items); });
    QString text;
    QTextStream stream(&text);
    board.ToXml(stream);
    return 0;
}
