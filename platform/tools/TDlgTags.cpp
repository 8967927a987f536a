/*
 * Edits a name-to-value tag map in a two-column table. With a project it edits the project's tags;
 * without one it edits the default tags kept in the settings. Rows can be added and deleted
 * freely. Only accept turns the table back into a map, dropping rows with a blank name, and writes
 * it to the project or to the settings. Cancel changes neither.
 */
#include "platform/tools/TDlgTags.h"

#include "application/TSettings.h"
#include "objects/project/TProject.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TDlgTags::TDlgTags(TProject* project, QWidget* parent)
    : QDialog(parent)
    , project(project)
{
    setWindowTitle(project ? tr("Tags") : tr("Default tags"));
    setModal(true);
    resize(480, 360);

    table = new QTableWidget(0, 2, this);
    table->setHorizontalHeaderLabels({tr("Name"), tr("Value")});
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    // QMap iterates in key order, so the rows start out sorted by name.
    const QMap<QString, QString> tags = project ? project->tags : DefaultTags();
    for (auto it = tags.cbegin(); it != tags.cend(); ++it) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(it.key()));
        table->setItem(row, 1, new QTableWidgetItem(it.value()));
    }

    auto* add = new QPushButton(tr("Add"), this);
    auto* remove = new QPushButton(tr("Delete"), this);
    connect(add, SIGNAL(clicked()), this, SLOT(slotAdd()));
    connect(remove, SIGNAL(clicked()), this, SLOT(slotDelete()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, SIGNAL(accepted()), this, SLOT(accept()));
    connect(buttons, SIGNAL(rejected()), this, SLOT(reject()));

    auto* row = new QHBoxLayout();
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch(1);
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(row);
}

TDlgTags::~TDlgTags() = default;

QMap<QString, QString> TDlgTags::DefaultTags()
{
    return TSettings::LoadDefaultTags();
}

QMap<QString, QString> TDlgTags::Tags() const
{
    QMap<QString, QString> tags;
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* name = table->item(row, 0);
        QTableWidgetItem* value = table->item(row, 1);
        // Names are trimmed and rows with blank names are skipped, while values are kept as typed.
        // A repeated name keeps the value of the lower row: rows "a"=1 then " a "=2 give a=2.
        const QString key = name ? name->text().trimmed() : QString();
        if (!key.isEmpty())
            tags.insert(key, value ? value->text() : QString());
    }
    return tags;
}

void TDlgTags::accept()
{
    // With a project the map goes into that project only; without one it replaces the default tags
    // in the settings.
    if (project)
        project->tags = Tags();
    else
        TSettings::SaveDefaultTags(Tags());
    QDialog::accept();
}

void TDlgTags::slotAdd()
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem());
    table->setItem(row, 1, new QTableWidgetItem());
    // The new row's name cell is opened for editing at once; if it is left empty, Tags drops the
    // row.
    table->setCurrentCell(row, 0);
    table->editItem(table->item(row, 0));
}

void TDlgTags::slotDelete()
{
    // Does nothing when no row is current.
    if (table->currentRow() >= 0)
        table->removeRow(table->currentRow());
}
