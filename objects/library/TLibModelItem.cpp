/*
 * Tree node that owns its children and finds its row and its subtree's ids by walking its parent
 * and child links.
 */
#include "objects/library/TLibModelItem.h"

TLibModelItem::TLibModelItem(QString const& name, TLibModelItem* parent)
    : name(name)
    , parent(parent)
{
}

TLibModelItem::~TLibModelItem()
{
    qDeleteAll(children);
}

int TLibModelItem::row() const
{
    return parent ? parent->children.indexOf(const_cast<TLibModelItem*>(this)) : 0;
}

QList<unsigned int> TLibModelItem::Idxs() const
{
    QList<unsigned int> ids;
    CollectIdxs(ids);
    return ids;
}

void TLibModelItem::CollectIdxs(QList<unsigned int>& ids) const
{
    // Preorder: for a folder 2 holding files 3 and 4 the list is 2, 3, 4.
    ids << id;
    for (TLibModelItem const* child : children)
        child->CollectIdxs(ids);
}
