// Takes the bus entries of the given buses off the sheet with their links to the bus and to their
// net wires, and puts them back linked as they were. While they are off the sheet the command
// owns them.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdMerge.h"

#include <QList>
#include <QVector>

class TGraphicsBusEntryItem;
class TGraphicsBusItem;
class TGraphicsItem;
class TGraphicsSectionItem;
class TWorkspace;

class PROPERTIES_EXPORT TCmdBusEntryDisconnect : public TUndoCommand
{
public:
    // Items other than buses are ignored; the entries of a bus listed twice are recorded twice.
    explicit TCmdBusEntryDisconnect(QList<TGraphicsItem*> const& items);
    // Deletes the entries, each once, while the command is done; none while it is undone or
    // when they were never shown.
    ~TCmdBusEntryDisconnect() override;

    void undo() override;
    void redo() override;
    int id() const override { return TCmdMerge::BusEntryDisconnect; }
    // Absorbs a newer disconnection that found no entry.
    bool mergeWith(QUndoCommand const* other) override;

    QVector<TGraphicsBusEntryItem*> entries;
    // Parallel to the entries: the bus, the net wire (or null) and whether the entry held the
    // wire's first end.
    QVector<TGraphicsBusItem*> buses;
    QVector<TGraphicsSectionItem*> wires;
    QVector<bool> firstEnds;
    // The view the entries were shown in; null when the first bus was in none.
    TWorkspace* workspace = nullptr;
    // Set by redo, cleared by undo: whether the entries are off the sheet and the command's.
    bool done = false;
};
