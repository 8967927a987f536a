// Undoable switch of a board outline node between corner and arc middle.
#pragma once

#include "application/TUndoCommand.h"
#include "graphics/GraphicsExport.h"

class TGraphicsOutlineItem;

class GRAPHICS_EXPORT TCmdOutlineArcNode : public TUndoCommand
{
public:
    // The outline must outlive the command.
    TCmdOutlineArcNode(TGraphicsOutlineItem* outline, int index);

    // Both directions toggle the node's arc flag.
    void undo() override;
    void redo() override;

    TGraphicsOutlineItem* outline;
    int index;
};
