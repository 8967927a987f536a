#include "objects/project/TProject.h"

#include "application/DiagnosticLog.h"
#include "application/Selvane.h"
#include "application/TSettings.h"
#include "application/dialogs/TDlgFonts.h"
#include "graphics/base/TXmlFunc.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/TTextDocument.h"
#include "objects/library/TLibrary.h"
#include "objects/project/TBoard.h"
#include "objects/project/TBoardStreamReader.h"
#include "objects/project/TLayerStack.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "objects/project/TSchematicStreamReader.h"
#include "objects/project/TThemeIcon.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTextStream>

namespace {

QString const projectHeader = QStringLiteral("Selvane project file");
QString const schematicHeader = QStringLiteral("Selvane schematic file");
QString const boardHeader = QStringLiteral("Selvane PCB file");
// The newest version byte of the binary project form.
quint8 const newestBinaryVersion = 7;
int const binaryStreamVersion = 17;
// The kind of a project's node in the tree, which gives its menu there.
QString const kindProject = QStringLiteral("Project");

QString Native(QString const& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

TProject::TProject(QString const& path)
    : TObject(QString())
{
    SetFilePath(path);
    treeItem.setData(0, Qt::UserRole, kindProject);
    cacheLibrary = new TLibrary(QString());
    if (QFileInfo::exists(path)) {
        LoadProject();
    } else {
        description = QStringLiteral("Type project description here");
        LoadFontsFromRegistry();
        SaveProject(true, false);
    }
    UpdateTheme();
}

TProject::TProject(TProject const& other)
    : TObject(other.treeItem.text(0))
{
    // A copy is a project's node of the tree like the original, with its kind and icon.
    treeItem.setData(0, Qt::UserRole, kindProject);
    CopyFrom(other);
    UpdateTheme();
}

TProject& TProject::operator=(TProject const& other)
{
    if (this == &other)
        return *this;
    DeleteDocuments();
    treeItem.setText(0, other.treeItem.text(0));
    CopyFrom(other);
    return *this;
}

TProject::~TProject()
{
    DeleteDocuments();
}

// What a copy and an assignment take; the fonts and the sync flag are left alone. The copies of
// the schematic and board are attached, so that their nodes and project links are this project's.
void TProject::CopyFrom(TProject const& other)
{
    SetFilePath(other.FilePath());
    treeItem.setText(0, other.treeItem.text(0));
    format = other.format;
    description = other.description;
    tags = other.tags;
    fromBinary = other.fromBinary;
    loadFailed = other.loadFailed;
    damagedFiles = other.damagedFiles;
    unreadStackFile = other.unreadStackFile;
    errorString = other.errorString;
    cacheLibrary = new TLibrary(*other.cacheLibrary);
    active = false;
    editorSchematic = nullptr;
    if (other.schematic)
        SetSchematic(new TSchematic(*other.schematic));
    if (other.board)
        SetBoard(new TBoard(*other.board));
}

void TProject::DeleteDocuments()
{
    delete board;
    board = nullptr;
    delete schematic;
    schematic = nullptr;
    delete cacheLibrary;
    cacheLibrary = nullptr;
}

QString TProject::ErrorString() const
{
    return errorString;
}

bool TProject::LoadFailed() const
{
    return loadFailed;
}

bool TProject::Fail(QString const& reason)
{
    errorString = reason;
    return false;
}

// ---- reading

bool TProject::LoadProject()
{
    errorString.clear();
    loadFailed = true;
    const QString path = FilePath();
    if (!FromXml(path)) {
        if (!LoadBinary(path))
            return false;
        loadFailed = false;
        return true;
    }
    // A missing schematic or board file is no document. One that exists but does not read is
    // left out, so that the rest of the project can be reached, and is remembered: the first save
    // that writes documents moves it aside before anything takes its name.
    damagedFiles.clear();
    const QString schematicPath = DocumentPath("ksc", false);
    if (QFileInfo::exists(schematicPath)) {
        SetSchematic(new TSchematic(QString()));
        if (!schematic->FromXml(schematicPath)) {
            SetSchematic(nullptr);
            damagedFiles << schematicPath;
        }
    }
    const QString boardPath = DocumentPath("kbo", false);
    unreadStackFile.clear();
    if (QFileInfo::exists(boardPath)) {
        SetBoard(new TBoard(QString()));
        if (!board->FromXml(boardPath)) {
            DeleteBoard(board);
            damagedFiles << boardPath;
        } else if (!board->layerStack->valid) {
            // The board stays usable with the default stack, but a save would write that stack
            // over the file's: the file is kept as a damaged one is.
            unreadStackFile = boardPath;
            damagedFiles << boardPath;
        }
    }
    loadFailed = false;
    QStringList reasons;
    const QStringList leftOut = LeftOutFiles();
    if (!leftOut.isEmpty())
        reasons << tr("These files cannot be read: %1").arg(Native(leftOut.join(QStringLiteral(", "))));
    if (!unreadStackFile.isEmpty())
        reasons << tr("The layer stack of the file %1 cannot be read; the board has the default stack.")
                       .arg(Native(unreadStackFile));
    errorString = reasons.join(QLatin1Char(' '));
    return damagedFiles.isEmpty();
}

bool TProject::FromXml(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString line;
    QString versionLine;
    if (!TTextDocument::ReadLeadingLines(stream, QStringLiteral("<project "), line, &versionLine)
        || !line.startsWith(QLatin1String("<project ")))
        return false;
    const QString version = StrFromXml(versionLine, QStringLiteral("version"));
    if (version == QLatin1String("1.7.0") || version == QLatin1String("1.7.1") || version == QLatin1String("1.7.2"))
        format = 1;
    if (format == 0)
        format = quint8(IntFromXml(line, QStringLiteral("format")));
    sync = StrFromXml(line, QStringLiteral("sync")) == QLatin1String("on") ? 1 : 0;
    LoadFontsFromRegistry();
    bool result = true;
    while (!stream.atEnd()) {
        line = stream.readLine();
        if (line.startsWith(QLatin1String("<description>"))) {
            if (!DescriptionFromXml(line, &stream))
                return false;
        } else if (line.startsWith(QLatin1String("<tag "))) {
            const QList<QStringRef> params = XmlParams(&line);
            const QString name = XmlStr(params, "name");
            if (!name.isEmpty())
                tags.insert(name, XmlStr(params, "value"));
        } else if (line.startsWith(QLatin1String("<font "))) {
            const QList<QStringRef> params = XmlParams(&line);
            const QString key = XmlStr(params, "obj");
            const QString text = XmlStr(params, "str");
            if (!key.isEmpty() && !text.isEmpty())
                fonts.insert(key, text);
        } else if (line.startsWith(QLatin1String("<library "))) {
            result = cacheLibrary->LoadFromStreamXml(line, &stream);
        } else if (line.startsWith(QLatin1String("</project>"))) {
            return result;
        }
    }
    return false;
}

bool TProject::LoadBinary(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcDiagnostic) << "Read error project file";
        return Fail(tr("The file \"%1\" cannot be read.").arg(Native(path)));
    }
    QDataStream stream(&file);
    stream.setVersion(binaryStreamVersion);
    QString header;
    stream >> header;
    if (stream.status() != QDataStream::Ok || header != projectHeader) {
        qCDebug(lcDiagnostic) << "Read error";
        return Fail(tr("The file \"%1\" cannot be read.").arg(Native(path)));
    }
    fromBinary = true;
    qint8 version = 0;
    stream >> version;
    format = quint8(version);
    if (stream.status() == QDataStream::Ok && quint8(version) > newestBinaryVersion) {
        const QString text = tr("Project ") + treeItem.text(0) + tr(" was created in a newer version of the program");
        QMessageBox::information(nullptr, tr("Project Fabrin"), text, QMessageBox::Ok);
        return Fail(text);
    }
    if (!ReadBinaryProject(stream)) {
        qCDebug(lcDiagnostic) << "Read error project file";
        return Fail(tr("The file \"%1\" cannot be read.").arg(Native(path)));
    }
    file.close();
    // The documents are read from the base name, as the text form's are.
    const auto readSchematic = [this](QDataStream& stream) {
        SetSchematic(new TSchematic(QString()));
        stream >> schematic;
        if (stream.status() == QDataStream::Ok)
            return true;
        DeleteSchematic(schematic);
        return false;
    };
    const auto readBoard = [this](QDataStream& stream) {
        SetBoard(new TBoard(QString()));
        stream >> board;
        if (stream.status() == QDataStream::Ok)
            return true;
        DeleteBoard(board);
        return false;
    };
    if (!ReadBinaryDocument(DocumentPath("ksc", false), schematicHeader, "Read error schematic file", readSchematic)
        || !ReadBinaryDocument(DocumentPath("kbo", false), boardHeader, "Read error PCB file", readBoard))
        return false;
    format = 2;
    qCDebug(lcDiagnostic) << "Read project OK";
    return true;
}

