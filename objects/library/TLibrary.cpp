/*
 * Holds a library's packages and components in two name-ordered lists, mirrored by tree nodes
 * under two group nodes, and reads and writes the library in a text form and an older binary form.
 * Readers take the content index first and then, unless only the index is asked for, the element
 * bodies; each element built while reading goes into a Built set so that Discard can remove
 * exactly those after a failed read. The library node's tool tip holds the file path.
 */
#include "objects/library/TLibrary.h"

#include "application/DiagnosticLog.h"
#include "application/dialogs/TDlgDirectories.h"
#include "objects/TDocumentSaver.h"
#include "objects/TTextDocument.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibraryBinaryFile.h"
#include "objects/library/TLibraryTextFile.h"
#include "objects/library/TPackage.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTextStream>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Stored in the user role of every library node to mark it as a library among other tree items.
const QString kindWord = QStringLiteral("Library");

// The abort flag is set by another thread while a reader runs.
bool Aborted(bool const* abort)
{
    // A null flag means the read cannot be aborted; the flag is read atomically since another
    // thread writes it.
    return abort && __atomic_load_n(abort, __ATOMIC_RELAXED);
}

QString NameOf(TObject const* object)
{
    // An element's name is the text of its tree node's column 0.
    return object->treeItem.text(0);
}

// Index of the first element whose name sorts after `name`, so that equal names go after the
// existing ones. The lists are kept in this order, so a binary search finds the same place as a
// scan; the common case of adding in order is checked first.
template <class T>
int InsertionIndex(QList<T*> const& list, QString const& name)
{
    // Example: names A, C, E and new name F: E sorts before F, so the index is 3 without a search;
    // for D, upper_bound stops at E, giving 2; for C, also 2, after the existing C.
    if (list.isEmpty() || QString::localeAwareCompare(NameOf(list.last()), name) <= 0)
        return list.size();
    auto it = std::upper_bound(list.begin(), list.end(), name, [](QString const& n, T* element) {
        return QString::localeAwareCompare(NameOf(element), n) > 0;
    });
    return int(it - list.begin());
}

template <class T>
T* FindByName(QList<T*> const& list, QString const& name)
{
    // Exact match in list order: case and locale play no part here, unlike in the ordering.
    for (T* element : list)
        if (NameOf(element) == name)
            return element;
    return nullptr;
}

template <class T>
QString FreeName(QList<T*> const& list, QString const& name)
{
    // Example: with "R1" taken the result is "R1@1", or "R1@2" if "R1@1" is taken as well.
    for (int n = 1;; ++n) {
        const QString candidate = name + QLatin1Char('@') + QString::number(n);
        if (!FindByName(list, candidate))
            return candidate;
    }
}

// Insertion of a package or component: the name made free when asked, the element placed in
// name order in its list and its node at the same place under the group node.
template <class T>
QString Insert(TLibrary* owner, QList<T*>& list, QTreeWidgetItem& group, T* element, bool rename)
{
    if (!element)
        return QString();
    QString name = NameOf(element);
    // With rename false a duplicate name is kept and placed after the elements of that name.
    if (rename && FindByName(list, name)) {
        name = FreeName(list, name);
        element->treeItem.setText(0, name);
    }
    const int index = InsertionIndex(list, name);
    list.insert(index, element);
    element->library = owner;
    // The group node is shown and expanded only when it sits in a tree widget.
    const bool shown = group.treeWidget() != nullptr;
    if (shown)
        group.setHidden(false);
    // The clamp keeps the position within the group's children should there be fewer nodes than
    // list elements.
    group.insertChild(std::min(index, group.childCount()), &element->treeItem);
    if (shown)
        group.setExpanded(true);
    return name;
}

// After a rename: the element taken out of its list and put back at its place in name order, so
// that the list stays what a reload of the saved file gives. Its node moves along, and a view
// showing it keeps it current, selected and expanded as it was.
template <class T>
void Reorder(QList<T*>& list, QTreeWidgetItem& group, T* element)
{
    const int at = list.indexOf(element);
    if (at < 0)
        return;
    // The element is taken out first so that the search does not compare it with itself.
    list.removeAt(at);
    const int index = InsertionIndex(list, NameOf(element));
    list.insert(index, element);
    QTreeWidgetItem* node = &element->treeItem;
    // The tree is left alone when the place is unchanged or the node is not under this group.
    if (index == at || group.indexOfChild(node) < 0)
        return;
    QTreeWidget* tree = group.treeWidget();
    // Current, selected and expanded states are saved so they can be restored once the node is put
    // back.
    const bool current = tree && tree->currentItem() == node;
    const bool selected = node->isSelected();
    const bool expanded = node->isExpanded();
    group.removeChild(node);
    group.insertChild(std::min(index, group.childCount()), node);
    node->setExpanded(expanded);
    node->setSelected(selected);
    if (current)
        tree->setCurrentItem(node);
}

