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
    Rename(oldName, name);
}

void TCmdPageRename::undo()
{
    Rename(name, oldName);
}

void TCmdPageRename::Rename(QString const& from, QString const& to)
{
    page->treeItem.setText(0, to);
    // An empty page text means "not placed": references renamed to it could never be told from
    // the unplaced components again, so a sheet without a name keeps its references.
    if (from.isEmpty() || to.isEmpty() || !page->schematic || !page->schematic->cmpModel)
        return;
    page->schematic->cmpModel->RenamePage(from, to);
}
