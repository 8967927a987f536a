// Times the import of every foreign library below a folder and prints, per library and in all,
// the components, packages and pads made, the footprints not found and the milliseconds taken:
// Eagle libraries (".lbr"); KiCad symbol libraries (".lib") with every footprint file below the
// folder; each folder of KiCad footprints (".kicad_mod") alone; P-CAD ASCII libraries (".lia").
//
//     benchImport [folder]      default: the project's import test data

#include "graphics/board/TGraphicsPadItem.h"
#include "objects/import/TImportFunc.h"
#include "objects/import/eagle/TParserEagleLibrary.h"
#include "objects/import/kicad/TParserKicadLibrary.h"
#include "objects/import/kicad/TParserKicadModule.h"
#include "objects/import/pcad/TParserPcadLibrary.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

struct Figures {
    qint64 components = 0;
    qint64 packages = 0;
    qint64 pads = 0;
    qint64 missing = 0;
    qint64 ms = 0;
    int files = 0;
    int failed = 0;

    void Add(Figures const& other)
    {
        components += other.components;
        packages += other.packages;
        pads += other.pads;
        missing += other.missing;
        ms += other.ms;
        files += other.files;
        failed += other.failed;
    }
};

qint64 Pads(QList<TPackage*> const& packages)
{
    qint64 pads = 0;
    for (TPackage* package : packages)
        pads += package->GraphicsPadItems().size();
    return pads;
}

QStringList Files(QString const& folder, QString const& pattern)
{
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

class Report
{
public:
    Report(QString const& root)
        : root(root)
        , out(stdout)
    {
        out << "kind\tlibrary\tcomponents\tpackages\tpads\tmissing\tms\n";
    }

    // Runs one import; `read` gives the library (null on failure) and the number of footprints missing.
    void Run(QString const& kind, QString const& path, std::function<TLibrary*(qint64&)> const& read)
    {
        Figures f;
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<TLibrary> library(read(f.missing));
        f.ms = timer.elapsed();
        f.files = 1;
        if (library) {
            f.components = library->components.size();
            f.packages = library->packages.size();
            f.pads = Pads(library->packages);
        } else {
            f.failed = 1;
        }
        Line(kind, QDir(root).relativeFilePath(path) + (library ? QString() : QStringLiteral(" (failed)")), f);
        totals[kind].Add(f);
    }

    void Add(QString const& kind, QString const& name, Figures const& f)
    {
        Line(kind, name, f);
        totals[kind].Add(f);
    }

    int Finish()
    {
        Figures all;
        for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
            Line(it.key(), QStringLiteral("all (%1 files)").arg(it.value().files), it.value());
            all.Add(it.value());
        }
        Line(QStringLiteral("all"), QStringLiteral("all (%1 files)").arg(all.files), all);
        out.flush();
        return all.failed ? 2 : 0;
    }

private:
    void Line(QString const& kind, QString const& name, Figures const& f)
    {
        out << kind << "\t" << name << "\t" << f.components << "\t" << f.packages << "\t" << f.pads << "\t" << f.missing
            << "\t" << f.ms << "\n";
    }

    QString root;
    QTextStream out;
    QMap<QString, Figures> totals;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The readers' per-component debug lines would drown the figures.
    qInstallMessageHandler([](QtMsgType type, QMessageLogContext const&, QString const& text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QString const folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(SELVANE_IMPORT_DATA);
    if (!QFileInfo(folder).isDir()) {
        std::fprintf(stderr, "No folder %s\n", qPrintable(folder));
        return 1;
    }
    Report report(folder);

    for (QString const& path : Files(folder, QStringLiteral("*.lbr"))) {
        report.Run(QStringLiteral("eagle"), path, [&](qint64&) {
            TParserEagleLibrary parser;
            parser.CreateLibrary(QString());
            parser.ParseFile(path);
            return parser.TakeLibrary();
        });
    }

    QStringList const footprints = TImportFunc::KicadFootprintFiles(folder);
    for (QString const& path : Files(folder, QStringLiteral("*.lib"))) {
        report.Run(QStringLiteral("kicad"), path, [&](qint64& missing) {
            TParserKicadLibrary parser;
            parser.SetPackagePaths(footprints);
            parser.ParseFile(path);
            missing = parser.missingFootprints.size();
            return parser.TakeLibrary();
        });
    }

    // Footprint folders alone: every file of a folder read on its own; a file that gives no
    // package (another form of footprint) counts as missing.
    QMap<QString, QStringList> folders;
    for (QString const& path : footprints)
        folders[QFileInfo(path).absolutePath()].append(path);
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        Figures f;
        QElapsedTimer timer;
        timer.start();
        for (QString const& path : it.value()) {
            TParserKicadModule reader;
            std::unique_ptr<TPackage> package(reader.ParseFile(path));
            if (!package) {
                ++f.missing;
                continue;
            }
            ++f.packages;
            f.pads += package->GraphicsPadItems().size();
        }
        f.ms = timer.elapsed();
        f.files = it.value().size();
        report.Add(QStringLiteral("footprints"), QDir(folder).relativeFilePath(it.key()), f);
    }

    for (QString const& path : Files(folder, QStringLiteral("*.lia"))) {
        report.Run(QStringLiteral("pcad"), path, [&](qint64&) {
            TParserPcadLibrary parser;
            parser.ParseFile(path);
            return parser.TakeLibrary();
        });
    }
    return report.Finish();
}
