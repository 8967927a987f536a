// Project benchmark: generates a schematic of wired sheets (by default 20 sheets of 250 parts of
// 2 to 40 pins, about 100,000 items) and times making the definition lines from the items,
// writing the ".ksc", reading its lines alone, reading it back (items included) and rebuilding the
// linked items from the lines alone, at a quarter, once and four times that size, so that the
// growth shows; and the heap held per item by the read schematic and by an editor's working copy
// with one sheet opened, then with the items of every sheet made.
// Times are the processor time of the thread, steadier than the clock on a shared machine.
// "--scale F" runs one size only, F times the default number of parts per sheet.
// Boards: the rat lines of a board of 2,000 pads (a full update, and one net of 1,000 unrouted
// pads), with a hash of the pairs they join; and the item lines, ".kbo" file and linked items of
// a board of 1,000 packages and 20,000 traces, at a quarter, once and four times that size.
// Synchronisation: a schematic of 1,000 components followed by an empty open board, at a quarter,
// once and four times that size.
// "--boards" runs the boards only, "--sheets" the sheets only, "--sync" the synchronisation only.
// The heap is on large pages as the launcher starts the programs ("--small-pages" leaves the C
// library's default); the first line says which.
// "--write PATH SHEETS PARTS" only writes a generated project of that size at PATH (".kpr"), for
// the tests and the fuzz seeds. "--help" prints the usage; an unknown option prints it and fails.
#include "ProjectGenerator.h"

#include "application/TApplication.h"
#include "application/launcher/HeapPages.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "objects/project/TBoard.h"
#include "workspace/TWorkspace.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <ctime>
#include <functional>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The processor time of this thread, in milliseconds: on a machine shared with other work it
// varies far less than the time on the clock; the clock's time where the system cannot tell.
double ThreadMs()
{
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0)
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
#endif
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed() / 1e6;
}

double Time(std::function<void()> const& run)
{
    const double start = ThreadMs();
    run();
    return ThreadMs() - start;
}

// The bytes the heap holds for the program now; 0 where the C library cannot tell.
double HeldBytes()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    return double(mallinfo2().uordblks);
#else
    return 0;
#endif
}

// The pages this thread has touched for the first time so far; 0 where the system cannot tell.
long FirstTouches()
{
#if defined(__GLIBC__) && defined(RUSAGE_THREAD)
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0)
        return usage.ru_minflt;
#endif
    return 0;
}

int CountItems(TSchematic const& schematic)
{
    int count = 0;
    for (TSchPage* page : schematic.pages)
        count += page->items.size();
    return count;
}