// Takes the first element of that name out; the caller owns it.
template <class T>
T* Take(QList<T*>& list, QTreeWidgetItem& group, QString const& name)
{
    T* element = FindByName(list, name);
    if (!element)
        return nullptr;
    group.removeChild(&element->treeItem);
    list.removeOne(element);
    // The element no longer points at this library; the caller owns it from here.
    element->library = nullptr;
    return element;
}

// Deletes an element of the list; the group node is hidden in a tree once the list is empty.
template <class T>
bool Delete(QList<T*>& list, QTreeWidgetItem& group, T* element)
{
    // Null or foreign elements are refused and nothing is deleted.
    if (!element || !list.removeOne(element))
        return false;
    delete element;
    // Only in a tree is the group hidden; Insert shows it again.
    if (list.isEmpty() && group.treeWidget())
        group.setHidden(true);
    return true;
}

// First index of every name, for the readers that look elements up in the content index.
QHash<QString, int> FirstIndex(QStringList const& names)
{
    QHash<QString, int> index;
    index.reserve(names.size());
    // Walking from the end lets earlier indices overwrite later ones, so a repeated name maps to
    // its first entry. Example: A, B, A gives A 0 and B 1.
    for (int i = names.size() - 1; i >= 0; --i)
        index.insert(names.at(i), i);
    return index;
}

void Report(char const* text, QString const& path)
{
    // Logs the text followed by the path on the diagnostic category.
    qCDebug(lcDiagnostic).noquote() << QLatin1String(text) + path;
}

} // namespace

// The name is the file's base name, the text before its first dot; the full path is kept in the
// tool tip, which FilePath reads.
TLibrary::TLibrary(QString const& path)
    : TObject(QFileInfo(path).baseName())
{
    treeItem.setData(0, Qt::UserRole, kindWord);
    treeItem.setToolTip(0, path);
    // The two group nodes are members placed under the library node; element nodes go under them.
    treeItem.addChild(&componentsNode);
    treeItem.addChild(&packagesNode);
    description = QStringLiteral("Type library description here");
    UpdateCountLabels();
}

// Copies the source's settings and every element; the copies join this library's group nodes in
// the source's order.
TLibrary::TLibrary(TLibrary const& other)
    : TObject(NameOf(&other))
{
    treeItem.addChild(&componentsNode);
    treeItem.addChild(&packagesNode);
    treeItem.setData(0, Qt::UserRole, kindWord);
    treeItem.setToolTip(0, other.FilePath());
    format = other.format;
    description = other.description;
    binary = other.binary;
    stamp = other.stamp;
    QList<TPackage*> packageCopies;
    QList<TComponent*> componentCopies;
    CopyElements(other, packageCopies, componentCopies);
    TakeElements(packageCopies, componentCopies);
}

TLibrary& TLibrary::operator=(TLibrary const& other)
{
    if (&other == this)
        return *this;
    QList<TPackage*> packageCopies;
    QList<TComponent*> componentCopies;
    CopyElements(other, packageCopies, componentCopies);
    // Deleting an element also removes its member tree node from the group node.
    while (!components.isEmpty())
        delete components.takeLast();
    while (!packages.isEmpty())
        delete packages.takeLast();
    treeItem.setText(0, NameOf(&other));
    treeItem.setToolTip(0, other.FilePath());
    format = other.format;
    description = other.description;
    binary = other.binary;
    stamp = other.stamp;
    TakeElements(packageCopies, componentCopies);
    treeItem.setData(0, Qt::UserRole, kindWord);
    return *this;
}

TLibrary::~TLibrary()
{
    // Elements go first, while the member group nodes still exist; a tree node deletes whatever
    // children it still holds when it is destroyed.
    qDeleteAll(components);
    components.clear();
    qDeleteAll(packages);
    packages.clear();
}

void TLibrary::CopyElements(TLibrary const& other, QList<TPackage*>& packageCopies,
                            QList<TComponent*>& componentCopies)
{
    for (TPackage* package : other.packages)
        packageCopies << new TPackage(*package);
    for (TComponent* component : other.components)
        componentCopies << new TComponent(*component);
}

// The copies keep the source's order, which is the name order; their nodes join the group nodes
// so that the nodes still mirror the lists.
void TLibrary::TakeElements(QList<TPackage*> const& packageCopies, QList<TComponent*> const& componentCopies)
{
    // A copy starts inactive, whatever the source's state.
    active = false;
    for (TPackage* package : packageCopies) {
        package->library = this;
        packagesNode.addChild(&package->treeItem);
    }
    for (TComponent* component : componentCopies) {
        component->library = this;
        componentsNode.addChild(&component->treeItem);
    }
    // The copies keep the source's order, which is the name order Insert keeps.
    packages = packageCopies;
    components = componentCopies;
    UpdateCountLabels();
}

TPackage* TLibrary::FindPackage(QString const& name) const
{
    return FindByName(packages, name);
}

