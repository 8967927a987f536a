#include "properties/commands/TCmdPageRename.h"

#include "objects/project/TCmpModel.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"

TCmdPageRename::TCmdPageRename(TSchPage* page, QString const& name)
    : page(page)
    , name(name)
    , oldName(page->treeItem.text(0))
{
}

void TCmdPageRename::redo()
{
    page->treeItem.setText(0, name);
    // The records name sheets by their names alone: only while each of the two names belongs to
    // this sheet alone can the records be told apart, and only then do they follow the sheet. An
    // empty name means "not placed", so a sheet without a name keeps its references too.
    renamedRecords = !oldName.isEmpty() && !name.isEmpty() && page->schematic && page->schematic->cmpModel
                     && !OtherSheetNamed(oldName) && !OtherSheetNamed(name);
    if (renamedRecords)
        page->schematic->cmpModel->RenamePage(oldName, name);
}

void TCmdPageRename::undo()
{
    page->treeItem.setText(0, oldName);
    if (renamedRecords && page->schematic && page->schematic->cmpModel)
        page->schematic->cmpModel->RenamePage(name, oldName);
    renamedRecords = false;
}

bool TCmdPageRename::OtherSheetNamed(QString const& sheetName) const
{
    for (TSchPage const* other : qAsConst(page->schematic->pages))
        if (other != page && other->treeItem.text(0) == sheetName)
            return true;
    return false;
}
