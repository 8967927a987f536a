/*
 * One component or alias row: SetName and SetValue derive the shown name and value, Description
 * falls back to the library's bracketed name, and CmpData packs the row's fields into the list the
 * browser gets through the user role.
 */
#include "objects/library/TLibCmpModelItem.h"

#include "objects/library/TLibListModel.h"

TLibCmpModelItem::TLibCmpModelItem(TLibCmpModelItem* parent)
    : parent(parent)
{
}

TLibCmpModelItem::~TLibCmpModelItem()
{
    // A row owns its children; the list model's root frees every row this way when it is deleted.
    qDeleteAll(children);
}

void TLibCmpModelItem::SetName(QString const& component, QString const& alias)
{
    componentName = component;
    aliasName = alias;
    // Example: component "RES" with alias "R1" shows "R1"; with an empty alias it shows "RES".
    displayName = alias.isEmpty() ? component : alias;
}

void TLibCmpModelItem::SetValue(QString const& text)
{
    value = text.isEmpty() ? displayName : text;
}

QString TLibCmpModelItem::Description() const
{
    return TLibListModelFunc::Description(description, libraryPath);
}

QStringList TLibCmpModelItem::CmpData() const
{
    QStringList data{componentName, aliasName, refDes, value, description, QString::number(status)};
    // A fixed marker text sits between the package names and the part names, so a reader can tell
    // where one variable-length list ends.
    data << packages << QStringLiteral("@#$%") << parts;
    return data;
}

int TLibCmpModelItem::row() const
{
    return TLibListModelFunc::Row(this);
}

void TLibCmpModelItem::appendChild(TLibCmpModelItem* child)
{
    children.append(child);
}
