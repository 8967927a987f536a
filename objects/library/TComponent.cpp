/*
 * Describes one kind of component as held in a library. The component's name is column 0 of its
 * navigator node `treeItem`. Its aliases are child nodes of that node, each tagged "Alias" and
 * holding four text columns. It owns its parts and package assignations. Packages are looked up by
 * name in the owning library, and an assignation whose package is absent is kept and reported.
 * UpdateStatus builds a status byte from pins, assignations and RefDes and stores it in `status`.
 * IsValidPins and StatusIcon read only that stored byte, so UpdateStatus must run after any change
 * for them to be current.
 */
#include "objects/library/TComponent.h"
#include "application/TApplication.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TPart.h"
#include "objects/library/TTreeIcons.h"

#include <QCoreApplication>
#include <QSet>
#include <QTreeWidget>

namespace {

// Tags stored under Qt::UserRole in column 0; AliasNodes takes as aliases only the children tagged
// kindAlias.
QString const kindComponent = QStringLiteral("Component");
QString const kindAlias = QStringLiteral("Alias");
// The alias package text is split and joined on this separator, e.g. "DIP8; SO8".
QString const packageSeparator = TComponent::AliasPackageSeparator();

} // namespace

// SetActive(false) also runs UpdateIcons, which gives the new node its first icon.
TComponent::TComponent(QString const& name)
    : TObject(name)
{
    treeItem.setData(0, Qt::UserRole, kindComponent);
    SetActive(false);
}

// Parts and assignations are deep copies, and AddPart/AddPackageAssignation point each copy at
// this component. The library pointer is shared, not owned. Open and active state are not copied,
// so the copy starts inactive. Aliases pass through other.Aliases(), which drops package names
// that `other` has no assignation for.
TComponent::TComponent(TComponent const& other)
    : TObject(other.Name())
    , library(other.library)
    , libraryName(other.libraryName)
{
    SetActive(false);
    refDes = other.refDes;
    value = other.value;
    description = other.description;
    status = other.status;
    SetAliases(other.Aliases());
    treeItem.setData(0, Qt::UserRole, kindComponent);
    for (TPart* part : other.parts)
        AddPart(new TPart(*part));
    for (TPackageAssignation* assignation : other.assignations)
        AddPackageAssignation(new TPackageAssignation(*assignation));
}

TComponent& TComponent::operator=(TComponent const& other)
{
    if (&other == this)
        return *this;
    // The copies are built before the old lists are deleted, and the owner of each copy is set
    // directly rather than through the Add methods.
    QList<TPart*> newParts;
    for (TPart* part : other.parts) {
        newParts << new TPart(*part);
        newParts.last()->component = this;
    }
    QList<TPackageAssignation*> newAssignations;
    for (TPackageAssignation* assignation : other.assignations) {
        newAssignations << new TPackageAssignation(*assignation);
        newAssignations.last()->component = this;
    }
    while (!parts.isEmpty())
        delete parts.takeLast();
    while (!assignations.isEmpty())
        delete assignations.takeLast();

    treeItem.setText(0, other.Name());
    description = other.description;
    status = other.status;
    SetAliases(other.Aliases());
    treeItem.setData(0, Qt::UserRole, kindComponent);
    library = other.library;
    libraryName = other.libraryName;
    open = other.open;
    // Open and active are assigned directly rather than through SetOpen/SetActive, and UpdateIcons
    // below applies the icon once every field is in place.
    active = other.active;
    refDes = other.refDes;
    value = other.value;
    parts = newParts;
    assignations = newAssignations;
    UpdateIcons();
    return *this;
}

TComponent::~TComponent()
{
    qDeleteAll(parts);
    qDeleteAll(assignations);
}

QString TComponent::Name() const
{
    return treeItem.text(0);
}

// indexOf gives -1 when there is no "@", and left(-1) returns the whole name. So "NE555@2" gives
// "NE555", while "NE555" stays "NE555".
QString TComponent::BaseName() const
{
    QString const name = Name();
    return name.left(name.indexOf(QLatin1Char('@')));
}

// Only packages that Packages() finds in the library get the name; assignations to absent packages
// are skipped.
void TComponent::SetLibraryName(QString const& name)
{
    libraryName = name;
    for (TPackage* package : Packages())
        package->libraryName = name;
}

// Parts.

TPart* TComponent::PartAt(int index) const
{
    // Null for any index out of range, negative ones included.
    return index >= 0 && index < parts.size() ? parts.at(index) : nullptr;
}

TPart* TComponent::FindPart(QString const& name) const
{
    for (TPart* part : parts) {
        if (part->Name() == name)
            return part;
    }
    return nullptr;
}

QStringList TComponent::PartNames() const
{
    QStringList names;
    for (TPart* part : parts)
        names << part->Name();
    return names;
}

