#include "objects/library/TObject.h"

TObject::TObject(QString const& name)
    : QObject(nullptr)
    , treeItem(this)
{
    treeItem.setText(0, name);
}

TObject::~TObject() = default;

void TObject::NameChanged()
{
}
