// One node of the library folder tree: the root, "All", a folder or a library file, with the
// library id that the component and package list rows refer to.
#pragma once

#include "objects/ObjectsExport.h"

#include <QIcon>
#include <QList>
#include <QString>

class OBJECTS_EXPORT TLibModelItem
{
public:
    // The caller gives the node its id and appends it to the parent's children.
    TLibModelItem(QString const& name, TLibModelItem* parent);
    ~TLibModelItem();
    TLibModelItem(TLibModelItem const&) = delete;
    TLibModelItem& operator=(TLibModelItem const&) = delete;

    int row() const;
    // The node's own id followed by those of its subtree, depth first.
    QList<unsigned int> Idxs() const;

    QString path;
    QString name;
    QIcon icon;
    unsigned int id = 0;
    QList<TLibModelItem*> children;
    TLibModelItem* parent = nullptr;

private:
    void CollectIdxs(QList<unsigned int>& ids) const;
};
