#include "programs/projectFabrin/TBackupRecord.h"

#include "application/DiagnosticLog.h"
#include "application/Selvane.h"
#include "objects/TDocumentSaver.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

namespace {

// Long enough for another program to write its entries, short enough that a tick never hangs.
constexpr int lockWait = 500;
// Programs that take turns at the record are waited for a while longer: they get on with it.
constexpr int turnsWait = 5000;
// A record larger than this is no record of ours: it is read as empty.
constexpr qint64 largestRecord = 64 * 1024 * 1024;
// How often a waiter looks again: a holder lets the record go within moments.
constexpr int lockPoll = 10;
// After a wait that came to nothing, the rest of the same tick or opening does not wait again.
constexpr qint64 noSecondWait = 5000;

// When a wait for the record last came to nothing in this run.
QElapsedTimer& FailedWait()
{
    static QElapsedTimer failed;
    return failed;
}

// The reasons in this run that the record could not be held or written: each one told once.
QSet<QString>& Failures()
{
    static QSet<QString> failures;
    return failures;
}

QStringList& UntoldFailures()
{
    static QStringList untold;
    return untold;
}

// The size, time and hash of a file as the record writes them.
QJsonObject StampObject(TBackupRecord::TStamp const& stamp)
{
    return QJsonObject{{QStringLiteral("size"), double(stamp.size)},
                       {QStringLiteral("modified"), double(stamp.modified)},
                       {QStringLiteral("sha256"), QString::fromLatin1(stamp.hash.toHex())}};
}

TBackupRecord::TStamp ReadStamp(QJsonObject const& object)
{
    TBackupRecord::TStamp stamp;
    stamp.size = qint64(object.value(QStringLiteral("size")).toDouble(-1));
    stamp.modified = qint64(object.value(QStringLiteral("modified")).toDouble());
    stamp.hash = QByteArray::fromHex(object.value(QStringLiteral("sha256")).toString().toLatin1());
    if (stamp.size < 0 || stamp.hash.isEmpty())
        return TBackupRecord::TStamp();
    return stamp;
}

// A file with its stamp, as an entry names the files whose work it carries.
QJsonObject FileObject(QString const& path, TBackupRecord::TStamp const& stamp)
{
    QJsonObject object = StampObject(stamp);
    object.insert(QStringLiteral("path"), path);
    return object;
}

} // namespace

QString TBackupRecord::Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
        + QLatin1String(regOrgName) + QLatin1Char('/') + QLatin1String(regProgName)
        + QStringLiteral("/project-backups.json");
}

TBackupRecord::TBackupRecord()
    : lock(Path() + QStringLiteral(".lock"))
{
    // Only a holder that is gone lets the record go, never the lock's age: a live writer may hold
    // it for as long as a backup takes on a slow mount, and two writers would share one temporary file.
    lock.setStaleLockTime(0);
    locked = Hold();
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestRecord)
        return;
    // A record that does not read shows no file as the program's: every set then stays.
    const QJsonArray files = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("files")).toArray();
    for (QJsonValue const& value : files) {
        const QJsonObject object = value.toObject();
        const QString path = object.value(QStringLiteral("path")).toString();
        TEntry entry;
        entry.now = ReadStamp(object);
        entry.takenUp = object.value(QStringLiteral("takenUp")).toBool();
        entry.expected = ReadStamp(object.value(QStringLiteral("expected")).toObject());
        for (QJsonValue const& carried : object.value(QStringLiteral("carries")).toArray()) {
            const QString file = carried.toObject().value(QStringLiteral("path")).toString();
            const TStamp stamp = ReadStamp(carried.toObject());
            if (!file.isEmpty() && !stamp.hash.isEmpty())
                entry.carries.insert(Key(file), stamp);
        }
        if (!path.isEmpty() && (!entry.now.hash.isEmpty() || !entry.expected.hash.isEmpty()))
            entries.insert(path, entry);
    }
}

TBackupRecord::~TBackupRecord()
{
    if (locked)
        lock.unlock();
}

QString TBackupRecord::Key(QString const& path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

bool TBackupRecord::Stat(QString const& path, qint64* size, qint64* modified)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    *size = info.size();
    *modified = info.lastModified().toMSecsSinceEpoch();
    return true;
}

QByteArray TBackupRecord::Hash(QString const& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result();
}

bool TBackupRecord::SameStamp(QString const& key, TStamp const& stamp)
{
    qint64 size = -1;
    qint64 modified = 0;
    // Times for equality only: a clock set ahead or back makes no later file look like an earlier one.
    return !stamp.hash.isEmpty() && Stat(key, &size, &modified) && size == stamp.size && modified == stamp.modified;
}

void TBackupRecord::Add(QString const& path, bool takenUp)
{
    const QString key = Key(path);
    changed.remove(key);
    expectedHere.remove(key);
    TEntry entry;
    entry.now.hash = Hash(key);
    if (!Stat(key, &entry.now.size, &entry.now.modified) || entry.now.hash.isEmpty()) {
        entries.remove(key);
        return;
    }
    entry.takenUp = takenUp;
    entries.insert(key, entry);
}

void TBackupRecord::AddExpected(QString const& path, TStamp const& stamp)
{
    const QString key = Key(path);
    entries[key].expected = stamp;
    expectedHere.insert(key);
}

void TBackupRecord::Move(QString const& from, QString const& to)
{
    const QString key = Key(from);
    if (entries.contains(key))
        entries.insert(Key(to), entries.take(key));
}

void TBackupRecord::Forget(QString const& path)
{
    entries.remove(Key(path));
}