TComponent* TLibrary::FindComponent(QString const& name) const
{
    return FindByName(components, name);
}

QStringList TLibrary::PackageNames() const
{
    QStringList names;
    names.reserve(packages.size());
    for (TPackage* package : packages)
        names << NameOf(package);
    // Sorted case-sensitively by code point, independently of the locale order of the list.
    names.sort(Qt::CaseSensitive);
    return names;
}

QStringList TLibrary::ComponentNames() const
{
    QStringList names;
    names.reserve(components.size());
    for (TComponent* component : components)
        names << NameOf(component);
    names.sort(Qt::CaseSensitive);
    return names;
}

QList<TComponent*> TLibrary::Components(QString const& package) const
{
    // An empty package name stands for every component.
    if (package.isEmpty())
        return components;
    QList<TComponent*> result;
    for (TComponent* component : components)
        if (component->HasPackage(package))
            result << component;
    return result;
}

QString TLibrary::AddPackage(TPackage* package, bool rename)
{
    // Returns the name used, which carries an "@" and a number when rename was asked and the name
    // was taken.
    return Insert(this, packages, packagesNode, package, rename);
}

QString TLibrary::AddComponent(TComponent* component, bool rename)
{
    return Insert(this, components, componentsNode, component, rename);
}

// To be called after a package's name changes, so the list stays in name order.
void TLibrary::KeepInOrder(TPackage* package)
{
    Reorder(packages, packagesNode, package);
}

void TLibrary::KeepInOrder(TComponent* component)
{
    Reorder(components, componentsNode, component);
}

// Hands the element to the caller; Delete frees it instead.
TPackage* TLibrary::RemovePackage(QString const& name)
{
    return Take(packages, packagesNode, name);
}

TComponent* TLibrary::RemoveComponent(QString const& name)
{
    return Take(components, componentsNode, name);
}

bool TLibrary::DeletePackage(TPackage* package)
{
    if (!Delete(packages, packagesNode, package))
        return false;
    // The group labels show the new counts only after a real deletion.
    UpdateCountLabels();
    return true;
}

bool TLibrary::DeleteComponent(TComponent* component)
{
    if (!Delete(components, componentsNode, component))
        return false;
    UpdateCountLabels();
    return true;
}

bool TLibrary::DeletePackage(QString const& name)
{
    return DeletePackage(FindPackage(name));
}

bool TLibrary::DeleteComponent(QString const& name)
{
    return DeleteComponent(FindComponent(name));
}

TPackage* TLibrary::CreatePackage(QString const& name)
{
    // Placed in name order without renaming, so a duplicate name stays as given.
    auto* package = new TPackage(name);
    AddPackage(package, false);
    UpdateCountLabels();
    return package;
}

TComponent* TLibrary::CreateComponent(QString const& name)
{
    auto* component = new TComponent(name);
    // A new component gets one part, named by the empty text, before it is added.
    component->CreatePart(QString());
    AddComponent(component, false);
    UpdateCountLabels();
    return component;
}

void TLibrary::SetTheme(bool dark)
{
    treeItem.setIcon(0, QIcon(dark ? QStringLiteral(":/objects/libraryItemDark.png")
                                   : QStringLiteral(":/objects/libraryItem.png")));
    // Elements refresh their own icons for the theme.
    for (TComponent* component : components)
        component->UpdateIcons();
    for (TPackage* package : packages)
        package->UpdateIcons();
}

void TLibrary::SetActive(bool on)
{
    active = on;
    QFont font = treeItem.font(0);
    // 75 is bold and 50 normal on Qt's older weight scale.
    font.setWeight(on ? 75 : 50);
    treeItem.setFont(0, font);
}

quint8 TLibrary::TreeItemState() const
{
    // Bits: 1 library node, 2 components group, 4 packages group expanded; 0 outside a tree.
    // Example: library and packages open gives 5.
    if (!treeItem.treeWidget())
        return 0;
    quint8 state = 0;
    if (treeItem.isExpanded())
        state |= 1;
    if (componentsNode.isExpanded())
        state |= 2;
    if (packagesNode.isExpanded())
        state |= 4;
    return state;
}

void TLibrary::UpdateCountLabels()
{
    // Example: three components show "Components (3)".
    componentsNode.setText(0, QObject::tr("Components") + QStringLiteral(" (") + QString::number(components.size())
                                  + QLatin1Char(')'));
    packagesNode.setText(0, QObject::tr("Packages") + QStringLiteral(" (") + QString::number(packages.size())
                                + QLatin1Char(')'));
}

bool TLibrary::FindLibraryInDir(QDir const& dir, QString const& fileName)
{
    // Starts a walk with no folders visited.
    QStringList visited;
    return FindLibraryInDir(dir, fileName, visited);
}

