// Undoable removal of a board outline node; neighbouring arcs, which need the node, become
// corners and come back on undo.
#pragma once

#include "application/TUndoCommand.h"
#include "graphics/GraphicsExport.h"

#include <QPointF>

class TGraphicsOutlineItem;

class GRAPHICS_EXPORT TCmdOutlineDelNode : public TUndoCommand
{
public:
    // The outline must outlive the command.
    TCmdOutlineDelNode(TGraphicsOutlineItem* outline, int index);

    void undo() override;
    void redo() override;

    TGraphicsOutlineItem* outline;
    int index;
    QPointF point;
    bool arc = false;
    // Neighbours whose arc flag redo cleared; -1 when it had none.
    int previous = -1;
    int next = -1;
};
