/*
 * Collects the bus items on the bus layer and offers one name row, filled in only when every bus
 * has the same net. An edited name goes through Apply: a floating first bus gets all buses renamed
 * directly, and otherwise one TCmdBusName for the whole list is emitted.
 */
#include "properties/panel/TPropertySetForBus.h"

#include "graphics/schematic/TGraphicsBusItem.h"
#include "properties/commands/TCmdBusName.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyText.h"

TPropertySetForBus::TPropertySetForBus(QList<TGraphicsItem*> items)
    : TPropertySet(tr("Bus"))
{
    for (TGraphicsItem* item : items)
        if (item && item->layer == Selvane::SchBus)
            if (auto* bus = dynamic_cast<TGraphicsBusItem*>(item))
                buses << bus;

    // With no buses, same stays true, but the check below still leaves the row empty.
    bool same = true;
    for (TGraphicsBusItem const* bus : qAsConst(buses))
        same = same && bus->Net() == buses.first()->Net();

    nameRow = new TPropertyText(tr("Name"), QString(), false);
    if (!buses.isEmpty() && same)
        nameRow->lineEdit->setText(buses.first()->Net());
    connect(nameRow, &TPropertyText::sigTextChanged, this, &TPropertySetForBus::SetName);
    AddProperty(nameRow);
}

void TPropertySetForBus::SetName(QString const& name)
{
    Apply(buses, [&](TGraphicsBusItem* bus) { TCmdBusName::Apply(bus, name); },
          [&] { return new TCmdBusName(buses, name); });
}
