// The pins and pads that readers make for a part or package kept as its lines (its library
// drawings missing from the cache), so that the wires and traces joined to it keep their links:
// each takes its place from the end of the first section joined to it.
#pragma once

#include <QSet>

class QPointF;
class TGraphicsItem;

class TStandIns
{
public:
    // A new stand-in, a child of its part or package, not placed yet.
    void Add(TGraphicsItem* item);
    // Puts the target at the section end, when it is a stand-in not placed yet.
    void Place(TGraphicsItem* target, QPointF const& end);

private:
    QSet<TGraphicsItem*> unplaced;
};
