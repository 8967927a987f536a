/*
 * Sets the drill of vias and through-hole pads; the constructor converts millimetres to scene
 * units, and Apply rounds to float and repaints.
 */
#include "properties/commands/TCmdViaDrill.h"

#include "graphics/board/TGraphicsPadItem.h"
#include "workspace/TWorkspace.h"

TCmdViaDrill::TCmdViaDrill(QList<TGraphicsItem*> const& items, double mm)
    : TCmdProperty(mm * TWorkspace::SceneUnitsPerMm)
{
    TakeIf(items, [](TGraphicsItem* item) {
        if (item->type() == Selvane::ItemVia)
            return true;
        // A pad is taken unless IsSMD holds for it.
        return item->type() == Selvane::ItemPad && !static_cast<TGraphicsPadItem*>(item)->IsSMD();
    });
}

double TCmdViaDrill::Read(TGraphicsViaItem* item)
{
    return double(item->drill);
}

void TCmdViaDrill::Apply(TGraphicsViaItem* item, double drill)
{
    item->drill = float(drill);
    item->update();
}
