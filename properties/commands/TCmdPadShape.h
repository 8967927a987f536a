// Gives pads another land shape (TGraphicsPadItem::TypePadShape). The shape rule may change the
// height, so the pad's size is recorded beside its shape and undo gives back both exactly.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdProperty.h"

#include <QSizeF>

// A shape and, when valid, the size to restore with it; the new value of a command has no size,
// so the shape rule sizes the pad from its width.
struct TPadShapeState {
    int shape = TGraphicsPadItem::PadRound;
    QSizeF size;

    bool operator==(TPadShapeState const& other) const
    {
        return shape == other.shape && size == other.size;
    }
};

class PROPERTIES_EXPORT TCmdPadShape : public TCmdProperty<TCmdPadShape, TGraphicsPadItem, TPadShapeState>
{
public:
    // Takes the pads of the selection; building changes no item.
    TCmdPadShape(QList<TGraphicsItem*> const& items, int shape);

    static TPadShapeState Read(TGraphicsPadItem* item);
    static void Apply(TGraphicsPadItem* item, TPadShapeState const& state);
};
