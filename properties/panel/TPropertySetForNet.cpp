/*
 * Gathers the net wires of a selection and shows the net read-only, then its class, rat-line level
 * and sheet colour. The first net wire fixes netName and the priority shown, and later wires only
 * add their nets. The class row exists only when every wire is on that same net. Each slot turns
 * the row's value into a command on the collected nets, emitted through sigCmd, with the schematic
 * or its project handed to the command.
 */
#include "properties/panel/TPropertySetForNet.h"

#include "graphics/schematic/TGraphicsNetItem.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TSchematic.h"
#include "properties/commands/TCmdNetClass.h"
#include "properties/commands/TCmdNetColorSch.h"
#include "properties/commands/TCmdNetPrio.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyColor.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyText.h"

TPropertySetForNet::TPropertySetForNet(QList<TGraphicsItem*> items, TSchematic* schematic)
    : TPropertySet(QString())
    , schematic(schematic)
{
    // The count covers every given item, not just the net wires.
    name = items.size() == 1 ? tr("Net") : tr("Nets");
    QString priority;
    bool sameNet = true;
    for (TGraphicsItem* item : items) {
        if (!item || item->type() != Selvane::ItemNet)
            continue;
        auto* wire = static_cast<TGraphicsNetItem*>(item);
        const QString net = wire->Net();
        // Only the first net wire reads the priority from the net table and sets netName.
        if (wires.isEmpty()) {
            netName = net;
            if (schematic && schematic->netModel)
                priority = schematic->netModel->Priority(net);
            // An empty first net leaves nets empty and makes the constructor stop below.
            if (!net.isEmpty())
                nets << net;
        } else {
            sameNet = sameNet && net == netName;
            // Later nets are added without duplicates and only after a named first net. For
            // example, wires on A, B, A give nets A, B.
            if (!netName.isEmpty() && !nets.contains(net))
                nets << net;
        }
        wires << wire;
    }

    // A first wire without a net, or no schematic to hold the table and the class records:
    // nothing to show or change.
    if (netName.isEmpty() || !schematic || !schematic->netModel)
        return;

    netRow = new TPropertyText(tr("Net:"), QString(), false);
    netRow->lineEdit->editable = false;
    // With mixed nets the text stays empty.
    if (sameNet)
        netRow->lineEdit->setText(netName);

    if (sameNet) {
        classRow = new TPropertyEnum(tr("Net class:"), schematic->NetClassNames());
        if (TNetClass const* record = schematic->NetClass(netName)) {
            // A class record with an empty name is shown under the default class name.
            className = record->name.isEmpty() ? TNetClass::DefaultName() : record->name;
            classRow->SetCurrentText(className);
        }
        connect(classRow, &TPropertyEnum::sigTextChanged, this, &TPropertySetForNet::slotSetClass);
    }

    levelRow = new TPropertyEnum(tr("Level:"));
    levelRow->AddItem(tr("Default"), 0);
    // Levels 1 to 9 carry their own number as enum value, so a stored "3" selects 3 and 0 selects
    // Default.
    for (int level = 1; level <= 9; ++level)
        levelRow->AddItem(QString::number(level), level);
    // A text that is no number, such as a word an earlier version wrote, reads as no priority.
    levelRow->SetCurrentEnum(priority.toInt());
    connect(levelRow, &TPropertyEnum::sigTextChanged, this, &TPropertySetForNet::slotSetPrio);

    TNetModel const* table = schematic->netModel;
    // The colour comes from the net table row that holds netName.
    colorRow = new TPropertyColor(tr("Color:"), table->ColorSch(table->NetRow(netName)));
    connect(colorRow, &TPropertyColor::sigColorChanged, this, &TPropertySetForNet::slotSetColor);

    AddProperty(netRow);
    if (classRow)
        AddProperty(classRow);
    AddProperty(levelRow);
    AddProperty(colorRow);
}

QString TPropertySetForNet::PriorityOf(QString const& level)
{
    bool number = false;
    const int value = level.toInt(&number);
    // For example, "7" gives "7", while "Default", "0", "10" or an empty text give "0".
    return number && value >= 1 && value <= 9 ? QString::number(value) : QStringLiteral("0");
}

void TPropertySetForNet::slotSetClass(QString const& nc)
{
    // The chosen class name goes unchanged into one command for all collected nets.
    emit sigCmd(new TCmdNetClass(nets, nc, schematic->project));
}

void TPropertySetForNet::slotSetPrio(QString const& p)
{
    emit sigCmd(new TCmdNetPrio(nets, PriorityOf(p), schematic->project));
}

void TPropertySetForNet::slotSetColor(QColor const& c)
{
    emit sigCmd(new TCmdNetColorSch(nets, c, schematic));
}
