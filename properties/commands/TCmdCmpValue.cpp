/*
 * Writes component values into the schematic's component table, the matching sheet parts and,
 * while sync is 1, the matching board packages. Undo and redo share SetValue with different lists.
 */
#include "properties/commands/TCmdCmpValue.h"

#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchematic.h"
#include "properties/commands/TCmdBoardItems.h"

TCmdCmpValue::TCmdCmpValue(QList<unsigned short> const& ids, QString const& value, TProject* project)
    : project(project)
{
    for (unsigned short id : ids) {
        this->ids << id;
        newValues << value;
    }
}

void TCmdCmpValue::SetValue(QStringList const& values)
{
    TSchematic* schematic = project->editorSchematic;
    if (!schematic || !schematic->cmpModel)
        return;
    TCmpModel* table = schematic->cmpModel;
    // Old values are captured only on the first run that reaches the table; later runs reuse them.
    const bool record = oldValues.isEmpty();

    QList<TGraphicsPackageItem*> packages;
    // Packages are gathered only when sync equals 1. Packages with component id 0 are skipped,
    // since no component has that id.
    if (project->sync == 1)
        for (TGraphicsItem* item : TCmdBoardItems::Shown(project))
            if (item->type() == Selvane::ItemPackage) {
                auto* package = static_cast<TGraphicsPackageItem*>(item);
                if (package->componentId != 0)
                    packages << package;
            }
    const QList<TGraphicsPartItem*> parts = schematic->PartItems(0);

    for (int i = 0; i < ids.size(); ++i) {
        const unsigned short id = ids.at(i);
        TCmpModelItem* component = table->CmpModelItem(id);
        if (!component) {
            // An empty placeholder keeps oldValues parallel to ids, so index i still matches
            // component i.
            if (record)
                oldValues << QString();
            continue;
        }
        if (record)
            oldValues << component->value;
        // When an undo records, `values` is the list just recorded into: the value stays.
        const QString value = values.at(i);
        component->value = value;
        for (TGraphicsPartItem* part : parts)
            if (part->componentId == id)
                part->SetValue(value);
        for (TGraphicsPackageItem* package : qAsConst(packages))
            if (package->componentId == id)
                package->SetValue(value);
    }
    table->UpdateCount();
}
