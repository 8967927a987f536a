/*
 * Dialog that gathers the names of the `<symbol>` lines of every file on the import list into a
 * sortable table, and lists each single-part component of the given libraries beside it. The user
 * selects a symbol row and then clicks a component; slotSet writes the component's name into the
 * visible "Replace" column and its library file path into hidden column 0. Clicking a row's
 * "Replace" cell empties that cell. ReplaceTexts returns one triple for each row whose "Replace"
 * cell holds text.
 */
#include "programs/libraryFabrin/import/TDlgImpReplace.h"

#include "objects/import/TImportFunc.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QTreeWidget>
#include <QVBoxLayout>

TDlgImpReplace::TDlgImpReplace(QTreeWidget* files, QList<TLibrary*> const& libraries)
    : QDialog(nullptr)
    , files(files)
    , libraries(libraries)
{
    setWindowTitle(tr("Replace"));

    symbols = new QTreeWidget(this);
    symbols->setColumnCount(3);
    symbols->setHeaderLabels({QString(), tr("Symbol"), tr("Replace")});
    symbols->setSortingEnabled(true);
    // Column 0 holds the library path of the chosen component; it stays hidden and only
    // ReplaceTexts reads it back.
    symbols->setColumnHidden(0, true);
    symbols->setRootIsDecorated(false);
    connect(symbols, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(slotClear(QTreeWidgetItem*,int)));

    components = new QListWidget(this);
    components->setSortingEnabled(true);
    connect(components, SIGNAL(itemClicked(QListWidgetItem*)), this, SLOT(slotSet(QListWidgetItem*)));

    auto* ok = new QPushButton(tr("OK"), this);
    connect(ok, SIGNAL(clicked()), this, SLOT(accept()));

    auto* lists = new QHBoxLayout;
    lists->addWidget(symbols);
    lists->addWidget(components);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    // Several parts cannot stand for one Eagle symbol.
    for (TLibrary* library : this->libraries)
        for (TComponent* component : library->Components(QString()))
            if (component->parts.size() == 1) {
                auto* entry = new QListWidgetItem(component->Name());
                // The library's path is stored in the item so that slotSet can copy it into the
                // symbol row.
                entry->setData(Qt::UserRole, library->FilePath());
                components->addItem(entry);
            }

    if (files)
        for (int i = 0; i < files->topLevelItemCount(); ++i)
            ReadSymbols(files->topLevelItem(i)->text(1));
    // Sorted by symbol name once, after every file has been read.
    symbols->sortByColumn(1, Qt::AscendingOrder);
}

void TDlgImpReplace::ReadSymbols(QString const& path)
{
    QFile file(path);
    // A FIFO in the import list would otherwise hold the dialog until someone wrote into it.
    if (!TImportFunc::OpenRegularFile(file))
        return;
    static const QRegularExpression nameAttribute(QStringLiteral("\\sname=\"([^\"]*)\""));
    QTextStream stream(&file);
    QString line;
    QString tooLong;
    while (TImportFunc::ReadLine(stream, line, tooLong)) {
        // Reading stops at the end of the symbols section, so the rest of the file is skipped.
        if (line.startsWith(QLatin1String("</symbols>")))
            return;
        if (!line.startsWith(QLatin1String("<symbol ")))
            continue;
        const QString name = nameAttribute.match(line).captured(1);
        // A symbol named in several files gets a single row.
        if (symbols->findItems(name, Qt::MatchExactly, 1).isEmpty()) {
            auto* row = new QTreeWidgetItem(symbols);
            row->setText(1, name);
        }
    }
}

QStringList TDlgImpReplace::ReplaceTexts() const
{
    QStringList table;
    for (int i = 0; i < symbols->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = symbols->topLevelItem(i);
        // Rows without a replacement add nothing, so the list length is always a multiple of
        // three.
        if (!row->text(2).isEmpty())
            table << row->text(1) << row->text(2) << row->text(0);
    }
    return table;
}

void TDlgImpReplace::slotClear(QTreeWidgetItem* row, int column)
{
    if (row && column == 2)
        row->setText(2, QString());
}

void TDlgImpReplace::slotSet(QListWidgetItem* entry)
{
    QTreeWidgetItem* row = symbols->currentItem();
    // Nothing happens until a symbol row is selected.
    if (!row || !entry)
        return;
    row->setText(2, entry->text());
    row->setText(0, entry->data(Qt::UserRole).toString());
}
