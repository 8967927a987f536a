// One library file in memory: it owns its packages and components, keeps both in name order at
// all times (the order a reload gives, renames included), shows itself as a navigator node with
// two group nodes, and reads and writes its file in the text form and in the older binary form.
#pragma once

#include "application/Selvane.h"
#include "objects/TFileStamp.h"
#include "objects/library/TLibraryContent.h"
#include "objects/library/TObject.h"

#include <QList>
#include <QStringList>

class QDataStream;
class QDir;
class QTextStream;
class TComponent;
class TPackage;

class OBJECTS_EXPORT TLibrary : public TObject
{
    Q_OBJECT

public:
    // The library of a file path: named after the file's base name, the path as tool tip.
    explicit TLibrary(QString const& path);
    TLibrary(TLibrary const& other);
    TLibrary& operator=(TLibrary const& other);
    ~TLibrary() override;

    // The first element of exactly that name, or null.
    TPackage* FindPackage(QString const& name) const;
    TComponent* FindComponent(QString const& name) const;
    // All names, sorted case-sensitively.
    QStringList PackageNames() const;
    QStringList ComponentNames() const;
    // The components assigned to that package, or all of them for an empty name.
    QList<TComponent*> Components(QString const& package) const;

    // Inserts in name order and takes ownership; with `rename` a clashing name gets "@" and the
    // first free number. Returns the name used. The count captions are the caller's.
    QString AddPackage(TPackage* package, bool rename);
    QString AddComponent(TComponent* component, bool rename);
    // Moves an element of this library whose name changed to its place in name order, its node
    // along with it; nothing for an element the library does not hold. The elements call it.
    void KeepInOrder(TPackage* package);
    void KeepInOrder(TComponent* component);
    // Takes the first element of that name out without deleting it; the caller owns it.
    TPackage* RemovePackage(QString const& name);
    TComponent* RemoveComponent(QString const& name);
    // Deletes an element of this library; false for null or a stranger.
    bool DeletePackage(TPackage* package);
    bool DeleteComponent(TComponent* component);
    bool DeletePackage(QString const& name);
    bool DeleteComponent(QString const& name);
    TPackage* CreatePackage(QString const& name);
    // A new component with one part.
    TComponent* CreateComponent(QString const& name);

    void SetTheme(bool dark);
    void SetActive(bool on);
    // 1: library node expanded, 2: Components node, 4: Packages node.
    quint8 TreeItemState() const;
    void UpdateCountLabels();
    // Searches the folder tree, sub-folders first, for a file of that name and takes its path.
    bool FindLibraryInDir(QDir const& dir, QString const& fileName);
    // FindLibraryInDir in the library folder for the name with ".klb" appended.
    bool SetFilePathFromName(QString name);
    // The library file's path (the node's tool tip).
    QString FilePath() const;

    // Text form. Saving never loses the file on disk: it is replaced only once everything was
    // written; on failure ErrorString says why. It writes without looking at FileChange: a
    // program that can meet another writer asks first.
    bool SaveToFile();
    bool SaveToFileXml();
    // The `library` element; a non-empty name list keeps only those components and every
    // package that any component uses.
    void SaveToStreamXml(QTextStream& stream, QStringList const& names);
    void SaveLayerToXml(QTextStream& stream, Selvane::Layer layer);
    // Reads the whole file, text or older binary form. False for a file that cannot be read, a
    // damaged or truncated one (nothing is then kept) and an aborted load.
    bool LoadFromFile(bool* abort = nullptr);
    // Reads only the content index, in either form, appending it to `content`.
    bool LoadContentFromFile(TLibraryContent& content);
    // The common text reader; `line` is the library line, the stream stands after it.
    bool LoadXml(QString& line, QTextStream* stream, TLibraryContent& content, bool indexOnly, bool* abort);
    // A library embedded in another text file (a project's component cache).
    bool LoadFromStreamXml(QString& line, QTextStream* stream);
    // Adds one component, found by its name or an alias's, and the packages it uses; the null
    // text on success, else a message for the user.
    QString LoadOneComponent(QString const& componentName, QString const& libraryName);

    // Older binary form (format 4 written).
    QDataStream& SaveToStream(QDataStream& stream);
    // The outcome is the stream's status; a damaged stream keeps nothing of what it built.
    void Load(QDataStream& stream, TLibraryContent& content, bool indexOnly, bool* abort);
    void LoadFromStream(QDataStream& stream);

    // Why the last file operation failed; empty after a success.
    QString ErrorString() const;
    // Whether the file is still what this library last read from it in full or wrote to it, or
    // another program changed or removed it since.
    TFileStamp::Change FileChange() const;

    // The format of the file as last read.
    quint8 format = 6;
    QList<TPackage*> packages;
    QList<TComponent*> components;
    // Group nodes, first and second child of the library node.
    QTreeWidgetItem componentsNode;
    QTreeWidgetItem packagesNode;
    // Read from the older binary form.
    bool binary = false;

signals:
    void sigLoadStatus(quint8 percent);

private:
    enum class ReadResult { Ok, NotText, Damaged, Aborted };
    // What one load has built, so that a failed load can take it back.
    struct Built
    {
        QList<TPackage*> packages;
        QList<TComponent*> components;
    };

    ReadResult ReadText(QString& line, QTextStream* stream, TLibraryContent& content, bool indexOnly,
                        bool* abort, Built& built);
    ReadResult ReadTextBody(QTextStream* stream, TLibraryContent const& content, bool* abort, Built& built);
    ReadResult ReadBinary(QDataStream& stream, TLibraryContent& content, bool indexOnly, bool* abort,
                          Built& built);
    ReadResult ReadBinaryIndexed(QDataStream& stream, TLibraryContent const& content, bool* abort, Built& built);
    ReadResult ReadBinaryOld(QDataStream& stream, TLibraryContent& content, bool* abort, Built& built);
    template <class T>
    ReadResult ReadRecord(QDataStream& stream, T* element, QList<T*>& built, bool* abort);
    void AddElement(TPackage* package);
    void AddElement(TComponent* component);
    void Discard(Built const& built);
    bool FindLibraryInDir(QDir const& dir, QString const& fileName, QStringList& visited);
    void CopyElements(TLibrary const& other, QList<TPackage*>& packageCopies,
                      QList<TComponent*>& componentCopies);
    void TakeElements(QList<TPackage*> const& packageCopies, QList<TComponent*> const& componentCopies);
    void Progress(int done, int total);

    QString errorString;
    // The file as last read in full or written; a copy of the library knows the same file.
    TFileStamp stamp;
};
