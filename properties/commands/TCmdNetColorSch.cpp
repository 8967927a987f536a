/*
 * Undoable change of the schematic colour of named nets: redo gives every net the new colour, undo
 * gives each its recorded colour by position.
 */
#include "properties/commands/TCmdNetColorSch.h"

#include "objects/project/TNetModel.h"
#include "objects/project/TSchematic.h"

TCmdNetColorSch::TCmdNetColorSch(QStringList const& nets, QColor const& color, TSchematic* schematic)
    : schematic(schematic)
    , nets(nets)
    , color(color)
{
    // Read before anything changes, one entry per net in the same order, so undo can pair nets and
    // oldColors by index.
    TNetModel const* model = schematic->netModel;
    for (QString const& net : nets)
        oldColors << model->ColorSch(model->NetRow(net));
}

void TCmdNetColorSch::redo()
{
    for (QString const& net : qAsConst(nets))
        schematic->SetNetColor(net, color);
}

void TCmdNetColorSch::undo()
{
    for (int i = 0; i < nets.size(); ++i)
        schematic->SetNetColor(nets.at(i), oldColors.at(i));
}
