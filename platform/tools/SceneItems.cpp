#include "platform/tools/SceneItems.h"

#include "graphics/base/TGraphicsItem.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>

void ShowItems(TWorkspace* workspace, QList<TGraphicsItem*> const& items)
{
    if (!workspace)
        return;
    for (TGraphicsItem* item : items) {
        if (item)
            item->ToScene(workspace);
    }
}

QList<TGraphicsItem*> SceneTopItems(TWorkspace* workspace)
{
    QList<TGraphicsItem*> list;
    if (!workspace || !workspace->scene())
        return list;
    for (QGraphicsItem* item : workspace->scene()->items(Qt::AscendingOrder)) {
        if (item->parentItem())
            continue;
        if (auto* graphics = dynamic_cast<TGraphicsItem*>(item))
            list << graphics;
    }
    return list;
}

void DetachItems(TWorkspace* workspace)
{
    // The scene list is read once: FromScene changes it. Items already deleted by their owner
    // have left the scene by themselves, so only living items are touched.
    for (TGraphicsItem* item : SceneTopItems(workspace))
        item->FromScene();
}

void FitItems(TWorkspace* workspace)
{
    if (workspace)
        workspace->slotZoomToAll();
}
