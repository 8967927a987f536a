// Accepts the items whose type id is one of a few, wherever they stand: board pads sit inside
// their packages, so the board item commands take them without the top-level test.
#pragma once

#include "graphics/base/TGraphicsItem.h"

#include <QVector>

#include <initializer_list>

class TItemTypeFilter
{
public:
    TItemTypeFilter(std::initializer_list<int> typeIds) : ids(typeIds) {}

    bool operator()(TGraphicsItem* item) const { return ids.contains(item->type()); }

private:
    QVector<int> ids;
};
