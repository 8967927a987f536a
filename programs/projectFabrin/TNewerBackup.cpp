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
    bool differs = false;
    QDateTime newestBackup;
    QDateTime newestProject;
    for (QString const& extension : extensions) {
        const QFileInfo backup(base + QStringLiteral("_bkp") + extension);
        if (!backup.isFile())
            continue;
        const QFileInfo original(base + extension);
        if (!newestBackup.isValid() || backup.lastModified() > newestBackup)
            newestBackup = backup.lastModified();
        if (original.isFile() && (!newestProject.isValid() || original.lastModified() > newestProject))
            newestProject = original.lastModified();
        // Every tick writes the backup, changed or not: only other contents tell of unsaved work.
        if (!original.isFile() || Contents(backup.filePath()) != Contents(original.filePath()))
            differs = true;
    }
    // Files written in the same instant count as newer: better asked once too often than lost.
    return differs && !(newestProject.isValid() && newestBackup < newestProject);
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
