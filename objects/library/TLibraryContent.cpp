/*
 * Keeps the index as parallel lists: position i of each package list describes one package, and
 * position i of each component list describes one component. AddPackage and AddComponent append to
 * every list of their kind, so the lists keep the same length, and Append concatenates another
 * index after this one.
 */
#include "objects/library/TLibraryContent.h"

void TLibraryContent::AddPackage(QString const& name, QString const& description, unsigned char status)
{
    packageNames << name;
    packageDescriptions << description;
    packageStatuses << status;
}

void TLibraryContent::AddComponent(QString const& name, QString const& description, unsigned char status,
                                   QString const& refDes, QString const& value, QStringList const& aliases,
                                   QStringList const& packages, QStringList const& parts)
{
    componentNames << name;
    componentDescriptions << description;
    componentStatuses << status;
    componentRefDes << refDes;
    componentValues << value;
    // Appends the whole string list as one entry, even an empty one, so that positions stay
    // aligned.
    componentAliases << aliases;
    componentPackages << packages;
    componentParts << parts;
}

void TLibraryContent::Append(TLibraryContent const& other)
{
    // The entries of other move up by this index's count: with 2 packages here, other's first
    // package becomes package 2.
    packageNames << other.packageNames;
    packageDescriptions << other.packageDescriptions;
    packageStatuses << other.packageStatuses;
    componentNames << other.componentNames;
    componentDescriptions << other.componentDescriptions;
    componentStatuses << other.componentStatuses;
    componentRefDes << other.componentRefDes;
    componentValues << other.componentValues;
    componentAliases << other.componentAliases;
    componentPackages << other.componentPackages;
    componentParts << other.componentParts;
}
