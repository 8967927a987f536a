/*
 * Shows an open library's components and packages in two tables with counts and status, all built
 * by Load(). Each row keeps, in hidden column 0, the names of its linked rows in the other table:
 * a component keeps its package names, and a package keeps the components that name it. With
 * Tracking on, a selection change in one table hides the rows of the other table that are missing
 * from that list; Reset, or toggling Tracking, shows everything again. A double-click only records
 * a name and a flag, which the caller reads through IsNeedOpenComponent() and IsNeedOpenPackage().
 */
#include "programs/libraryFabrin/dialogs/TDlgLibStat.h"

#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 0 of both tables is hidden and holds the names of the linked rows of the other table.
constexpr int ColLinks = 0;
constexpr int ColName = 1;

// Prepends an empty header for the hidden link column, so header i lands in column i + 1.
QTreeWidget* NewTable(QWidget* parent, QStringList const& headers, QString const& help)
{
    auto* table = new QTreeWidget(parent);
    table->setRootIsDecorated(false);
    table->setHeaderLabels(QStringList{QString()} + headers);
    table->hideColumn(ColLinks);
    table->setWhatsThis(help);
    return table;
}

void SetStatus(QTreeWidgetItem* row, int column, QString const& text, QIcon const& icon, QString const& errors)
{
    row->setText(column, text);
    row->setIcon(column, icon);
    // The tooltip is set only when there are errors. Load() creates fresh rows each time, so no
    // row carries an old tooltip.
    if (!errors.isEmpty())
        row->setToolTip(column, errors);
}

} // namespace

TDlgLibStat::TDlgLibStat(TLibrary* library, QWidget* parent)
    : QDialog(parent)
    , library(library)
{
    setWindowTitle(tr("Statistics - ") + (library ? library->FilePath() : QString()));

    componentsBox = new QGroupBox(this);
    componentsBox->setObjectName(QStringLiteral("componentsBox"));
    components = NewTable(componentsBox, {tr("Name"), tr("Parts"), tr("Pins"), tr("Packages"), tr("Status")},
                          tr("List of components in the current library"));
    components->setObjectName(QStringLiteral("components"));
    auto* componentsLayout = new QVBoxLayout(componentsBox);
    componentsLayout->addWidget(components);

    packagesBox = new QGroupBox(this);
    packagesBox->setObjectName(QStringLiteral("packagesBox"));
    packages = NewTable(packagesBox, {tr("Name"), tr("Pads"), tr("Components"), tr("Status")},
                        tr("List of packages in the current library"));
    packages->setObjectName(QStringLiteral("packages"));
    auto* packagesLayout = new QVBoxLayout(packagesBox);
    packagesLayout->addWidget(packages);

    tracking = new QCheckBox(tr("Tracking"), this);
    tracking->setWhatsThis(tr("When tracking is enabled:\n- clicking on a component shows the attached packages;\n"
                              "- clicking on a package shows the components that use it."));
    resetButton = new QPushButton(tr("Reset"), this);
    resetButton->setEnabled(false);
    resetButton->setWhatsThis(tr("Resets the filter after tracking and shows all components and packages"));
    // Owned and connected, but given no place: saving the library from a statistics view is not
    // offered.
    updateButton = new QPushButton(tr("Update"), this);
    updateButton->setWhatsThis(tr("Updates the status of packages and components in this library"));
    updateButton->hide();
    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setWhatsThis(tr("Close this dialog"));

    connect(tracking, SIGNAL(toggled(bool)), this, SLOT(slotTrack(bool)));
    connect(resetButton, SIGNAL(clicked()), this, SLOT(slotReset()));
    connect(updateButton, SIGNAL(clicked()), this, SLOT(slotUpdate()));
    connect(closeButton, SIGNAL(clicked()), this, SLOT(close()));
    connect(components, SIGNAL(itemSelectionChanged()), this, SLOT(slotCmp()));
    connect(packages, SIGNAL(itemSelectionChanged()), this, SLOT(slotPkg()));
    connect(components, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this, SLOT(slotDCmp(QTreeWidgetItem*,int)));
    connect(packages, SIGNAL(itemDoubleClicked(QTreeWidgetItem*,int)), this, SLOT(slotDPkg(QTreeWidgetItem*,int)));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(componentsBox);
    splitter->addWidget(packagesBox);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(tracking);
    filterRow->addSpacing(15);
    filterRow->addWidget(resetButton);
    filterRow->addStretch();

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(filterRow);
    layout->addLayout(closeRow);

    setMinimumSize(900, 640);
    Load();
}

TDlgLibStat::~TDlgLibStat() = default;

