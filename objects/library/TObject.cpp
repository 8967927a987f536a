#include "objects/library/TObject.h"

TObject::TObject(QString const& name)
    : QObject(nullptr)
{
    treeItem.setText(0, name);
}

TObject::~TObject() = default;
