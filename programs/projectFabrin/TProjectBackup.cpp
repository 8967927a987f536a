#include "programs/projectFabrin/TProjectBackup.h"

#include "objects/project/TBoard.h"
#include "objects/project/TLayerStack.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchematic.h"
#include "programs/projectFabrin/TBackupRecord.h"
#include "programs/projectFabrin/TProjectLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

#include <memory>

namespace {

QStringList const extensions{QStringLiteral(".kpr"), QStringLiteral(".ksc"), QStringLiteral(".kbo")};

// What the writer makes of one of a project's documents ("kpr", "ksc" or "kbo"); empty for a
// document the project lacks.
QByteArray Written(TProject& project, QString const& extension)
{
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream.setCodec("UTF-8");
    if (extension == QLatin1String(".kpr"))
        project.ToXml(stream);
    else if (extension == QLatin1String(".ksc") && project.schematic)
        project.schematic->ToXml(stream);
    else if (extension == QLatin1String(".kbo") && project.board)
        project.board->ToXml(stream);
    stream.flush();
    return bytes;
}

// The extension of a document's file, with its dot (".kpr", ".ksc" or ".kbo").
QString ExtensionOf(QString const& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('.')));
}

} // namespace

TProjectBackup::TProjectBackup(TProject* project)
    : QObject(project)
{
}

TProjectBackup* TProjectBackup::Of(TProject* project)
{
    auto* backup = project->findChild<TProjectBackup*>(QString(), Qt::FindDirectChildrenOnly);
    return backup ? backup : new TProjectBackup(project);
}

TProject* TProjectBackup::Project() const
{
    return static_cast<TProject*>(parent());
}

QString TProjectBackup::BackupBase() const
{
    return TProject::BasePathOf(Project()->FilePath()) + QStringLiteral("_bkp");
}

QString TProjectBackup::BackupPath(QString const& projectPath)
{
    return TProject::BasePathOf(projectPath) + QStringLiteral("_bkp.kpr");
}

TProject* TProjectBackup::ReadSet(TProject const& saved, QString const& setPath, QStringList* unread,
                                  QString* error)
{
    const QString base = TProject::BasePathOf(setPath);
    const QString schematicPath = base + QStringLiteral(".ksc");
    const QString boardPath = base + QStringLiteral(".kbo");
    unread->clear();
    TProject* set = nullptr;
    if (QFileInfo::exists(base + QStringLiteral(".kpr"))) {
        set = new TProject(base + QStringLiteral(".kpr"));
        if (set->LoadFailed()) {
            *error = set->ErrorString();
            delete set;
            return nullptr;
        }
        *unread = set->DamagedFiles();
    } else {
        // Without its project file the set holds documents only: the notes, tags, fonts and
        // library cache stay the project's, never the defaults of a project made anew.
        set = new TProject(saved);
        set->fonts = saved.fonts;
        set->sync = saved.sync;
        if (QFileInfo::exists(schematicPath)) {
            set->SetSchematic(new TSchematic(QString()));
            if (!set->schematic->FromXml(schematicPath))
                *unread << schematicPath;
        }
        if (QFileInfo::exists(boardPath)) {
            set->SetBoard(new TBoard(QString()));
            if (!set->board->FromXml(boardPath) || !set->board->layerStack->valid)
                *unread << boardPath;
        }
    }
    // A document file the set lacks, or one that did not read (or gave the default stack), is no
    // work on that document: the project keeps its own, and no save writes its absence.
    if (!QFileInfo::exists(schematicPath) || unread->contains(schematicPath)) {
        if (saved.schematic)
            set->SetSchematic(new TSchematic(*saved.schematic));
        else
            set->DeleteSchematic(set->schematic);
    }
    if (!QFileInfo::exists(boardPath) || unread->contains(boardPath)) {
        if (saved.board)
            set->SetBoard(new TBoard(*saved.board));
        else
            set->DeleteBoard(set->board);
    }
    return set;
}