bool TProject::ReadBinaryProject(QDataStream& stream)
{
    QString text;
    qint8 syncByte = 0;
    stream >> text >> syncByte;
    if (format <= 1) {
        cacheLibrary->LoadFromStream(stream);
        stream >> tags;
    } else if (format <= 5) {
        stream >> tags;
        cacheLibrary->LoadFromStream(stream);
    } else {
        stream >> tags >> fonts;
        cacheLibrary->LoadFromStream(stream);
    }
    if (format <= 5)
        LoadFontsFromRegistry();
    description = text;
    sync = quint8(syncByte);
    return stream.status() == QDataStream::Ok;
}

// A binary schematic or board beside the project, read by `read` after its header. A missing
// one is no document; one that exists but does not read whole fails the load and is dropped.
bool TProject::ReadBinaryDocument(QString const& path, QString const& header, char const* diagnostic,
                                  std::function<bool(QDataStream&)> const& read)
{
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    bool ok = false;
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream stream(&file);
        stream.setVersion(binaryStreamVersion);
        QString text;
        stream >> text;
        ok = stream.status() == QDataStream::Ok && text == header && read(stream);
    }
    if (ok)
        return true;
    qCDebug(lcDiagnostic) << diagnostic;
    return Fail(tr("The file \"%1\" cannot be read.").arg(Native(path)));
}