// `visited` holds the canonical folders walked so far, so that a link back up the tree does
// not recurse for ever.
bool TLibrary::FindLibraryInDir(QDir const& dir, QString const& fileName, QStringList& visited)
{
    const QString canonical = dir.canonicalPath();
    // A missing folder or one reached again through a link is not searched.
    if (canonical.isEmpty() || visited.contains(canonical))
        return false;
    visited << canonical;
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Sub-folders are searched before the folder's own files, and the first match found wins.
    for (QString const& folder : folders)
        if (FindLibraryInDir(QDir(dir.filePath(folder)), fileName, visited))
            return true;
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.klb")}, QDir::Files, QDir::Unsorted);
    for (QFileInfo const& file : files) {
        if (file.fileName() == fileName) {
            // The match becomes the tool tip, so FilePath returns it from now on.
            treeItem.setToolTip(0, file.absoluteFilePath());
            return true;
        }
    }
    return false;
}

bool TLibrary::SetFilePathFromName(QString name)
{
    const QString folder = TDlgDirectories::FromRelativePath(QStringLiteral("&LIBRARIES"));
    // Without a library folder there is nowhere to look.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    return FindLibraryInDir(QDir(folder), name + QStringLiteral(".klb"));
}

QString TLibrary::FilePath() const
{
    // The path is whatever the tool tip holds; empty until one is set.
    return treeItem.toolTip(0);
}

QString TLibrary::ErrorString() const
{
    return errorString;
}

TFileStamp::Change TLibrary::FileChange() const
{
    // Compares the file on disk with the stamp taken at the last read or write.
    return stamp.Compare(FilePath());
}

// ---- text form -------------------------------------------------------------------------------

bool TLibrary::SaveToFile()
{
    // Saves in the text form, whatever form the file was read from.
    return SaveToFileXml();
}

bool TLibrary::SaveToFileXml()
{
    const QString path = FilePath();
    // The saver calls the writer with a stream and fills errorString and the stamp.
    const bool ok = TDocumentSaver::SaveText(
        path,
        [this](QTextStream& stream) {
            TTextDocument::WriteLeadingLines(stream);
            SaveToStreamXml(stream, QStringList());
        },
        &errorString, &stamp);
    // A successful save clears any earlier error.
    if (ok)
        errorString.clear();
    Report(ok ? "Write library OK - " : "Write library error - ", path);
    return ok;
}

void TLibrary::SaveToStreamXml(QTextStream& stream, QStringList const& names)
{
    QSet<QString> packageFilter;
    const QSet<QString> componentFilter(names.begin(), names.end());
    // With component names given, the packages kept are those named by any component of the
    // library.
    if (!names.isEmpty())
        for (TComponent* component : components)
            for (QString const& name : component->PackageNames())
                packageFilter.insert(name);

    TLibraryTextFile::WriteLibraryHead(stream, description);
    stream << "<content>\n<packages>\n";
    QList<TPackage*> writtenPackages;
    for (TPackage* package : packages) {
        // When no component refers to a package, every package is kept.
        if (!packageFilter.isEmpty() && !packageFilter.contains(NameOf(package)))
            continue;
        TLibraryTextFile::WritePackageEntry(stream, NameOf(package), package->status, package->description);
        writtenPackages << package;
    }
    stream << "</packages>\n<components>\n";
    QList<TComponent*> writtenComponents;
    for (TComponent* component : components) {
        if (!names.isEmpty() && !componentFilter.contains(NameOf(component)))
            continue;
        // Aliases with no texts are left out of the index.
        QList<QStringList> aliases;
        for (QString const& alias : component->AliasNames()) {
            const QStringList texts = component->Alias(alias);
            if (!texts.isEmpty())
                aliases << texts;
        }
        TLibraryTextFile::WriteComponentEntry(stream, NameOf(component), component->refDes, component->value,
                                              component->status, component->description, aliases,
                                              component->PartNames(), component->PackageNames());
        writtenComponents << component;
    }
    // The index is written before the layer table and the bodies, so readers can list a library
    // from its head without reading the bodies.
    stream << "</components>\n</content>\n<layers>\n";
    for (Selvane::Layer layer : TLibraryTextFile::TableLayers())
        SaveLayerToXml(stream, layer);
    stream << "</layers>\n<packages>\n";
    for (TPackage* package : writtenPackages)
        package->ToXml(stream);
    stream << "</packages>\n<components>\n";
    for (TComponent* component : writtenComponents)
        component->ToXml(stream);
    stream << "</components>\n</library>\n";
}

void TLibrary::SaveLayerToXml(QTextStream& stream, Selvane::Layer layer)
{
    TLibraryTextFile::WriteLayer(stream, layer);
}