TProjectBackup::THolds TProjectBackup::Holds(TProject& saved, QString const& setPath)
{
    const QString base = TProject::BasePathOf(setPath);
    const QString originalBase = TProject::BasePathOf(saved.FilePath());
    bool found = false;
    for (QString const& extension : extensions)
        found = found || QFileInfo(base + extension).isFile();
    if (!found)
        return THolds::Nothing;
    QStringList unread;
    QString error;
    const std::unique_ptr<TProject> set(ReadSet(saved, setPath, &unread, &error));
    bool other = false;
    for (QString const& extension : extensions) {
        const QFileInfo file(base + extension);
        if (!file.isFile()
            || (set && !unread.contains(file.filePath()) && Written(*set, extension) == Written(saved, extension)))
            continue;
        other = true;
        // Each file against its own original: the project file alone may be written after a tick
        // (its notes), which says nothing of the sheets the tick backed up. Files written in the
        // same instant count as newer: better asked once too often than lost.
        const QFileInfo original(originalBase + extension);
        if (!original.isFile() || file.lastModified() >= original.lastModified())
            return THolds::NewerWork;
    }
    return other ? THolds::OlderWork : THolds::Nothing;
}

bool TProjectBackup::IsProgramsSet(QString const& setPath)
{
    const QString base = TProject::BasePathOf(setPath);
    const TBackupRecord record;
    bool found = false;
    for (QString const& extension : extensions) {
        const QString path = base + extension;
        if (!QFileInfo::exists(path))
            continue;
        if (!record.Matches(path))
            return false;
        found = true;
    }
    return found;
}

bool TProjectBackup::RemoveProgramsSet(QString const& setPath)
{
    const QString base = TProject::BasePathOf(setPath);
    TBackupRecord record;
    bool removed = true;
    // Checked again under the record's lock: a file written since is somebody's work.
    for (QString const& extension : extensions)
        removed = record.Remove(base + extension) && removed;
    record.Commit();
    return removed;
}

void TProjectBackup::Disown(QString const& setPath)
{
    const QString base = TProject::BasePathOf(setPath);
    TBackupRecord record;
    for (QString const& extension : extensions)
        record.Forget(base + extension);
    record.Commit();
}

QStringList TProjectBackup::NamingFiles(QString const& setPath, QString const& asPath)
{
    const QString base = TProject::BasePathOf(setPath);
    const QString named = TProject::BasePathOf(asPath.isEmpty() ? setPath : asPath);
    if (QFileInfo(base + extensions.first()).isFile())
        return {QDir::toNativeSeparators(named + extensions.first())};
    QStringList files;
    for (QString const& extension : extensions) {
        if (QFileInfo(base + extension).isFile())
            files << QDir::toNativeSeparators(named + extension);
    }
    return files;
}

QString TProjectBackup::AsidePath(QString const& projectPath)
{
    const QString base = TProject::BasePathOf(projectPath) + QStringLiteral("_bkp");
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        bool free = true;
        for (QString const& extension : extensions)
            free = free && !QFileInfo::exists(candidate + extension);
        if (free)
            return candidate + extensions.first();
    }
}

TProjectBackup::THolds TProjectBackup::JudgeFound(TProject& opened)
{
    const QString set = BackupBase() + extensions.first();
    const THolds holds = Holds(opened, set);
    if (holds == THolds::Nothing && IsProgramsSet(set))
        RemoveProgramsSet(set);
    return holds;
}

bool TProjectBackup::MoveAside(QString const& asidePath, QString* error)
{
    const QString from = BackupBase();
    const QString to = TProject::BasePathOf(asidePath);
    // The project file goes first: a program killed part way leaves the documents still under the
    // backup's names, which the next opening reads as a backup without its project file. The
    // record is held meanwhile, so that no other program drops the entries in between.
    TBackupRecord record;
    QStringList moved;
    for (QString const& extension : extensions) {
        if (!QFileInfo::exists(from + extension))
            continue;
        QFile file(from + extension);
        if (!file.rename(to + extension)) {
            if (error)
                *error = tr("Cannot rename the file \"%1\" to \"%2\": %3")
                             .arg(QDir::toNativeSeparators(from + extension), QDir::toNativeSeparators(to + extension),
                                  file.errorString());
            for (QString const& back : qAsConst(moved))
                QFile::rename(to + back, from + back);
            return false;
        }
        moved << extension;
    }
    // What the record shows as the program's stays so under its new name; the name it leaves is
    // free for this run's autosave.
    for (QString const& extension : qAsConst(moved)) {
        record.Move(from + extension, to + extension);
        written.remove(from + extension);
    }
    record.Commit();
    return true;
}

bool TProjectBackup::HoldName(QString* holder)
{
    const QString path = BackupPath(Project()->FilePath());
    if (nameLock && nameLock->IsHeld() && nameLock->ProjectPath() == path)
        return true;
    delete nameLock;
    nameLock = new TProjectLock(path, this);
    if (!nameLock->IsHeldElsewhere())
        return true;
    if (holder)
        *holder = nameLock->Holder();
    return false;
}

