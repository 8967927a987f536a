#include "programs/projectFabrin/TProjectBackup.h"

#include "objects/project/TBoard.h"
#include "objects/project/TLayerStack.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchematic.h"
#include "programs/projectFabrin/TProjectLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

bool TProjectBackup::RemoveSet(QString const& setPath)
{
    const QString base = TProject::BasePathOf(setPath);
    bool removed = true;
    for (QString const& extension : extensions) {
        if (QFileInfo::exists(base + extension))
            removed = QFile::remove(base + extension) && removed;
    }
    return removed;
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
    if (holds == THolds::Nothing && Owns(set)) {
        RemoveSet(set);
        Disown(set);
    }
    return holds;
}

bool TProjectBackup::MoveAside(QString const& asidePath, QString* error)
{
    const QString from = BackupBase();
    const QString to = TProject::BasePathOf(asidePath);
    // The project file goes first: a program killed part way leaves the documents still under the
    // backup's names, which the next opening reads as a backup without its project file.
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
    // A file shown as a program's of the suite stays so under its new name; the name it leaves is
    // free for this run's autosave.
    for (QString const& extension : qAsConst(moved)) {
        const QString path = from + extension;
        const TStamp was = written.contains(path) ? written.take(path) : shown.take(path);
        if (was.size >= 0 && was == StampOf(to + extension))
            shown.insert(to + extension, was);
        shown.remove(path);
    }
    return true;
}

bool TProjectBackup::HoldName(QString* holder)
{
    const QString path = BackupPath(Project()->FilePath());
    if (nameLock && nameLock->IsHeld() && nameLock->ProjectPath() == path)
        return true;
    delete nameLock;
    nameLock = new TProjectLock(path, this);
    // Only files written after that program took the lock can be its ticks': what stood there
    // before is somebody else's.
    if (nameLock->DeadHolderSince().isValid())
        Own(path, nameLock->DeadHolderSince());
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
        backup->Disown(name);
        for (TProjectLock** lock : {&backup->nameLock, &backup->takenUpLock}) {
            if (*lock && QDir::fromNativeSeparators((*lock)->ProjectPath()) == name) {
                delete *lock;
                *lock = nullptr;
            }
        }
    }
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
}

bool TProjectBackup::Held() const
{
    return held;
}

bool TProjectBackup::MayWrite() const
{
    return !opening && !held;
}

TProjectBackup::TStamp TProjectBackup::StampOf(QString const& path)
{
    const QFileInfo info(path);
    return info.exists() ? TStamp{info.lastModified(), info.size()} : TStamp();
}

bool TProjectBackup::KeepOthersAside(QString* aside, QString* error)
{
    aside->clear();
    bool others = false;
    for (QString const& extension : extensions) {
        const QString path = BackupBase() + extension;
        if (QFileInfo::exists(path) && (!written.contains(path) || !(written.value(path) == StampOf(path))))
            others = true;
    }
    if (!others)
        return true;
    // What a program of the suite wrote and holds nothing the project's files lack is no work to
    // keep: it goes without a word. Anything else may be the user's own.
    const QString set = BackupBase() + extensions.first();
    const QString path = Project()->FilePath();
    if (Owns(set) && QFileInfo::exists(path)) {
        TProject saved(path);
        if (!saved.LoadFailed() && Holds(saved, set) == THolds::Nothing && RemoveSet(set)) {
            Disown(set);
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
    QHash<QString, TStamp> gone;
    if (!project->schematic)
        gone.insert(BackupBase() + QStringLiteral(".ksc"), written.value(BackupBase() + QStringLiteral(".ksc")));
    if (!project->board)
        gone.insert(BackupBase() + QStringLiteral(".kbo"), written.value(BackupBase() + QStringLiteral(".kbo")));
    RemoveUnchanged(gone);
    if (!project->SaveProject(true, true))
        return false;
    written.clear();
    for (QString const& extension : extensions) {
        const QString path = BackupBase() + extension;
        if (QFileInfo::exists(path))
            written.insert(path, StampOf(path));
    }
    return true;
}

void TProjectBackup::TakenUp(QString const& asidePath, bool whole)
{
    takenUp.clear();
    if (!whole)
        return;
    const QString base = TProject::BasePathOf(asidePath);
    for (QString const& extension : extensions) {
        if (QFileInfo::exists(base + extension))
            takenUp.insert(base + extension, StampOf(base + extension));
    }
    // Until the project is saved the set is this program's, like the backup: no other program opens it.
    delete takenUpLock;
    takenUpLock = new TProjectLock(asidePath, this);
}

void TProjectBackup::Saved()
{
    // A set let go to a project of its own is that project's now.
    if (takenUpLock)
        RemoveUnchanged(takenUp);
    takenUp.clear();
    delete takenUpLock;
    takenUpLock = nullptr;
    RemoveEmptySets();
}

void TProjectBackup::RemoveEmptySets()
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
        // A set open in a running program is that program's; a lock a program that died left
        // shows the set as that program's, and is taken over and goes when released, whether the
        // set goes or stays.
        const TProjectLock lock(set);
        if (!lock.IsHeld())
            continue;
        if (lock.DeadHolderSince().isValid())
            Own(set);
        if (Owns(set) && Holds(*Project(), set) == THolds::Nothing) {
            RemoveSet(set);
            Disown(set);
        }
    }
}

void TProjectBackup::RemoveWritten()
{
    RemoveUnchanged(written);
    written.clear();
}

bool TProjectBackup::Owns(QString const& setPath) const
{
    const QString base = TProject::BasePathOf(setPath);
    bool found = false;
    for (QString const& extension : extensions) {
        const QString path = base + extension;
        const TStamp stamp = StampOf(path);
        if (stamp.size < 0)
            continue;
        // A file missing from both records gives no stamp of an existing file.
        if (!(written.value(path) == stamp) && !(shown.value(path) == stamp))
            return false;
        found = true;
    }
    return found;
}

void TProjectBackup::Own(QString const& setPath, QDateTime const& since)
{
    const QString base = TProject::BasePathOf(setPath);
    QHash<QString, TStamp> files;
    for (QString const& extension : extensions) {
        const TStamp stamp = StampOf(base + extension);
        if (stamp.size < 0)
            continue;
        if (since.isValid() && stamp.modified < since)
            return;
        files.insert(base + extension, stamp);
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        shown.insert(it.key(), it.value());
}

void TProjectBackup::Disown(QString const& setPath)
{
    const QString base = TProject::BasePathOf(setPath);
    for (QString const& extension : extensions)
        shown.remove(base + extension);
}

void TProjectBackup::RemoveUnchanged(QHash<QString, TStamp> const& files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // A file that someone else wrote since holds what this run does not know of.
        if (it.value().size >= 0 && StampOf(it.key()) == it.value())
            QFile::remove(it.key());
    }
}
