// Joins a board trace section with the section that follows it, removing the node between them.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QPointF>

class TGraphicsWireItem;

class PROPERTIES_EXPORT TCmdWireDelNode : public TUndoCommand
{
public:
    // `removed` must be the last link of `kept`; otherwise the command does nothing.
    TCmdWireDelNode(TGraphicsWireItem* kept, TGraphicsWireItem* removed);
    // Deletes the removed section while it is off the scene.
    ~TCmdWireDelNode() override;

    void redo() override;
    void undo() override;

    TGraphicsWireItem* kept;
    TGraphicsWireItem* removed;
    bool atSecondPoint = true;
    QPointF node;

private:
    bool ownsRemoved = false;
};
