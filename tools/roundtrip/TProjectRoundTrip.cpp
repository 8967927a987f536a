#include "tools/roundtrip/TProjectRoundTrip.h"

#include "graphics/base/TGraphicsItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"

#include <QFile>
#include <QTextStream>

#include <memory>

namespace {

struct Counts
{
    int sheets = 0;
    int parts = 0;
    int wires = 0;
    int packages = 0;
    int traces = 0;
    int vias = 0;
    int pours = 0;
};

// Counts the items made from each sheet's lines and, with `remake`, makes the lines again from them.
void VisitSheets(TProject& project, bool remake, Counts& counts)
{
    if (!project.schematic)
        return;
    for (TSchPage* page : qAsConst(project.schematic->pages)) {
        ++counts.sheets;
        const QList<TGraphicsItem*> items = page->CreateItemsFromDefines();
        for (TGraphicsItem const* item : items) {
            if (dynamic_cast<TGraphicsPartItem const*>(item))
                ++counts.parts;
            else if (dynamic_cast<TGraphicsNetItem const*>(item))
                ++counts.wires;
        }
        if (remake)
            page->CreateItemDefines(items);
        qDeleteAll(items);
    }
}

// Counts the items made from the board's lines and, with `remake`, makes the lines again from them.
void VisitBoard(TBoard* board, bool remake, Counts& counts)
{
    if (!board)
        return;
    QList<TGraphicsItem*> items = board->CreateItemsFromDefines(nullptr);
    for (TGraphicsItem const* item : qAsConst(items)) {
        switch (item->type()) {
        case Selvane::ItemPackage:
            ++counts.packages;
            break;
        case Selvane::ItemWire:
        case Selvane::ItemMeander:
            ++counts.traces;
            break;
        case Selvane::ItemVia:
            ++counts.vias;
            break;
        case Selvane::ItemPour:
            ++counts.pours;
            break;
        default:
            break;
        }
    }
    if (remake)
        board->CreateItemDefines(items);
    while (!items.isEmpty())
        delete items.takeLast();
}

QByteArray Contents(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saves the project as `name` in a fresh sub-folder of the scratch folder and returns the three
// files' bytes, one after the other; empty with the reason in `error` when it was not saved.
QByteArray SaveCopy(TProject& project, QDir const& scratch, QString const& name, QString& error)
{
    QDir folder(scratch.filePath(name));
    folder.removeRecursively();
    scratch.mkpath(name);
    const QString path = folder.filePath(QStringLiteral("project.kpr"));
    project.SetFilePath(path);
    // A copy elsewhere is no conversion: the binary originals stay where they are, untouched.
    project.fromBinary = false;
    if (!project.SaveProject(true, false)) {
        error = QStringLiteral("cannot save: ") + project.ErrorString();
        return QByteArray();
    }
    QByteArray bytes;
    for (char const* extension : {"kpr", "ksc", "kbo"})
        bytes += Contents(folder.filePath(QStringLiteral("project.") + QLatin1String(extension))) + '\0';
    return bytes;
}

} // namespace

bool TProjectRoundTrip::IsProject(QFileInfo const& info)
{
    return info.isFile() && info.suffix().toLower() == QLatin1String("kpr");
}

QString TProjectRoundTrip::Heading()
{
    return QStringLiteral("project\tsheets\tparts\twires\tpackages\ttraces\tvias\tpours\tsaves\n");
}

bool TProjectRoundTrip::Run(QFileInfo const& info, QDir const& scratch, QTextStream& out) const
{
    out << info.filePath() << '\t';
    QString error;
    Counts counts;
    QByteArray first, second;
    auto project = std::make_unique<TProject>(info.filePath());
    // A binary project's rule and font tables hold only what the file stored, where a text read
    // starts from the defaults: it is converted to text first, and the text is what goes round.
    if (!project->LoadFailed() && project->fromBinary) {
        SaveCopy(*project, scratch, QStringLiteral("converted"), error);
        project = std::make_unique<TProject>(QDir(scratch.filePath(QStringLiteral("converted"))).filePath(QStringLiteral("project.kpr")));
    }
    // A document that did not read would go round as missing: that is a failure here.
    if (project->LoadFailed() || !project->DamagedFiles().isEmpty()) {
        error = QStringLiteral("cannot open: ") + project->ErrorString();
    } else {
        VisitSheets(*project, remake, counts);
        VisitBoard(project->board, remake, counts);
        first = SaveCopy(*project, scratch, QStringLiteral("first"), error);
    }
    if (!first.isEmpty()) {
        TProject reread(QDir(scratch.filePath(QStringLiteral("first"))).filePath(QStringLiteral("project.kpr")));
        if (reread.LoadFailed() || !reread.DamagedFiles().isEmpty()) {
            error = QStringLiteral("cannot open what was saved: ") + reread.ErrorString();
        } else {
            Counts again;
            VisitSheets(reread, remake, again);
            VisitBoard(reread.board, remake, again);
            second = SaveCopy(reread, scratch, QStringLiteral("second"), error);
        }
    }
    out << counts.sheets << '\t' << counts.parts << '\t' << counts.wires << '\t' << counts.packages << '\t'
        << counts.traces << '\t' << counts.vias << '\t' << counts.pours << '\t';
    const bool ok = !first.isEmpty() && !second.isEmpty();
    if (!ok)
        out << "failed: " << error << '\n';
    else
        out << (first == second ? "identical" : "DIFFERENT") << '\n';
    out.flush();
    return ok && first == second;
}
