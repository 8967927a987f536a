// Renames a part (symbol section) of a library component: the name its navigator node shows.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QString>

class TPart;

class PROPERTIES_EXPORT TCmdPartRename : public TUndoCommand
{
public:
    // The part must outlive the command.
    TCmdPartRename(TPart* part, QString const& name);

    void undo() override;
    void redo() override;

    TPart* part;
    QString name;
    QString oldName;
};
