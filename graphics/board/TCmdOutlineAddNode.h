// Undoable insertion of a corner node into a board outline.
#pragma once

#include "application/TUndoCommand.h"
#include "graphics/GraphicsExport.h"

#include <QPointF>

class TGraphicsOutlineItem;

class GRAPHICS_EXPORT TCmdOutlineAddNode : public TUndoCommand
{
public:
    // The outline must outlive the command; an index of -1 makes a command that does nothing.
    TCmdOutlineAddNode(TGraphicsOutlineItem* outline, QPointF const& scene, int index);

    void undo() override;
    void redo() override;

    TGraphicsOutlineItem* outline;
    QPointF point;
    int index;
};
