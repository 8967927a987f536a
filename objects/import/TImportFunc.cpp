#include "objects/import/TImportFunc.h"

#include "application/fonts/TFont.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Inside(QString const& path, QString const& root)
{
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

void CollectFootprints(QDir const& dir, QString const& root, QSet<QString>& visited, QStringList& out)
{
    QString const here = QFileInfo(dir.absolutePath()).canonicalFilePath();
    if (here.isEmpty() || !Inside(here, root) || visited.contains(here))
        return;
    visited.insert(here);
    for (QFileInfo const& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        CollectFootprints(QDir(sub.absoluteFilePath()), root, visited, out);
    // FIFOs and devices named like footprints are listed too: reading one then fails with the
    // reason instead of the footprint passing for one not there. A link to nothing cannot be
    // shown to lead inside the folder and stays out.
    for (QFileInfo const& file :
         dir.entryInfoList({QStringLiteral("*.kicad_mod")}, QDir::Files | QDir::System | QDir::Hidden)) {
        if (Inside(file.canonicalFilePath(), root))
            out.append(file.absoluteFilePath());
    }
}

QString NotRegular()
{
    return QCoreApplication::translate("TImportFunc", "It is not a regular file.");
}

QString TooLarge(qint64 size, qint64 maxSize)
{
    constexpr qint64 mb = 1024 * 1024;
    return QCoreApplication::translate("TImportFunc", "The file is %1 MB, too large for a library (at most %2 MB).")
        .arg(QString::number((size + mb - 1) / mb), QString::number(maxSize / mb));
}

// Looks at the file before opening it, so that opening never waits for a writer (a FIFO) nor
// wakes a device; the open itself does not wait either, in case the file was replaced meanwhile,
// and what it opened is looked at again. A file larger than `maxSize` (when not negative) is
// refused before anything is read. The reason of a refusal goes to `reason` when given.
bool OpenRegular(QFile& file, QIODevice::OpenMode mode, qint64 maxSize, QString* reason)
{
    auto const refuse = [reason](QString const& why) {
        if (reason)
            *reason = why;
        return false;
    };
    QByteArray const name = QFile::encodeName(file.fileName());
    struct stat info;
    // A link to nothing fails here with the system's reason, as a missing file does.
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0)
        return refuse(qt_error_string(name.isEmpty() ? ENOENT : errno));
    // A folder would open and fail only when read.
    if (!S_ISREG(info.st_mode))
        return refuse(S_ISDIR(info.st_mode) ? qt_error_string(EISDIR) : NotRegular());
    int const fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(qt_error_string(errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(NotRegular());
    }
    if (maxSize >= 0 && info.st_size > maxSize) {
        ::close(fd);
        return refuse(TooLarge(info.st_size, maxSize));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(file.errorString());
    }
    return true;
}

} // namespace

double TImportFunc::ToDouble(QString const& text, bool* ok)
{
    bool good = false;
    double v = text.toDouble(&good);
    if (!good || !std::isfinite(v)) {
        good = false;
        v = 0;
    }
    if (ok)
        *ok = good;
    return v;
}

int TImportFunc::PixelSize(double size)
{
    if (!(size >= 1))
        return 0;
    return int(std::min(size, double(MaxTextPixelSize)));
}

QString TImportFunc::ParamStr(QString const& line, QString const& key, bool quoted, Qt::CaseSensitivity keyCase)
{
    int const i = line.indexOf(key, 0, keyCase);
    if (i < 0)
        return QString();
    int const start = i + key.size() + 1 + (quoted ? 1 : 0);
    if (start >= line.size())
        return QString();
    int end = line.indexOf(quoted ? QLatin1Char('"') : QLatin1Char(')'), start);
    if (end < 0)
        end = line.size();
    return line.mid(start, end - start);
}

QString TImportFunc::CutShort(int endLine, QString const& item, int itemLine)
{
    return QCoreApplication::translate("TImportFunc", "The file is cut short: it ends at line %1 inside \"%2\" (begun at line %3).")
        .arg(QString::number(endLine), item, QString::number(itemLine));
}

QString TImportFunc::CutShortBeforeClosing(int endLine, QString const& closing)
{
    return QCoreApplication::translate("TImportFunc", "The file is cut short: it ends at line %1 without its closing line \"%2\".")
        .arg(QString::number(endLine), closing);
}

TGraphicsLinkedTextItem* TImportFunc::NewPlaceholder(QString const& text, Selvane::Layer layer, QPointF const& pos)
{
    auto* item = new TGraphicsLinkedTextItem(TFont());
    item->SetLayer(layer);
    item->text = text;
    item->UpdatePath(false);
    item->setPos(pos);
    return item;
}

bool TImportFunc::OpenRegularFile(QFile& file, QString* reason, QIODevice::OpenMode mode)
{
    return OpenRegular(file, mode, -1, reason);
}

bool TImportFunc::OpenWholeFile(QFile& file, QString* reason, QIODevice::OpenMode mode)
{
    return OpenRegular(file, mode, MaxWholeFileSize, reason);
}

bool TImportFunc::ReadWholeFile(QFile& file, QByteArray& bytes, QString* reason, qint64 maxSize)
{
    // The size at the opening is where the buffer starts; the file may have grown since, so the
    // read goes on until the end, one byte past the limit at most.
    qint64 const limit = maxSize + 1;
    qint64 const hint = qBound(qint64(0), file.size() - file.pos(), maxSize) + 1;
    bytes.resize(int(hint));
    qint64 filled = 0;
    while (filled < limit) {
        if (filled == bytes.size())
            bytes.resize(int(std::min(limit, qint64(bytes.size()) * 2)));
        qint64 const got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            bytes.clear();
            if (reason)
                *reason = file.errorString();
            return false;
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxSize) {
        bytes.clear();
        if (reason)
            *reason = TooLarge(std::max(file.size(), filled), maxSize);
        return false;
    }
    bytes.resize(int(filled));
    return true;
}

bool TImportFunc::NotThere(QString const& path)
{
    QByteArray const name = QFile::encodeName(path);
    struct stat info;
    return name.isEmpty() || (::stat(name.constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR));
}

bool TImportFunc::ReadLine(QTextStream& stream, QString& line, QString& reason)
{
    // One character more than allowed tells a line at the limit from a longer one; the rest of a
    // longer line stays unread.
    if (!stream.readLineInto(&line, qint64(MaxLineLength) + 1))
        return false;
    if (line.size() <= MaxLineLength)
        return true;
    line.clear();
    line.squeeze();
    reason = QCoreApplication::translate("TImportFunc", "The file has a line longer than %1 million characters, "
                                                        "too long for a library.")
                 .arg(MaxLineLength / 1000000);
    return false;
}

QStringList TImportFunc::KicadFootprintFiles(QString const& folder)
{
    QStringList out;
    QString const root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return out;
    QSet<QString> visited;
    CollectFootprints(QDir(root), root, visited, out);
    return out;
}
