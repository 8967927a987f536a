// Shared by the tests of schematics and schematic commands: loose sheet items made the way a sheet
// holds them, owned by the caller.
#pragma once

#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"

#include <QList>
#include <QString>

namespace SchematicItems {

inline TGraphicsNetItem* Wire(QString const& net)
{
    auto* wire = new TGraphicsNetItem();
    wire->SetNet(net);
    return wire;
}

// A part of the component with pins numbered "1" to `pins`.
inline TGraphicsPartItem* Part(quint16 componentId, int pins = 2)
{
    QList<TGraphicsItem*> items;
    for (int i = 1; i <= pins; ++i) {
        auto* pin = new TGraphicsPinItem();
        pin->SetNumber(QString::number(i));
        items << pin;
    }
    auto* part = new TGraphicsPartItem();
    part->SetGraphicsItems(items, true);
    qDeleteAll(items);
    part->componentId = componentId;
    return part;
}

} // namespace SchematicItems
