// Splits a board trace section in two at a node, so that the two halves can be routed apart.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QPointF>

class TGraphicsWireItem;

class PROPERTIES_EXPORT TCmdWireAddNode : public TUndoCommand
{
public:
    // The node is the point of the section's line nearest to `point`; a section of no length
    // is split at its own point.
    TCmdWireAddNode(TGraphicsWireItem* section, QPointF const& point);
    // Deletes the second section while it is off the scene.
    ~TCmdWireAddNode() override;

    void redo() override;
    void undo() override;

    TGraphicsWireItem* section;
    // Made on the first redo and shown again by every later one, so that later commands holding
    // it stay valid across undo and redo.
    TGraphicsWireItem* copy = nullptr;
    QPointF node;

private:
    bool ownsCopy = false;
};
