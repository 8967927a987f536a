#include "programs/projectFabrin/TNewerBackup.h"

#include "objects/project/TProject.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

QStringList const extensions{QStringLiteral(".kpr"), QStringLiteral(".ksc"), QStringLiteral(".kbo")};

QByteArray Contents(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString TNewerBackup::BackupPath(QString const& projectPath)
{
    return TProject::BasePathOf(projectPath) + QStringLiteral("_bkp.kpr");
}

bool TNewerBackup::Exists(QString const& projectPath)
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

QString TNewerBackup::AsidePath(QString const& projectPath)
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

bool TNewerBackup::MoveAside(QString const& projectPath, QString const& asidePath, QString* error)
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
