/*
 * Builds the library folder tree by walking the library folder recursively, one node per folder
 * and per readable library file, and fills the component and package lists from each file's
 * content index in the same walk. Each folder and file node takes the next id from lastId, and
 * every list row carries its file node's id; LibFromIdx maps such an id back to a path by
 * descending the tree. UpdateModel, which the constructor already runs, resets all three models,
 * rescans, and then offers to convert any binary libraries it found.
 */
#include "objects/library/TLibModel.h"

#include "application/DiagnosticLog.h"
#include "application/dialogs/TDlgDirectories.h"
#include "objects/library/TComponent.h"
#include "objects/library/TDlgLibConverter.h"
#include "objects/library/TLibCmpModel.h"
#include "objects/library/TLibModelItem.h"
#include "objects/library/TLibPkgModel.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TLibraryContent.h"
#include "objects/library/TLibraryTextFile.h"
#include "objects/library/TPackage.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSplashScreen>
#include <QStyle>

TLibModel::TLibModel(QObject* parent, QSplashScreen* splash)
    : QAbstractItemModel(parent)
    , splash(splash)
{
    // Without a parent object the lists would be nobody's; this model keeps them then.
    QObject* owner = parent ? parent : this;
    cmpModel = new TLibCmpModel(owner);
    pkgModel = new TLibPkgModel(owner);
    folderIcon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    libraryIcon = QIcon(QStringLiteral(":/objects/libraryItem.png"));
    okIcon = QIcon(QStringLiteral(":/state/stateOk.png"));
    errorIcon = QIcon(QStringLiteral(":/state/stateErr.png"));
    warningIcon = QIcon(QStringLiteral(":/state/stateWarn.png"));
    // The scan runs inside the constructor, so the splash screen given must already exist; every
    // library read shows on it before the constructor returns.
    UpdateModel();
}

TLibModel::~TLibModel()
{
    // Deleting the root frees the whole tree, since each node deletes its children; the two lists
    // are freed by their QObject parent, not here.
    delete root;
}

void TLibModel::UpdateModel()
{
    // Each list drops its rows here; the second reset pair around the scan is what tells attached
    // views of the new rows.
    cmpModel->ResetModel();
    pkgModel->ResetModel();
    // Every scan starts afresh, so that a second one does not list the libraries twice.
    libraryPaths.clear();
    binaryLibraryPaths.clear();
    unreadableLibraries.clear();
    visited.clear();
    // Id 1 belongs to the "All" node, so the first folder or file scanned takes 2.
    lastId = 1;

    // Views already attached see the finished models at the end of the resets.
    beginResetModel();
    // The lists are filled by Append, which sends no insertion signals, so their reset brackets
    // must enclose the whole scan; this model may call the protected reset calls as a friend of
    // both list classes.
    cmpModel->beginResetModel();
    pkgModel->beginResetModel();
    delete root;
    // The root is invisible; its name serves only as the header text.
    root = new TLibModelItem(tr("Libraries"), nullptr);
    auto* all = new TLibModelItem(tr("All"), root);
    all->icon = folderIcon;
    // "All" sits above every folder and file, so its subtree's ids cover every library row.
    all->id = 1;
    root->children.append(all);
    // An empty or missing library folder leaves "All" alone in the tree and both lists empty.
    const QString folder = TDlgDirectories::FromRelativePath(QStringLiteral("&LIBRARIES"));
    if (!folder.isEmpty() && QFileInfo::exists(folder))
        Start(QDir(folder), all);
    // The resets end in the reverse order of their beginnings, the tree last.
    pkgModel->endResetModel();
    cmpModel->endResetModel();
    endResetModel();

    // The dialog is modal and opens only after the models are complete and the views told.
    if (!binaryLibraryPaths.isEmpty()) {
        TDlgLibConverter converter(binaryLibraryPaths);
        converter.exec();
    }
}