bool TLibrary::LoadFromFile(bool* abort)
{
    const QString path = FilePath();
    errorString.clear();
    QFile file(path);
    // An unopened file also clears the stamp, so no later save compares against stale bytes.
    if (!file.open(QIODevice::ReadOnly)) {
        errorString = tr("Cannot open the library file: %1").arg(file.errorString());
        Report("Read library error - ", path);
        stamp.Clear();
        return false;
    }
    // The bytes are read once, for the readers and for the stamp that a later save checks against.
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        errorString = tr("Cannot read the library file: %1").arg(file.errorString());
        Report("Read library error - ", path);
        stamp.Clear();
        return false;
    }
    file.close();
    // The stamp keeps the modification time and the bytes just read.
    stamp.Take(modified, bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Built built;
    // NotText until a text reader accepts the data.
    ReadResult result = ReadResult::NotText;
    {
        QTextStream stream(&buffer);
        stream.setCodec("UTF-8");
        QString line;
        // ReadLeadingLines looks for the "<library" line; when it is missing the bytes are tried
        // as the binary form.
        if (TTextDocument::ReadLeadingLines(stream, QStringLiteral("<library"), line)) {
            TLibraryContent content;
            result = ReadText(line, &stream, content, false, abort, built);
        }
    }
    // Only text the reader refused falls back to the binary reader; damaged or aborted text does
    // not.
    if (result == ReadResult::NotText && buffer.seek(0)) {
        QDataStream stream(&buffer);
        stream.setVersion(TLibraryBinaryFile::StreamVersion);
        TLibraryContent content;
        result = ReadBinary(stream, content, false, abort, built);
    }
    if (result == ReadResult::NotText)
        errorString = tr("The file is not a library of a known format.");
    else if (result == ReadResult::Damaged)
        errorString = tr("The library file is damaged or cut short.");
    if (result == ReadResult::Ok) {
        Report("Read library OK - ", path);
        return true;
    }
    // Any result but Ok removes the elements built so far, aborted reads included.
    Discard(built);
    if (result == ReadResult::Aborted) {
        errorString = tr("Loading the library was aborted.");
        Report("Read library aborted - ", path);
    } else {
        Report("Read library error - ", path);
    }
    return false;
}

bool TLibrary::LoadContentFromFile(TLibraryContent& content)
{
    const QString path = FilePath();
    errorString.clear();
    QFile file(path);
    // Damaged stands for a file that could not be opened.
    ReadResult result = ReadResult::Damaged;
    TLibraryContent read;
    if (file.open(QIODevice::ReadOnly)) {
        Built built;
        result = ReadResult::NotText;
        {
            QTextStream stream(&file);
            stream.setCodec("UTF-8");
            QString line;
            if (TTextDocument::ReadLeadingLines(stream, QStringLiteral("<library"), line)) {
                // Index only: no element bodies are read and nothing is built for text files.
                result = ReadText(line, &stream, read, true, nullptr, built);
                // A text library of a refused format lists nothing, which is no failure.
                if (result == ReadResult::NotText)
                    result = ReadResult::Ok;
            }
        }
        // The binary reader starts again at the first byte.
        if (result == ReadResult::NotText && file.seek(0)) {
            QDataStream stream(&file);
            stream.setVersion(TLibraryBinaryFile::StreamVersion);
            result = ReadBinary(stream, read, true, nullptr, built);
        }
        Discard(built); // older binary formats build their elements to list them
        // Every failure here, refused binary data included, reports as a damaged file.
        errorString = result == ReadResult::Ok ? QString() : tr("The library file is damaged or cut short.");
    } else {
        errorString = tr("Cannot open the library file: %1").arg(file.errorString());
    }
    if (result == ReadResult::Ok) {
        // The caller's content gains entries only on success, since the readers fill a local list.
        content.Append(read);
        Report("Read content library OK - ", path);
        return true;
    }
    Report("Read content library error - ", path);
    return false;
}

bool TLibrary::LoadXml(QString& line, QTextStream* stream, TLibraryContent& content, bool indexOnly, bool* abort)
{
    Built built;
    TLibraryContent read;
    // Reads into a local list, so the caller's content changes only on success.
    const ReadResult result = ReadText(line, stream, read, indexOnly, abort, built);
    if (result == ReadResult::Ok)
        content.Append(read);
    else
        Discard(built);
    return result == ReadResult::Ok;
}

bool TLibrary::LoadFromStreamXml(QString& line, QTextStream* stream)
{
    TLibraryContent content;
    // The index read is thrown away; only the built elements stay.
    return LoadXml(line, stream, content, false, nullptr);
}

TLibrary::ReadResult TLibrary::ReadText(QString& line, QTextStream* stream, TLibraryContent& content,
                                        bool indexOnly, bool* abort, Built& built)
{
    quint8 number = 0;
    if (!TTextDocument::ReadFormat(line, number))
        return ReadResult::NotText;
    // The format is kept even when it is too old to read.
    format = number;
    if (format < TLibraryTextFile::OldestFormat)
        return ReadResult::NotText;
    QString text;
    bool hasDescription = false;
    // The index comes before the bodies; failing to read it marks the file damaged.
    if (!TLibraryTextFile::ReadIndex(stream, content, text, hasDescription))
        return ReadResult::Damaged;
    if (hasDescription)
        description = text;
    if (indexOnly)
        return ReadResult::Ok;
    if (Aborted(abort))
        return ReadResult::Aborted;
    return ReadTextBody(stream, content, abort, built);
}

