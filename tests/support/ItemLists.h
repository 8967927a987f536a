// Shared by the tests of definition lines: an owner of loose items, points printed for
// comparison, and look-ups of items by kind.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QList>
#include <QPointF>
#include <QString>

// Owns a list of loose items the way a document does.
struct Items {
    QList<TGraphicsItem*> list;
    ~Items()
    {
        while (!list.isEmpty())
            delete list.takeLast();
    }
};

// Rounded to a tenth, with no negative zero.
inline QString Point(QPointF const& p)
{
    auto tenth = [](double v) { return qRound(v * 10) / 10.0 + 0.0; };
    return QStringLiteral("(%1,%2)").arg(tenth(p.x()), 0, 'f', 1).arg(tenth(p.y()), 0, 'f', 1);
}

inline int CountOf(QList<TGraphicsItem*> const& items, int type)
{
    int n = 0;
    for (TGraphicsItem* item : items)
        n += item->type() == type;
    return n;
}

// The item of that kind after `skip` others; null when there is none.
template <class T>
T* First(QList<TGraphicsItem*> const& items, int type, int skip = 0)
{
    for (TGraphicsItem* item : items)
        if (item->type() == type && skip-- == 0)
            return static_cast<T*>(item);
    return nullptr;
}
