/*
 * Shows selected sheet ports as one name row with a show box. The text is the port's net name when
 * all ports share one net, and the box is set when their visibility agrees. Both edits hand Apply
 * a direct setter and a factory for a command. The rename command also receives the schematic.
 */
#include "properties/panel/TPropertySetForPort.h"

#include "graphics/schematic/TGraphicsPortItem.h"
#include "properties/commands/TCmdPortName.h"
#include "properties/commands/TCmdPortNameVis.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyText.h"

#include <QCheckBox>

TPropertySetForPort::TPropertySetForPort(QList<TGraphicsItem*> items, TSchematic* schematic)
    : TPropertySet(QString())
    , schematic(schematic)
{
    name = items.size() == 1 ? tr("Port") : tr("Ports");
    for (TGraphicsItem* item : items)
        if (item && item->type() == Selvane::ItemPort)
            ports << static_cast<TGraphicsPortItem*>(item);
    // With no ports nothing is built and nameRow stays null.
    if (ports.isEmpty())
        return;

    TGraphicsPortItem const* first = ports.first();
    bool sameName = true;
    bool sameVis = true;
    for (TGraphicsPortItem const* port : qAsConst(ports)) {
        // Ports count as having the same name when their Net() matches.
        sameName = sameName && port->Net() == first->Net();
        sameVis = sameVis && port->nameVisible == first->nameVisible;
    }

    nameRow = new TPropertyText(tr("Name:"), QString(), false);
    nameRow->checkBox->show();
    if (sameName)
        nameRow->lineEdit->setText(first->Net());
    if (sameVis)
        nameRow->checkBox->setChecked(first->nameVisible);
    connect(nameRow, &TPropertyText::sigTextChanged, this, &TPropertySetForPort::SetName);
    connect(nameRow, &TPropertyText::sigVisibleChanged, this, &TPropertySetForPort::SetNameVis);
    AddProperty(nameRow);
}

void TPropertySetForPort::SetName(QString const& name)
{
    // Both lambdas capture name by reference, so they are valid only during this call.
    Apply(ports, [&](TGraphicsPortItem* port) { port->SetName(name); },
          [&] { return new TCmdPortName(ports, name, schematic); });
}

void TPropertySetForPort::SetNameVis(bool vis)
{
    Apply(ports, [&](TGraphicsPortItem* port) { port->SetNameVisible(vis); },
          [&] { return new TCmdPortNameVis(ports, vis); });
}
