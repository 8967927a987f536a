/*
 * Moves a package by setting a one-point geometry on the first redo and storing what that
 * produced, then replays the stored geometry on later redos. Undo puts back the recorded geometry
 * and the new flag.
 */
#include "properties/commands/TCmdPkgPos.h"

#include "graphics/board/TGraphicsPackageItem.h"
#include "properties/commands/TCmdMerge.h"

TCmdPkgPos::TCmdPkgPos(TGraphicsPackageItem* package, QPointF const& position)
    : package(package), position(position)
{
    // With a null package, the command's runs do nothing.
    if (package) {
        before = package->Geometry();
        wasNew = package->isNew;
    }
}

void TCmdPkgPos::redo()
{
    if (!package)
        return;
    if (!after.isEmpty()) {
        package->SetGeometry(after);
        return;
    }
    package->SetGeometry(QPolygonF(QVector<QPointF>{position}));
    after = package->Geometry();
}

void TCmdPkgPos::undo()
{
    if (!package)
        return;
    package->SetGeometry(before);
    package->isNew = wasNew;
}

int TCmdPkgPos::id() const
{
    return TCmdMerge::PkgPos;
}

bool TCmdPkgPos::mergeWith(QUndoCommand const* other)
{
    auto const* newer = dynamic_cast<TCmdPkgPos const*>(other);
    if (!newer || newer == this || newer->package != package)
        return false;
    position = newer->position;
    // QUndoStack runs the newer command's redo before merging, so its after is already filled.
    after = newer->after;
    return true;
}
