// A project: its schematic, board and library cache, its tags and fonts, its navigator node, and
// its three files (".kpr", ".ksc", ".kbo") in the text form, with the older binary project read
// and converted to text at its first ordinary save.
#pragma once

#include "objects/TDocumentSaver.h"
#include "objects/library/TObject.h"

#include <QColor>
#include <QMap>
#include <QSize>
#include <QStringList>

#include <functional>

class QDataStream;
class QTextStream;
class TBoard;
class TLibrary;
class TNetModel;
class TSchPage;
class TSchematic;

class OBJECTS_EXPORT TProject : public TObject
{
    Q_OBJECT

public:
    // Loads the project of an existing file; for a new path writes the project file of a new
    // project. Whether that worked is told by LoadFailed and ErrorString.
    explicit TProject(QString const& path);
    TProject(TProject const& other);
    TProject& operator=(TProject const& other);
    ~TProject() override;

    // Reads the three files of the path in the tool tip. False, with the reason in ErrorString,
    // when the project file or an existing schematic or board file does not read whole. A text
    // project whose schematic or board file does not read opens without that document, and one
    // whose board's layer stack does not read opens the board with the default stack; either file
    // is listed in DamagedFiles.
    bool LoadProject();
    // The text form of the project file.
    bool FromXml(QString const& path);
    bool ToXml(QString const& path);
    void ToXml(QTextStream& stream);

    // Writes the project file and, with `all`, the schematic and board files, or their "_bkp"
    // backups, which hold byte for byte what a save writes. False, with the reason in
    // ErrorString, when anything was not written; the files on disk are then as they were. A
    // project whose load failed is never saved. A given `before` is told what the files will be
    // once written whole, before any replaces its old file (see TDocumentSaver::SaveTexts).
    bool SaveProject(bool all, bool backup,
                     TDocumentSaver::BeforeReplacing const& before = TDocumentSaver::BeforeReplacing());
    bool SaveSchematic(bool backup);
    bool SaveBoard(bool backup);
    // Why the last load or save failed; empty after a success.
    QString ErrorString() const;
    // True when the project's files exist but did not read whole.
    bool LoadFailed() const;
    // The components that the sheets' parts and the packages that the board's packages name but
    // the library cache lacks, each once in the order met: those items are kept as their lines.
    QStringList MissingComponents() const;
    QStringList MissingPackages() const;
    // The schematic and board files that exist but did not read whole; they are never written
    // over, and the first save of all documents moves them aside under the first free "bin" name.
    QStringList DamagedFiles() const;
    // Those of them whose document was left out.
    QStringList LeftOutFiles() const;
    // The board file whose layer stack did not read at opening, empty when none: the board was
    // opened with the default stack, and the file is among the damaged ones.
    QString UnreadStackFile() const;
    // Adds files of this project's names that did not read in another reading of it (the project
    // taken up from a backup): they are kept aside as its own damaged files are.
    void KeepDamaged(QStringList const& files);
    // The path of a project file less its extension, the base of its other files' names.
    static QString BasePathOf(QString const& path);

    // Takes the 16 project fonts from the settings.
    void LoadFontsFromRegistry();

    void SetBoard(TBoard* newBoard);
    TBoard* CreateBoard(QString const& name);
    bool DeleteBoard(TBoard* oldBoard);
    bool DeleteBoard(QString const& name);
    void SetSchematic(TSchematic* newSchematic);
    bool DeleteSchematic(TSchematic* oldSchematic);
    // A new sheet of the schematic (made first when there is none) and of the working schematic.
    TSchPage* CreateSchPage(QString const& name, QSize const& size);
    TSchPage* SchPage(QString const& name) const;
    // Deletes the schematic with its last sheet.
    bool DeleteSchPage(TSchPage* page);
    bool DeleteSchPage(QString const& name);

    // True when the tag was added, false when an existing tag took the value.
    bool SetTag(QString const& name, QString const& value);

    // A net's colour on the sheets and on the board, from the working schematic while an editor
    // has one, else from the schematic; invalid for an empty or unknown net.
    QColor NetColorSch(QString const& net) const;
    QColor NetColorPcb(QString const& net) const;

    void SetFilePath(QString const& path);
    // The project file path (the node's tool tip).
    QString FilePath() const;
    void SetActive(bool on);
    void UpdateTranslate();
    void UpdateTheme();
    QString IconPath() const;

    // 1: the board follows the schematic.
    quint32 sync = 0;
    // 1 or 2 after a text read; the version byte while a binary form is read, 2 after.
    quint8 format = 0;
    TBoard* board = nullptr;
    TSchematic* schematic = nullptr;
    // The working schematic of an open schematic editor; not owned.
    TSchematic* editorSchematic = nullptr;
    TLibrary* cacheLibrary = nullptr;
    QMap<QString, QString> tags;
    QMap<QString, QString> fonts;
    // Read from the binary form and not yet saved as text.
    bool fromBinary = false;

private:
    // The net table the net colours come from; null without a schematic.
    TNetModel const* NetModel() const;
    bool LoadBinary(QString const& path);
    bool ReadBinaryProject(QDataStream& stream);
    bool ReadBinaryDocument(QString const& path, QString const& header, char const* diagnostic,
                            std::function<bool(QDataStream&)> const& read);
    // Base path: the project path less ".kpr".
    QString BasePath() const;
    QString DocumentPath(char const* extension, bool backup) const;
    TDocumentSaver::TextDocument SchematicDocument(bool backup);
    TDocumentSaver::TextDocument BoardDocument(bool backup);
    bool Save(QList<TDocumentSaver::TextDocument> const& documents,
              TDocumentSaver::BeforeReplacing const& before = TDocumentSaver::BeforeReplacing());
    bool Convert();
    bool Fail(QString const& reason);
    bool KeepDamagedAside();
    void CopyFrom(TProject const& other);
    void DeleteDocuments();

    bool loadFailed = false;
    QString errorString;
    QStringList damagedFiles;
    QString unreadStackFile;
};
