#include "graphics/board/TCmdOutlineAddNode.h"

#include "graphics/board/TGraphicsOutlineItem.h"

// The point is mapped into the outline's own coordinates once, here; redo always inserts it as a
// corner, not an arc node.
TCmdOutlineAddNode::TCmdOutlineAddNode(TGraphicsOutlineItem* outline, QPointF const& scene, int index)
    : outline(outline), point(outline->mapFromScene(scene)), index(index)
{
}

void TCmdOutlineAddNode::redo()
{
    if (index != -1)
        outline->InsertPoint(index, false, point);
}

void TCmdOutlineAddNode::undo()
{
    if (index != -1)
        outline->DeletePoint(index);
}
