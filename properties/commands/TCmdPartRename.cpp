/*
 * Renames a library part, with the old name read at construction; every run carries the
 * SymbolChange flag.
 */
#include "properties/commands/TCmdPartRename.h"

#include "objects/library/TPart.h"
#include "properties/commands/TCmdFlags.h"

TCmdPartRename::TCmdPartRename(TPart* part, QString const& name)
    : part(part)
    , name(name)
    , oldName(part->Name())
{
    flags |= TCmdFlags::SymbolChange;
}

void TCmdPartRename::redo()
{
    part->SetName(name);
}

void TCmdPartRename::undo()
{
    part->SetName(oldName);
}
