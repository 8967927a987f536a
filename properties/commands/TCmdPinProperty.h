// Shape shared by the pin commands: the pins in the order given with their old values, taken from
// a list of pins or from a general selection in which a pin's own name or number text stands for
// the pin.
#pragma once

#include "graphics/schematic/TGraphicsPinItem.h"
#include "properties/commands/TCmdFlags.h"
#include "properties/commands/TCmdProperty.h"

template <class Cmd, class Value, int MergeId = TCmdMerge::NoId>
class TCmdPinProperty : public TCmdProperty<Cmd, TGraphicsPinItem, Value, MergeId>
{
protected:
    using Base = TCmdProperty<Cmd, TGraphicsPinItem, Value, MergeId>;

    explicit TCmdPinProperty(Value const& newValue) : Base(newValue) {}

    // Every pin in the given order, repeats included; `symbolChange` marks the commands that change
    // what a pin is called or numbered, whether these show, or its electrical type.
    void TakePins(QList<TGraphicsPinItem*> const& pins, bool symbolChange)
    {
        this->TakeAll(pins);
        if (symbolChange)
            this->flags |= TCmdFlags::SymbolChange;
    }

    // Each pin once, in the order first met; items that are neither a pin nor a child of one are
    // skipped. The flags word stays 0.
    void TakeSelection(QList<TGraphicsItem*> const& selection)
    {
        for (TGraphicsItem* item : selection) {
            TGraphicsPinItem* pin = PinOf(item);
            if (pin && !this->items.contains(pin))
                this->Take(pin);
        }
    }

private:
    static TGraphicsPinItem* PinOf(TGraphicsItem* item)
    {
        if (!item)
            return nullptr;
        QGraphicsItem* candidate = item;
        if (candidate->type() != Selvane::ItemPin)
            candidate = item->parentItem();
        if (!candidate || candidate->type() != Selvane::ItemPin)
            return nullptr;
        return static_cast<TGraphicsPinItem*>(candidate);
    }
};
