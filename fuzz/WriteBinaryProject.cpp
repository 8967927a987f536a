// Writes a generated project in the older binary form, for the fuzz seeds, the replays and the
// round trips: the sheets and board of the project generator with the component table, through
// the test-only binary writer.
//
//     writeBinaryProject PROJECT.kpr SHEETS PARTS PACKAGES [JOINED]
//
// writes the project, schematic and board files beside PROJECT.kpr and, with JOINED, the three
// one after the other, each ended by a line "--8<--", as the whole-project fuzz targets take them.
#include "application/TApplication.h"
#include "bench/project/ProjectGenerator.h"
#include "objects/project/TCmpModel.h"
#include "objects/project/TCmpModelItem.h"
#include "tests/support/BinaryProjectWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace W = BinaryProjectWriter;

namespace {

W::Component ComponentOf(TCmpModelItem const* record)
{
    W::Component c;
    c.id = quint16(record->id);
    c.component = record->component;
    c.package = record->package;
    c.prefix = record->prefix;
    c.number = quint16(record->number);
    c.value = record->value;
    c.page = record->page;
    c.count = record->count;
    for (TCmpModelItem const* part : record->children)
        c.parts << ComponentOf(part);
    return c;
}

bool WriteFile(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5 || !args.at(1).endsWith(QLatin1String(".kpr"))) {
        std::fprintf(stderr, "usage: %s PROJECT.kpr SHEETS PARTS PACKAGES [JOINED]\n", argv[0]);
        return 2;
    }
    const int sheets = args.at(2).toInt();
    const int parts = args.at(3).toInt();
    QTemporaryDir scratch;
    TProject project(scratch.filePath(QStringLiteral("generated.kpr")));
    ProjectGenerator::MakeProject(project, sheets, parts, qBound(1, sheets * parts / 2, 200), 1, args.at(4).toInt());

    W::Schematic schematic;
    QList<QList<TGraphicsItem*>> owned;
    for (TSchPage* page : qAsConst(project.schematic->pages)) {
        owned << page->CreateItemsFromDefines();
        schematic.sheets << W::Sheet{page->rect, page->treeItem.text(0), page->description, owned.last()};
    }
    for (TCmpModelItem const* record : qAsConst(project.schematic->cmpModel->records))
        schematic.components << ComponentOf(record);
    owned << project.board->CreateItemsFromDefines(nullptr);
    W::Board board;
    board.items = owned.last();

    W::Writer schematicWriter(7);
    W::WriteSchematic(schematicWriter, schematic);
    W::Writer boardWriter(7);
    W::WriteBoard(boardWriter, board);
    const QByteArray files[] = {W::ProjectFile(7, *project.cacheLibrary), schematicWriter.Bytes(), boardWriter.Bytes()};
    const QString base = args.at(1).left(args.at(1).size() - 3);
    const QString suffixes[] = {QStringLiteral("kpr"), QStringLiteral("ksc"), QStringLiteral("kbo")};
    QByteArray joined;
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        ok = ok && WriteFile(base + suffixes[i], files[i]);
        joined += files[i] + "\n--8<--\n";
    }
    if (ok && args.size() > 5)
        ok = WriteFile(args.at(5), joined);
    for (QList<TGraphicsItem*>& items : owned)
        while (!items.isEmpty())
            delete items.takeLast();
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
