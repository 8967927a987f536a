/*
 * Renames ports and keeps the net table and a synchronised board in step with them. The
 * constructor reads each port's shown name before anything changes. Redo adds a row for the new
 * name when the table lacks one, moves every port onto that net, then deletes the rows of the
 * replaced nets that no net item on any page still carries, keeping those rows. Undo deletes the
 * added row, re-adds the kept rows and gives each port its old name and net. Both end by
 * re-deriving pad nets on an open board when the project is synchronised.
 */
#include "properties/commands/TCmdPortName.h"

#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "graphics/schematic/TGraphicsSectionItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TNetClass.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"

#include <QSet>

TCmdPortName::TCmdPortName(QList<TGraphicsPortItem*> ports, QString const& name, TSchematic* schematic)
    : schematic(schematic)
    , ports(ports)
    , name(name)
{
    // Parallel to the ports: undo gives port i the name read here.
    for (TGraphicsPortItem* port : ports)
        oldNames << port->nameText->text;
}

void TCmdPortName::redo()
{
    TNetModel* model = schematic->netModel;
    // addedNet is set only when the row is missing, so undo deletes only a row this command made;
    // undo clears it and the next redo checks again.
    if (!model->HasNet(name)) {
        addedNet = name;
        model->AddNet(name, TNetClass::DefaultName(), QString(), QString(), 0);
    }

    QStringList replaced;
    for (TGraphicsPortItem* port : qAsConst(ports)) {
        const QString net = port->Net();
        // Empty nets are skipped and each net is listed once: two ports on net A give a single
        // entry.
        if (!net.isEmpty() && !replaced.contains(net))
            replaced << net;
        port->ChangeNet(name, model->ColorSch(model->NetRow(name)));
    }

    // Only wires keep a net alive: a name still shown by a port or a pin alone loses its row.
    schematic->SaveTopItemsFromWorkspace();
    QSet<QString> carried;
    for (TSchPage const* page : qAsConst(schematic->pages))
        for (TGraphicsItem const* item : page->items)
            if (item->type() == Selvane::ItemNet && replaced.contains(item->Net()))
                carried.insert(item->Net());
    for (QString const& net : qAsConst(replaced)) {
        if (carried.contains(net))
            continue;
        // DeleteNet hands back the removed row; an empty result is not kept, so undo re-adds only
        // real rows.
        const QVector<QVariant> row = model->DeleteNet(net);
        if (!row.isEmpty())
            removedRows << row;
    }

    if (Synchronised())
        UpdatePCB();
}

void TCmdPortName::undo()
{
    TNetModel* model = schematic->netModel;
    if (!addedNet.isEmpty()) {
        model->DeleteNet(addedNet);
        addedNet.clear();
    }
    // Back at the end of the table, the last removed first.
    while (!removedRows.isEmpty())
        model->AddNet(removedRows.takeLast());

    for (int i = 0; i < ports.size(); ++i) {
        TGraphicsPortItem* port = ports.at(i);
        QString const& old = oldNames.at(i);
        // The name is set first, then the port joins the net of that name with its colour.
        port->SetName(old);
        port->ChangeNet(old, model->ColorSch(model->NetRow(old)));
    }

    if (Synchronised())
        UpdatePCB();
}

bool TCmdPortName::Synchronised() const
{
    // Synchronised only when the project's sync field equals 1; a schematic with no project never
    // is.
    return schematic->project && schematic->project->sync == 1;
}

QList<unsigned short> TCmdPortName::PadNetIds() const
{
    QList<unsigned short> ids;
    // Zero and repeated ids are dropped: ids 5, 0, 5, 7 give the list 5, 7.
    auto add = [&ids](int id) {
        if (id != 0 && !ids.contains(static_cast<unsigned short>(id)))
            ids << static_cast<unsigned short>(id);
    };
    for (TGraphicsPortItem* port : ports) {
        TGraphicsSectionItem* section = port->pin ? port->pin->linkedSection : nullptr;
        // Ports with no pin, or whose pin's section is not a net item, add nothing.
        if (!section || section->type() != Selvane::ItemNet)
            continue;
        for (TGraphicsItem* item : section->Fragment()) {
            // Only pins with a parent count: a part gives its component id, a net tie its cid, and
            // any other parent is ignored.
            QGraphicsItem* parent = item->type() == Selvane::ItemPin ? item->parentItem() : nullptr;
            if (!parent)
                continue;
            if (parent->type() == Selvane::ItemPart)
                add(static_cast<TGraphicsPartItem*>(parent)->componentId);
            else if (parent->type() == Selvane::ItemNetTieSch)
                add(static_cast<TGraphicsNetTieSchItem*>(parent)->cid);
        }
    }
    return ids;
}

void TCmdPortName::UpdatePCB()
{
    TBoard* board = schematic->project ? schematic->project->board : nullptr;
    if (!board || !board->open)
        return;
    const QList<unsigned short> ids = PadNetIds();
    // With no ids the board is not asked to do anything.
    if (ids.isEmpty())
        return;
    board->UpdatePadNets(ids, false);
}
