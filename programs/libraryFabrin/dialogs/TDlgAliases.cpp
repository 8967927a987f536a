/*
 * Shows a component's aliases in a sortable table and lets the user add, edit and delete them
 * through TDlgAlias; Aliases() returns them as a flat list. The component supplies the same flat
 * form, four texts per alias. Each row shows those texts with their empty values resolved and
 * keeps the raw four under Qt::UserRole on the name column. The component itself is never changed
 * here; the caller reads Aliases() after OK. Unique names are enforced in TDlgAlias, which
 * receives the current row names plus the library's component names as taken.
 */
#include "programs/libraryFabrin/dialogs/TDlgAliases.h"

#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "programs/libraryFabrin/dialogs/TDlgAlias.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TDlgAliases::TDlgAliases(TComponent* component)
    : component(component)
{
    setWindowTitle(tr("Aliases of ") + (component ? component->Name() : QString()));
    resize(800, 600);

    auto* newButton = new QPushButton(tr("New..."), this);
    editButton = new QPushButton(tr("Edit..."), this);
    deleteButton = new QPushButton(tr("Delete..."), this);
    editButton->setEnabled(false);
    deleteButton->setEnabled(false);
    connect(newButton, SIGNAL(clicked()), this, SLOT(slotNew()));
    connect(editButton, SIGNAL(clicked()), this, SLOT(slotEdit()));
    connect(deleteButton, SIGNAL(clicked()), this, SLOT(slotDel()));

    table = new QTreeWidget(this);
    table->setRootIsDecorated(false);
    table->setHeaderLabels({tr("Name"), tr("Value"), tr("Description"), tr("Packages")});

    QTreeWidgetItem* first = nullptr;
    const QStringList aliases = component ? component->Aliases() : QStringList();
    // The list is read four texts at a time, and a trailing group of fewer than four is dropped.
    // For example, nine texts make two rows.
    for (int i = 0; i + 4 <= aliases.size(); i += 4) {
        auto* row = new QTreeWidgetItem(table);
        WriteRow(row, aliases.mid(i, 4), true);
        if (!first)
            first = row;
    }
    // Sorting is turned on only after filling, so first is the first alias in list order, not
    // necessarily the top row once sorted.
    table->setSortingEnabled(true);
    table->sortByColumn(ColName, Qt::AscendingOrder);
    connect(table, SIGNAL(itemSelectionChanged()), this, SLOT(slotSelect()));
    connect(table, SIGNAL(itemActivated(QTreeWidgetItem*,int)), this, SLOT(slotEdit()));
    if (first)
        table->setCurrentItem(first);
    // Called here so the buttons match the starting state; with no aliases, Edit and Delete stay
    // disabled.
    slotSelect();

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(box, SIGNAL(accepted()), this, SLOT(accept()));
    connect(box, SIGNAL(rejected()), this, SLOT(reject()));

    auto* group = new QGroupBox(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(editButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch();
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(table, 1);
    groupLayout->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addWidget(box);
}

TDlgAliases::~TDlgAliases() = default;

// For display, empty packages show all of the component's packages, the no-packages text shows a
// blank cell, and an empty value shows the name. An empty description shows the component's
// description only when componentDescription is set, which happens for rows loaded at start.
void TDlgAliases::WriteRow(QTreeWidgetItem* row, const QStringList& alias, bool componentDescription)
{
    if (!row || alias.size() != 4)
        return;
    QString packages = alias.at(ColPackages);
    if (packages.isEmpty())
        packages = component ? component->PackageNames().join(TComponent::AliasPackageSeparator()) : QString();
    else if (packages == TComponent::AliasNoPackages())
        packages.clear();
    QString description = alias.at(ColDescription);
    if (description.isEmpty() && componentDescription && component)
        description = component->description;

    row->setText(ColName, alias.at(ColName));
    row->setText(ColValue, alias.at(ColValue).isEmpty() ? alias.at(ColName) : alias.at(ColValue));
    row->setText(ColDescription, description);
    row->setText(ColPackages, packages);
    // The cells show what empty texts stand for; the alias's own texts travel with the row.
    row->setData(ColName, Qt::UserRole, alias);
}

// Rows written after New or Edit pass false, so an empty description stays blank in them.
void TDlgAliases::SetupAliasTwi(QTreeWidgetItem* row, const QStringList& alias)
{
    WriteRow(row, alias, false);
}

QStringList TDlgAliases::RowAlias(const QTreeWidgetItem* row)
{
    // The stored four texts are preferred; a row without them is rebuilt from its cells, which
    // hold the resolved texts.
    QStringList alias = row->data(ColName, Qt::UserRole).toStringList();
    if (alias.size() != 4)
        alias = QStringList{row->text(ColName), row->text(ColValue), row->text(ColDescription), row->text(ColPackages)};
    // The name cell is what the table sorts and finds by.
    alias[ColName] = row->text(ColName);
    return alias;
}

// The result follows the table's current sorted order, not the order the aliases came in.
QStringList TDlgAliases::Aliases() const
{
    QStringList flat;
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        flat << RowAlias(table->topLevelItem(i));
    return flat;
}

QStringList TDlgAliases::ExistAliases() const
{
    QStringList names;
    for (int i = 0; i < table->topLevelItemCount(); ++i)
        names << table->topLevelItem(i)->text(ColName);
    return names;
}

QTreeWidgetItem* TDlgAliases::FindRow(const QString& name) const
{
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        if (table->topLevelItem(i)->text(ColName) == name)
            return table->topLevelItem(i);
    }
    return nullptr;
}

QStringList TDlgAliases::ComponentNames() const
{
    return component && component->library ? component->library->ComponentNames() : QStringList();
}

void TDlgAliases::slotSelect()
{
    const bool current = table->currentItem() != nullptr;
    editButton->setEnabled(current);
    deleteButton->setEnabled(current);
}

void TDlgAliases::slotNew()
{
    TDlgAlias dialog(component, ExistAliases() + ComponentNames(), QStringList());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList alias = dialog.Alias();
    // A row with the same name is overwritten instead of getting a duplicate; otherwise a new row
    // is added.
    QTreeWidgetItem* row = FindRow(alias.at(ColName));
    if (!row)
        row = new QTreeWidgetItem(table);
    SetupAliasTwi(row, alias);
    table->setCurrentItem(row);
}

void TDlgAliases::slotEdit()
{
    QTreeWidgetItem* current = table->currentItem();
    if (!current)
        return;
    const QStringList alias = RowAlias(current);
    // The alias's own name is removed from the taken names, so keeping it unchanged is allowed.
    QStringList taken = ExistAliases();
    taken.removeOne(alias.at(ColName));
    TDlgAlias dialog(component, taken + ComponentNames(), alias);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList edited = dialog.Alias();
    QTreeWidgetItem* row = current;
    // A renamed alias replaces its old row: the old row is deleted, and a row with the new name is
    // reused or created. An unchanged name rewrites the same row.
    if (edited.at(ColName) != alias.at(ColName)) {
        delete current;
        row = FindRow(edited.at(ColName));
        if (!row)
            row = new QTreeWidgetItem(table);
    }
    SetupAliasTwi(row, edited);
    table->setCurrentItem(row);
}

void TDlgAliases::slotDel()
{
    QTreeWidgetItem* current = table->currentItem();
    if (!current)
        return;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        nullptr, tr("Aliases"), tr("Delete alias ") + current->text(ColName) + tr("?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // After a deletion the buttons are updated again, since the current row may now be gone.
    if (answer == QMessageBox::Yes) {
        delete current;
        slotSelect();
    }
}