TPart* TComponent::CreatePart(QString const& name)
{
    QString partName = name;
    // With two parts, an empty name gives the translated "Part" plus " 3". The result is not
    // checked against existing part names.
    if (partName.isEmpty())
        partName = QCoreApplication::translate("QObject", "Part") + QLatin1Char(' ') + QString::number(parts.size() + 1);
    auto* part = new TPart(this, partName);
    parts << part;
    return part;
}

void TComponent::AddPart(TPart* part)
{
    if (!part || parts.contains(part))
        return;
    part->component = this;
    parts << part;
}

void TComponent::InsertPart(int index, TPart* part)
{
    // An index equal to the part count appends the part.
    if (index < 0 || !part || index > parts.size() || parts.contains(part))
        return;
    part->component = this;
    parts.insert(index, part);
}

// Refuses to delete the only part, so a component named this way keeps at least one part.
bool TComponent::DeletePart(QString const& name)
{
    TPart* part = FindPart(name);
    if (!part || parts.size() == 1)
        return false;
    parts.removeOne(part);
    delete part;
    return true;
}

bool TComponent::DeletePart(int index)
{
    if (index < 0 || index >= parts.size())
        return false;
    delete parts.takeAt(index);
    return true;
}

// Pins are gathered in part order, so PinAtNumber returns the earliest pin when numbers repeat.
QList<TGraphicsPinItem*> TComponent::GraphicsPinItems() const
{
    QList<TGraphicsPinItem*> pins;
    for (TPart* part : parts)
        pins << part->GraphicsPinItems();
    return pins;
}

int TComponent::PinCount() const
{
    // Rebuilds the whole pin list on each call.
    return GraphicsPinItems().size();
}

TGraphicsPinItem* TComponent::PinAtNumber(QString const& number) const
{
    for (TGraphicsPinItem* pin : GraphicsPinItems()) {
        if (pin->Number() == number)
            return pin;
    }
    return nullptr;
}

// Package assignations.

int TComponent::LibraryFormat() const
{
    return library ? library->format : CurrentFormat;
}

TPackage* TComponent::LibraryPackage(QString const& name) const
{
    return library ? library->FindPackage(name) : nullptr;
}

void TComponent::AddPackage(QString const& name)
{
    // Without a library, LibraryPackage returns null and nothing is added.
    if (LibraryPackage(name))
        assignations << new TPackageAssignation(this, name);
}

void TComponent::AddPackageAssignation(TPackageAssignation* assignation)
{
    assignation->component = this;
    assignations << assignation;
}

bool TComponent::HasPackage(QString const& name) const
{
    return PackageAssignation(name) != nullptr;
}

TPackage* TComponent::FindPackage(QString const& name) const
{
    // Needs both an assignation and a matching package in the library.
    return HasPackage(name) ? LibraryPackage(name) : nullptr;
}

TPackageAssignation* TComponent::PackageAssignation(QString const& name) const
{
    for (TPackageAssignation* assignation : assignations) {
        // Exact, case-sensitive name match; the first such assignation wins.
        if (assignation->package == name)
            return assignation;
    }
    return nullptr;
}

QStringList TComponent::PackageNames() const
{
    QStringList names;
    for (TPackageAssignation* assignation : assignations)
        names << assignation->package;
    return names;
}

// A question only: an assignation to a package the library lacks stays with the component, so
// that the status can report it and the user's pin-to-pad wiring is kept.
QList<TPackage*> TComponent::Packages() const
{
    QList<TPackage*> packages;
    for (TPackageAssignation* assignation : assignations) {
        if (TPackage* package = LibraryPackage(assignation->package))
            packages << package;
    }
    return packages;
}

template <typename Edit> void TComponent::EditAliasPackages(Edit edit)
{
    for (QTreeWidgetItem* node : AliasNodes()) {
        // "DIP8; SO8" splits into "DIP8" and "SO8". An empty text splits into one empty entry, and
        // the no-packages text ";" stays a single entry, since it contains no "; ".
        QStringList entries = node->text(3).split(packageSeparator);
        edit(entries);
        node->setText(3, entries.join(packageSeparator));
    }
}

void TComponent::RenamePackageAssignation(QString const& oldName, QString const& newName)
{
    // The assignation is renamed only if one exists, but matching alias entries are renamed in
    // every case.
    if (TPackageAssignation* assignation = PackageAssignation(oldName))
        assignation->package = newName;
    EditAliasPackages([&](QStringList& entries) {
        for (QString& entry : entries) {
            if (entry == oldName)
                entry = newName;
        }
    });
}