TLibrary::ReadResult TLibrary::ReadTextBody(QTextStream* stream, TLibraryContent const& content, bool* abort,
                                            Built& built)
{
    // Bodies are matched to index entries by name; a body whose name is missing from the index is
    // skipped.
    const QHash<QString, int> packageIndex = FirstIndex(content.packageNames);
    const QHash<QString, int> componentIndex = FirstIndex(content.componentNames);
    const int packageEntries = content.PackageCount();
    const int total = packageEntries + content.ComponentCount();
    int packageCount = 0;
    int componentCount = 0;
    QString line;
    for (;;) {
        // Running out of lines before "</library>" means the file was cut short.
        if (stream->atEnd())
            return ReadResult::Damaged;
        line = stream->readLine();
        if (line.startsWith(QLatin1String("</library>")))
            break;
        if (line.startsWith(QLatin1String("<package "))) {
            const QString name = TXmlFunc::StrFromXml(line, QStringLiteral("name"));
            const int k = name.isEmpty() ? -1 : packageIndex.value(name, -1);
            if (k >= 0) {
                auto* package = new TPackage(name);
                AddPackage(package, false);
                // Recorded in built before its body is read, so a failure removes it again.
                built.packages << package;
                package->description = content.packageDescriptions.at(k);
                package->status = content.packageStatuses.at(k);
                if (!package->FromXml(line, stream))
                    return ReadResult::Damaged;
                package->CreateItemsFromDefines();
            }
            if (Aborted(abort))
                return ReadResult::Aborted;
            // Progress every fifth element, components counted after all package entries. Example:
            // 10 packages and 30 components, count 5 reports 15 of 40.
            if (packageCount % 5 == 0)
                Progress(packageCount, total);
            ++packageCount;
        } else if (line.startsWith(QLatin1String("<component "))) {
            const QString name = TXmlFunc::StrFromXml(line, QStringLiteral("name"));
            const int k = name.isEmpty() ? -1 : componentIndex.value(name, -1);
            if (k >= 0) {
                auto* component = new TComponent(name);
                AddComponent(component, false);
                built.components << component;
                component->description = content.componentDescriptions.at(k);
                component->status = content.componentStatuses.at(k);
                component->refDes = content.componentRefDes.at(k);
                component->value = content.componentValues.at(k);
                // The aliases come from the index, not from the body.
                component->SetAliases(content.componentAliases.at(k));
                if (!component->FromXml(line, stream))
                    return ReadResult::Damaged;
            }
            if (Aborted(abort))
                return ReadResult::Aborted;
            if (componentCount % 5 == 0)
                Progress(componentCount + packageEntries, total);
            ++componentCount;
        }
    }
    UpdateCountLabels();
    return ReadResult::Ok;
}

void TLibrary::Progress(int done, int total)
{
    // Example: 15 of 40 gives 37; an empty library reports nothing.
    if (total > 0)
        emit sigLoadStatus(quint8((done * 100 / total) & 0xFF));
}

void TLibrary::Discard(Built const& built)
{
    // Nothing built means nothing to relabel.
    if (built.packages.isEmpty() && built.components.isEmpty())
        return;
    // Only elements still in the lists are deleted, so one taken out meanwhile is left alone.
    for (TComponent* component : built.components)
        if (components.removeOne(component))
            delete component;
    for (TPackage* package : built.packages)
        if (packages.removeOne(package))
            delete package;
    UpdateCountLabels();
}