namespace {

// The value of one attribute on each line that begins with `prefix`, each once in the order met.
// An empty value names nothing (a package whose part names no package), so nothing can be missing.
QStringList NamesOnLines(QStringList const& lines, QLatin1String prefix, char const* attribute)
{
    QStringList names;
    for (QString line : lines)
        if (line.startsWith(prefix)) {
            const QString name = TXmlFunc::XmlStr(TXmlFunc::XmlParams(&line), attribute);
            if (!name.isEmpty() && !names.contains(name))
                names << name;
        }
    return names;
}

} // namespace

QStringList TProject::MissingComponents() const
{
    QStringList missing;
    if (!schematic)
        return missing;
    for (TSchPage* page : schematic->pages)
        for (QString const& name : NamesOnLines(page->defines, QLatin1String("<part "), "cmp"))
            if (!cacheLibrary->FindComponent(name) && !missing.contains(name))
                missing << name;
    return missing;
}

QStringList TProject::MissingPackages() const
{
    QStringList missing;
    if (!board)
        return missing;
    for (QString const& name : NamesOnLines(board->itemLines, QLatin1String("<package "), "name"))
        if (!cacheLibrary->FindPackage(name))
            missing << name;
    return missing;
}

void TProject::LoadFontsFromRegistry()
{
    QMap<QString, QString> map;
    for (QString const& key : TDlgFonts::ProjectFontKeys())
        map.insert(key, TDlgFonts::FontStr(key));
    fonts = map;
}

// ---- writing

bool TProject::ToXml(QString const& path)
{
    const bool ok = TDocumentSaver::SaveText(path, [this](QTextStream& stream) { ToXml(stream); }, &errorString);
    if (ok)
        errorString.clear();
    return ok;
}

