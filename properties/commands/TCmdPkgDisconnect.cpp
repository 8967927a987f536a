/*
 * Reuses the connect steps in reverse: redo unlinks and records, and undo relinks.
 */
#include "properties/commands/TCmdPkgDisconnect.h"

void TCmdPkgDisconnect::redo()
{
    Apply(false);
}

void TCmdPkgDisconnect::undo()
{
    Revert(false);
}
