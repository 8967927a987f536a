// Shared by the tests of the board package commands: parts drawn on, or taken off, the sheet that a
// schematic editor shows beside the board, so that synchronisation makes and deletes their packages.
#pragma once

#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "tests/support/TBoardEditorStandIn.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QString>

namespace SyncedParts {

// A part of the component, asking for the library package of that name, drawn on the open sheet.
inline TGraphicsPartItem* Draw(TSchematicEditorStandIn& sheet, quint16 componentId, QString const& package)
{
    auto* part = new TGraphicsPartItem();
    part->componentId = componentId;
    part->packageName = package;
    part->SetRefDes(QStringLiteral("U%1").arg(componentId));
    sheet.Draw(part);
    return part;
}

// Deletes the part from the open sheet, as the user does.
inline void Remove(TSchematicEditorStandIn& sheet, TGraphicsPartItem* part)
{
    part->FromScene();
    delete part;
    // The sheet lets go of the deleted part at once.
    sheet.working->SaveTopItemsFromWorkspace();
}

// The package of the component on the board; null when there is none.
inline TGraphicsPackageItem* PackageOf(TBoardEditorStandIn const& editor, quint16 componentId)
{
    for (TGraphicsItem* item : editor.Shown(Selvane::ItemPackage)) {
        auto* package = static_cast<TGraphicsPackageItem*>(item);
        if (package->componentId == componentId)
            return package;
    }
    return nullptr;
}

} // namespace SyncedParts