void Measure(int sheets, int parts)
{
    QTemporaryDir dir;
    TProject project(dir.filePath(QStringLiteral("bench.kpr")));
    ProjectGenerator::FillCache(project, 200, 1);
    for (int s = 0; s < sheets; ++s) {
        TSchPage* page = project.CreateSchPage(QStringLiteral("Sheet%1").arg(s + 1), QSize(1189, 841));
        page->SetGraphicsItems(
            ProjectGenerator::MakeSheetItems(project, parts, quint32(s + 2), quint16(s * parts + 1)));
    }
    const int items = CountItems(*project.schematic);
    std::printf("%d sheets of %d parts: %d items\n", sheets, parts, items);

    const double define = Time([&] {
        for (TSchPage* page : project.schematic->pages)
            page->CreateItemDefines(page->items);
    });
    const QString path = dir.filePath(QStringLiteral("bench.ksc"));
    const double write = Time([&] { project.schematic->ToXml(path); });
    const qint64 bytes = QFileInfo(path).size();
    // The lines alone, read as the schematic reads them, so that parsing shows apart from building.
    int lineCount = 0;
    const double lines = Time([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        QStringList all;
        while (!stream.atEnd())
            all << stream.readLine();
        lineCount = all.size();
    });
    const double heldBefore = HeldBytes();
    TSchematic loaded{QString()};
    loaded.project = &project;
    const long touchesBefore = FirstTouches();
    const double read = Time([&] { loaded.FromXml(path); });
    const long readTouches = FirstTouches() - touchesBefore;
    const double heldRead = HeldBytes() - heldBefore;
    // An editor's working copy as opening one sheet makes it: the schematic copied, the items of
    // the shown sheet made; then the items of every sheet, as a change reaching all sheets makes them.
    TSchematic* working = loaded.CreateWorkingCopy();
    if (!working->pages.isEmpty())
        working->pages.first()->MakePendingItems();
    const double heldWorking = HeldBytes() - heldBefore - heldRead;
    working->SaveTopItemsFromWorkspace();
    const double heldEvery = HeldBytes() - heldBefore - heldRead;
    delete working;
    int rebuilt = 0;
    const long touchesRebuild = FirstTouches();
    const double rebuild = Time([&] {
        for (TSchPage* page : loaded.pages) {
            QList<TGraphicsItem*> again = page->CreateItemsFromDefines();
            rebuilt += again.size();
            qDeleteAll(again);
        }
    });
    const long rebuildTouches = FirstTouches() - touchesRebuild;
    std::printf("  definition lines %10.1f ms\n", define);
    std::printf("  write .ksc       %10.1f ms  %.1f MB\n", write, bytes / 1e6);
    std::printf("  read .ksc        %10.1f ms  (%d items, linked)\n", read, CountItems(loaded));
    std::printf("  rebuild items    %10.1f ms  (%d items)\n", rebuild, rebuilt);
    std::printf("  lines alone      %10.1f ms  (%d lines; lines / rebuild %.2f)\n", lines, lineCount,
                rebuild > 0 ? lines / rebuild : 0.0);
    // The read builds its items on memory the program touches for the first time; the rebuild
    // reuses memory freed sheet by sheet, so the difference is mostly that first touch.
    std::printf("  read / rebuild   %10.2f\n", rebuild > 0 ? read / rebuild : 0.0);
    std::printf("  pages first touched  read %ld, rebuild %ld\n", readTouches, rebuildTouches);
    const int count = qMax(1, CountItems(loaded));
    std::printf("  memory read      %10.0f bytes per item  (%.0f MB)\n", heldRead / count, heldRead / 1e6);
    std::printf("  working copy     %10.0f bytes per item  (%.0f MB, %.0f %% of the read schematic: one sheet "
                "of %d opened)\n",
                heldWorking / count, heldWorking / 1e6, heldRead > 0 ? 100 * heldWorking / heldRead : 0.0,
                loaded.pages.size());
    std::printf("  every sheet made %10.0f bytes per item  (%.0f MB, %.0f %% of the read schematic)\n",
                heldEvery / count, heldEvery / 1e6, heldRead > 0 ? 100 * heldEvery / heldRead : 0.0);
    loaded.project = nullptr;
}

