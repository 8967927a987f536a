#include "properties/commands/TCmdPkgPos.h"

#include "graphics/board/TGraphicsPackageItem.h"

TCmdPkgPos::TCmdPkgPos(TGraphicsPackageItem* package, QPointF const& position)
    : package(package), position(position)
{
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
