// Renames a schematic sheet: the name its navigator node shows and the sheet references of the
// component table of its schematic, so that the table's Page column and sheet filter keep its
// components. Where another sheet has the old or the new name the references stay as they are.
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
    bool OtherSheetNamed(QString const& sheetName) const;

    // Whether the last redo renamed the component records, so that undo renames them back.
    bool renamedRecords = false;
};
