// The navigator node of a document object: tells its object when the name in column 0 changes,
// whoever changes it, so that a library can keep its elements in name order.
#pragma once

#include "objects/ObjectsExport.h"

#include <QTreeWidgetItem>

class TObject;

class OBJECTS_EXPORT TObjectNode : public QTreeWidgetItem
{
public:
    explicit TObjectNode(TObject* owner);

    void setData(int column, int role, QVariant const& value) override;

private:
    TObject* owner;
};
