// Shared by the tests of the net tie commands and property sets: a project of two sheets, the
// first open in a schematic editor, and its board open in a board editor, with ties drawn on both.
#pragma once

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "tests/support/TBoardEditorStandIn.h"
#include "tests/support/TSchematicEditorStandIn.h"

#include <QTemporaryDir>

#include <memory>

namespace NetTieProject {

// Each editor owns the ties drawn in it.
struct Ties {
    QTemporaryDir dir;
    std::unique_ptr<TProject> project;
    TBoard* board = nullptr;
    std::unique_ptr<TSchematicEditorStandIn> sheet;
    std::unique_ptr<TBoardEditorStandIn> editor;

    explicit Ties(quint32 sync = 1)
    {
        project.reset(new TProject(dir.filePath("ties.kpr")));
        project->CreateSchPage("A", QSize(297, 210));
        project->CreateSchPage("B", QSize(297, 210));
        board = project->CreateBoard("PCB");
        project->sync = sync;
        sheet.reset(new TSchematicEditorStandIn(project.get()));
        editor.reset(new TBoardEditorStandIn(board));
    }

    ~Ties()
    {
        board->SetOpen(true, &editor->workspace);
        // The open sheet owns what its view shows only once the items are taken from the view.
        sheet->working->SaveTopItemsFromWorkspace();
        editor.reset();
        sheet.reset();
    }

    // On the open sheet, or handed to the second sheet's items, which then own it.
    TGraphicsNetTieSchItem* SheetTie(int id, QString const& name, bool secondSheet = false)
    {
        auto* tie = new TGraphicsNetTieSchItem(nullptr);
        tie->cid = id;
        tie->SetName(name);
        if (secondSheet)
            sheet->working->pages.at(1)->items << tie;
        else
            sheet->Draw(tie);
        return tie;
    }

    TGraphicsNetTiePcbItem* BoardTie(int id, QString const& name)
    {
        auto* tie = new TGraphicsNetTiePcbItem(nullptr);
        tie->cid = id;
        tie->SetLayer(Selvane::Top);
        editor->Draw(tie);
        tie->SetName(name);
        return tie;
    }

    // The board stays in its editor's scene, but the commands see it closed.
    void CloseBoard() { board->SetOpen(false, nullptr); }
};

} // namespace NetTieProject
