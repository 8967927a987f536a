#include "objects/library/TComponent.h"

#include "objects/library/TPart.h"

TComponent::TComponent(QString const& name)
    : TObject(name)
{
    treeItem.setData(0, Qt::UserRole, QStringLiteral("Component"));
}

TComponent::~TComponent()
{
    qDeleteAll(parts);
}

void TComponent::AddPart(TPart* part)
{
    if (!part || parts.contains(part))
        return;
    part->component = this;
    parts.append(part);
}

TPart* TComponent::PartAt(int index) const
{
    return index >= 0 && index < parts.size() ? parts.at(index) : nullptr;
}
