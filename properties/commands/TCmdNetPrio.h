// Sets the rat-line priority of nets in the net table of the open schematic editor and, while the
// board is open, on their rat lines there, then applies the board's priority filter again.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QStringList>

class TProject;

class PROPERTIES_EXPORT TCmdNetPrio : public TUndoCommand
{
public:
    // The priority is a one-digit text; the table stores any text, a rat line reads anything
    // else as 0.
    TCmdNetPrio(QStringList const& nets, QString const& priority, TProject* project);

    void undo() override;
    void redo() override;

    TProject* project;
    QStringList nets;
    QString priority;
    // Parallel to the nets once recorded: at construction while a schematic editor is open, else
    // at the first run that finds one.
    QStringList oldPriorities;

private:
    void RecordOldPriorities();
    // Net i gets priority i; nets beyond the list are skipped.
    void SetPriorities(QStringList const& priorities);
};
