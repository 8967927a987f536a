// One row of the component list of the library folder: a component or one of its aliases, with
// what the component browser shows and asks of it, and the id of its library's folder-tree node.
#pragma once

#include "objects/ObjectsExport.h"

#include <QIcon>
#include <QList>
#include <QStringList>

class OBJECTS_EXPORT TLibCmpModelItem
{
public:
    explicit TLibCmpModelItem(TLibCmpModelItem* parent);
    ~TLibCmpModelItem();
    TLibCmpModelItem(TLibCmpModelItem const&) = delete;
    TLibCmpModelItem& operator=(TLibCmpModelItem const&) = delete;

    // The display name is the alias when there is one, else the component.
    void SetName(QString const& component, QString const& alias);
    // An empty value shows the display name, so SetName comes first.
    void SetValue(QString const& text);
    // The description, or "[" library base name "]" when there is none.
    QString Description() const;
    // Name, alias, prefix, value, description, status, the packages, "@#$%", the parts.
    QStringList CmpData() const;
    int row() const;
    void appendChild(TLibCmpModelItem* child);

    unsigned int id = 0;
    QList<TLibCmpModelItem*> children;
    TLibCmpModelItem* parent = nullptr;
    QString libraryPath;
    QString componentName;
    QString aliasName;
    QString displayName;
    QString refDes;
    QString value;
    QString description;
    quint8 status = 0;
    QStringList packages;
    QStringList parts;
    QIcon icon;
};
