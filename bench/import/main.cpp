// Times the import of each Eagle library (".lbr") of a folder and prints, per library and in all,
// the components, packages and pads made and the milliseconds taken.
//
//     benchImport [folder]      default: the project's Eagle test data

#include "graphics/board/TGraphicsPadItem.h"
#include "objects/import/eagle/TParserEagleLibrary.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString const folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(SELVANE_IMPORT_DATA "/eagle");
    QTextStream out(stdout);
    QStringList const files = QDir(folder).entryList({QStringLiteral("*.lbr")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        out << "No Eagle libraries in " << folder << "\n";
        return 1;
    }
    out << "library\tcomponents\tpackages\tpads\tms\n";
    qint64 components = 0, packages = 0, pads = 0, total = 0;
    int failed = 0;
    for (QString const& name : files) {
        QElapsedTimer timer;
        timer.start();
        TParserEagleLibrary parser;
        parser.CreateLibrary(QString());
        parser.ParseFile(QDir(folder).filePath(name));
        std::unique_ptr<TLibrary> library(parser.TakeLibrary());
        qint64 const ms = timer.elapsed();
        total += ms;
        if (!library) {
            ++failed;
            out << name << "\tfailed: " << parser.errorText.simplified() << "\n";
            continue;
        }
        qint64 libraryPads = 0;
        for (TPackage* package : library->packages)
            libraryPads += package->GraphicsPadItems().size();
        out << name << "\t" << library->components.size() << "\t" << library->packages.size() << "\t"
            << libraryPads << "\t" << ms << "\n";
        components += library->components.size();
        packages += library->packages.size();
        pads += libraryPads;
    }
    out << "all\t" << components << "\t" << packages << "\t" << pads << "\t" << total << "\n";
    return failed ? 2 : 0;
}
