/*
 * Lists the names of the unsaved tabs in a read-only tree and ends with the value of the standard
 * button clicked. Having no parent, it opens as a window of its own rather than over another
 * widget.
 */
#include "application/dialogs/TDlgUnsavedTabs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TDlgUnsavedTabs::TDlgUnsavedTabs(const QStringList& tabs, const QString& title)
    : QDialog(nullptr)
{
    setWindowTitle(title);

    auto* label = new QLabel(tr("The following tabs has unsaved changes. Do you want to save it?"), this);

    tree = new QTreeWidget(this);
    tree->setColumnCount(2);
    // Names go in column 1 while column 0 stays hidden. Each row is only enabled, so it can be
    // neither selected nor edited.
    tree->setColumnHidden(0, true);
    tree->setHeaderHidden(true);
    for (const QString& tab : tabs) {
        auto* item = new QTreeWidgetItem(tree);
        item->setText(1, tab);
        item->setFlags(Qt::ItemIsEnabled);
    }

    auto* box = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Yes)->setText(tr("Yes"));
    box->button(QDialogButtonBox::No)->setText(tr("No"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    // The result is the pressed button's standard value, so the caller tells all three apart.
    auto* group = new QButtonGroup(this);
    for (QDialogButtonBox::StandardButton which : {QDialogButtonBox::Yes, QDialogButtonBox::No, QDialogButtonBox::Cancel})
        group->addButton(box->button(which), int(which));
    // Escape or the window's close button still go through reject and end with QDialog::Rejected,
    // which is 0. None of the three standard button values is 0, so the caller can tell that case
    // apart too.
    connect(group, SIGNAL(buttonClicked(int)), this, SLOT(done(int)));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(tree);
    layout->addWidget(box);
}

TDlgUnsavedTabs::~TDlgUnsavedTabs() = default;