void TComponent::DeletePackageAssignation(QString const& name)
{
    // For an unknown name the removal returns null, and deleting null does nothing.
    delete RemovePackageAssignation(name);
    EditAliasPackages([&](QStringList& entries) {
        QStringList kept;
        for (QString const& entry : entries) {
            // Empty entries are dropped too. Deleting "SO8" from "DIP8; SO8" leaves "DIP8";
            // removing every entry leaves an empty text.
            if (!entry.isEmpty() && entry != name)
                kept << entry;
        }
        entries = kept;
    });
}

TPackageAssignation* TComponent::RemovePackageAssignation(QString const& name)
{
    TPackageAssignation* assignation = PackageAssignation(name);
    // For an unknown name this removes nothing and returns null; a returned assignation belongs to
    // the caller.
    assignations.removeOne(assignation);
    return assignation;
}

QList<TPackageAssignation*> TComponent::RemovePackageAssignations()
{
    QList<TPackageAssignation*> taken;
    // Leaves the component with no assignations; the caller owns the returned list.
    taken.swap(assignations);
    return taken;
}

// Aliases.

QList<QTreeWidgetItem*> TComponent::AliasNodes() const
{
    QList<QTreeWidgetItem*> nodes;
    for (int i = 0; i < treeItem.childCount(); ++i) {
        QTreeWidgetItem* child = treeItem.child(i);
        if (child->data(0, Qt::UserRole).toString() == kindAlias)
            nodes << child;
    }
    return nodes;
}

QTreeWidgetItem* TComponent::AliasNode(QString const& name) const
{
    for (QTreeWidgetItem* node : AliasNodes()) {
        if (node->text(0) == name)
            return node;
    }
    return nullptr;
}

QTreeWidgetItem* TComponent::NewAliasNode(QStringList const& alias)
{
    auto* node = new QTreeWidgetItem(&treeItem);
    node->setData(0, Qt::UserRole, kindAlias);
    // Requires at least four entries. SetAlias checks the size, and SetAliases passes only full
    // groups of four.
    for (int column = 0; column < 4; ++column)
        node->setText(column, alias.at(column));
    return node;
}

void TComponent::ExpandIfShown()
{
    // Expands only when the node is in a tree widget.
    if (treeItem.treeWidget())
        treeItem.setExpanded(true);
}

QStringList TComponent::AliasNames() const
{
    QStringList names;
    for (QTreeWidgetItem* node : AliasNodes())
        names << node->text(0);
    return names;
}

QStringList TComponent::Alias(QString const& name) const
{
    QTreeWidgetItem* node = AliasNode(name);
    if (!node)
        return QStringList();
    return {node->text(0), node->text(1), node->text(2), node->text(3)};
}

QStringList TComponent::Aliases() const
{
    QStringList flat;
    for (QTreeWidgetItem* node : AliasNodes()) {
        // The no-packages text ";" passes through unchanged.
        if (node->text(3) == AliasNoPackages()) {
            flat << node->text(0) << node->text(1) << node->text(2) << node->text(3);
            continue;
        }
        QStringList packages;
        // Only package names with an assignation are kept. "DIP8; SO8" with only DIP8 assigned
        // gives "DIP8", and an empty text stays empty.
        for (QString const& package : node->text(3).split(packageSeparator, Qt::SkipEmptyParts)) {
            if (HasPackage(package))
                packages << package;
        }
        flat << node->text(0) << node->text(1) << node->text(2) << packages.join(packageSeparator);
    }
    return flat;
}

void TComponent::SetAlias(QStringList const& alias)
{
    // Lists that are not exactly four texts are ignored.
    if (alias.size() != 4)
        return;
    // An existing alias of that name gets its value, description and package text replaced, and no
    // new node is made.
    if (QTreeWidgetItem* node = AliasNode(alias.at(0))) {
        for (int column = 1; column < 4; ++column)
            node->setText(column, alias.at(column));
        return;
    }
    // A new alias needs a non-empty name.
    if (alias.at(0).isEmpty())
        return;
    NewAliasNode(alias);
    ExpandIfShown();
    UpdateIcons();
}

void TComponent::AddAlias(QString const& name, QString const& value, QString const& description, QString const& packages)
{
    SetAlias({name, value, description, packages});
}

void TComponent::SetAliases(QStringList const& aliases)
{
    ClearAliases();
    // A trailing group shorter than four is ignored: ten texts give two aliases, and the last two
    // texts are dropped.
    for (int i = 0; i + 4 <= aliases.size(); i += 4)
        NewAliasNode(aliases.mid(i, 4));
    ExpandIfShown();
    UpdateIcons();
}

void TComponent::ClearAliases()
{
    // Deleting a QTreeWidgetItem removes it from its parent, so only the alias children go; the
    // component node stays.
    qDeleteAll(AliasNodes());
}

void TComponent::RenameAlias(QString const& oldName, QString const& newName)
{
    if (QTreeWidgetItem* node = AliasNode(oldName))
        node->setText(0, newName);
}