// Reads one component, asked for by its own name or an alias's, together with the packages its
// index entry names, and adds them to this library. Returns the empty text on success, else a
// message.
QString TLibrary::LoadOneComponent(QString const& componentName, QString const& libraryName)
{
    // Without a path, the file is looked for by library name under the library folder.
    if (FilePath().isEmpty() && !SetFilePathFromName(libraryName))
        return QObject::tr("Library is not specified.");
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QObject::tr("Error opening the library!");
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString invalid = QObject::tr("Invalid library!");
    const QString notFound = QObject::tr("Component not found in the library!");

    QString line;
    // Moves on to the first line starting with the prefix, leaving it in line.
    auto skipTo = [&](QLatin1String prefix) { return TTextDocument::SkipTo(stream, line, prefix); };

    quint8 number = 0;
    if (!skipTo(QLatin1String("<library")) || !TTextDocument::ReadFormat(line, number))
        return invalid;
    // The format is kept before the check, as in ReadText.
    format = number;
    if (format < TLibraryTextFile::OldestFormat || !skipTo(QLatin1String("<content>")))
        return invalid;

    // The index entry of the component, asked for by its own name or an alias's.
    QString entry;
    for (;;) {
        if (stream.atEnd())
            return notFound;
        line = stream.readLine();
        if (line.startsWith(QLatin1String("</content>")))
            return notFound;
        if (!line.startsWith(QLatin1String("<component ")))
            continue;
        entry = line;
        // Matched by its own name first.
        if (StrFromXml(line, QStringLiteral("name")) == componentName)
            break;
        bool found = false;
        // Then by any alias line within this entry, stopping at the entry's end.
        while (!found && !stream.atEnd()) {
            line = stream.readLine();
            if (line.startsWith(QLatin1String("</component>")))
                break;
            found = line.startsWith(QLatin1String("<alias ")) && StrFromXml(line, QStringLiteral("name")) == componentName;
        }
        if (found)
            break;
    }
    // Name, prefix and value come from the index entry, so asking by an alias loads the component
    // itself under its own name.
    const QString name = StrFromXml(entry, QStringLiteral("name"));
    const QString refDesText = StrFromXml(entry, QStringLiteral("refdes"));
    const QString valueText = StrFromXml(entry, QStringLiteral("value"));
    // The package names listed in the component's index entry.
    QSet<QString> packageNames;
    while (!stream.atEnd()) {
        line = stream.readLine();
        if (line.startsWith(QLatin1String("</component>")))
            break;
        if (line.startsWith(QLatin1String("<package "))) {
            const QString package = StrFromXml(line, QStringLiteral("name"));
            if (!package.isEmpty())
                packageNames.insert(package);
        }
    }

    // After the index come the layer table and then "<packages>"; skipTo passes over the layers.
    if (!skipTo(QLatin1String("<packages>")))
        return invalid;
    Built built;
    while (!stream.atEnd()) {
        line = stream.readLine();
        if (line.startsWith(QLatin1String("</packages>")))
            break;
        // Only the packages the component names are built, with status 0.
        if (line.startsWith(QLatin1String("<package ")) && packageNames.contains(StrFromXml(line, QStringLiteral("name")))) {
            auto* package = new TPackage(StrFromXml(line, QStringLiteral("name")));
            AddPackage(package, false);
            built.packages << package;
            package->status = 0;
            // A package body that fails removes every package built so far.
            if (!package->FromXml(line, &stream)) {
                Discard(built);
                return invalid;
            }
            package->CreateItemsFromDefines();
        }
    }
    while (!stream.atEnd()) {
        line = stream.readLine();
        if (line.startsWith(QLatin1String("</components>")))
            break;
        if (line.startsWith(QLatin1String("<component ")) && StrFromXml(line, QStringLiteral("name")) == name) {
            auto* component = new TComponent(name);
            AddComponent(component, false);
            component->FromXml(line, &stream);
            // Prefix and value from the index entry replace whatever the body gave.
            component->refDes = refDesText;
            component->value = valueText;
            return QString();
        }
    }
    // No body for the component: the packages read for it are removed again.
    Discard(built);
    return notFound;
}

// ---- older binary form -----------------------------------------------------------------------

QDataStream& TLibrary::SaveToStream(QDataStream& stream)
{
    // Writing the binary form marks the library with the binary format number.
    format = TLibraryBinaryFile::Format;
    // The index is built from the elements, in list order.
    TLibraryContent index;
    for (TPackage* package : packages)
        index.AddPackage(NameOf(package), package->description, package->status);
    for (TComponent* component : components)
        index.AddComponent(NameOf(component), component->description, component->status, component->refDes,
                           component->value, component->Aliases(), component->PackageNames(),
                           component->PartNames());
    stream << TLibraryBinaryFile::Header() << qint8(format) << description;
    // A failed index write stops before any body is written.
    if (!TLibraryBinaryFile::WriteIndex(stream, index))
        return stream;
    // Bodies follow in index order, which the indexed reader pairs by position.
    for (TPackage* package : packages)
        stream << package;
    for (TComponent* component : components)
        stream << component;
    return stream;
}

void TLibrary::Load(QDataStream& stream, TLibraryContent& content, bool indexOnly, bool* abort)
{
    Built built;
    TLibraryContent read;
    const ReadResult result = ReadBinary(stream, read, indexOnly, abort, built);
    // An aborted read keeps what was built and listed; other failures remove the elements built.
    if (result == ReadResult::Ok || result == ReadResult::Aborted)
        content.Append(read);
    else
        Discard(built);
}

void TLibrary::LoadFromStream(QDataStream& stream)
{
    TLibraryContent content;
    Load(stream, content, false, nullptr);
}

