// Library benchmark: times saving a library, loading it in full and reading its content index
// alone, each against merely reading the file's bytes. Without arguments it generates a library
// of 5,000 packages and 5,000 components; given a folder it loads, saves and reloads every
// ".klb" in it (sub-folders included) and reports the same figures per file. "--folder" (and the
// run without arguments, after the single library) scans a generated library folder of 200
// libraries holding 20,000 components and packages in all, as the programs do at start-up, and
// reports its time and the memory it took; "--scan FOLDER" scans a folder of one's own.
#include "LibraryGenerator.h"

#include "objects/library/TLibCmpModel.h"
#include "objects/library/TLibModel.h"
#include "objects/library/TLibPkgModel.h"
#include "objects/library/TLibrary.h"

#include "application/TApplication.h"
#include "application/dialogs/TDlgDirectories.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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
    // Right after a save the file's time cannot vouch for it, so the check rereads the bytes:
    // the most that the check before the next save costs.
    Line("check before a save", Time([&] { return library.FileChange() == TFileStamp::Change::None; }, runs), saved);
    Line("reload saved text", Time([&] { return LoadFull(savePath); }, runs), saved);
    std::printf("  %d packages, %d components\n", library.packages.size(), library.components.size());
}

// A field of /proc/self/status ("VmRSS", "VmHWM") in kB, or -1.
long StatusKb(char const* field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray const& line : file.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// Resets the peak resident size, so that VmHWM afterwards is the peak of what follows.
void ResetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// Scans a library folder with the library folder model, as the programs do at start-up, and
// reports the time and the memory it took. Run in a process of its own, so that the memory
// figures are not blurred by what generating the folder left on the heap.
int ScanFolder(QString const& folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, {QStringLiteral("*.klb")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    TDlgDirectories::Write(QStringLiteral("&LIBRARIES"), folder);
    const long rssBefore = StatusKb("VmRSS");
    ResetPeak();
    QElapsedTimer timer;
    timer.start();
    TLibModel model(nullptr, nullptr);
    const double ms = timer.nsecsElapsed() / 1e6;
    const long peak = StatusKb("VmHWM");
    const long rssAfter = StatusKb("VmRSS");
    std::printf("  %-22s %10.1f ms %10.1f MB/s\n", "scan folder", ms, ms > 0 ? bytes / 1e6 / (ms / 1e3) : 0);
    std::printf("  %d libraries, %d component and alias rows, %d package rows, %d unreadable\n",
                model.libraryPaths.size(), model.cmpModel->rowCount(), model.pkgModel->rowCount(),
                model.unreadableLibraries.size());
    std::printf("  memory: resident %ld kB before, %ld kB after (+%ld kB), peak during the scan %ld kB (+%ld kB)\n",
                rssBefore, rssAfter, rssAfter - rssBefore, peak, peak - rssBefore);
    // The first scan includes the process's first use of the style, icons and file system
    // classes; a second one shows the scan alone.
    timer.restart();
    model.UpdateModel();
    const double again = timer.nsecsElapsed() / 1e6;
    std::printf("  %-22s %10.1f ms %10.1f MB/s\n", "scan folder again", again,
                again > 0 ? bytes / 1e6 / (again / 1e3) : 0);
    return model.unreadableLibraries.isEmpty() ? 0 : 1;
}

// 200 libraries of 50 packages and 50 components each, ten to a sub-folder, then scanned by a
// second run of this program ("--scan FOLDER").
int GenerateAndScanFolder(QString const& folder, QString const& program)
{
    const int libraries = 200;
    const int perLibrary = 50;
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    for (int i = 0; i < libraries; ++i) {
        const QString sub = QStringLiteral("%1/group%2").arg(folder).arg(i / 10, 2, 10, QLatin1Char('0'));
        QDir().mkpath(sub);
        const QString path = QStringLiteral("%1/lib%2.klb").arg(sub).arg(i, 3, 10, QLatin1Char('0'));
        TLibrary library(path);
        LibraryGenerator::Fill(library, perLibrary, quint32(i + 1));
        if (!library.SaveToFile()) {
            std::printf("save failed: %s\n", qPrintable(library.ErrorString()));
            return 1;
        }
        bytes += QFileInfo(path).size();
    }
    std::printf("library folder: %d libraries, %d packages and %d components, %.1f MB, generated in %.1f ms\n",
                libraries, libraries * perLibrary, libraries * perLibrary, bytes / 1e6, timer.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    QProcess scan;
    scan.setProcessChannelMode(QProcess::ForwardedChannels);
    scan.start(program, {QStringLiteral("--scan"), folder});
    if (!scan.waitForFinished(-1) || scan.exitStatus() != QProcess::NormalExit)
        return 1;
    return scan.exitCode();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The folder scan stores the library folder in the settings: keep them away from the user's.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    TApplication app(argc, argv);
    // The per-file debug lines of the readers and writers would drown the figures.
    qInstallMessageHandler([](QtMsgType type, QMessageLogContext const&, QString const& text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    // Pin and pad texts are built with the vector fonts, as in the programs.
    if (!app.LoadFonts())
        std::printf("no vector fonts found: texts are not built\n");
    QTemporaryDir dir;
    const int runs = 3;

    if (argc > 2 && qstrcmp(argv[1], "--scan") == 0)
        return ScanFolder(QString::fromLocal8Bit(argv[2]));
    const bool folderOnly = argc > 1 && qstrcmp(argv[1], "--folder") == 0;
    if (argc > 1 && !folderOnly) {
        QDirIterator it(QString::fromLocal8Bit(argv[1]), {QStringLiteral("*.klb")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            Measure(path, dir.filePath(QStringLiteral("saved.klb")), runs);
        }
        return 0;
    }

    if (folderOnly)
        return GenerateAndScanFolder(dir.filePath(QStringLiteral("folder")), app.applicationFilePath());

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
    QFile::remove(path);
    return GenerateAndScanFolder(dir.filePath(QStringLiteral("folder")), app.applicationFilePath());
}
