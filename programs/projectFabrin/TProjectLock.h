// The lock file beside a project file that keeps a project open in one running program at a time:
// held while the project is open here, taken over from a program that died holding it.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class TProjectLock : public QObject
{
    Q_OBJECT

public:
    // Tries once to lock the project file at `projectPath`; IsHeld and IsHeldElsewhere tell how it went.
    explicit TProjectLock(QString const& projectPath, QObject* parent = nullptr);

    // The lock file of a project file: the project file's name with ".lock" added.
    static QString LockPath(QString const& projectPath);
    // True for the name of a lock file, which is never read as a project.
    static bool IsLockFile(QString const& path);

    // The lock for a project about to be opened or written under `projectPath`. Null when another
    // running program holds it, told in a box titled `title` (who holds it, and where its lock is).
    // Otherwise the lock, which holds nothing when it could not be made: see Attach.
    static std::unique_ptr<TProjectLock> Take(QString const& projectPath, QString const& title);
    // Gives the lock to the project `owner`, in place of the lock it had, and releases that one.
    // A lock that could not be made is told in a box: the project goes on without one.
    static void Attach(QObject* owner, std::unique_ptr<TProjectLock> lock, QString const& title);

    // The project file the lock is for.
    QString ProjectPath() const;
    bool IsHeld() const;
    // True when another running program, or a program on another computer, holds the lock.
    bool IsHeldElsewhere() const;
    // The program that holds a lock held elsewhere, as told to the user.
    QString Holder() const;
private:
    QString projectPath;
    QLockFile file;
    bool held = false;
};
