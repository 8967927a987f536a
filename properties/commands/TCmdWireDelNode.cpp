/*
 * Joins two consecutive trace sections: the constructor checks the link and records the node, redo
 * stretches kept to the far end of removed, hands the last link of removed to kept and takes
 * removed off the scene, and undo shows removed again and splits at the node.
 */
#include "properties/commands/TCmdWireDelNode.h"

#include "graphics/board/TGraphicsWireItem.h"

TCmdWireDelNode::TCmdWireDelNode(TGraphicsWireItem* kept, TGraphicsWireItem* removed)
    : kept(kept), removed(removed)
{
    // Joining sections that do not follow each other would tie unrelated links together.
    if (!kept || !removed || kept == removed || kept->link2 != removed || removed->link1 != kept) {
        // With kept cleared, redo and undo do nothing and ownsRemoved stays false, so removed is
        // never deleted.
        this->kept = nullptr;
        return;
    }
    node = kept->Point2();
}

TCmdWireDelNode::~TCmdWireDelNode()
{
    if (ownsRemoved)
        delete removed;
}

void TCmdWireDelNode::redo()
{
    if (!kept)
        return;
    kept->SetPoint2(removed->Point2());
    kept->UnlinkFrom(removed);
    kept->link2 = nullptr;
    TGraphicsItem* last = removed->link2;
    if (last) {
        removed->UnlinkFrom(last);
        removed->link2 = nullptr;
        kept->LinkToLast(last);
    }
    removed->FromScene();
    ownsRemoved = true;
}

void TCmdWireDelNode::undo()
{
    if (!kept)
        return;
    removed->ToScene(kept->workspace);
    ownsRemoved = !removed->workspace;
    kept->SetPoint2(node);
    removed->SetPoint1(node);
    TGraphicsItem* last = kept->link2;
    if (last)
        kept->ReplaceLinkedItem(last, kept, removed);
    removed->link2 = last;
    kept->link2 = removed;
    removed->link1 = kept;
}
