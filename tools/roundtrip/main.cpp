// Round trip of libraries and projects: each foreign library is imported (Eagle ".lbr", KiCad symbols ".lib"
// with the footprints below its folder, a folder of KiCad footprints ".pretty" or one ".kicad_mod",
// P-CAD ASCII ".lia") and each library of the suite (".klb") loaded, then saved, the saved file
// loaded and saved again. Prints per library the counts of components, packages and pads and
// whether the two saves are byte for byte the same; the library read back is also compared with
// the one saved, value by value (texts, places, sizes), and the first value that differs is named
// ("other values: ...").
//
//     selvaneRoundTrip [--keep folder] [--remake] file-or-folder...
//
// Each project (".kpr" with its ".ksc" and ".kbo", text or binary) is opened, saved to a scratch
// copy, that copy opened and saved again; its line gives the counts of sheets, parts, wires,
// packages, traces, vias and pours and whether the two saves are the same byte for byte. With
// --remake every sheet's and the board's lines are made again from their items before each save,
// as an editor's save does.
// With --keep, the two saves of each library whose saves or values differ are left in that
// folder as "<name>.first.klb" and "<name>.second.klb", to be compared by hand.
// Folders are read through, sub-folders included; files of other kinds in them are passed over,
// and a ".pretty" folder is one library.
// Exits with 1 when any file fails to read, write or read back, its two saves differ or it reads
// back with other values.

#include "graphics/board/TGraphicsPadItem.h"
#include "objects/import/TImportFunc.h"
#include "objects/import/eagle/TParserEagleLibrary.h"
#include "objects/import/kicad/TParserKicadLibrary.h"
#include "objects/import/kicad/TParserKicadModule.h"
#include "objects/import/pcad/TParserPcadLibrary.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "tools/roundtrip/TLibraryValues.h"
#include "tools/roundtrip/TProjectRoundTrip.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

struct Counts
{
    int components = 0;
    int packages = 0;
    int pads = 0;
    bool operator==(Counts const& other) const
    {
        return components == other.components && packages == other.packages && pads == other.pads;
    }
};

Counts CountsOf(TLibrary const& library)
{
    Counts counts;
    counts.components = library.components.size();
    counts.packages = library.packages.size();
    for (TPackage* package : library.packages)
        counts.pads += package->GraphicsPadItems().size();
    return counts;
}

bool IsFootprintFolder(QFileInfo const& info)
{
    return info.isDir() && info.suffix().toLower() == QLatin1String("pretty");
}

bool IsLibrary(QFileInfo const& info)
{
    static const QStringList suffixes{QStringLiteral("lbr"), QStringLiteral("klb"), QStringLiteral("lib"),
                                      QStringLiteral("lia")};
    return IsFootprintFolder(info) || (info.isFile() && suffixes.contains(info.suffix().toLower()));
}

// A library of the packages of KiCad footprint files; files of the newer form give none.
std::unique_ptr<TLibrary> FootprintLibrary(QStringList const& files, QString& error)
{
    auto library = std::make_unique<TLibrary>(QString());
    for (QString const& path : files) {
        TParserKicadModule reader;
        if (TPackage* package = reader.ParseFile(path)) {
            library->AddPackage(package, true);
        } else if (!reader.errorText.isEmpty()) {
            error = path + QStringLiteral(": ") + reader.errorText;
            return nullptr;
        }
    }
    if (library->packages.isEmpty()) {
        error = QStringLiteral("no footprint read");
        return nullptr;
    }
    return library;
}

// The library of a file, imported or loaded; null with the reason in `error`.
std::unique_ptr<TLibrary> Open(QFileInfo const& info, QString& error)
{
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("lbr")) {
        TParserEagleLibrary parser;
        parser.CreateLibrary(QString());
        parser.ParseFile(info.filePath());
        std::unique_ptr<TLibrary> library(parser.TakeLibrary());
        if (!library)
            error = parser.errorText.simplified();
        return library;
    }
    if (IsFootprintFolder(info))
        return FootprintLibrary(TImportFunc::KicadFootprintFiles(info.filePath()), error);
    if (suffix == QLatin1String("kicad_mod"))
        return FootprintLibrary({info.filePath()}, error);
    if (suffix == QLatin1String("lib")) {
        TParserKicadLibrary parser;
        parser.SetPackagePaths(TImportFunc::KicadFootprintFiles(info.absolutePath()));
        parser.ParseFile(info.filePath());
        std::unique_ptr<TLibrary> library(parser.TakeLibrary());
        if (!library)
            error = parser.errorText.isEmpty() ? QStringLiteral("not a KiCad symbol library") : parser.errorText;
        return library;
    }
    if (suffix == QLatin1String("lia")) {
        TParserPcadLibrary parser;
        parser.ParseFile(info.filePath());
        std::unique_ptr<TLibrary> library(parser.TakeLibrary());
        if (!library)
            error = parser.errorText.isEmpty() ? QStringLiteral("not a P-CAD ASCII library") : parser.errorText;
        return library;
    }
    if (suffix == QLatin1String("klb")) {
        auto library = std::make_unique<TLibrary>(info.filePath());
        if (library->LoadFromFile())
            return library;
        error = library->ErrorString();
        return nullptr;
    }
    error = QStringLiteral("not a library of a known kind");
    return nullptr;
}

