// Shared by the tests of items and their property sets: an owner of loose items, points printed for
// comparison, look-ups of items by kind, and item states to compare before and after.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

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

// The state of each item as the test's own `state` function tells it, to compare before and after.
template <class State>
QStringList StatesOf(QList<TGraphicsItem*> const& items, State state)
{
    QStringList states;
    for (TGraphicsItem* item : items)
        states << state(item);
    return states;
}

// A state of `field=value` parts with the part of that field given another value.
inline QString WithField(QString const& state, QString const& field, QString const& value)
{
    QStringList parts = state.split(' ');
    for (QString& part : parts)
        if (part.startsWith(field + '='))
            part = field + '=' + value;
    return parts.join(' ');
}
