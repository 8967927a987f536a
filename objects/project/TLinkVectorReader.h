// Walks the link vector of an older binary sheet or board: every read is checked against the
// vector's end and every position against the list it names, so a damaged vector links less but
// never reaches outside its lists. Every link is made on both sides.
#pragma once

#include "objects/ObjectsExport.h"

#include <QList>
#include <QVector>

class TGraphicsItem;
class TGraphicsSectionItem;

class OBJECTS_EXPORT TLinkVectorReader
{
public:
    TLinkVectorReader(QVector<int> const& vector, QList<TGraphicsSectionItem*> const& sections);

    // The next number; false at the end of the vector, which ends the walk for good.
    bool Next(int& value);
    // A group's count: true when it equals `expected`. A count that differs writes the message
    // to the debug output; a vector that ends here ends the walk without one.
    bool Group(int expected, char const* message);
    // One pair (section, end): the section's first end (end 1) or last end joins the item. A
    // position outside the sections (-1 among them) joins nothing, nor does an end whose other end
    // holds the item already, nor a section of another type than `type` when one is given. False
    // when the vector ended.
    bool Pair(TGraphicsItem* item, TGraphicsSectionItem** section = nullptr, int type = 0);
    // A count c and c pairs, all joining the item.
    bool Pairs(TGraphicsItem* item);
    // A count n and n pairs (a, b): a's last end meets b's first end; never a section with itself
    // or with the section its first end meets.
    bool Chains();

    // The section at a position read from the vector; null for one outside the list.
    TGraphicsSectionItem* Section(int position) const;

private:
    QVector<int> const& vector;
    QList<TGraphicsSectionItem*> const& sections;
    int next = 0;
};
