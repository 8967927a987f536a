// Times the import of every foreign library below a folder and prints, per library and in all,
// the components, packages and pads made, the footprints not found and the milliseconds taken:
// Eagle libraries (".lbr"); KiCad symbol libraries (".lib") with every footprint file below the
// folder; each folder of KiCad footprints (".kicad_mod") alone; P-CAD ASCII libraries (".lia").
// Then, for the Eagle libraries, the import beside a plain read of the same file by Qt's XML
// stream reader (every element with its attributes, nothing made of them) and the ratio of the
// two, each the fastest of a few runs.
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
#include <QXmlStreamReader>

#include <cstdio>
#include <functional>
#include <limits>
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

// Runs of each Eagle library for the comparison with the plain read. The first import of a run
// pays for fonts and icons loaded once, and other work on the machine only ever adds time, so
// the fastest run is the one that tells; import and read take turns, so that both meet the same
// load.
constexpr int comparisonRuns = 10;

qint64 Elapsed(std::function<void()> const& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed();
}

// Kept so that the plain read cannot be optimised away.
qint64 attributeCharacters = 0;

void PlainRead(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (QXmlStreamAttribute const& attribute : xml.attributes())
            attributeCharacters += attribute.name().size() + attribute.value().size();
    }
}

TLibrary* ImportEagle(QString const& path)
{
    TParserEagleLibrary parser;
    parser.CreateLibrary(QString());
    parser.ParseFile(path);
    return parser.TakeLibrary();
}

// Each Eagle library imported and merely read, the fastest run of each in milliseconds.
void CompareWithPlainRead(QString const& folder, QStringList const& files)
{
    QTextStream out(stdout);
    out << "\neagle import against a plain XML read of the same file (fastest of " << comparisonRuns
        << " runs)\nlibrary\timport ms\tread ms\tratio\n";
    auto line = [&](QString const& name, qint64 import, qint64 read) {
        out << name << "\t" << QString::number(import / 1e6, 'f', 2) << "\t" << QString::number(read / 1e6, 'f', 2)
            << "\t" << QString::number(read > 0 ? double(import) / double(read) : 0, 'f', 2) << "\n";
    };
    qint64 importAll = 0;
    qint64 readAll = 0;
    for (QString const& path : files) {
        qint64 import = std::numeric_limits<qint64>::max();
        qint64 read = import;
        for (int i = 0; i < comparisonRuns; ++i) {
            TLibrary* library = nullptr;
            import = qMin(import, Elapsed([&] { library = ImportEagle(path); }));
            // Deleted outside the timed run, as in the table above.
            delete library;
            read = qMin(read, Elapsed([&] { PlainRead(path); }));
        }
        line(QDir(folder).relativeFilePath(path), import, read);
        importAll += import;
        readAll += read;
    }
    line(QStringLiteral("all (%1 files)").arg(files.size()), importAll, readAll);
    out.flush();
}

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

    QStringList const eagle = Files(folder, QStringLiteral("*.lbr"));
    for (QString const& path : eagle)
        report.Run(QStringLiteral("eagle"), path, [&](qint64&) { return ImportEagle(path); });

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
    int const status = report.Finish();
    if (!eagle.isEmpty())
        CompareWithPlainRead(folder, eagle);
    return status;
}
