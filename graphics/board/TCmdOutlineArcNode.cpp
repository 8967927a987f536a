/*
 * Toggles the arc flag of one outline node; undo repeats the toggle, since two toggles restore the
 * flag.
 */
#include "graphics/board/TCmdOutlineArcNode.h"

#include "graphics/board/TGraphicsOutlineItem.h"

TCmdOutlineArcNode::TCmdOutlineArcNode(TGraphicsOutlineItem* outline, int index)
    : outline(outline), index(index)
{
}

void TCmdOutlineArcNode::redo()
{
    outline->SetArcNode(index, !outline->IsArcNode(index));
}

void TCmdOutlineArcNode::undo()
{
    redo();
}
