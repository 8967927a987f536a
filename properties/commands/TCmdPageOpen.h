// Makes the switch from one sheet to another (by number) a step of a schematic editor's history;
// it changes no object, the editor asks which sheet to open after each run.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

class PROPERTIES_EXPORT TCmdPageOpen : public TUndoCommand
{
public:
    TCmdPageOpen(unsigned char from, unsigned char to);

    void undo() override { current = from; }
    void redo() override { current = to; }

    // 0 at the first question after construction (the editor shows that sheet already), later
    // the sheet of the last run.
    unsigned char OpeningPageId();

    unsigned char current = 0;
    unsigned char to;
    unsigned char from;
    bool firstQuery = true;
};
