// Shared by the tests of the board packages: a project whose cache holds one library package made
// of the given items, with its board open in a board editor.
#pragma once

#include "graphics/board/TGraphicsPackageItem.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "tests/support/TBoardEditorStandIn.h"

#include <QTemporaryDir>

#include <memory>

struct PackageBoard {
    QTemporaryDir dir;
    std::unique_ptr<TProject> project;
    std::unique_ptr<TBoardEditorStandIn> editor;
    QString packageName;

    PackageBoard(QString const& name, QList<TGraphicsItem*> const& items)
        : packageName(name)
    {
        project.reset(new TProject(dir.filePath("board.kpr")));
        auto* package = new TPackage(name);
        project->cacheLibrary->AddPackage(package, false);
        package->SetGraphicsItems(items);
        editor.reset(new TBoardEditorStandIn(project->CreateBoard("PCB")));
    }

    TBoard* board() const { return project->board; }

    // The library package drawn on the board, as the user places it; the editor owns it.
    TGraphicsPackageItem* Place()
    {
        TGraphicsPackageItem* package = project->cacheLibrary->FindPackage(packageName)->CreatePackageItem(nullptr);
        editor->Draw(package);
        return package;
    }
};
