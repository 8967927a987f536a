/*
 * Passes every data change to the base item, and for display or edit text in column 0 compares the
 * text before and after so that only a real rename is reported.
 */
#include "objects/library/TObjectNode.h"

#include "objects/library/TObject.h"

TObjectNode::TObjectNode(TObject* owner)
    : owner(owner)
{
}

void TObjectNode::setData(int column, int role, QVariant const& value)
{
    if (column != 0 || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    const QString before = text(0);
    QTreeWidgetItem::setData(column, role, value);
    if (text(0) != before)
        owner->NameChanged();
}