bool TBackupRecord::Remove(QString const& path)
{
    if (Matches(path))
        QFile::remove(Key(path));
    Forget(path);
    return !QFileInfo::exists(Key(path));
}

bool TBackupRecord::Matches(QString const& path) const
{
    const QString key = Key(path);
    const auto entry = entries.constFind(key);
    if (entry == entries.cend())
        return false;
    if (Unchanged(key, entry->expected))
        return true;
    if (!SameStamp(key, entry->now))
        return false;
    if (Hash(key) == entry->now.hash)
        return true;
    // Other bytes behind the size and time written: the entry goes at the next write.
    changed.insert(key);
    return false;
}

bool TBackupRecord::TakenUp(QString const& path) const
{
    return entries.value(Key(path)).takenUp && Matches(path);
}

QStringList TBackupRecord::Paths() const
{
    return entries.keys();
}

bool TBackupRecord::Commit()
{
    if (!locked)
        return false;
    QJsonArray files;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        TEntry entry = *it;
        // A file expected by a writer that is gone either came in place, and is the entry now, or
        // never will; one expected here may yet come.
        if (!expectedHere.contains(it.key()) && !entry.expected.hash.isEmpty()) {
            if (SameStamp(it.key(), entry.expected)) {
                entry.now = entry.expected;
                changed.remove(it.key());
            }
            entry.expected = TStamp();
        }
        // What is gone, or was written since by anyone, is no longer the program's: the record
        // keeps only what can still match.
        const bool now = !changed.contains(it.key()) && SameStamp(it.key(), entry.now);
        if (!now && entry.expected.hash.isEmpty())
            continue;
        QJsonObject object = now ? FileObject(it.key(), entry.now) : QJsonObject{{QStringLiteral("path"), it.key()}};
        if (entry.takenUp)
            object.insert(QStringLiteral("takenUp"), true);
        if (!entry.expected.hash.isEmpty())
            object.insert(QStringLiteral("expected"), StampObject(entry.expected));
        // A file carried that is gone or written since can never be removed as carried.
        QJsonArray carries;
        for (auto carried = entry.carries.cbegin(); carried != entry.carries.cend(); ++carried) {
            if (SameStamp(carried.key(), carried.value()))
                carries.append(FileObject(carried.key(), carried.value()));
        }
        if (!carries.isEmpty())
            object.insert(QStringLiteral("carries"), carries);
        files.append(object);
    }
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("files"), files}}).toJson();
    QString error;
    // Written under the lock through the one name the program makes for it, not a pattern that a
    // copy of the user's could match: what a writer killed part way left is that file, replaced now.
    const bool saved = TDocumentSaver::SaveTextVia(
        Path(), QStringLiteral(".writing"),
        [&bytes](QTextStream& stream) { stream << QString::fromUtf8(bytes); }, &error);
    if (!saved)
        Failed(error);
    return saved;
}

bool TBackupRecord::Hold()
{
    const QString folder = QFileInfo(Path()).path();
    if (!QDir().mkpath(folder)) {
        Failed(tr("Cannot create the folder \"%1\"").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    const QString lockPath = QDir::toNativeSeparators(Path() + QStringLiteral(".lock"));
    const bool waitedLately = FailedWait().isValid() && !FailedWait().hasExpired(noSecondWait);
    const QDeadlineTimer turns(waitedLately ? 0 : turnsWait);
    QDeadlineTimer deadline(waitedLately ? 0 : lockWait);
    // A lock file made anew is another turn: only a holder that keeps the record is not waited for.
    const auto holderNow = [this] {
        qint64 pid = 0;
        QString host;
        QString program;
        const QFileInfo file(Path() + QStringLiteral(".lock"));
        return lock.getLockInfo(&pid, &host, &program)
            ? QString::number(pid) + QLatin1Char(' ') + QString::number(file.lastModified().toMSecsSinceEpoch())
            : QString();
    };
    QString holder = holderNow();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError) {
            Failed(tr("Cannot create the file \"%1\"").arg(lockPath));
            return false;
        }
        const QString now = holderNow();
        if (now != holder && !turns.hasExpired())
            deadline.setRemainingTime(lockWait);
        holder = now;
        if (deadline.hasExpired()) {
            FailedWait().start();
            Failed(tr("The file \"%1\" is held by another program").arg(lockPath));
            return false;
        }
        QThread::msleep(lockPoll);
    }
    return true;
}

void TBackupRecord::Failed(QString const& reason)
{
    qCWarning(lcDiagnostic) << "The backup record cannot be held or written:" << reason;
    if (!Failures().contains(reason)) {
        Failures().insert(reason);
        UntoldFailures() << reason;
    }
}

QString TBackupRecord::UntoldFailure()
{
    return ::UntoldFailures().isEmpty() ? QString() : ::UntoldFailures().takeFirst();
}

TBackupRecord::TStamp TBackupRecord::Recorded(QString const& path) const
{
    return entries.value(Key(path)).now;
}

void TBackupRecord::Carry(QString const& path, TFiles const& files)
{
    const auto entry = entries.find(Key(path));
    if (entry != entries.end())
        entry->carries = files;
}

TBackupRecord::TFiles TBackupRecord::Carried(QString const& path) const
{
    return Matches(path) ? entries.value(Key(path)).carries : TFiles();
}

bool TBackupRecord::Unchanged(QString const& path, TStamp const& stamp)
{
    const QString key = Key(path);
    return SameStamp(key, stamp) && Hash(key) == stamp.hash;
}