TLibrary::ReadResult TLibrary::ReadBinary(QDataStream& stream, TLibraryContent& content, bool indexOnly,
                                          bool* abort, Built& built)
{
    // Marked binary before any check, so even a refused file reads as binary here.
    binary = true;
    if (!TLibraryBinaryFile::ReadHeader(stream))
        return stream.status() == QDataStream::ReadCorruptData ? ReadResult::NotText : ReadResult::Damaged;
    qint8 number = 0;
    QString text;
    stream >> number >> text;
    if (stream.status() != QDataStream::Ok)
        return ReadResult::Damaged;
    format = quint8(number);
    // Formats older than the first indexed one carry no index and are listed from the elements
    // themselves.
    if (number < TLibraryBinaryFile::FirstIndexedFormat) {
        description = text;
        return ReadBinaryOld(stream, content, abort, built);
    }
    if (!TLibraryBinaryFile::ReadIndex(stream, content))
        return ReadResult::Damaged;
    description = text;
    if (indexOnly)
        return ReadResult::Ok;
    if (Aborted(abort))
        return ReadResult::Aborted;
    return ReadBinaryIndexed(stream, content, abort, built);
}

TLibrary::ReadResult TLibrary::ReadBinaryIndexed(QDataStream& stream, TLibraryContent const& content, bool* abort,
                                                 Built& built)
{
    // Element i takes the name and summary of index entry i, since bodies follow in index order.
    const int n = content.PackageCount();
    const int total = n + content.ComponentCount();
    for (int i = 0; i < n; ++i) {
        auto* package = new TPackage(QString());
        package->treeItem.setText(0, content.packageNames.at(i));
        package->description = content.packageDescriptions.at(i);
        package->status = content.packageStatuses.at(i);
        const ReadResult result = ReadRecord(stream, package, built.packages, abort);
        if (result != ReadResult::Ok)
            return result;
        // Progress every fifth package; components count after all packages.
        if (i % 5 == 0)
            Progress(i, total);
    }
    for (int i = 0; i < content.ComponentCount(); ++i) {
        auto* component = new TComponent(QString());
        component->treeItem.setText(0, content.componentNames.at(i));
        component->description = content.componentDescriptions.at(i);
        component->status = content.componentStatuses.at(i);
        component->refDes = content.componentRefDes.at(i);
        component->value = content.componentValues.at(i);
        component->SetAliases(content.componentAliases.at(i));
        const ReadResult result = ReadRecord(stream, component, built.components, abort);
        if (result != ReadResult::Ok)
            return result;
        if (i % 5 == 0)
            Progress(i + n, total);
    }
    UpdateCountLabels();
    return ReadResult::Ok;
}

// Reads the record of an element, which first learns its library (the record's layout depends
// on the library's format), and adds it; a failed stream deletes it.
template <class T>
TLibrary::ReadResult TLibrary::ReadRecord(QDataStream& stream, T* element, QList<T*>& built, bool* abort)
{
    element->library = this;
    stream >> element;
    if (stream.status() != QDataStream::Ok) {
        delete element;
        return ReadResult::Damaged;
    }
    // Added only once its record has been read whole, so a damaged record never enters the lists.
    AddElement(element);
    built << element;
    // The abort flag is checked after each element, leaving that element added and recorded.
    return Aborted(abort) ? ReadResult::Aborted : ReadResult::Ok;
}

void TLibrary::AddElement(TPackage* package)
{
    AddPackage(package, false);
}

void TLibrary::AddElement(TComponent* component)
{
    AddComponent(component, false);
}

// Formats 2 and below keep no index: the records carry the summaries, and the index is made
// from the elements built.
TLibrary::ReadResult TLibrary::ReadBinaryOld(QDataStream& stream, TLibraryContent& content, bool* abort,
                                             Built& built)
{
    // The fewest bytes of a record: its leading texts, status and counts.
    constexpr qint64 packageRecordBytes = 13;
    constexpr qint64 componentRecordBytes = 35;
    int n = 0;
    // A count that cannot be read marks the file damaged.
    if (!TLibraryBinaryFile::ReadCount(stream, packageRecordBytes, n))
        return ReadResult::Damaged;
    for (int m = 0; m < n; ++m) {
        auto* package = new TPackage(QString());
        const ReadResult result = ReadRecord(stream, package, built.packages, abort);
        if (result == ReadResult::Damaged)
            return result;
        // An aborted record was read whole and is still listed; a damaged one is not.
        content.AddPackage(NameOf(package), package->description, package->status);
        if (result == ReadResult::Aborted)
            return result;
        if (m % 5 == 0)
            Progress(m, n);
    }
    int count = 0;
    if (!TLibraryBinaryFile::ReadCount(stream, componentRecordBytes, count))
        return ReadResult::Damaged;
    for (int i = 0; i < count; ++i) {
        auto* component = new TComponent(QString());
        const ReadResult result = ReadRecord(stream, component, built.components, abort);
        if (result == ReadResult::Damaged)
            return result;
        content.AddComponent(NameOf(component), component->description, component->status, component->refDes,
                             component->value, component->Aliases(), component->PackageNames(),
                             component->PartNames());
        if (result == ReadResult::Aborted)
            return result;
        if (i % 5 == 0)
            Progress(i, count);
    }
    UpdateCountLabels();
    return ReadResult::Ok;
}
