// The rat lines of a board's scene as each pad lists them, so that a board whose lines were
// updated can be compared with the same board whose lines were all made afresh.
#pragma once

#include "application/Selvane.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"

#include <QGraphicsScene>
#include <QList>
#include <QStringList>

inline QList<TGraphicsRatLineItem*> RatLinesOf(QGraphicsScene* scene)
{
    QList<TGraphicsRatLineItem*> rats;
    for (QGraphicsItem* item : scene->items())
        if (item->type() == Selvane::ItemRatLine)
            rats << static_cast<TGraphicsRatLineItem*>(item);
    return rats;
}

// A pad named by its component id, number and place.
inline QString PadName(TGraphicsItem const* end)
{
    if (!end)
        return QStringLiteral("none");
    int owner = 0;
    if (QGraphicsItem const* parent = end->parentItem()) {
        if (parent->type() == Selvane::ItemPackage)
            owner = static_cast<TGraphicsPackageItem const*>(parent)->componentId;
        else if (parent->type() == Selvane::ItemNetTiePcb)
            owner = static_cast<TGraphicsNetTiePcbItem const*>(parent)->cid;
    }
    const QString number = end->type() == Selvane::ItemPad ? static_cast<TGraphicsPadItem const*>(end)->number
                                                          : QString();
    return QStringLiteral("%1/%2@%3,%4").arg(owner).arg(number).arg(end->scenePos().x()).arg(end->scenePos().y());
}

// Per pad, sorted: its rat lines in the order it lists them, each with its two ends, the ends'
// points, priority, colour and whether it is drawn with a gradient.
inline QStringList RatLists(QGraphicsScene* scene)
{
    QStringList lists;
    for (QGraphicsItem* item : scene->items()) {
        if (item->type() != Selvane::ItemPad)
            continue;
        auto* pad = static_cast<TGraphicsPadItem*>(item);
        QStringList rats;
        for (TGraphicsRatLineItem* rat : qAsConst(pad->rats))
            rats << QStringLiteral("%1-%2 (%3,%4)-(%5,%6) p%7 %8%9")
                        .arg(PadName(rat->item1), PadName(rat->item2))
                        .arg(rat->point1.x())
                        .arg(rat->point1.y())
                        .arg(rat->point2.x())
                        .arg(rat->point2.y())
                        .arg(rat->priority)
                        .arg(rat->altColor.name(), rat->gradient ? QStringLiteral(" gradient") : QString());
        lists << PadName(pad) + QStringLiteral(": ") + rats.join(QStringLiteral("; "));
    }
    lists.sort();
    return lists;
}

// Deletes every rat line of the scene.
inline void DeleteRatLines(QGraphicsScene* scene)
{
    const QList<TGraphicsRatLineItem*> rats = RatLinesOf(scene);
    for (TGraphicsRatLineItem* rat : rats)
        delete rat;
}
