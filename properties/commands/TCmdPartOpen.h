// Makes the switch from one part of a component to another a step of the editor's history; it
// changes no object, the editor shows the current part after each run.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

class TPart;

class PROPERTIES_EXPORT TCmdPartOpen : public TUndoCommand
{
public:
    TCmdPartOpen(TPart* from, TPart* to);

    void undo() override { current = from; }
    void redo() override { current = to; }

    // The part to show after the last run; null before the first.
    TPart* current = nullptr;
    TPart* to;
    TPart* from;
};
