// Shared by the tests of the project editors and the project program: a project of two wired sheets
// of parts, a title text on the first sheet and a board of packages and traces, written to a folder
// and read back.
#pragma once

#include "bench/project/ProjectGenerator.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"

#include <QDir>
#include <QString>

#include <memory>

namespace ProjectFixture {

// The text of the first sheet that the tests change.
inline QString TitleText()
{
    return QStringLiteral("Amplifier");
}

// Writes the project "<folder>/<name>/<name>.kpr" and gives it read back from there; null when
// it could not be written.
inline std::unique_ptr<TProject> MakeProject(QString const& folder, QString const& name, bool withBoard = true)
{
    const QString dir = folder + QLatin1Char('/') + name;
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".kpr");
    {
        TProject project(path);
        ProjectGenerator::FillProject(project, 2, 3, 6, 7);
        TSchPage* first = project.schematic->pages.first();
        auto* title = new TGraphicsTextItem(nullptr);
        title->text = TitleText();
        title->layer = Selvane::SchPrimitive;
        title->setPos(20 * ProjectGenerator::mm, -20 * ProjectGenerator::mm);
        first->items << title;
        first->CreateItemDefines(first->items);
        if (withBoard) {
            TBoard* board = project.CreateBoard(QStringLiteral("PCB"));
            ProjectGenerator::BoardShape shape;
            shape.packages = 4;
            shape.maxPads = 6;
            shape.maxNet = 4;
            QList<TGraphicsItem*> items = ProjectGenerator::MakeBoardItems(project, shape, 11);
            board->CreateItemDefines(items);
            while (!items.isEmpty())
                delete items.takeLast();
        }
        project.sync = 1;
        if (!project.SaveProject(true, false))
            return nullptr;
    }
    std::unique_ptr<TProject> project(new TProject(path));
    return project->LoadFailed() ? nullptr : std::move(project);
}

// The title text among the items, or null.
inline TGraphicsTextItem* Title(QList<TGraphicsItem*> const& items)
{
    for (TGraphicsItem* item : items) {
        auto* text = dynamic_cast<TGraphicsTextItem*>(item);
        if (text && text->text == TitleText())
            return text;
    }
    return nullptr;
}

} // namespace ProjectFixture