// The pairs the rat lines join, each end named by its component and pad number, hashed in order.
QString RatHash(QGraphicsScene* scene)
{
    QStringList pairs;
    for (QGraphicsItem* item : scene->items()) {
        if (item->type() != Selvane::ItemRatLine)
            continue;
        auto* rat = static_cast<TGraphicsRatLineItem*>(item);
        QStringList ends;
        for (TGraphicsItem* end : {rat->item1, rat->item2}) {
            auto* package = static_cast<TGraphicsPackageItem*>(end->parentItem());
            ends << QStringLiteral("%1/%2").arg(package->componentId).arg(static_cast<TGraphicsPadItem*>(end)->number);
        }
        ends.sort();
        pairs << ends.join(QLatin1Char('-'));
    }
    pairs.sort();
    const QByteArray digest = QCryptographicHash::hash(pairs.join(QLatin1Char(' ')).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("%1 lines, %2").arg(pairs.size()).arg(QString::fromLatin1(digest.toHex().left(16)));
}

// The best of five runs, so that a first run's caches do not count.
double Best(std::function<void()> const& run)
{
    double best = 0;
    for (int i = 0; i < 5; ++i) {
        const double t = Time(run);
        best = i == 0 ? t : qMin(best, t);
    }
    return best;
}

// A generated board shown in a board workspace; its items and rat lines go with it.
struct ShownBoard {
    TProject project;
    TBoard* board;
    TWorkspace workspace{Selvane::WorkspaceBoard};
    QList<TGraphicsPadItem*> pads;
    QList<TGraphicsItem*> items;

    ShownBoard(QString const& path, ProjectGenerator::BoardShape const& shape, quint32 seed)
        : project(path)
        , board(project.CreateBoard(QStringLiteral("PCB")))
    {
        board->SetOpen(true, &workspace);
        items = ProjectGenerator::MakeBoardItems(project, shape, seed, &pads);
        for (TGraphicsItem* item : qAsConst(items))
            item->ToScene(&workspace);
    }

    ~ShownBoard()
    {
        for (QGraphicsItem* item : workspace.scene()->items())
            if (item->type() == Selvane::ItemRatLine)
                delete item;
        board->SetOpen(false, nullptr);
        qDeleteAll(items);
    }
};

void MeasureRats()
{
    QTemporaryDir dir;
    ProjectGenerator::BoardShape shape;
    shape.packages = 200;
    ShownBoard mixed(dir.filePath(QStringLiteral("rats.kpr")), shape, 11);
    const double full = Best([&] { mixed.board->UpdateRats(); });
    std::printf("board of %d pads on %d packages, nets of 2 to 400 pads, every other routed\n", mixed.pads.size(),
                shape.packages);
    std::printf("  UpdateRats()          %8.2f ms  (%s)\n", full, qPrintable(RatHash(mixed.workspace.scene())));

    ProjectGenerator::BoardShape one;
    one.packages = 100;
    one.minPads = one.maxPads = 10;
    one.minNet = one.maxNet = 1000;
    one.traces = 0;
    ShownBoard single(dir.filePath(QStringLiteral("net.kpr")), one, 12);
    const double net = Best([&] { single.board->UpdateRats(QStringList{QStringLiteral("NET0")}); });
    std::printf("  UpdateRats(one net of %d unrouted pads) %8.2f ms  (%s)\n", single.pads.size(), net,
                qPrintable(RatHash(single.workspace.scene())));
}

void MeasureBoard(int packages, int traces)
{
    QTemporaryDir dir;
    TProject project(dir.filePath(QStringLiteral("board.kpr")));
    TBoard* board = project.CreateBoard(QStringLiteral("PCB"));
    ProjectGenerator::BoardShape shape;
    shape.packages = packages;
    shape.maxPads = 200;
    shape.traces = traces;
    QList<TGraphicsItem*> items = ProjectGenerator::MakeBoardItems(project, shape, 21);
    std::printf("board of %d packages (2 to 200 pads), %d items\n", packages, items.size());
    const double define = Time([&] { board->CreateItemDefines(items); });
    const QString path = dir.filePath(QStringLiteral("board.kbo"));
    const double write = Time([&] { board->ToXml(path); });
    const qint64 bytes = QFileInfo(path).size();
    TBoard loaded{QString()};
    loaded.project = &project;
    const double read = Time([&] { loaded.FromXml(path); });
    QList<TGraphicsItem*> again;
    const double rebuild = Time([&] { again = loaded.CreateItemsFromDefines(nullptr); });
    std::printf("  item lines        %10.1f ms  (%d lines)\n", define, board->itemLines.size());
    std::printf("  write .kbo        %10.1f ms  %.1f MB\n", write, bytes / 1e6);
    std::printf("  read .kbo         %10.1f ms\n", read);
    std::printf("  linked items      %10.1f ms  (%d items)\n", rebuild, again.size());
    while (!again.isEmpty())
        delete again.takeLast();
    while (!items.isEmpty())
        delete items.takeLast();
    loaded.project = nullptr;
}

// A schematic of `components` components followed by an empty open board: the first
// synchronisation (which makes and packs every package), a second one with nothing changed, and
// the pad nets of one component.
void MeasureSync(int components)
{
    QTemporaryDir dir;
    TProject project(dir.filePath(QStringLiteral("sync.kpr")));
    ProjectGenerator::FillSyncProject(project, components, 31);
    project.editorSchematic = project.schematic;
    TBoard* board = project.CreateBoard(QStringLiteral("PCB"));
    TWorkspace workspace(Selvane::WorkspaceBoard);
    board->SetOpen(true, &workspace);
    const double first = Time([&] { board->SynchronizeComponents({}); });
    const double second = Time([&] { board->SynchronizeComponents({}); });
    const double pads = Time([&] { board->UpdatePadNets({1}, false); });
    int packages = 0;
    QList<QGraphicsItem*> owned;
    for (QGraphicsItem* item : workspace.scene()->items()) {
        packages += item->type() == Selvane::ItemPackage;
        if (!item->parentItem() && item->type() != Selvane::ItemLinkedText)
            owned << item;
    }
    std::printf("schematic of %d components followed by a board (%d packages)\n", components, packages);
    std::printf("  first SynchronizeComponents  %10.1f ms\n", first);
    std::printf("  second, nothing changed      %10.1f ms\n", second);
    std::printf("  UpdatePadNets of one         %10.1f ms\n", pads);
    // Rat lines first: they hold the pads they join.
    std::stable_sort(owned.begin(), owned.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return a->type() == Selvane::ItemRatLine && b->type() != Selvane::ItemRatLine;
    });
    qDeleteAll(owned);
    board->SetOpen(false, nullptr);
    project.editorSchematic = nullptr;
}