void TProject::ToXml(QTextStream& stream)
{
    TTextDocument::WriteLeadingLines(stream);
    // Sheet and board lines read in the older format are kept in it, and the file says so.
    stream << "<project format=\"" << (format == 1 ? 1 : 2) << '"' << StrToXml(QStringLiteral("sync"), sync == 1 ? QStringLiteral("on") : QStringLiteral("off"))
           << ">\n";
    DescriptionToXml(stream);
    stream << "<tags>\n";
    for (auto it = tags.cbegin(); it != tags.cend(); ++it)
        stream << "<tag" << StrToXml(QStringLiteral("name"), it.key()) << StrToXml(QStringLiteral("value"), it.value())
               << "/>\n";
    stream << "</tags>\n<fonts>\n";
    for (auto it = fonts.cbegin(); it != fonts.cend(); ++it)
        stream << "<font" << StrToXml(QStringLiteral("obj"), it.key()) << StrToXml(QStringLiteral("str"), it.value())
               << "/>\n";
    stream << "</fonts>\n";
    // The cache keeps the components of the placed parts; with none it is written whole.
    QStringList names;
    if (schematic)
        for (TSchPage* page : schematic->pages)
            for (TGraphicsItem* item : page->items)
                if (item->type() == Selvane::ItemPart) {
                    const QString name = static_cast<TGraphicsPartItem*>(item)->componentName;
                    if (!names.contains(name))
                        names << name;
                }
    cacheLibrary->SaveToStreamXml(stream, names);
    stream << "</project>";
}

QString TProject::BasePath() const
{
    return BasePathOf(FilePath());
}

QString TProject::BasePathOf(QString const& path)
{
    // From the base name, so that a name without ".kpr" keeps all its characters.
    const QFileInfo info(QDir::fromNativeSeparators(path));
    return info.path() + QLatin1Char('/') + info.completeBaseName();
}

QStringList TProject::DamagedFiles() const
{
    return damagedFiles;
}

QStringList TProject::LeftOutFiles() const
{
    QStringList files = damagedFiles;
    files.removeAll(unreadStackFile);
    return files;
}

QString TProject::UnreadStackFile() const
{
    return unreadStackFile;
}

void TProject::KeepDamaged(QStringList const& files)
{
    for (QString const& file : files) {
        if (!damagedFiles.contains(file))
            damagedFiles << file;
    }
}

QString TProject::DocumentPath(char const* extension, bool backup) const
{
    return BasePath() + (backup ? QStringLiteral("_bkp.") : QStringLiteral(".")) + QLatin1String(extension);
}

// A backup is written from the documents a save writes, so that it holds byte for byte what a
// save of the same state would: the editors keep those documents in step with what they show at
// every change. Lines made again from an editor's view would differ from the saved ones (the form
// of lines an older program wrote, the layers of a keepout that the view does not offer).
TDocumentSaver::TextDocument TProject::SchematicDocument(bool backup)
{
    TSchematic* source = schematic;
    return {DocumentPath("ksc", backup), [source](QTextStream& stream) { source->ToXml(stream); }};
}

TDocumentSaver::TextDocument TProject::BoardDocument(bool backup)
{
    TBoard* source = board;
    return {DocumentPath("kbo", backup), [source](QTextStream& stream) { source->ToXml(stream); }};
}

bool TProject::Save(QList<TDocumentSaver::TextDocument> const& documents, TDocumentSaver::BeforeReplacing const& before)
{
    if (loadFailed)
        return Fail(tr("The project \"%1\" was not read whole, so it is not saved and its files stay as they are.")
                        .arg(Native(FilePath())));
    if (!TDocumentSaver::SaveTexts(documents, &errorString, before))
        return false;
    errorString.clear();
    return true;
}

