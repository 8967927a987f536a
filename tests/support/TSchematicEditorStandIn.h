// Shared by the tests of the project documents: stands in for the schematic editor window. It
// shows a working copy of the project's schematic in a schematic workspace (with its own scene),
// makes that copy the project's `editorSchematic` and sets the open and active flags as the
// editor does; everything is taken back when it goes.
#pragma once

#include "graphics/base/TGraphicsItem.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "workspace/TWorkspace.h"

class TSchematicEditorStandIn
{
public:
    // Opens the sheet at `page` (0-based) of the project's schematic, which must exist.
    explicit TSchematicEditorStandIn(TProject* project, int page = 0)
        : project(project)
        , workspace(Selvane::WorkspaceSchematic)
    {
        working = new TSchematic(*project->schematic);
        working->view = &workspace;
        working->open = true;
        project->schematic->open = true;
        project->editorSchematic = working;
        // The editor makes the items of every sheet of its copy, which carries only their lines.
        for (TSchPage* sheet : working->pages)
            sheet->SetGraphicsItems(sheet->CreateItemsFromDefines());
        working->pages.at(page)->SetActive(true);
        project->schematic->pages.at(page)->SetActive(true);
        for (TGraphicsItem* item : working->pages.at(page)->items)
            item->ToScene(&workspace);
    }

    ~TSchematicEditorStandIn()
    {
        if (project->editorSchematic == working)
            project->editorSchematic = nullptr;
        if (project->schematic) {
            project->schematic->open = false;
            for (TSchPage* page : project->schematic->pages)
                page->SetOpen(false);
        }
        delete working; // its items leave the scene before the workspace goes
    }

    // Draws an item on the open sheet, as the user would; the sheet owns it once the items are
    // taken from the workspace.
    void Draw(TGraphicsItem* item) { item->ToScene(&workspace); }

    // Takes the items shown into the lines of the project's sheets, as the editor does at every
    // change.
    void Store()
    {
        working->SaveTopItemsFromWorkspace();
        for (int k = 0; k < working->pages.size(); ++k) {
            TSchPage* page = working->pages.at(k);
            page->CreateItemDefines(page->items);
            project->schematic->pages.at(k)->defines = page->defines;
        }
    }

    TProject* project;
    TWorkspace workspace;
    TSchematic* working = nullptr;
};
