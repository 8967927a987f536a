#include "objects/import/TImportFunc.h"

#include "application/fonts/TFont.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cmath>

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
    for (QFileInfo const& file : dir.entryInfoList({QStringLiteral("*.kicad_mod")}, QDir::Files | QDir::Hidden)) {
        if (Inside(file.canonicalFilePath(), root))
            out.append(file.absoluteFilePath());
    }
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

bool TImportFunc::OpenRegularFile(QFile& file, QString* reason)
{
    QFileInfo const info(file.fileName());
    if (info.isFile() && file.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    if (reason) {
        // A folder opens on Linux, and only reading it fails, with EISDIR.
        *reason = info.isFile()    ? file.errorString()
                  : info.isDir()   ? qt_error_string(EISDIR)
                  : !info.exists() ? qt_error_string(ENOENT)
                                   : QCoreApplication::translate("TImportFunc", "It is not a regular file.");
    }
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
