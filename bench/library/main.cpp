// Library benchmark: times saving a library, loading it in full and reading its content index
// alone, each against merely reading the file's bytes. Without arguments it generates a library
// of 5,000 packages and 5,000 components; given a folder it loads, saves and reloads every
// ".klb" in it (sub-folders included) and reports the same figures per file.
#include "LibraryGenerator.h"

#include "objects/library/TLibrary.h"

#include "application/TApplication.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Best of a few runs, in milliseconds.
double Time(std::function<bool()> const& run, int runs, bool* ok = nullptr)
{
    double best = -1;
    bool all = true;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        all = run() && all;
        const double ms = timer.nsecsElapsed() / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    if (ok)
        *ok = all;
    return best;
}

void Line(char const* what, double ms, qint64 bytes)
{
    const double rate = ms > 0 ? bytes / 1e6 / (ms / 1e3) : 0;
    std::printf("  %-22s %10.1f ms %10.1f MB/s\n", what, ms, rate);
}

bool ReadBytes(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && !file.readAll().isEmpty();
}

bool LoadFull(QString const& path)
{
    TLibrary library(path);
    return library.LoadFromFile();
}

bool LoadIndex(QString const& path)
{
    TLibrary library(path);
    TLibraryContent content;
    return library.LoadContentFromFile(content);
}

// Times one library file: its bytes, a full load, a save of what was loaded, the index alone
// and a reload of the saved text.
void Measure(QString const& path, QString const& savePath, int runs)
{
    const qint64 bytes = QFileInfo(path).size();
    std::printf("%s (%.1f MB)\n", qPrintable(path), bytes / 1e6);
    Line("read bytes", Time([&] { return ReadBytes(path); }, runs), bytes);
    bool ok = false;
    Line("load in full", Time([&] { return LoadFull(path); }, runs, &ok), bytes);
    if (!ok) {
        std::printf("  load failed\n");
        return;
    }
    Line("load content index", Time([&] { return LoadIndex(path); }, runs), bytes);
    TLibrary library(path);
    library.LoadFromFile();
    library.treeItem.setToolTip(0, savePath);
    const double save = Time([&] { return library.SaveToFile(); }, runs, &ok);
    const qint64 saved = QFileInfo(savePath).size();
    Line("save", save, saved);
    if (!ok) {
        std::printf("  save failed: %s\n", qPrintable(library.ErrorString()));
        return;
    }
    Line("reload saved text", Time([&] { return LoadFull(savePath); }, runs), saved);
    std::printf("  %d packages, %d components\n", library.packages.size(), library.components.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    // Pin and pad texts are built with the vector fonts, as in the programs.
    if (!app.LoadFonts())
        std::printf("no vector fonts found: texts are not built\n");
    // The per-file debug lines of the readers and writers would drown the figures.
    qInstallMessageHandler([](QtMsgType type, QMessageLogContext const&, QString const& text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QTemporaryDir dir;
    const int runs = 3;

    if (argc > 1) {
        QDirIterator it(QString::fromLocal8Bit(argv[1]), {QStringLiteral("*.klb")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            Measure(path, dir.filePath(QStringLiteral("saved.klb")), runs);
        }
        return 0;
    }

    const int count = 5000;
    QElapsedTimer timer;
    timer.start();
    const QString path = dir.filePath(QStringLiteral("generated.klb"));
    {
        TLibrary library(path);
        LibraryGenerator::Fill(library, count);
        std::printf("generated %d packages and %d components in %.1f ms\n", library.packages.size(),
                    library.components.size(), timer.nsecsElapsed() / 1e6);
        if (!library.SaveToFile()) {
            std::printf("save failed: %s\n", qPrintable(library.ErrorString()));
            return 1;
        }
    }
    Measure(path, dir.filePath(QStringLiteral("saved.klb")), runs);
    return 0;
}
