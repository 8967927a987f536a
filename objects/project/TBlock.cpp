/*
 * Keeps a navigator node of kind "Block" with an optional schematic the block owns. Copying makes
 * a new schematic from the other's, and the destructor deletes it.
 */
#include "objects/project/TBlock.h"

#include "objects/project/TSchematic.h"

#include <QIcon>

TBlock::TBlock(QString const& name)
    : TObject(name)
{
    treeItem.setData(0, Qt::UserRole, QStringLiteral("Block"));
    // The same picture whatever the theme.
    treeItem.setIcon(0, QIcon(QStringLiteral(":/objects/projectItem.png")));
    if (treeItem.treeWidget())
        treeItem.setExpanded(true);
}

TBlock::TBlock(TBlock const& other)
    : TObject(other.treeItem.text(0))
{
    description = other.description;
    CopySchematic(other);
}

TBlock& TBlock::operator=(TBlock const& other)
{
    if (this == &other)
        return *this;
    // The old schematic is deleted before CopySchematic replaces the pointer, so this block never
    // holds two.
    delete schematic;
    schematic = nullptr;
    treeItem.setText(0, other.treeItem.text(0));
    description = other.description;
    CopySchematic(other);
    return *this;
}

TBlock::~TBlock()
{
    delete schematic;
}

void TBlock::CopySchematic(TBlock const& other)
{
    active = false;
    schematic = other.schematic ? new TSchematic(*other.schematic) : nullptr;
}
