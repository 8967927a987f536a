// Project benchmark: generates a schematic of wired sheets (by default 20 sheets of 250 parts of
// 2 to 40 pins, about 100,000 items) and times making the definition lines from the items,
// writing the ".ksc", reading it back (items included) and rebuilding the linked items from the
// lines alone, at a quarter, once and four times that size, so that the growth shows.
// "--scale F" runs one size only, F times the default number of parts per sheet.
// "--write PATH SHEETS PARTS" only writes a generated project of that size at PATH (".kpr"), for
// the tests and the fuzz seeds.
#include "ProjectGenerator.h"

#include "application/TApplication.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

double Time(std::function<void()> const& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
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
    TSchematic loaded{QString()};
    loaded.project = &project;
    const double read = Time([&] { loaded.FromXml(path); });
    int rebuilt = 0;
    const double rebuild = Time([&] {
        for (TSchPage* page : loaded.pages) {
            QList<TGraphicsItem*> again = page->CreateItemsFromDefines();
            rebuilt += again.size();
            qDeleteAll(again);
        }
    });
    std::printf("  definition lines %10.1f ms\n", define);
    std::printf("  write .ksc       %10.1f ms  %.1f MB\n", write, bytes / 1e6);
    std::printf("  read .ksc        %10.1f ms  (%d items, linked)\n", read, CountItems(loaded));
    std::printf("  rebuild items    %10.1f ms  (%d items)\n", rebuild, rebuilt);
    loaded.project = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int sheets = 20;
    const int parts = 250;
    const int writeAt = args.indexOf(QStringLiteral("--write"));
    if (writeAt > 0 && writeAt + 3 < args.size()) {
        const int count = args.at(writeAt + 2).toInt() * args.at(writeAt + 3).toInt();
        if (ProjectGenerator::WriteProject(args.at(writeAt + 1), args.at(writeAt + 2).toInt(),
                                           args.at(writeAt + 3).toInt(), qBound(1, count / 2, 200), 1))
            return 0;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(writeAt + 1)));
        return 1;
    }
    const int scaleAt = args.indexOf(QStringLiteral("--scale"));
    if (scaleAt > 0 && scaleAt + 1 < args.size()) {
        Measure(sheets, qMax(1, int(parts * args.at(scaleAt + 1).toDouble())));
        return 0;
    }
    // The part count per sheet grows, so that fragments and link lists grow with the sheet.
    for (int factor : {1, 4, 16})
        Measure(sheets, parts * factor / 4);
    return 0;
}
