/*
 * Splits a trace section: the constructor finds the node, the first redo copies the section, and
 * each redo makes the section end and the copy start at the node and moves the far link to the
 * copy; undo joins them back and takes the copy off the scene.
 */
#include "properties/commands/TCmdWireAddNode.h"

#include "graphics/board/TGraphicsWireItem.h"

TCmdWireAddNode::TCmdWireAddNode(TGraphicsWireItem* section, QPointF const& point)
    : section(section)
{
    const QPointF a = section->Point1();
    const QPointF d = section->Point2() - a;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    // The foot of the perpendicular; with no direction the section's own point.
    if (length2 > 0) {
        // E.g. with a = (0,0), Point2 = (10,0) and point = (4,3), t = 40/100 = 0.4 and the node is
        // (4,0); t is not clamped, so the node can lie beyond an end.
        const double t = ((point.x() - a.x()) * d.x() + (point.y() - a.y()) * d.y()) / length2;
        node = a + t * d;
    } else {
        node = a;
    }
}

TCmdWireAddNode::~TCmdWireAddNode()
{
    if (ownsCopy)
        delete copy;
}

void TCmdWireAddNode::redo()
{
    if (!copy) {
        copy = dynamic_cast<TGraphicsWireItem*>(section->CreateCopy());
        if (!copy)
            return;
    }
    copy->ToScene(section->workspace);
    // A section shown nowhere stays the command's.
    ownsCopy = !copy->workspace;
    const QPointF end = copy->Point2();
    section->SetPoint2(node);
    copy->SetPoint1(node);
    copy->SetPoint2(end);
    TGraphicsItem* last = section->link2;
    if (last) {
        copy->link2 = last;
        section->ReplaceLinkedItem(last, section, copy);
    }
    section->link2 = copy;
    copy->link1 = section;
}

void TCmdWireAddNode::undo()
{
    if (!copy)
        return;
    section->SetPoint2(copy->Point2());
    TGraphicsItem* last = copy->link2;
    section->link2 = last;
    if (last)
        section->ReplaceLinkedItem(last, copy, section);
    copy->link1 = nullptr;
    copy->link2 = nullptr;
    copy->FromScene();
    ownsCopy = true;
}
