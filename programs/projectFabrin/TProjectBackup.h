// The crash backup ("_bkp" files) of one open project: what the autosave wrote in this run, the
// backup found at opening that the project took up, the sets of backup files the backup record
// shows as the program's (only those are ever removed), the locks that keep the backup and the set
// taken up this program's, and whether a tick may write now. The tick, the opening, the save and
// the close of the project ask it.
#pragma once

#include "programs/projectFabrin/TBackupRecord.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class TProject;
class TProjectLock;

class TProjectBackup : public QObject
{
    Q_OBJECT

public:
    // The backup of a project, made on first use; it lives and dies with the project.
    static TProjectBackup* Of(TProject* project);

    // The backup project file of a project file: "_bkp" before ".kpr".
    static QString BackupPath(QString const& projectPath);
    // What a set of backup files holds that the project's files lack.
    enum class THolds
    {
        Nothing,   // no file of the set, or nothing that the project's files lack
        OlderWork, // other work, each file of it older than its original: not asked about, but
                   // kept, as a newer original may be written again, put back or another's
        NewerWork  // work that was never saved
    };
    // Judges the set whose project file is `setPath` against `saved`, the project as its files
    // hold it: each of the set's files against its own original, by what the writer makes of
    // both, so that how a file is spelled (an earlier build, a hand) tells nothing. A file of the
    // set that does not read may hold work, so it counts as other work.
    static THolds Holds(TProject& saved, QString const& setPath);
    // Reads the set whose project file is `setPath` as a project in place of `saved`: each of its
    // files that exists and reads gives its document; a file missing from the set or one that does
    // not read (listed in `unread`) leaves the document as `saved` has it, as neither tells what
    // the work made of it. Null, with the reason in `error`, when the set's project file exists
    // but does not read.
    static TProject* ReadSet(TProject const& saved, QString const& setPath, QStringList* unread, QString* error);
    // The files that name the set whose project file is `setPath` to the user, under the names of
    // `asPath` (by default its own), with native separators: its project file, or without one the
    // sheets and board files it has.
    static QStringList NamingFiles(QString const& setPath, QString const& asPath = QString());
    // The first "_bkp1", "_bkp2", ... project file beside the project whose three files are all
    // free, where a backup is kept aside.
    static QString AsidePath(QString const& projectPath);

    // Judges what stands under the backup's names as the project opens against `opened`, the
    // project as its files hold it. Only a set the record shows as the program's goes, and only
    // when it holds nothing more; any other set stays, for the first tick to keep aside.
    THolds JudgeFound(TProject& opened);
    // Renames the backup's files to the names of `asidePath`. False, with the reason in `error`,
    // when one could not be renamed; those renamed before are put back. The record follows the
    // files: a set of the program's stays so under its new name.
    bool MoveAside(QString const& asidePath, QString* error);

    // The backup's project file is this program's while the project is open here: its lock is
    // taken when first asked, and again at later asks after another program let it go. False while
    // another running program holds it (as a project of its own), who in `holder`; nothing of the
    // backup may be read, moved or written then.
    bool HoldName(QString* holder = nullptr);
    // The project of `projects` whose backup, or set taken up, has the project file `path` lets its
    // lock go, for a project of the same program that opens that file or is saved under it.
    static void LetNameGo(QList<TProject*> const& projects, QString const& path);
    // The files of the project at `path`, opened or saved as a project, are the user's: the record
    // no longer shows them as the program's, so that no save or tick removes them.
    static void OpenedAsProject(QString const& path);

    // From the project's listing until its questions and warnings are over, no tick writes.
    void BeginOpening();
    void EndOpening();
    // The backup's files stay where they are, written by nobody, until the project is closed; the
    // user was told they stay, so they are the user's from now on.
    void Hold();
    bool Held() const;
    bool MayWrite() const;

    // Before a tick writes: files under the backup's names that this run's autosave did not write
    // go aside whole, under the first free "_bkpN" name given in `aside`, unless the record shows
    // them as the program's and they hold nothing the project's files lack: then they go. False,
    // with the reason in `error`, when they could not be moved; nothing may be written then.
    bool KeepOthersAside(QString* aside, QString* error);
    // Writes the backup and records the files written. False, with the reason in the project's
    // error text, when they were not written.
    bool Write();

    // The project holds the content of the backup kept as `asidePath`: each of its files the record
    // shows as the program's stays until this project's next whole save, along with the files of
    // earlier sets taken up whose work it carries; files of anyone else's stay where the user was
    // told they are kept. Let go unsaved, or with this run ended, they are judged by what they hold.
    // Taken up in part (`whole` false: some of its files did not read), they stay after the save
    // too, as what did not read is in none of the project's files.
    void TakenUp(QString const& asidePath, bool whole);
    // The project's files hold all of its work now (a whole save, or its notes written alone with
    // nothing else unsaved): this run's backup and the program's files of the sets whose work the
    // project took up are in them and go, and so does every set kept aside beside the project that
    // the record shows as the program's and that holds nothing its files lack. A set that a
    // running program holds, and any other file, stays.
    void Saved();
    // The project's work is saved or let go (a clean close, or a Save As that moved its files):
    // the backup files this run's autosave wrote go, so that no later opening asks about them.
    void RemoveWritten();
    // At a clean close: the locks beside the project's sets whose programs are gone, and that
    // nothing holds, go with it.
    void RemoveDeadLocks();

private:
    // The set whose project file is `setPath` has files, each of them as the record shows the
    // program wrote, moved or took it up.
    static bool IsProgramsSet(QString const& setPath);
    // Removes the files of the set that are as recorded, and their entries; false when one stays.
    static bool RemoveProgramsSet(QString const& setPath);
    // Forgets the set's files in the record: they are the user's.
    static void Disown(QString const& setPath);

    explicit TProjectBackup(TProject* project);
    TProject* Project() const;
    QString BackupBase() const;
    // Removes the files whose work the project took up, each while the record shows it as the
    // program's, taken up and unchanged since: a file of anyone else's beside it stays.
    void RemoveCarried();
    // Removes the sets kept aside ("_bkp1", "_bkp2", ...) that the record shows as the program's and
    // that hold nothing the project's files lack. A mark that a set was taken up removes nothing
    // here: it speaks only for the run that took it up.
    void RemoveDoneSets();
    // The file is one this run's autosave wrote and still exactly as written: its own, whether or
    // not the record could be written.
    bool StillWritten(QString const& path) const;
    // Removes the file when it is still as this run's autosave wrote it, or as the record shows;
    // forgets it in the record either way.
    void RemoveOwn(TBackupRecord& record, QString const& path);

    TProjectLock* nameLock = nullptr;
    TProjectLock* takenUpLock = nullptr;
    // The files this run's autosave wrote, each as it was once written: still its own while
    // unchanged, whatever the record could keep of them.
    QHash<QString, TBackupRecord::TStamp> written;
    // The files taken up whose work the project's documents hold, by the extension of the
    // document: the program's files of the set taken up in this run and what each of them carried
    // from an earlier take-up. Each backup written records what it carries; they go at the save.
    QHash<QString, TBackupRecord::TFiles> carried;
    bool opening = false;
    bool held = false;
};
