/*
 * Sets a net's board colour in the net table of the schematic editor and on the matching items of
 * the open board. The old colour is captured once, at construction or at the first run that finds
 * a table.
 */
#include "properties/commands/TCmdNetColorPcb.h"

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchematic.h"
#include "properties/commands/TCmdBoardItems.h"

TCmdNetColorPcb::TCmdNetColorPcb(QString const& net, QColor const& color, TProject* project)
    : project(project)
    , net(net)
    , color(color)
{
    RecordOldColor();
}

TNetModel* TCmdNetColorPcb::NetTable() const
{
    return project->editorSchematic ? project->editorSchematic->netModel : nullptr;
}

void TCmdNetColorPcb::RecordOldColor()
{
    TNetModel const* table = NetTable();
    // The oldRecorded flag, not the validity of oldColor, marks the capture, because an invalid
    // colour is a real old value.
    if (oldRecorded || !table || net.isEmpty())
        return;
    oldColor = table->ColorPcb(table->NetRow(net));
    oldRecorded = true;
}

void TCmdNetColorPcb::redo()
{
    RecordOldColor();
    SetColor(net, color);
}

void TCmdNetColorPcb::undo()
{
    // Recording here (no redo reached a net table) writes the present colour back: no change.
    RecordOldColor();
    SetColor(net, oldColor);
}

void TCmdNetColorPcb::SetColor(QString const& net, QColor const& color)
{
    TNetModel* table = NetTable();
    if (!table)
        return;
    table->SetColorPcb(net, color);
    // Board items are matched by their net name and recoloured through their alternate colour.
    for (TGraphicsItem* item : TCmdBoardItems::Shown(project))
        if (item->Net() == net)
            item->SetAltColor(color);
}