void TLibModel::Start(QDir const& dir, TLibModelItem* node)
{
    // A folder that does not exist has an empty canonical path and is skipped; a folder reached a
    // second time through a link is skipped too.
    const QString canonical = dir.canonicalPath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.insert(canonical);

    // Sub-folders are numbered and scanned before the files, each recursed into at once, so ids
    // run depth first. Example: folder A holding a.klb, then top-level x.klb, gives A 2, a.klb 3,
    // x.klb 4.
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (QString const& name : folders) {
        auto* child = new TLibModelItem(name, node);
        child->icon = folderIcon;
        child->id = unsigned(++lastId);
        node->children.append(child);
        Start(QDir(dir.absoluteFilePath(name)), child);
    }

    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.klb")}, QDir::Files, QDir::Unsorted);
    for (QFileInfo const& file : files) {
        const QString path = file.absoluteFilePath();
        // Drops the four characters of ".klb"; a name of nothing but the extension leaves an empty
        // name and the file is skipped.
        const QString name = file.fileName().chopped(4);
        if (name.isEmpty())
            continue;
        // One bad file must not hide the others: it is left out and named for the user.
        auto leaveOut = [this, &path](QString const& reason) {
            unreadableLibraries << path + QStringLiteral(" - ") + reason;
            qCDebug(lcDiagnostic).noquote() << QStringLiteral("Skip library - ") + path;
        };
        // The library object lives only in this block: it reads the index into content and is gone
        // before the node is added, leaving just the content and the binary flag.
        TLibraryContent content;
        bool binary = false;
        {
            TLibrary library(path);
            if (splash) {
                // The text shown is the library node's name, the file's base name.
                splash->showMessage(tr(" Loading: ") + library.treeItem.text(0), Qt::AlignLeft | Qt::AlignBottom,
                                    QColor(230, 200, 80));
                splash->repaint();
            }
            if (!library.LoadContentFromFile(content)) {
                leaveOut(library.ErrorString());
                continue;
            }
            binary = library.binary;
        }
        // A file cut short after its index lists well and fails only when a component is chosen.
        if (!binary && !TLibraryTextFile::EndsWithClosingLine(path)) {
            leaveOut(TLibrary::tr("The library file is damaged or cut short."));
            continue;
        }
        if (binary)
            binaryLibraryPaths << path;
        // Binary libraries are listed and shown like text ones; they are only also remembered for
        // the conversion dialog.
        libraryPaths << path;

        auto* fileNode = new TLibModelItem(name, node);
        // Only file nodes get a path, which is what LibFromIdx returns and the tree shows as tool
        // tip.
        fileNode->path = path;
        fileNode->icon = libraryIcon;
        fileNode->id = unsigned(++lastId);
        node->children.append(fileNode);
        // Every row of this file takes the file node's id, which LibFromIdx maps back to this
        // path.
        AddRows(path, content, fileNode->id);
    }
}

QIcon TLibModel::StatusIcon(int level) const
{
    // Level 0 is fine and 1 a warning; every other level, negative ones included, shows the error
    // icon.
    if (level == 0)
        return okIcon;
    return level == 1 ? warningIcon : errorIcon;
}

void TLibModel::AddRows(QString const& path, TLibraryContent const& content, unsigned int id)
{
    // The content lists run in parallel: index i of each component list belongs to the same
    // component.
    for (int i = 0; i < content.ComponentCount(); ++i) {
        const quint8 status = content.componentStatuses.at(i);
        const QIcon icon = StatusIcon(TComponent::StatusId(status));
        const QStringList packages = content.componentPackages.at(i);
        // Builds one row, the component's own or an alias's, sharing the component's status, icon,
        // prefix, parts and library id.
        auto row = [&](QString const& alias, QString const& value, QString const& description,
                       QStringList const& rowPackages) {
            auto* item = new TLibCmpModelItem(nullptr);
            item->libraryPath = path;
            // SetName comes before SetValue, since an empty value falls back to the display name.
            item->SetName(content.componentNames.at(i), alias);
            item->refDes = content.componentRefDes.at(i);
            item->SetValue(value);
            item->description = description;
            item->status = status;
            item->packages = rowPackages;
            item->parts = content.componentParts.at(i);
            item->id = id;
            item->icon = icon;
            cmpModel->AddCmpModelItem(item);
        };
        // The component's own row comes first, then one row per alias.
        row(QString(), content.componentValues.at(i), content.componentDescriptions.at(i), packages);
        QStringList const& aliases = content.componentAliases.at(i);
        // Aliases come as flat groups of four texts: name, value, description, package text; an
        // incomplete last group is ignored. Example: nine texts give two aliases, at 0 and 4.
        for (int a = 0; a + 3 < aliases.size(); a += 4) {
            // An alias that may use none of the packages offers none; one without packages of
            // its own offers all of the component's.
            QString const& aliasText = aliases.at(a + 3);
            QStringList aliasPackages = aliasText.split(TComponent::AliasPackageSeparator(), Qt::SkipEmptyParts);
            if (aliasText == TComponent::AliasNoPackages())
                aliasPackages.clear();
            else if (aliasPackages.isEmpty())
                aliasPackages = packages;
            row(aliases.at(a), aliases.at(a + 1), aliases.at(a + 2), aliasPackages);
        }
    }
    // One package row per index entry, with the same library id as the component rows.
    for (int i = 0; i < content.PackageCount(); ++i) {
        auto* item = new TLibPkgModelItem(nullptr);
        item->libraryPath = path;
        item->name = content.packageNames.at(i);
        item->description = content.packageDescriptions.at(i);
        item->status = content.packageStatuses.at(i);
        item->id = id;
        item->icon = StatusIcon(TPackage::StatusId(item->status));
        pkgModel->AddPkgModelItem(item);
    }
}

