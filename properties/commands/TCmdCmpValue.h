// Sets the value of placed components in the three places that keep it: the component table of
// the open schematic editor, every part of the components on the sheets and, while the project
// keeps its board synchronised and the board is open, their packages there.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QList>
#include <QStringList>

class TProject;

class PROPERTIES_EXPORT TCmdCmpValue : public TUndoCommand
{
public:
    TCmdCmpValue(QList<unsigned short> const& ids, QString const& value, TProject* project);

    void undo() override { SetValue(oldValues); }
    void redo() override { SetValue(newValues); }

    // Value i for component i; ids without a record are skipped. The first run that finds a
    // schematic editor records the old values first.
    void SetValue(QStringList const& values);

    TProject* project;
    QList<unsigned short> ids;
    QStringList oldValues;
    QStringList newValues;
};
