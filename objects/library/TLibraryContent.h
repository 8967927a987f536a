// The content index of a library: names, descriptions and status bytes of its packages and
// components, with each component's RefDes prefix, value, aliases, package and part names.
#pragma once

#include "objects/ObjectsExport.h"

#include <QList>
#include <QStringList>

struct OBJECTS_EXPORT TLibraryContent
{
    QStringList packageNames;
    QStringList packageDescriptions;
    QList<unsigned char> packageStatuses;
    QStringList componentNames;
    QStringList componentDescriptions;
    QList<unsigned char> componentStatuses;
    QStringList componentRefDes;
    QStringList componentValues;
    // Four texts per alias: name, value, description, package names joined by "; ".
    QList<QStringList> componentAliases;
    QList<QStringList> componentPackages;
    QList<QStringList> componentParts;

    void AddPackage(QString const& name, QString const& description, unsigned char status);
    void AddComponent(QString const& name, QString const& description, unsigned char status,
                      QString const& refDes, QString const& value, QStringList const& aliases,
                      QStringList const& packages, QStringList const& parts);
    int PackageCount() const { return packageNames.size(); }
    int ComponentCount() const { return componentNames.size(); }
    // Appends everything of `other` to these lists.
    void Append(TLibraryContent const& other);
};