constexpr char Usage[] =
    "Usage: benchProject [--sheets | --boards | --sync] [--scale F] [--small-pages]\n"
    "       benchProject --write PATH SHEETS PARTS\n"
    "\n"
    "Without options: the sheets, the synchronisation and the boards, each at three sizes.\n"
    "  --sheets          the sheets only\n"
    "  --boards          the boards only\n"
    "  --sync            the synchronisation only\n"
    "  --scale F         the sheets at one size only, F times the default parts per sheet\n"
    "  --small-pages     the heap on the C library's default pages\n"
    "  --write PATH SHEETS PARTS\n"
    "                    only write a generated project of that size at PATH (\".kpr\")\n"
    "  --help            this text\n";

bool IsHelp(char const* argument)
{
    return qstrcmp(argument, "--help") == 0 || qstrcmp(argument, "-h") == 0;
}

// A run takes minutes: an argument it does not know stops it before it starts. Returns the exit
// code after the usage has been printed, or -1 when the arguments ask for a run.
int CheckArguments(QStringList const& args)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& option = args.at(i);
        int values = 0;
        bool numbers = true;
        if (option == QLatin1String("--write")) {
            values = 3;
            numbers = args.value(i + 2).toInt() > 0 && args.value(i + 3).toInt() > 0;
        } else if (option == QLatin1String("--scale")) {
            values = 1;
            numbers = args.value(i + 1).toDouble() > 0;
        } else if (option != QLatin1String("--sheets") && option != QLatin1String("--boards")
                   && option != QLatin1String("--sync") && option != QLatin1String("--small-pages")) {
            std::fprintf(stderr, "benchProject: unknown option %s\n%s", qPrintable(option), Usage);
            return 2;
        }
        if (i + values >= args.size() || !numbers) {
            std::fprintf(stderr, "benchProject: missing or bad values after %s\n%s", qPrintable(option), Usage);
            return 2;
        }
        i += values;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    // Before the display is needed, so that the usage shows anywhere.
    for (int i = 1; i < argc; ++i)
        if (IsHelp(argv[i])) {
            std::fputs(Usage, stdout);
            return 0;
        }
#if defined(__linux__) && defined(__GLIBC__)
    // The C library reads its settings at start: the bench starts itself again with them.
    bool smallPages = false;
    for (int i = 1; i < argc; ++i)
        smallPages = smallPages || qstrcmp(argv[i], "--small-pages") == 0;
    const QString tunables = qEnvironmentVariable("GLIBC_TUNABLES");
    if (!smallPages && HeapPages::Tunables(tunables) != tunables) {
        qputenv("GLIBC_TUNABLES", HeapPages::Tunables(tunables).toLocal8Bit());
        execv("/proc/self/exe", argv);
        qputenv("GLIBC_TUNABLES", tunables.toLocal8Bit());
    }
#endif
    TApplication app(argc, argv);
    // Qt's own options are gone from the arguments by now.
    const QStringList args = app.arguments();
    if (const int code = CheckArguments(args); code >= 0)
        return code;
    std::printf("GLIBC_TUNABLES=%s\n", qPrintable(qEnvironmentVariable("GLIBC_TUNABLES")));
    const int sheets = 20;
    const int parts = 250;
    const int writeAt = args.indexOf(QStringLiteral("--write"));
    if (writeAt > 0) {
        const int count = args.at(writeAt + 2).toInt() * args.at(writeAt + 3).toInt();
        if (ProjectGenerator::WriteProject(args.at(writeAt + 1), args.at(writeAt + 2).toInt(),
                                           args.at(writeAt + 3).toInt(), qBound(1, count / 2, 200), 1))
            return 0;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(writeAt + 1)));
        return 1;
    }
    const int scaleAt = args.indexOf(QStringLiteral("--scale"));
    if (scaleAt > 0) {
        Measure(sheets, qMax(1, int(parts * args.at(scaleAt + 1).toDouble())));
        return 0;
    }
    if (!args.contains(QStringLiteral("--boards")) && !args.contains(QStringLiteral("--sync"))) {
        // The part count per sheet grows, so that fragments and link lists grow with the sheet.
        for (int factor : {1, 4, 16})
            Measure(sheets, parts * factor / 4);
    }
    if (args.contains(QStringLiteral("--sync")) || !args.contains(QStringLiteral("--sheets"))) {
        for (int components : {250, 1000, 4000})
            MeasureSync(components);
        if (args.contains(QStringLiteral("--sync")))
            return 0;
    }
    if (!args.contains(QStringLiteral("--sheets"))) {
        MeasureRats();
        for (int factor : {1, 4, 16})
            MeasureBoard(1000 * factor / 4, 20000 * factor / 4);
    }
    return 0;
}
