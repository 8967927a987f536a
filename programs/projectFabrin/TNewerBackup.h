// The autosave's "_bkp" files of a project that hold work the project's own files do not: found
// when the project opens, so that the next autosave never writes over them unseen.
#pragma once

#include <QCoreApplication>
#include <QString>

class TNewerBackup
{
    Q_DECLARE_TR_FUNCTIONS(TNewerBackup)

public:
    TNewerBackup() = delete;

    // The backup project file of a project file: "_bkp" before ".kpr".
    static QString BackupPath(QString const& projectPath);
    // True when one of the project's backup files differs from its own original, or has none, and
    // is not older than it: the autosave wrote work that was never saved.
    static bool Exists(QString const& projectPath);
    // The first "_bkp1", "_bkp2", ... project file beside the project whose three files are all
    // free, where the backup is kept aside.
    static QString AsidePath(QString const& projectPath);
    // Renames the backup's files to the names of `asidePath`. False, with the reason in `error`,
    // when one could not be renamed; those renamed before are put back.
    static bool MoveAside(QString const& projectPath, QString const& asidePath, QString* error);
};