void TProjectBackup::LetNameGo(QList<TProject*> const& projects, QString const& path)
{
    const QString name = QDir::fromNativeSeparators(path);
    for (TProject* project : projects) {
        auto* backup = project->findChild<TProjectBackup*>(QString(), Qt::FindDirectChildrenOnly);
        if (!backup)
            continue;
        for (TProjectLock** lock : {&backup->nameLock, &backup->takenUpLock}) {
            if (*lock && QDir::fromNativeSeparators((*lock)->ProjectPath()) == name) {
                // What this run wrote under that name is no longer its own to remove.
                if (*lock == backup->nameLock)
                    backup->written.clear();
                delete *lock;
                *lock = nullptr;
            }
        }
    }
}

void TProjectBackup::OpenedAsProject(QString const& path)
{
    Disown(QDir::fromNativeSeparators(path));
}

void TProjectBackup::BeginOpening()
{
    opening = true;
}

void TProjectBackup::EndOpening()
{
    opening = false;
}

void TProjectBackup::Hold()
{
    held = true;
    Disown(BackupBase() + extensions.first());
    written.clear();
}

bool TProjectBackup::Held() const
{
    return held;
}

bool TProjectBackup::MayWrite() const
{
    return !opening && !held;
}

bool TProjectBackup::KeepOthersAside(QString* aside, QString* error)
{
    aside->clear();
    bool others = false;
    {
        for (QString const& extension : extensions) {
            const QString path = BackupBase() + extension;
            if (QFileInfo::exists(path) && !StillWritten(path))
                others = true;
        }
    }
    if (!others)
        return true;
    // What the record shows as the program's and holds nothing the project's files lack is no work
    // to keep: it goes without a word. Anything else may be work or the user's own: a file's time
    // tells only that someone wrote it, not what it holds.
    const QString set = BackupBase() + extensions.first();
    const QString path = Project()->FilePath();
    if (IsProgramsSet(set) && QFileInfo::exists(path)) {
        TProject saved(path);
        if (!saved.LoadFailed() && Holds(saved, set) == THolds::Nothing && RemoveProgramsSet(set)) {
            written.clear();
            return true;
        }
    }
    // The whole set goes, so that what stays aside is one backup, the way it was found.
    const QString target = AsidePath(Project()->FilePath());
    if (!MoveAside(target, error))
        return false;
    written.clear();
    *aside = QDir::toNativeSeparators(target);
    return true;
}

bool TProjectBackup::Write()
{
    TProject* project = Project();
    // The backup of a document deleted since is this run's own: it goes, rather than being kept
    // under a "bin" name by the save.
    QStringList gone;
    if (!project->schematic)
        gone << BackupBase() + QStringLiteral(".ksc");
    if (!project->board)
        gone << BackupBase() + QStringLiteral(".kbo");
    {
        TBackupRecord record;
        for (QString const& path : qAsConst(gone)) {
            if (written.contains(path))
                RemoveOwn(record, path);
        }
        record.Commit();
    }
    // The files are recorded as they will be before any is in place, and the record is held until
    // they are: a program killed on either side of the replacement leaves a backup the next opening
    // knows as its own. A record that cannot be held or written stops no backup.
    std::unique_ptr<TBackupRecord> record;
    // Each file carries the work taken up into its document, so that whoever takes it up knows
    // that work is in the project once saved.
    const auto expect = [this, &record](QList<TDocumentSaver::Placed> const& placed, QString*) {
        record.reset(new TBackupRecord);
        for (TDocumentSaver::Placed const& file : placed) {
            record->AddExpected(file.path, {file.size, file.modified, file.sha256});
            record->Carry(file.path, carried.value(ExtensionOf(file.path)));
        }
        record->Commit();
        return true;
    };
    if (!project->SaveProject(true, true, expect))
        return false;
    // Recorded before the tick is over: should the program die now, the next opening knows them.
    if (!record)
        record.reset(new TBackupRecord);
    written.clear();
    for (QString const& extension : extensions) {
        const QString path = BackupBase() + extension;
        if (QFileInfo::exists(path)) {
            record->Add(path);
            record->Carry(path, carried.value(extension));
            written.insert(path, record->Recorded(path));
        }
    }
    record->Commit();
    return true;
}

