// Fuzz target: a schematic file (".ksc") read by TSchematic, every sheet's items made from its
// definition lines, the definition lines made again from those items and the file written back in
// memory.
#include "fuzz/FuzzSupport.h"

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"

#include <QTextStream>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size)
{
    const QString path = FuzzSupport::ScratchFile(QStringLiteral("fuzz.ksc"), data, size);
    TSchematic schematic{QString()};
    if (!schematic.FromXml(path))
        return 0;
    for (TSchPage* page : qAsConst(schematic.pages)) {
        FuzzSupport::RemakeItems([page] { return page->CreateItemsFromDefines(); },
                                 [page](QList<TGraphicsItem*> const& items) { page->CreateItemDefines(items); });
    }
    QString text;
    QTextStream stream(&text);
    schematic.ToXml(stream);
    return 0;
}
