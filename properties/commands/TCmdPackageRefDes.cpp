/*
 * Sets the reference designator or the value text of selected board packages. Which text is set is
 * chosen by which. Redo and undo first drop packages gone from the board, then write only packages
 * not owned by the schematic, and changed records which ones were written.
 */
#include "properties/commands/TCmdPackageRefDes.h"

#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>
#include <QSet>

namespace {

// The packages on the scene of the workspace that shows the project's board, in the scene's order;
// none while the board is not shown.
QList<TGraphicsPackageItem*> BoardPackages(TProject const* project)
{
    QList<TGraphicsPackageItem*> packages;
    // Any missing link means no packages, and the command then holds no items.
    if (!project || !project->board || !project->board->workspace || !project->board->workspace->scene())
        return packages;
    for (QGraphicsItem* item : project->board->workspace->scene()->items()) {
        if (item->type() == Selvane::ItemPackage)
            packages.append(static_cast<TGraphicsPackageItem*>(item));
    }
    return packages;
}

} // namespace

TCmdPackageRefDes::TCmdPackageRefDes(QString const& refDes, TProject* project)
    : TCmdPackageRefDes(refDes, project, Text::RefDes)
{
}

TCmdPackageRefDes::TCmdPackageRefDes(QString const& text, TProject* project, Text which)
    : TCmdProperty(text), project(project), which(which)
{
    for (TGraphicsPackageItem* package : BoardPackages(project)) {
        // Packages owned by the schematic are never taken, so they get no old value.
        if (package->IsFlag(TGraphicsItem::FlagSelected) && !OwnedBySchematic(package))
            Take(package);
    }
    // Nothing has been changed yet, one flag per taken package.
    changed = QVector<bool>(items.size(), false).toList();
}

bool TCmdPackageRefDes::OwnedBySchematic(TGraphicsPackageItem* item) const
{
    // A component id of 0 means the package has no schematic component, so it stays editable even
    // when synchronised.
    return project && project->sync == 1 && item->componentId != 0;
}

void TCmdPackageRefDes::ExistItems()
{
    const QList<TGraphicsPackageItem*> onBoard = BoardPackages(project);
    const QSet<TGraphicsPackageItem*> present(onBoard.begin(), onBoard.end());
    // Walks backwards so removing an entry does not shift the ones still to be checked. items,
    // oldValues and changed stay parallel.
    for (int i = items.size() - 1; i >= 0; --i) {
        if (present.contains(items.at(i)))
            continue;
        items.removeAt(i);
        oldValues.removeAt(i);
        changed.removeAt(i);
    }
}

void TCmdPackageRefDes::redo()
{
    ExistItems();
    for (int i = 0; i < items.size(); ++i) {
        // Worked out again at each redo, so a package that became owned since construction is
        // skipped.
        changed[i] = !OwnedBySchematic(items.at(i));
        if (changed.at(i))
            Apply(items.at(i), value);
    }
}

void TCmdPackageRefDes::undo()
{
    ExistItems();
    for (int i = 0; i < items.size(); ++i) {
        if (changed.at(i))
            Apply(items.at(i), oldValues.at(i));
        // Cleared so that a second undo without a redo writes nothing.
        changed[i] = false;
    }
}

QString TCmdPackageRefDes::Read(TGraphicsPackageItem* item) const
{
    return which == Text::RefDes ? item->refDes : item->value;
}

void TCmdPackageRefDes::Apply(TGraphicsPackageItem* item, QString const& text)
{
    if (which == Text::RefDes)
        item->SetRefDes(text);
    else
        item->SetValue(text);
}