void TProjectBackup::TakenUp(QString const& asidePath, bool whole)
{
    if (!whole)
        return;
    const QString base = TProject::BasePathOf(asidePath);
    TBackupRecord record;
    // Only what the program wrote is its own to remove later: files of anyone else's taken up stay
    // where the user was told they are kept. Each document holds the work of its file, and of what
    // that file carried from a run that took work up before and died.
    carried.clear();
    for (QString const& extension : extensions) {
        const QString path = base + extension;
        if (!record.Matches(path))
            continue;
        TBackupRecord::TFiles files = record.Carried(path);
        record.Add(path, true);
        files.insert(TBackupRecord::Key(path), record.Recorded(path));
        carried.insert(extension, files);
    }
    record.Commit();
    // Until the project is saved the set is this program's, like the backup: no other program opens it.
    delete takenUpLock;
    takenUpLock = new TProjectLock(asidePath, this);
}

void TProjectBackup::Saved()
{
    // The work taken up is in the project's files now, wherever they went; a set let go to a
    // project of its own is that project's, and no longer shown as the program's.
    delete takenUpLock;
    takenUpLock = nullptr;
    RemoveCarried();
    RemoveWritten();
    RemoveDoneSets();
}

void TProjectBackup::RemoveCarried()
{
    QMap<QString, TBackupRecord::TFiles> sets;
    for (TBackupRecord::TFiles const& files : qAsConst(carried)) {
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            sets[TProject::BasePathOf(file.key()) + extensions.first()].insert(file.key(), file.value());
    }
    carried.clear();
    for (auto set = sets.cbegin(); set != sets.cend(); ++set) {
        // A set open in a running program is that program's; the lock of one that died is taken
        // over and goes when released.
        const TProjectLock lock(set.key());
        if (!lock.IsHeld())
            continue;
        TBackupRecord record;
        bool removed = false;
        for (auto file = set->cbegin(); file != set->cend(); ++file) {
            // Matched against the record, the file is as carried when its entry is.
            if (record.TakenUp(file.key()) && record.Recorded(file.key()) == file.value()) {
                record.Remove(file.key());
                removed = true;
            }
        }
        if (removed)
            record.Commit();
    }
}

void TProjectBackup::RemoveDoneSets()
{
    const QFileInfo project(Project()->FilePath());
    const QRegularExpression setName(QStringLiteral("^") + QRegularExpression::escape(project.completeBaseName())
                                     + QStringLiteral("_bkp[0-9]+\\.(kpr|ksc|kbo)$"));
    QStringList sets;
    for (QString const& name : project.dir().entryList(QDir::Files)) {
        const QString set = project.dir().filePath(QFileInfo(name).completeBaseName() + extensions.first());
        if (setName.match(name).hasMatch() && !sets.contains(set))
            sets << set;
    }
    for (QString const& set : qAsConst(sets)) {
        // A set open in a running program is that program's; the lock a program that died left
        // is taken over and goes when released, whether the set goes or stays.
        const TProjectLock lock(set);
        if (!lock.IsHeld())
            continue;
        if (IsProgramsSet(set) && Holds(*Project(), set) == THolds::Nothing)
            RemoveProgramsSet(set);
    }
}

void TProjectBackup::RemoveWritten()
{
    TBackupRecord record;
    // A file that someone else wrote since holds what this run does not know of, and stays.
    for (QString const& path : written.keys())
        RemoveOwn(record, path);
    written.clear();
    record.Commit();
}

bool TProjectBackup::StillWritten(QString const& path) const
{
    return TBackupRecord::Unchanged(path, written.value(path));
}

void TProjectBackup::RemoveOwn(TBackupRecord& record, QString const& path)
{
    if (StillWritten(path))
        QFile::remove(path);
    record.Remove(path);
}

void TProjectBackup::RemoveDeadLocks()
{
    const QFileInfo project(Project()->FilePath());
    const QRegularExpression lockName(QStringLiteral("^") + QRegularExpression::escape(project.completeBaseName())
                                      + QStringLiteral("_bkp.*\\.kpr\\.lock$"));
    for (QString const& name : project.dir().entryList(QDir::Files | QDir::Hidden)) {
        if (!lockName.match(name).hasMatch())
            continue;
        // Taken over only from a program that is gone, and let go at once, which removes it; one
        // that a running program holds, this one included, stays.
        const QString lockPath = project.dir().filePath(name);
        const TProjectLock lock(lockPath.left(lockPath.size() - int(qstrlen(".lock"))));
    }
}
