// The record of the backup files the project program wrote, moved aside or took up, kept with the
// program's own data and shared by every project program the user runs: a file is the program's
// only while its path, size, content and modification time are all as recorded.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QLockFile>
#include <QSet>
#include <QString>
#include <QStringList>

class TBackupRecord
{
    Q_DECLARE_TR_FUNCTIONS(TBackupRecord)

public:
    struct TStamp;
    // Reads the record, holding it against the other programs until the object goes: keep it short.
    TBackupRecord();
    TBackupRecord(TBackupRecord const&) = delete;
    TBackupRecord& operator=(TBackupRecord const&) = delete;
    ~TBackupRecord();

    // The record's file, under the user's data folder.
    static QString Path();

    // The spelling under which the record keeps a file.
    static QString Key(QString const& path);

    // Records the file as it is now, just written, moved here or taken up (`takenUp`: its work is
    // in a project of the run that took it up, whose save ends its use), with nothing carried.
    void Add(QString const& path, bool takenUp = false);
    // The file is about to be replaced by one as `stamp` (written whole, not yet in place): until
    // the next Add of it, it matches as it is now or as stamped, so that a writer killed on either
    // side of the replacement leaves the file recorded. A reader's Commit keeps the stamp only as
    // the entry of a file that became as stamped.
    void AddExpected(QString const& path, TStamp const& stamp);
    // After `from` was renamed to `to`: what was recorded of `from` is recorded of `to`.
    void Move(QString const& from, QString const& to);
    void Forget(QString const& path);
    // Removes the file when it matches, and forgets it either way: one that does not match is
    // somebody's work and stays. True when no file is left at the path.
    bool Remove(QString const& path);

    // The file exists and is exactly as recorded: never a later copy of the same bytes.
    bool Matches(QString const& path) const;
    // The file matches and was recorded as taken up.
    bool TakenUp(QString const& path) const;
    // The files recorded.
    QStringList Paths() const;

    // Writes the record (durably, before the caller goes on), without entries of files that are
    // gone or changed since, in place of the temporary file of a writer that was killed before its
    // record was in place. False when it could not be written or held.
    bool Commit();

    // A file as it was once written. Kept in the writer's memory too: what the program wrote in
    // this run and finds unchanged is its own whether or not the record could be written.
    struct TStamp
    {
        qint64 size = -1;
        qint64 modified = 0; // ms since the epoch, as the file had it once written
        QByteArray hash;
        bool operator==(TStamp const& other) const
        {
            return size == other.size && modified == other.modified && hash == other.hash;
        }
    };
    // The file as recorded in this object (once added, held or not); an empty stamp when it is not.
    TStamp Recorded(QString const& path) const;
    // Files as they once were, by path.
    using TFiles = QHash<QString, TStamp>;
    // The file added or expected holds the work of these files, which were taken up into the
    // project it was written from: a save of its content puts their work in the project's files.
    void Carry(QString const& path, TFiles const& files);
    // What the file holds of files taken up, while it matches; nothing otherwise.
    TFiles Carried(QString const& path) const;
    // The file exists and is exactly as stamped.
    static bool Unchanged(QString const& path, TStamp const& stamp);
    // A reason, not given before in this run, why the record could not be held or written: each
    // is given once, so that the user is told once; empty when there is none.
    static QString UntoldFailure();

private:
    struct TEntry
    {
        TStamp now; // the file in place; no hash for a file known only as expected
        bool takenUp = false;
        TStamp expected; // the file about to replace it; no hash when none is
        TFiles carries;  // the files taken up whose work it holds, in place or expected
    };
    // The size and time of the file now; false when it is not there.
    static bool Stat(QString const& path, qint64* size, qint64* modified);
    static QByteArray Hash(QString const& path);
    // The file is there with the size and time of the stamp.
    static bool SameStamp(QString const& key, TStamp const& stamp);
    // Takes the record's lock: a holder that keeps it is waited for briefly, and after a wait in
    // vain the rest of the tick or opening does not wait. Why it was not taken is noted for the user.
    bool Hold();
    static void Failed(QString const& reason);

    QLockFile lock;
    bool locked = false;
    QHash<QString, TEntry> entries;
    // Entries whose files were found changed behind an unchanged size and time.
    mutable QSet<QString> changed;
    // Entries whose expected files this object added: their writers may not have put them in place yet.
    QSet<QString> expectedHere;
};
