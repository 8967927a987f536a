// Renames a schematic sheet: the name its navigator node shows and the sheet references of the
// component table of its schematic, so that the table's Page column and sheet filter keep its
// components.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QString>

class TSchPage;

class PROPERTIES_EXPORT TCmdPageRename : public TUndoCommand
{
public:
    // The sheet must outlive the command.
    TCmdPageRename(TSchPage* page, QString const& name);

    void undo() override;
    void redo() override;

    TSchPage* page;
    QString name;
    QString oldName;

private:
    void Rename(QString const& from, QString const& to);
};