bool TProject::SaveProject(bool all, bool backup, TDocumentSaver::BeforeReplacing const& before)
{
    if (!backup && fromBinary && !loadFailed)
        return Convert();
    if (all && !backup && !KeepDamagedAside())
        return false;
    QList<TDocumentSaver::TextDocument> documents{
        {backup ? DocumentPath("kpr", true) : FilePath(), [this](QTextStream& stream) { ToXml(stream); }}};
    if (all && schematic)
        documents << SchematicDocument(backup);
    if (all && board)
        documents << BoardDocument(backup);
    if (!Save(documents, before))
        return false;
    // The file of a schematic or board deleted since the last save would bring it back at the
    // next opening: it is kept aside under the first free "bin" name instead.
    if (all) {
        const QList<QPair<bool, char const*>> deleted{{!schematic, "ksc"}, {!board, "kbo"}};
        for (auto const& gone : deleted) {
            const QString path = DocumentPath(gone.second, backup);
            if (!gone.first || !QFileInfo::exists(path))
                continue;
            const QString aside = TDocumentSaver::BackupPath(path);
            if (!QFile::rename(path, aside))
                return Fail(tr("The file \"%1\" of a deleted document cannot be renamed to \"%2\".")
                                .arg(Native(path), Native(aside)));
        }
    }
    return true;
}

bool TProject::SaveSchematic(bool backup)
{
    return !schematic || ((backup || KeepDamagedAside()) && Save({SchematicDocument(backup)}));
}

bool TProject::SaveBoard(bool backup)
{
    return !board || ((backup || KeepDamagedAside()) && Save({BoardDocument(backup)}));
}

// A document file that did not read goes aside under the first free "bin" name, so that no save
// ever writes over it.
bool TProject::KeepDamagedAside()
{
    for (int i = 0; i < damagedFiles.size();) {
        const QString path = damagedFiles.at(i);
        const bool exists = QFileInfo::exists(path);
        // After a Save As the damaged file stands under the old name, in nobody's way; it is
        // remembered, as the project may come back to that name (a Save As that failed).
        const bool inTheWay = path == DocumentPath("ksc", false) || path == DocumentPath("kbo", false);
        if (exists && !inTheWay) {
            ++i;
            continue;
        }
        if (exists) {
            const QString aside = TDocumentSaver::BackupPath(path);
            QFile file(path);
            if (!file.rename(aside))
                return Fail(tr("Cannot rename the file \"%1\" to \"%2\": %3")
                                .arg(Native(path), Native(aside), file.errorString()));
        }
        damagedFiles.removeAt(i);
    }
    return true;
}

// The first ordinary save after a binary read keeps each binary file under the first free "bin"
// name and writes all three documents as text. Any failure puts every file back as it was and
// leaves the project binary, so that a later save tries again.
bool TProject::Convert()
{
    QMessageBox::information(nullptr, tr("Project \"%1\"").arg(treeItem.text(0)),
                             tr("The format of the project files will be changed to text. The original binary files "
                                "will remain in the same directory. \"bin\" will be added to their names."),
                             QMessageBox::Ok);
    struct Move
    {
        QString from;
        QString to;
    };
    QList<Move> moves;
    const auto undo = [&moves] {
        for (int i = moves.size() - 1; i >= 0; --i) {
            QFile::remove(moves.at(i).from); // only a text file this save wrote can stand there
            QFile::rename(moves.at(i).to, moves.at(i).from);
        }
    };
    for (QString const& path : {FilePath(), DocumentPath("ksc", false), DocumentPath("kbo", false)}) {
        if (!QFileInfo::exists(path))
            continue;
        const QString target = TDocumentSaver::BackupPath(path);
        QFile file(path);
        if (!file.rename(target)) {
            const QString reason = file.errorString();
            undo();
            return Fail(tr("Cannot rename the file \"%1\" to \"%2\": %3").arg(Native(path), Native(target), reason));
        }
        moves << Move{path, target};
    }
    QList<TDocumentSaver::TextDocument> documents{{FilePath(), [this](QTextStream& stream) { ToXml(stream); }}};
    if (schematic)
        documents << SchematicDocument(false);
    if (board)
        documents << BoardDocument(false);
    if (!Save(documents)) {
        undo();
        return false;
    }
    fromBinary = false;
    return true;
}

// ---- documents

void TProject::SetBoard(TBoard* newBoard)
{
    if (!newBoard)
        return;
    if (board && board != newBoard)
        delete board;
    board = newBoard;
    board->project = this;
    treeItem.addChild(&board->treeItem);
    board->UpdateIcon();
    // Its texts are drawn and its new packages made in the project's fonts.
    board->UpdateFonts();
}

