// One row of the package list of the library folder: a package with what the package browser
// shows and asks of it, and the id of its library's folder-tree node.
#pragma once

#include "objects/ObjectsExport.h"

#include <QIcon>
#include <QList>
#include <QStringList>

class OBJECTS_EXPORT TLibPkgModelItem
{
public:
    explicit TLibPkgModelItem(TLibPkgModelItem* parent);
    ~TLibPkgModelItem();
    TLibPkgModelItem(TLibPkgModelItem const&) = delete;
    TLibPkgModelItem& operator=(TLibPkgModelItem const&) = delete;

    // The description, or "[" library base name "]" when there is none.
    QString Description() const;
    // Name, description, status.
    QStringList PackageData() const;
    int row() const;
    void appendChild(TLibPkgModelItem* child);

    unsigned int id = 0;
    QList<TLibPkgModelItem*> children;
    TLibPkgModelItem* parent = nullptr;
    QString libraryPath;
    QString name;
    QString description;
    quint8 status = 0;
    QIcon icon;
};
