#include "application/TUndoCommand.h"

namespace {
// Commands are made on the GUI thread only, so a plain counter serves.
qint32 serialCounter = 1000;
}

TUndoCommand::TUndoCommand(QUndoCommand* parent)
    : QUndoCommand(parent)
{
    flags = 0;
    serial = ++serialCounter;
}

TUndoCommand::~TUndoCommand() = default;
