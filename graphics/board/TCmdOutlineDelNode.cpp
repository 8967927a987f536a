/*
 * Removes one outline node on redo and puts it back on undo, together with the arc flags of its
 * neighbours.
 */
#include "graphics/board/TCmdOutlineDelNode.h"

#include "graphics/board/TGraphicsOutlineItem.h"

TCmdOutlineDelNode::TCmdOutlineDelNode(TGraphicsOutlineItem* outline, int index)
    : outline(outline), index(index)
{
}

void TCmdOutlineDelNode::redo()
{
    const int n = outline->NodeCount();
    if (index < 0 || index >= n)
        return;
    auto clearArc = [&](int i) {
        if (!outline->IsArcNode(i))
            return -1;
        outline->SetArcNode(i, false);
        return i;
    };
    // Neighbours wrap around the closed outline: deleting node 0 of 5 looks at nodes 4 and 1,
    // whose indices are valid again once undo reinserts the node.
    previous = clearArc(index - 1 < 0 ? n - 1 : index - 1);
    next = clearArc(index + 1 == n ? 0 : index + 1);
    point = outline->Point(index);
    arc = outline->IsArcNode(index);
    outline->DeletePoint(index);
}

void TCmdOutlineDelNode::undo()
{
    outline->InsertPoint(index, arc, point);
    if (previous != -1)
        outline->SetArcNode(previous, true);
    if (next != -1)
        outline->SetArcNode(next, true);
}
