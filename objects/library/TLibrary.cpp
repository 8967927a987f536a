#include "objects/library/TLibrary.h"

#include "objects/library/TComponent.h"
#include "objects/library/TPackage.h"

#include <QFileInfo>

TLibrary::TLibrary(QString const& path)
    : TObject(QFileInfo(path).baseName())
{
    treeItem.setData(0, Qt::UserRole, QStringLiteral("Library"));
    treeItem.setToolTip(0, path);
    description = QStringLiteral("Type library description here");
}

TLibrary::~TLibrary()
{
    qDeleteAll(components);
    qDeleteAll(packages);
}

TPackage* TLibrary::FindPackage(QString const& name) const
{
    for (TPackage* package : packages)
        if (package->treeItem.text(0) == name)
            return package;
    return nullptr;
}

TComponent* TLibrary::FindComponent(QString const& name) const
{
    for (TComponent* component : components)
        if (component->treeItem.text(0) == name)
            return component;
    return nullptr;
}