void TComponent::DeleteAlias(QString const& name)
{
    // An unknown name gives null, and the delete does nothing.
    delete AliasNode(name);
}

bool TComponent::HasAlias(QString const& name) const
{
    return AliasNode(name) != nullptr;
}

// Navigator node.

void TComponent::NameChanged()
{
    // The library repositions this component after its name changes; without a library nothing
    // happens.
    if (library)
        library->KeepInOrder(this);
}

void TComponent::SetOpen(bool on)
{
    // Keeps the rule that an active component is always open: closing also clears active.
    open = on;
    if (!on)
        active = false;
    UpdateIcons();
}

void TComponent::SetActive(bool on)
{
    active = on;
    // Activating also opens the component.
    if (on)
        open = true;
    UpdateIcons();
}

void TComponent::UpdateIcons()
{
    bool const dark = TApplication::DarkTheme();
    QString path;
    // Active takes precedence over open, and open over closed; the open and closed icons have
    // dark-theme variants.
    if (active)
        path = QStringLiteral(":/objects/activeTreeItem.png");
    else if (open)
        path = dark ? QStringLiteral(":/objects/componentOpenedItemDark.png") : QStringLiteral(":/objects/componentOpenedItem.png");
    else
        path = dark ? QStringLiteral(":/objects/componentClosedItemDark.png") : QStringLiteral(":/objects/componentClosedItem.png");
    treeItem.setIcon(0, TTreeIcons::Icon(path));
    QIcon const aliasIcon =
        TTreeIcons::Icon(dark ? QStringLiteral(":/objects/aliasItemDark.png") : QStringLiteral(":/objects/aliasItem.png"));
    for (QTreeWidgetItem* node : AliasNodes())
        node->setIcon(0, aliasIcon);
    // Parts refresh their own theme-dependent look together with the component.
    for (TPart* part : parts)
        part->UpdateTheme();
}

// Status.

quint8 TComponent::UpdateStatus()
{
    // Each condition sets its own bit, and the byte is stored in `status`. For example, pins
    // numbered "1", "1" and "" set both SamePinNumbers and EmptyPinNumbers.
    quint8 bits = 0;
    QList<TGraphicsPinItem*> const pins = GraphicsPinItems();
    if (pins.isEmpty())
        bits |= TComponentStatus::NoPins;
    QStringList seen;
    for (TGraphicsPinItem* pin : pins) {
        QString const number = pin->Number();
        if (number.isEmpty())
            bits |= TComponentStatus::EmptyPinNumbers;
        else if (seen.contains(number))
            bits |= TComponentStatus::SamePinNumbers;
        else
            seen << number;
    }
    if (assignations.isEmpty())
        bits |= TComponentStatus::NoPackages;
    for (TPackageAssignation* assignation : assignations) {
        // Only one bit is set per assignation, in this order: missing package, unsuitable package,
        // incomplete assignation. An unsuitable package is therefore not checked for completeness.
        TPackage* package = LibraryPackage(assignation->package);
        // A package the library lacks cannot be wired: the assignation stays and is reported.
        if (!package)
            bits |= TComponentStatus::ConnectionWarning;
        else if (!IsPackageSuitable(package))
            bits |= TComponentStatus::PackageNotSuitable;
        else if (!IsPackageAssigned(package))
            bits |= TComponentStatus::ConnectionWarning;
    }
    if (refDes.isEmpty())
        bits |= TComponentStatus::NoRefDes;
    status = bits;
    return status;
}

bool TComponent::IsValidPins() const
{
    // Reads the stored byte, so it reflects the last UpdateStatus. Missing packages, connection
    // warnings and a missing RefDes do not count against the pins.
    return !(status & (TComponentStatus::SamePinNumbers | TComponentStatus::EmptyPinNumbers
                       | TComponentStatus::PackageNotSuitable));
}

bool TComponent::IsPackageSuitable(TPackage* package) const
{
    if (!package)
        return false;
    QSet<QString> numbers;
    // Counts the distinct pieces that PadList gives for every pin number and compares only that
    // count with the package's pad count. For example, pins "1", "2" and "2" give two pieces, so a
    // three-pad package fits.
    for (TGraphicsPinItem* pin : GraphicsPinItems()) {
        for (QString const& piece : TPackageAssignation::PadList(pin->Number()))
            numbers.insert(piece);
    }
    return numbers.size() <= package->GraphicsPadItems().size();
}

bool TComponent::IsPackageAssigned(TPackage* package) const
{
    if (!package)
        return false;
    // The assignation is found through the package's navigator text, not through a separate name
    // field.
    TPackageAssignation* assignation = PackageAssignation(package->treeItem.text(0));
    return assignation && assignation->IsAssignationComplete();
}

QIcon TComponent::StatusIcon() const
{
    return TComponentStatus::Icon(status);
}
