// Marks on scene items, to tell after a change which items are still the same objects: a freed
// address is handed to the next item made, so an address never tells it.
#pragma once

#include <QGraphicsItem>
#include <QList>

#include <algorithm>

// The item data key of the marks; the programs keep nothing under it.
constexpr int testMarkKey = 0x7E57;

// Marks each item with its place in the list, counted from 1.
template <class T>
void MarkItems(QList<T*> const& items)
{
    for (int k = 0; k < items.size(); ++k)
        items.at(k)->setData(testMarkKey, k + 1);
}

// Marks one item with 1.
inline void MarkItem(QGraphicsItem* item)
{
    item->setData(testMarkKey, 1);
}

// The mark of an item; 0 for an item made after the marking, -1 for no item.
inline int MarkOf(QGraphicsItem const* item)
{
    return item ? item->data(testMarkKey).toInt() : -1;
}

// The marks of the items in their order: 0 for each item made after the marking.
template <class T>
QList<int> MarksOf(QList<T*> const& items)
{
    QList<int> marks;
    for (T* item : items)
        marks << MarkOf(item);
    return marks;
}

// For lists whose order says nothing, as a scene's.
inline QList<int> Sorted(QList<int> marks)
{
    std::sort(marks.begin(), marks.end());
    return marks;
}

// The marks 1..count: every one of `count` marked items kept, in its order.
inline QList<int> AllMarks(int count)
{
    QList<int> marks;
    for (int k = 1; k <= count; ++k)
        marks << k;
    return marks;
}