bool Save(TLibrary& library, QString const& path, QByteArray& bytes, QString& error)
{
    library.treeItem.setToolTip(0, path);
    if (!library.SaveToFile()) {
        error = QStringLiteral("cannot save: ") + library.ErrorString();
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read back what was saved: ") + file.errorString();
        return false;
    }
    bytes = file.readAll();
    return true;
}

// One file's round trip; false when it failed, the saves differ or the library reads back with
// other values. Prints its line. The saves of such a library are copied into `keep` when it is set.
bool RoundTrip(QFileInfo const& info, QDir const& scratch, QString const& keep, QTextStream& out)
{
    out << info.filePath() << '\t';
    QString error;
    std::unique_ptr<TLibrary> library = Open(info, error);
    QByteArray first, second;
    const QString firstPath = scratch.filePath(QStringLiteral("first.klb"));
    const QString secondPath = scratch.filePath(QStringLiteral("second.klb"));
    bool ok = library && Save(*library, firstPath, first, error);
    Counts counts = library ? CountsOf(*library) : Counts();
    QString valueDifference;
    if (ok) {
        TLibrary reread(firstPath);
        ok = reread.LoadFromFile();
        if (!ok)
            error = QStringLiteral("cannot load what was saved: ") + reread.ErrorString();
        else if (!(CountsOf(reread) == counts))
            ok = false, error = QStringLiteral("the saved file reads back with other counts");
        else
            ok = Save(reread, secondPath, second, error);
        if (ok)
            valueDifference = TLibraryValues::FirstDifference(TLibraryValues(*library), TLibraryValues(reread));
    }
    out << counts.components << '\t' << counts.packages << '\t' << counts.pads << '\t';
    if (!ok)
        out << "failed: " << error << '\n';
    else if (!valueDifference.isEmpty())
        out << (first == second ? "identical" : "DIFFERENT") << "\tother values: " << valueDifference << '\n';
    else
        out << (first == second ? "identical" : "DIFFERENT") << '\n';
    if (ok && (first != second || !valueDifference.isEmpty()) && !keep.isEmpty()) {
        const QString base = QDir(keep).filePath(info.completeBaseName());
        QFile::remove(base + QLatin1String(".first.klb"));
        QFile::remove(base + QLatin1String(".second.klb"));
        QFile::copy(firstPath, base + QLatin1String(".first.klb"));
        QFile::copy(secondPath, base + QLatin1String(".second.klb"));
    }
    out.flush();
    return ok && first == second && valueDifference.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The readers report each file they read on the debug channel; this tool prints its own lines.
    qInstallMessageHandler([](QtMsgType type, QMessageLogContext const&, QString const& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            QTextStream(stderr) << message << '\n';
    });
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList args = app.arguments().mid(1);
    QString keep;
    if (args.size() >= 2 && args.first() == QLatin1String("--keep")) {
        keep = args.at(1);
        args = args.mid(2);
        if (!QDir().mkpath(keep)) {
            QTextStream(stderr) << "cannot make the folder " << keep << '\n';
            return 1;
        }
    }
    const bool remake = args.removeAll(QStringLiteral("--remake")) > 0;
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: selvaneRoundTrip [--keep folder] [--remake] file-or-folder...\n";
        return 2;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        QTextStream(stderr) << "cannot make a scratch folder\n";
        return 1;
    }
    QList<QFileInfo> files;
    QList<QFileInfo> projects;
    for (QString const& arg : args) {
        const QFileInfo info(arg);
        if (TProjectRoundTrip::IsProject(info)) {
            projects << info;
            continue;
        }
        if (!info.isDir() || IsFootprintFolder(info)) {
            files << info;
            continue;
        }
        QStringList found;
        QDirIterator it(arg, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        found.sort();
        for (QString const& path : found) {
            // Files inside a footprint folder belong to that folder's library.
            if (TProjectRoundTrip::IsProject(QFileInfo(path)))
                projects << QFileInfo(path);
            else if (IsLibrary(QFileInfo(path)) && !IsFootprintFolder(QFileInfo(QFileInfo(path).absolutePath())))
                files << QFileInfo(path);
        }
    }
    int failed = 0;
    if (!files.isEmpty() || projects.isEmpty()) {
        out << "file\tcomponents\tpackages\tpads\tsaves\n";
        for (QFileInfo const& info : files)
            if (!RoundTrip(info, QDir(scratch.path()), keep, out))
                ++failed;
    }
    if (!projects.isEmpty()) {
        const TProjectRoundTrip trip(remake);
        out << TProjectRoundTrip::Heading();
        for (QFileInfo const& info : projects)
            if (!trip.Run(info, QDir(scratch.path()), out))
                ++failed;
    }
    out << files.size() + projects.size() - failed << " passed, " << failed << " failed\n";
    return failed ? 1 : 0;
}
