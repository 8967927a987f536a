/*
 * Guards a project file with a QLockFile beside it, named by appending ".lock". Take builds the
 * lock, whose constructor tries once to lock the file, and refuses with a warning when another
 * running program holds it. Attach then makes the returned lock a child of the project's owner
 * object, deleting that owner's earlier locks first, and warns when the lock could not be made. A
 * held lock stays locked while its object lives, since QLockFile removes its file when destroyed.
 */
#include "programs/projectFabrin/TProjectLock.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString const lockSuffix = QStringLiteral(".lock");

} // namespace

TProjectLock::TProjectLock(QString const& projectPath, QObject* parent)
    : QObject(parent)
    , projectPath(projectPath)
    , file(LockPath(projectPath))
{
    // A project stays open for days: only a holder that is gone lets its lock go, never its age.
    file.setStaleLockTime(0);
    // A timeout of 0 makes one attempt without waiting; the outcome is kept in `held`, and the
    // reason for a failure stays in file.error().
    held = file.tryLock(0);
}

QString TProjectLock::LockPath(QString const& projectPath)
{
    // For example "C:\work\a.proj" gives "C:/work/a.proj.lock".
    return QDir::fromNativeSeparators(projectPath) + lockSuffix;
}

bool TProjectLock::IsLockFile(QString const& path)
{
    // Case is ignored, so "a.proj.LOCK" counts too.
    return path.endsWith(lockSuffix, Qt::CaseInsensitive);
}

std::unique_ptr<TProjectLock> TProjectLock::Take(QString const& projectPath, QString const& title)
{
    std::unique_ptr<TProjectLock> lock(new TProjectLock(projectPath));
    // A lock that failed for another reason, such as a folder that cannot be written, is still
    // returned so that Attach can report it.
    if (!lock->IsHeldElsewhere())
        return lock;
    QMessageBox::warning(nullptr, title,
                         tr("The project \"%1\" is open in another program: %2.\n\nIt is not opened or written here "
                            "while that program has it. If that program is no longer running, delete its lock "
                            "file:\n%3")
                             .arg(QFileInfo(projectPath).completeBaseName(), lock->Holder(),
                                  QDir::toNativeSeparators(LockPath(projectPath))),
                         QMessageBox::Ok);
    // The unheld lock object is destroyed here, which leaves the other program's lock file in
    // place.
    return nullptr;
}

void TProjectLock::Attach(QObject* owner, std::unique_ptr<TProjectLock> lock, QString const& title)
{
    // The old locks are deleted before the new one becomes a child, or this loop would delete it
    // too.
    for (TProjectLock* old : owner->findChildren<TProjectLock*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    // Everything the message needs is read from `lock` now, because `lock` is empty once it is
    // released below.
    const QString name = QFileInfo(lock->projectPath).completeBaseName();
    const QString folder = QFileInfo(lock->projectPath).absolutePath();
    const QString lockPath = QDir::toNativeSeparators(LockPath(lock->projectPath));
    const bool held = lock->IsHeld();
    const QLockFile::LockError error = lock->file.error();
    lock.release()->setParent(owner);
    if (held)
        return;
    // A folder kept read-only is the user's choice: the project opens, but the user knows it is unguarded.
    const QString text = error == QLockFile::PermissionError || !QFileInfo(folder).isWritable()
        ? tr("The project \"%1\" cannot be locked, as its folder cannot be written:\n%2\n\nThe project is open, but "
             "another program can open it too without being told.")
              .arg(name, QDir::toNativeSeparators(folder))
        : tr("The project \"%1\" cannot be locked: the lock file \"%2\" cannot be made.\n\nThe project is open, "
             "but another program can open it too without being told.")
              .arg(name, lockPath);
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

QString TProjectLock::ProjectPath() const
{
    return projectPath;
}

bool TProjectLock::IsHeld() const
{
    return held;
}

bool TProjectLock::IsHeldElsewhere() const
{
    return !held && file.error() == QLockFile::LockFailedError;
}

QString TProjectLock::Holder() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!file.getLockInfo(&pid, &host, &program))
        return tr("an unknown program");
    return tr("%1, process %2 on the computer \"%3\"").arg(program, QString::number(pid), host);
}
