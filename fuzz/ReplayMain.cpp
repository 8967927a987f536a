// The plain form of a fuzz target: replays the files given (folders are read through, sub-folders
// included) and, after --hostile, the damaged copies of each (the copies cut short also go to the
// target's cut check, when it has one); after --as-is the files that follow are replayed alone
// (hostile files made by hand, damaged already). Any crash, sanitizer report or finding stops it
// with a failure; a hang is ended by the test's time limit. Files over 64 KB get the fewer damaged
// copies of a large seed; the first damaged seed alone gets a line of tens of megabytes.
//
//     fuzzReplay_<target> [--hostile] path... [--as-is path...]

#include "fuzz/FuzzSupport.h"
#include "fuzz/HostileInputs.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <csignal>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define SELVANE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SELVANE_SANITIZED 1
#endif
#endif
#ifdef SELVANE_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int maxHostileSeed = 64 * 1024;
int inputs = 0;
// What is being replayed, told when the replay dies on it.
char current[512] = "";

void TellCurrent()
{
    std::fprintf(stderr, "while replaying: %s\n", current);
}

void OnSignal(int signal)
{
    TellCurrent();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void SetCurrent(QString const& path, QString const& what)
{
    std::snprintf(current, sizeof current, "%s%s%s", qPrintable(path), what.isEmpty() ? "" : ", ",
                  qPrintable(what));
}

void Run(QByteArray const& bytes)
{
    ++inputs;
    LLVMFuzzerTestOneInput(reinterpret_cast<uint8_t const*>(bytes.constData()), size_t(bytes.size()));
}

QStringList Files(QString const& path)
{
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
#ifdef SELVANE_SANITIZED
    __sanitizer_set_death_callback(TellCurrent);
#endif
    std::signal(SIGABRT, OnSignal);
    std::signal(SIGSEGV, OnSignal);
    bool hostile = false;
    QStringList files;
    QSet<QString> damaged;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--hostile") || arg == QLatin1String("--as-is")) {
            hostile = arg == QLatin1String("--hostile");
            continue;
        }
        for (QString const& file : Files(arg)) {
            files << file;
            if (hostile)
                damaged << file;
        }
    }
    bool hugeLine = true;
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--hostile] file-or-folder... [--as-is file-or-folder...]\n", argv[0]);
        return 2;
    }
    for (QString const& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray seed = file.readAll();
        std::printf("%s\n", qPrintable(path));
        std::fflush(stdout);
        SetCurrent(path, QString());
        Run(seed);
        if (!damaged.contains(path))
            continue;
        const FuzzSupport::CutCheck checkCut = FuzzSupport::RegisteredCutCheck();
        const auto run = [&path, &seed, checkCut](QString const& what, QByteArray const& bytes) {
            SetCurrent(path, what);
            Run(bytes);
            if (checkCut && bytes.size() < seed.size() && seed.startsWith(bytes))
                checkCut(seed, bytes);
        };
        // Every kind of damage at every place of a large file would take long and reach nothing new.
        if (seed.size() <= maxHostileSeed)
            HostileInputs::ForEach(seed, hugeLine, run);
        else
            HostileInputs::ForEachInLarge(seed, hugeLine, run);
        hugeLine = false;
    }
    std::printf("%d inputs replayed from %d files\n", inputs, int(files.size()));
    return 0;
}