void TDlgLibStat::Load()
{
    // A null library yields empty lists, so both tables stay empty and both counts show 0.
    const QList<TComponent*> libraryComponents = library ? library->Components(QString()) : QList<TComponent*>();
    const QList<TPackage*> libraryPackages = library ? library->packages : QList<TPackage*>();

    componentsBox->setTitle(tr("Components: ") + QString::number(libraryComponents.size()));
    components->clear();
    packages->clear();

    for (TComponent* component : libraryComponents) {
        const QStringList packageNames = component->PackageNames();
        auto* row = new QTreeWidgetItem(components);
        // The package names are stored as the row's link list, and the package loop below reads
        // them back to find each package's users.
        row->setData(ColLinks, Qt::UserRole, packageNames);
        row->setText(ColName, component->treeItem.text(0));
        row->setText(2, QString::number(component->parts.size()));
        row->setText(3, QString::number(component->PinCount()));
        row->setText(4, QString::number(packageNames.size()));
        SetStatus(row, 5, TComponent::sStatusStr(component->status), component->StatusIcon(),
                  TComponent::sStatusErrors(component->status));
    }

    packagesBox->setTitle(tr("Packages: ") + QString::number(libraryPackages.size()));
    for (TPackage* package : libraryPackages) {
        const QString name = package->treeItem.text(0);
        QStringList users;
        // Each package's users are found by scanning every component row for the package's name,
        // so this loop must run after the component rows exist. For example, a package named in
        // three components' lists gets those three names and a count of 3.
        for (int i = 0; i < components->topLevelItemCount(); ++i) {
            QTreeWidgetItem* componentRow = components->topLevelItem(i);
            if (componentRow->data(ColLinks, Qt::UserRole).toStringList().contains(name))
                users << componentRow->text(ColName);
        }
        auto* row = new QTreeWidgetItem(packages);
        row->setData(ColLinks, Qt::UserRole, users);
        row->setText(ColName, name);
        row->setText(2, QString::number(package->GraphicsPadItems().size()));
        row->setText(3, QString::number(users.size()));
        SetStatus(row, 4, TPackage::sStatusStr(package->status), package->StatusIcon(),
                  TPackage::sStatusErrors(package->status));
    }

    // Columns start at 1 because column 0 is the hidden link column.
    for (int column = 1; column <= 5; ++column)
        components->resizeColumnToContents(column);
    for (int column = 1; column <= 4; ++column)
        packages->resizeColumnToContents(column);
}

void TDlgLibStat::Track(QTreeWidget* from, QTreeWidget* table)
{
    // With tracking off, a selection change filters nothing.
    if (!tracking->isChecked())
        return;
    QTreeWidgetItem* current = from->currentItem();
    if (!current)
        return;
    const QStringList links = current->data(ColLinks, Qt::UserRole).toStringList();
    bool hidden = false;
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = table->topLevelItem(i);
        // A row stays visible only when its name is in the link list. An empty list, such as that
        // of a component with no packages, hides every row of the other table.
        const bool show = links.contains(row->text(ColName));
        row->setHidden(!show);
        hidden = hidden || !show;
    }
    // Reset is only enabled here, never disabled, so it stays on until slotReset runs, even if a
    // later tracking step hides nothing.
    if (hidden)
        resetButton->setEnabled(true);
}

void TDlgLibStat::slotCmp()
{
    Track(components, packages);
}

void TDlgLibStat::slotDCmp(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // Only records the choice: the dialog stays open, and a later double-click replaces the name.
    componentToOpen = item->text(ColName);
    needOpenComponent = true;
}

void TDlgLibStat::slotPkg()
{
    Track(packages, components);
}

void TDlgLibStat::slotDPkg(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    packageToOpen = item->text(ColName);
    needOpenPackage = true;
}

void TDlgLibStat::slotTrack(bool)
{
    // Switching tracking on and switching it off both clear the filter, so tracking always starts
    // with all rows shown.
    slotReset();
}

void TDlgLibStat::slotReset()
{
    // Clearing the selection can emit itemSelectionChanged and run Track while the current row
    // remains. The unhide loop and the disabling of Reset come after it, so any filtering this
    // causes is undone.
    components->clearSelection();
    packages->clearSelection();
    resetButton->setEnabled(false);
    for (QTreeWidget* table : {components, packages}) {
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            table->topLevelItem(i)->setHidden(false);
    }
}

void TDlgLibStat::slotUpdate()
{
    // Disabled while the statuses are recomputed, the library saved and the tables reloaded; it is
    // enabled again at the end.
    updateButton->setEnabled(false);
    if (library) {
        for (TPackage* package : library->packages)
            package->UpdateStatus();
        for (TComponent* component : library->Components(QString()))
            component->UpdateStatus();
        // Load runs whatever the save returns, so the tables show the recomputed statuses either
        // way.
        if (saveLibrary)
            saveLibrary(library);
        else
            library->SaveToFile();
    }
    // Load clears both tables and recreates every row, which also drops any tracking filter and
    // selection.
    Load();
    updateButton->setEnabled(true);
}

bool TDlgLibStat::IsNeedOpenComponent(QString* name) const
{
    // The name is written only when a row was double-clicked and a pointer was given; the flag is
    // returned either way.
    if (needOpenComponent && name)
        *name = componentToOpen;
    return needOpenComponent;
}

bool TDlgLibStat::IsNeedOpenPackage(QString* name) const
{
    if (needOpenPackage && name)
        *name = packageToOpen;
    return needOpenPackage;
}
