// The closest-pair search of the rat lines: each group of joined pads is linked to the nearest
// pad of any later group. Kept apart from the scene so that it can be checked and timed alone.
#pragma once

#include "objects/ObjectsExport.h"

#include <QPointF>
#include <QVector>

class OBJECTS_EXPORT TRatLineSearch
{
public:
    struct Pair {
        int groupA = -1;
        int memberA = -1;
        int groupB = -1;
        int memberB = -1;
    };

    // For each group but the last, the closest pair of one of its members with a member of a later
    // group, by squared distance, the first pair met winning on equal distances. Groups are visited
    // in order, and within a group from its last member to its first.
    static QVector<Pair> Link(QVector<QVector<QPointF>> const& groups);
};
