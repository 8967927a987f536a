// Shared by the tests: a file or folder that cannot be written while the guard lives.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// While it lives, the file (or folder) cannot be written: read-only, and for root, who ignores that, also
// immutable. `IsSet()` is false where neither holds, and the test cannot make a write fail.
class TReadOnlyFile
{
public:
    explicit TReadOnlyFile(const QString& path)
        : path(path)
        , enter(QFileInfo(path).isDir() ? QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther : QFile::Permissions())
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | enter);
        if (geteuid() != 0) {
            set = true;
            return;
        }
        set = SetImmutable(true);
    }
    ~TReadOnlyFile()
    {
        if (geteuid() == 0)
            SetImmutable(false);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther | enter);
    }
    bool IsSet() const { return set; }

private:
    bool SetImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString path;
    // A folder stays open to its files.
    QFile::Permissions enter;
    bool set = false;
};