TBoard* TProject::CreateBoard(QString const& name)
{
    auto* created = new TBoard(name);
    SetBoard(created);
    return created;
}

bool TProject::DeleteBoard(TBoard* oldBoard)
{
    if (!oldBoard || oldBoard != board)
        return false;
    delete board;
    board = nullptr;
    return true;
}

bool TProject::DeleteBoard(QString const& name)
{
    return board && board->treeItem.text(0) == name && DeleteBoard(board);
}

void TProject::SetSchematic(TSchematic* newSchematic)
{
    if (newSchematic != schematic) {
        delete schematic;
        schematic = newSchematic;
    }
    if (!schematic)
        return;
    schematic->project = this;
    treeItem.addChild(&schematic->treeItem);
    schematic->UpdateIcons();
    schematic->UpdateFonts();
}

bool TProject::DeleteSchematic(TSchematic* oldSchematic)
{
    if (!oldSchematic || oldSchematic != schematic)
        return false;
    delete schematic;
    schematic = nullptr;
    return true;
}

TSchPage* TProject::CreateSchPage(QString const& name, QSize const& size)
{
    if (!schematic)
        SetSchematic(new TSchematic(name));
    auto* page = new TSchPage(schematic, name, size);
    schematic->AddPage(page);
    if (editorSchematic)
        editorSchematic->AddPage(new TSchPage(editorSchematic, name, size));
    return page;
}

TSchPage* TProject::SchPage(QString const& name) const
{
    return schematic ? schematic->SchPage(name) : nullptr;
}

bool TProject::DeleteSchPage(TSchPage* page)
{
    if (!schematic || !page)
        return false;
    const bool deleted = schematic->DeleteSchPage(page);
    if (schematic->pages.isEmpty())
        DeleteSchematic(schematic);
    return deleted;
}

bool TProject::DeleteSchPage(QString const& name)
{
    return DeleteSchPage(SchPage(name));
}

bool TProject::SetTag(QString const& name, QString const& value)
{
    const bool added = !tags.contains(name);
    tags.insert(name, value);
    return added;
}

// ---- nets

TNetModel const* TProject::NetModel() const
{
    TSchematic const* working = editorSchematic ? editorSchematic : schematic;
    return working ? working->netModel : nullptr;
}

QColor TProject::NetColorSch(QString const& net) const
{
    TNetModel const* model = net.isEmpty() ? nullptr : NetModel();
    return model ? model->ColorSch(model->NetRow(net)) : QColor();
}

QColor TProject::NetColorPcb(QString const& net) const
{
    TNetModel const* model = net.isEmpty() ? nullptr : NetModel();
    return model ? model->ColorPcb(model->NetRow(net)) : QColor();
}

// ---- node

void TProject::SetFilePath(QString const& path)
{
    treeItem.setToolTip(0, Native(path));
    treeItem.setText(0, QFileInfo(path).completeBaseName());
}

QString TProject::FilePath() const
{
    return QDir::fromNativeSeparators(treeItem.toolTip(0));
}

void TProject::SetActive(bool on)
{
    active = on;
    QFont font = treeItem.font(0);
    font.setWeight(on ? QFont::Bold : QFont::Normal);
    treeItem.setFont(0, font);
}

void TProject::UpdateTranslate()
{
    if (editorSchematic)
        editorSchematic->treeItem.setText(0, TSchematic::tr("Schematic"));
    if (schematic)
        schematic->treeItem.setText(0, TSchematic::tr("Schematic"));
    if (board)
        board->treeItem.setText(0, TBoard::tr("PCB"));
}

QString TProject::IconPath() const
{
    return TThemeIcon::Path(QStringLiteral("projectItem"));
}

void TProject::UpdateTheme()
{
    treeItem.setIcon(0, QIcon(IconPath()));
    if (editorSchematic)
        editorSchematic->UpdateIcons();
    if (schematic)
        schematic->UpdateIcons();
    if (board)
        board->UpdateIcon();
}
