#include "programs/projectFabrin/TProjectBackup.h"

#include "objects/project/TProject.h"
#include "programs/projectFabrin/TProjectLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList const extensions{QStringLiteral(".kpr"), QStringLiteral(".ksc"), QStringLiteral(".kbo")};

QByteArray Contents(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

bool TProjectBackup::Newer(QString const& projectPath)
{
    const QString base = TProject::BasePathOf(projectPath);
    // Each file against its own original: the project file alone may be written after a tick
    // (its notes), which says nothing of the sheets the tick backed up.
    for (QString const& extension : extensions) {
        const QFileInfo backup(base + QStringLiteral("_bkp") + extension);
        if (!backup.isFile())
            continue;
        const QFileInfo original(base + extension);
        if (!original.isFile())
            return true;
        // Every tick writes the backup, changed or not: only other contents tell of unsaved work.
        // Files written in the same instant count as newer: better asked once too often than lost.
        if (backup.lastModified() >= original.lastModified()
            && Contents(backup.filePath()) != Contents(original.filePath()))
            return true;
    }
    return false;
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

bool TProjectBackup::MoveAside(QString const& projectPath, QString const& asidePath, QString* error)
{
    const QString from = TProject::BasePathOf(projectPath) + QStringLiteral("_bkp");
    const QString to = TProject::BasePathOf(asidePath);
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
    // The whole set goes, so that what stays aside is one backup, the way it was found.
    const QString target = AsidePath(Project()->FilePath());
    if (!MoveAside(Project()->FilePath(), target, error))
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
}

void TProjectBackup::RemoveWritten()
{
    RemoveUnchanged(written);
    written.clear();
}

void TProjectBackup::RemoveUnchanged(QHash<QString, TStamp> const& files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // A file that someone else wrote since holds what this run does not know of.
        if (it.value().size >= 0 && StampOf(it.key()) == it.value())
            QFile::remove(it.key());
    }
}
