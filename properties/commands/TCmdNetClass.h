// Sets the net class of nets in the net table of the open schematic editor; classes the schematic
// does not define are refused. Items are not touched.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QStringList>

class TProject;

class PROPERTIES_EXPORT TCmdNetClass : public TUndoCommand
{
public:
    TCmdNetClass(QStringList const& nets, QString const& netClass, TProject* project);

    void undo() override;
    void redo() override;

    void SetClass(QString const& net, QString const& netClass);

    TProject* project;
    QStringList nets;
    QString netClass;
    // Parallel to the nets once recorded: at construction while a schematic editor is open, else
    // at the first run that finds one.
    QStringList oldClasses;

private:
    void RecordOldClasses();
};
