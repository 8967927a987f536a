// Makes pads single-layer (SMD) or through-hole.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QPair>

// The old values are each pad's from and to layers, so that undo puts a single-layer pad back on
// its own side, also where that is not its package's side.
class PROPERTIES_EXPORT TCmdPadType
    : public TCmdProperty<TCmdPadType, TGraphicsPadItem, bool, TCmdMerge::NoId, QPair<int, int> >
{
public:
    // Takes the pads of the selection; building changes no item.
    TCmdPadType(QList<TGraphicsItem*> const& items, bool smd);

    static QPair<int, int> Read(TGraphicsPadItem* item);
    static void Apply(TGraphicsPadItem* item, bool smd);
    static void Apply(TGraphicsPadItem* item, QPair<int, int> const& layers);
};
