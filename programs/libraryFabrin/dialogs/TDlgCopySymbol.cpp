/*
 * Offers the other components of the given component's library as a checkable table sorted by
 * name, beside a preview of the copied items. The items go into a part of the dialog's own, which
 * the preview shows, and the destructor detaches the preview before it deletes that part. After
 * exec() the caller reads ComponentNames(), the checked names in the table's current order.
 */
#include "programs/libraryFabrin/dialogs/TDlgCopySymbol.h"

#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPart.h"
#include "platform/tools/TPartPreview.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 0 is hidden and has an empty header, so the name and description start at column 1.
constexpr int ColName = 1;
constexpr int ColDescription = 2;

} // namespace

TDlgCopySymbol::TDlgCopySymbol(const QList<TGraphicsItem*>& items, TComponent* component, QWidget* parent)
    : QDialog(parent)
    , items(items)
    , component(component)
{
    setWindowTitle(tr("Copy parts to"));
    resize(640, 480);

    // A part with no parent and no name, made only to carry the items for the preview; the
    // destructor deletes it.
    part = new TPart(nullptr, QString());
    part->SetGraphicsItems(items);
    preview = new TPartPreview(this);
    preview->SetPart(part);

    table = new QTreeWidget(this);
    table->setRootIsDecorated(false);
    table->setHeaderLabels({QString(), tr("Name"), tr("Description")});
    table->hideColumn(0);
    // Without a component or without its library, the table stays empty and ComponentNames()
    // returns nothing. The component itself is skipped, so it never appears as its own target.
    if (component && component->library) {
        for (TComponent* other : component->library->Components(QString())) {
            if (other == component)
                continue;
            auto* row = new QTreeWidgetItem(table);
            row->setText(ColName, other->Name());
            row->setText(ColDescription, other->description);
            row->setCheckState(ColName, Qt::Unchecked);
        }
    }
    // Sorting is turned on only after all rows are in, so the rows end up ordered by name; for
    // example, rows added as R1 then C5 show C5 first.
    table->setSortingEnabled(true);
    table->sortByColumn(ColName, Qt::AscendingOrder);

    auto* select = new QPushButton(tr("Select all"), this);
    auto* deselect = new QPushButton(tr("Delect all"), this);
    connect(select, SIGNAL(clicked()), this, SLOT(slotSelect()));
    connect(deselect, SIGNAL(clicked()), this, SLOT(slotDeselect()));

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(box, SIGNAL(accepted()), this, SLOT(accept()));
    connect(box, SIGNAL(rejected()), this, SLOT(reject()));

    auto* top = new QHBoxLayout;
    top->addWidget(table, 1);
    top->addWidget(preview);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(select);
    buttons->addWidget(deselect);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addSpacing(10);
    layout->addWidget(box);
}

TDlgCopySymbol::~TDlgCopySymbol()
{
    // The preview lets go of the part before the part and its items go.
    preview->SetPart(nullptr);
    delete part;
}

void TDlgCopySymbol::CheckAll(Qt::CheckState state)
{
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        table->topLevelItem(i)->setCheckState(ColName, state);
}

void TDlgCopySymbol::slotSelect()
{
    CheckAll(Qt::Checked);
}

void TDlgCopySymbol::slotDeselect()
{
    CheckAll(Qt::Unchecked);
}

QStringList TDlgCopySymbol::ComponentNames() const
{
    QStringList names;
    // Top-level index order is the sorted display order, so the checked names come back in the
    // order the user sees them.
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = table->topLevelItem(i);
        if (row->checkState(ColName) == Qt::Checked)
            names << row->text(ColName);
    }
    return names;
}
