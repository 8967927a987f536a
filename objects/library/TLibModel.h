// The tree of folders and library files of the library folder, built at start-up from each
// library's content index alone, with the component and package lists filled by the same scan.
#pragma once

#include "objects/ObjectsExport.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QSet>
#include <QStringList>

class QDir;
class QSplashScreen;
class TLibCmpModel;
class TLibModelItem;
class TLibPkgModel;
struct TLibraryContent;

class OBJECTS_EXPORT TLibModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // Scans the library folder at once. The two lists get the same parent as this model (this
    // model itself when there is none); the splash screen, when given, shows each library read.
    TLibModel(QObject* parent, QSplashScreen* splash);
    ~TLibModel() override;

    // Rebuilds the tree and both lists from the library folder; runs the conversion dialog when
    // binary libraries were found.
    void UpdateModel();
    // Scans one folder, sub-folders first, under `node`.
    void Start(QDir const& dir, TLibModelItem* node);
    // The path of the library file node of that id; the null text for any other id.
    QString LibFromIdx(unsigned int id) const;
    // The library path of every row of that component name (a library once per matching row).
    QStringList LibrariesOfComponent(QString const& name) const;

    int columnCount(QModelIndex const& parent = QModelIndex()) const override;
    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, QModelIndex const& parent = QModelIndex()) const override;
    QModelIndex parent(QModelIndex const& index) const override;
    QVariant data(QModelIndex const& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(QModelIndex const& index) const override;

    int lastId = 1;
    TLibCmpModel* cmpModel = nullptr;
    TLibPkgModel* pkgModel = nullptr;
    TLibModelItem* root = nullptr;
    QIcon folderIcon;
    QIcon libraryIcon;
    QIcon okIcon;
    QIcon errorIcon;
    QIcon warningIcon;
    // Every library whose content index was read, in scanning order.
    QStringList libraryPaths;
    // Those of them in the older binary form.
    QStringList binaryLibraryPaths;
    // Libraries whose content index could not be read at the last scan, left out of the models,
    // each followed by " - " and the reason, for the program to tell the user.
    QStringList unreadableLibraries;
    QSplashScreen* splash = nullptr;

private:
    void AddRows(QString const& path, TLibraryContent const& content, unsigned int id);
    QIcon StatusIcon(int level) const;
    // Canonical folders scanned so far, so that a link back up the tree is not followed for ever.
    QSet<QString> visited;
};
