/*
 * Reuses the connect steps in reverse: redo unlinks and records, and undo relinks.
 */
#include "properties/commands/TCmdPartDisconnect.h"

void TCmdPartDisconnect::redo()
{
    Apply(false);
}

void TCmdPartDisconnect::undo()
{
    Revert(false);
}
