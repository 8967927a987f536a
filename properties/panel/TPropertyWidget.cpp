/*
 * Hosts one property set in a three-column tree whose first column is hidden. It deletes the old
 * set when the editor hands over another, and moves focus to a row's editor, kept in column 2,
 * when the row is clicked.
 */
#include "properties/panel/TPropertyWidget.h"

#include "properties/panel/TPropertySet.h"
#include "properties/panel/TTreeWidget.h"

#include <QVBoxLayout>

TPropertyWidget::TPropertyWidget(QWidget* parent)
    : QWidget(parent)
{
    tree = new TTreeWidget(this);
    tree->setColumnCount(3);
    tree->setHeaderHidden(true);
    tree->setColumnHidden(0, true);
    tree->setMouseTracking(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree, 1);

    connect(tree, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(slotClickItem(QTreeWidgetItem*,int)));
    UpdateTranslate();
}

TPropertyWidget::~TPropertyWidget()
{
    // The rows must leave the tree while it still exists.
    delete current.data();
}

void TPropertyWidget::UpdateTranslate()
{
    setWindowTitle(tr("Properties"));
}

QSize TPropertyWidget::sizeHint() const
{
    return QSize(220, 185);
}

void TPropertyWidget::SetPropertySet(TPropertySet* set)
{
    // Deleting the shown set and then showing it again would use freed memory.
    if (set && set == current)
        return;
    delete current.data();
    // The QPointer turns null if the set is deleted elsewhere, so the delete above then does
    // nothing.
    current = set;
    if (QWidget* dock = parentWidget())
        dock->setWindowTitle(tr("Properties"));
    // A null set leaves the panel empty.
    if (set)
        set->AddToPropertyWidget(this);
}

void TPropertyWidget::slotClickItem(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // A click anywhere on the row, including its caption, focuses the row's editor.
    if (QWidget* editor = tree->itemWidget(item, 2))
        editor->setFocus(Qt::OtherFocusReason);
}