QString TLibModel::LibFromIdx(unsigned int id) const
{
    // Id 0 belongs to no node, and without a tree there is nothing to search.
    if (id == 0 || !root)
        return QString();
    TLibModelItem const* node = root;
    // Descends one level at a time into the child whose subtree holds the id, stopping at a node
    // whose subtree is that id alone. Example: with folder A (2) holding a.klb (3), id 3 goes
    // root, All {1,2,3}, A {2,3}, then a.klb {3} and returns its path.
    for (;;) {
        TLibModelItem const* next = nullptr;
        QList<unsigned int> ids;
        for (TLibModelItem const* child : node->children) {
            ids = child->Idxs();
            if (ids.contains(id)) {
                next = child;
                break;
            }
        }
        // No child holds the id, or the id is that of a node with children; both give the null
        // text.
        if (!next)
            return QString();
        if (ids.size() == 1)
            return next->path;
        node = next;
    }
}

QStringList TLibModel::LibrariesOfComponent(QString const& name) const
{
    QStringList paths;
    for (unsigned int id : cmpModel->GetLibraryIds(name)) {
        const QString path = LibFromIdx(id);
        // Ids that lead to no path are dropped; a library appears once per matching row, aliases
        // included.
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

int TLibModel::columnCount(QModelIndex const&) const
{
    // The tree has one column, the node name.
    return 1;
}

int TLibModel::rowCount(QModelIndex const& parent) const
{
    // Only column 0 has children, and without a root the tree is empty.
    if (parent.column() > 0 || !root)
        return 0;
    auto const* node = parent.isValid() ? static_cast<TLibModelItem const*>(parent.internalPointer()) : root;
    return node->children.size();
}

QModelIndex TLibModel::index(int row, int column, QModelIndex const& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    auto const* node = parent.isValid() ? static_cast<TLibModelItem const*>(parent.internalPointer()) : root;
    // Guards against a node with fewer children than the row asked for.
    if (!node || row >= node->children.size())
        return QModelIndex();
    return createIndex(row, column, node->children.at(row));
}

QModelIndex TLibModel::parent(QModelIndex const& index) const
{
    if (!index.isValid())
        return QModelIndex();
    TLibModelItem* up = static_cast<TLibModelItem const*>(index.internalPointer())->parent;
    // Children of the invisible root have an invalid parent, as Qt expects of top-level rows.
    if (!up || up == root)
        return QModelIndex();
    // A parent index always points at column 0.
    return createIndex(up->row(), 0, up);
}

QVariant TLibModel::data(QModelIndex const& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    auto const* node = static_cast<TLibModelItem const*>(index.internalPointer());
    switch (role) {
    case Qt::DisplayRole:
        return node->name;
    case Qt::ToolTipRole:
        // Folder nodes have no path, so their tool tip is empty.
        return node->path;
    case Qt::DecorationRole:
        return node->icon;
    default:
        return QVariant();
    }
}

QVariant TLibModel::headerData(int, Qt::Orientation orientation, int role) const
{
    // The single header shows the invisible root's name.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && root)
        return root->name;
    return QVariant();
}

Qt::ItemFlags TLibModel::flags(QModelIndex const& index) const
{
    return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
}
