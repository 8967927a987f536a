// A library's description of one kind of component: its symbol parts, its package assignations,
// its aliases (child nodes of its navigator node), RefDes prefix, value and status byte.
#pragma once

#include "objects/library/TComponentStatus.h"
#include "objects/library/TObject.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QStringList>

class QDataStream;
class QTextStream;
class TGraphicsPinItem;
class TLibrary;
class TPackage;
class TPackageAssignation;
class TPart;

class OBJECTS_EXPORT TComponent : public TObject
{
    Q_OBJECT

public:
    // The format number of the library files written now; a component without a library reads
    // records in this form.
    static constexpr int CurrentFormat = 6;

    explicit TComponent(QString const& name);
    TComponent(TComponent const& other);
    TComponent& operator=(TComponent const& other);
    ~TComponent() override;

    QString Name() const;
    // The name up to its first "@", which the library adds to clashing names.
    QString BaseName() const;
    // Also sets the library name of every package the component's assignations find.
    void SetLibraryName(QString const& name);

    // Parts.
    TPart* PartAt(int index) const;
    TPart* FindPart(QString const& name) const;
    QStringList PartNames() const;
    // An empty name gives "Part" and the next number.
    TPart* CreatePart(QString const& name);
    // Nothing for null or a part already held; else the part joins this component at the end.
    void AddPart(TPart* part);
    void InsertPart(int index, TPart* part);
    // False for an unknown name or the only part.
    bool DeletePart(QString const& name);
    bool DeletePart(int index);
    QList<TGraphicsPinItem*> GraphicsPinItems() const;
    int PinCount() const;
    TGraphicsPinItem* PinAtNumber(QString const& number) const;

    // Package assignations.
    // Adds an empty assignation when the library has that package.
    void AddPackage(QString const& name);
    void AddPackageAssignation(TPackageAssignation* assignation);
    bool HasPackage(QString const& name) const;
    TPackage* FindPackage(QString const& name) const;
    TPackageAssignation* PackageAssignation(QString const& name) const;
    // Also the names of packages the library lacks.
    QStringList PackageNames() const;
    // The library's packages of the assignations, in order; an assignation whose package the
    // library lacks is skipped and kept.
    QList<TPackage*> Packages() const;
    void RenamePackageAssignation(QString const& oldName, QString const& newName);
    void DeletePackageAssignation(QString const& name);
    // The caller owns what is handed out.
    TPackageAssignation* RemovePackageAssignation(QString const& name);
    QList<TPackageAssignation*> RemovePackageAssignations();

    // Aliases: four texts each (name, value, description, package names joined by "; ").
    // An empty package text lets the alias use all of the component's packages; this text lets it
    // use none. A package name never is ";" alone, and older files never hold it.
    static QString AliasNoPackages() { return QStringLiteral(";"); }
    static QString AliasPackageSeparator() { return QStringLiteral("; "); }
    QStringList AliasNames() const;
    QStringList Alias(QString const& name) const;
    // Four texts per alias; only the package names the component has assignations for, or the
    // no-packages text.
    QStringList Aliases() const;
    void SetAlias(QStringList const& alias);
    void AddAlias(QString const& name, QString const& value, QString const& description, QString const& packages);
    void SetAliases(QStringList const& aliases);
    void ClearAliases();
    void RenameAlias(QString const& oldName, QString const& newName);
    void DeleteAlias(QString const& name);
    bool HasAlias(QString const& name) const;

    // Navigator node.
    void SetOpen(bool on);
    void SetActive(bool on);
    void UpdateIcons();

    // Status.
    quint8 UpdateStatus();
    bool IsValidPins() const;
    bool IsPackageSuitable(TPackage* package) const;
    bool IsPackageAssigned(TPackage* package) const;
    QIcon StatusIcon() const;
    static quint8 StatusId(quint8 status) { return TComponentStatus::Id(status); }
    static QString sStatusStr(quint8 status) { return TComponentStatus::Str(status); }
    static QString sStatusErrors(quint8 status) { return TComponentStatus::Errors(status); }
    static QString sStatusDescription(quint8 status) { return TComponentStatus::Description(status); }
    static QColor sStatusColor(quint8 status) { return TComponentStatus::Color(status); }

    // The component element of the library text file.
    void ToXml(QTextStream& stream);
    bool FromXml(QString& line, QTextStream* stream);

    // The owning library's format number; the current one without a library.
    int LibraryFormat() const;
    // The package of that name in the owning library, assignation or not; null without a library.
    TPackage* LibraryPackage(QString const& name) const;

    // The owning library, not owned; null until the component is added to one.
    TLibrary* library = nullptr;
    QString libraryName;
    // Owned, in order; each knows this component as its owner.
    QList<TPart*> parts;
    QList<TPackageAssignation*> assignations;
    QString refDes;
    QString value;
    quint8 status = TComponentStatus::Initial;

private:
    QList<QTreeWidgetItem*> AliasNodes() const;
    QTreeWidgetItem* AliasNode(QString const& name) const;
    QTreeWidgetItem* NewAliasNode(QStringList const& alias);
    void ExpandIfShown();
    // Applies an edit to the package entries of every alias.
    template <typename Edit> void EditAliasPackages(Edit edit);
};

// The component record of the older binary library: written without the leading fields and with
// 16-bit counts; read in the layout of the owning library's format.
OBJECTS_EXPORT QDataStream& operator<<(QDataStream& stream, TComponent* component);
OBJECTS_EXPORT QDataStream& operator>>(QDataStream& stream, TComponent* component);
