/*
 * Writes a board's items as text lines. Sort walks the items once: it writes packages at once and
 * collects net ties, trace fragments, loose pads and vias, and other items. Write then emits those
 * groups, in that order, after the packages. packageIndex numbers packages, then net ties, in
 * write order, so rpad lines name them by position; within a fragment each link is a position
 * among its target lines. The written flag, cleared first, makes each fragment be gathered only
 * once.
 */
#include "objects/project/TBoardDefinesWriter.h"

#include "objects/project/TDefinesPrimitive.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"

#include <cmath>

namespace {

bool IsPackageOrTie(QGraphicsItem const* item)
{
    // Pads under such a parent are written with their package or tie, not as loose items.
    return item && (item->type() == Selvane::ItemPackage || item->type() == Selvane::ItemNetTiePcb);
}

// Sizes closer than this (scene units) are the library's.
bool SizeDiffers(double a, double b)
{
    // Both values are compared as floats. A library width of 1.50 against a pad of 1.505 differs
    // by 0.005 and writes no override, while 1.52 writes one.
    return std::fabs(float(a) - float(b)) > 0.01f;
}

} // namespace

TBoardDefinesWriter::TBoardDefinesWriter(TLibrary const* library, int format)
    : library(library)
    , format(format)
{
}

bool TBoardDefinesWriter::IsTrace(TGraphicsItem const* item)
{
    return item && (item->type() == Selvane::ItemWire || item->type() == Selvane::ItemMeander);
}

QStringList TBoardDefinesWriter::Write(QList<TGraphicsItem*> const& items)
{
    // Clearing the mark first lets Sort take each fragment whole at its first trace, even when
    // earlier writes left traces marked.
    for (TGraphicsItem* item : items)
        if (IsTrace(item))
            item->SetSingleFlag(TGraphicsItem::FlagWritten, false);
    lines << QStringLiteral("<packages>");
    Sort(items);
    for (TGraphicsItem* tie : qAsConst(ties)) {
        // Ties are numbered after every package, which matches the reader: it counts package and
        // tie lines in the order they appear.
        packageIndex.insert(tie, packageIndex.size());
        lines << tie->ToXml();
    }
    lines << QStringLiteral("</packages>") << QStringLiteral("<fragments>");
    for (QList<TGraphicsItem*> const& fragment : qAsConst(fragments))
        WriteFragment(fragment);
    lines << QStringLiteral("</fragments>");
    for (TGraphicsItem* item : qAsConst(loose))
        lines << item->ToXml();
    // Other items go through the primitive writer, and their texts are split with empty parts
    // kept, unlike package groups.
    for (TGraphicsItem* item : qAsConst(other))
        AppendSplit(TDefinesPrimitive::Write(item, format), true);
    return lines;
}

// Packages are written as they come, since their positions are the ids the fragments use.
void TBoardDefinesWriter::Sort(QList<TGraphicsItem*> const& items)
{
    for (TGraphicsItem* item : items) {
        switch (item->type()) {
        case Selvane::ItemPackage: {
            auto* package = static_cast<TGraphicsPackageItem*>(item);
            // A package's id is the number of packages and ties indexed before it. A package kept
            // as lines writes those lines back; any other writes its line with pad overrides.
            packageIndex.insert(package, packageIndex.size());
            if (!package->keptLines.isEmpty())
                lines << package->KeptLinesNow();
            else
                AppendSplit(PackageGroup(package), false);
            break;
        }
        case Selvane::ItemNetTiePcb:
            ties << item;
            break;
        case Selvane::ItemVia:
        case Selvane::ItemPad:
            // A package's pad is its package's; one with traces goes with its fragment.
            if (!IsPackageOrTie(item->parentItem()) && static_cast<TGraphicsViaItem*>(item)->linkedWires.isEmpty())
                loose << item;
            break;
        case Selvane::ItemWire:
        case Selvane::ItemMeander:
            // Fragment gives the connected items of a trace. Marking all of them keeps later
            // traces of the same fragment from starting it again.
            if (!item->IsFlag(TGraphicsItem::FlagWritten)) {
                const QList<TGraphicsItem*> fragment = static_cast<TGraphicsWireItem*>(item)->Fragment();
                for (TGraphicsItem* member : fragment)
                    member->SetSingleFlag(TGraphicsItem::FlagWritten, true);
                fragments << fragment;
            }
            break;
        // Junctions reach the lines only inside a fragment, and rat lines and DRC items are left
        // out.
        case Selvane::ItemJunction:
        case Selvane::ItemRatLine:
        case Selvane::ItemDrc:
            break;
        default:
            other << item;
            break;
        }
    }
}

void TBoardDefinesWriter::AppendSplit(QString const& text, bool keepEmpty)
{
    // SkipEmptyParts drops blank pieces, such as the one after a trailing newline.
    lines << text.split(QLatin1Char('\n'), keepEmpty ? Qt::KeepEmptyParts : Qt::SkipEmptyParts);
}

QHash<QString, TGraphicsPadItem*> const& TBoardDefinesWriter::LibraryPads(QString const& package)
{
    // Results are cached per name, so each package name is looked up in the library only once per
    // writer. A missing package caches an empty hash, and its pads then get no override lines.
    auto found = libraryPads.find(package);
    if (found != libraryPads.end())
        return found.value();
    QHash<QString, TGraphicsPadItem*> pads;
    if (TPackage const* libraryPackage = library ? library->FindPackage(package) : nullptr)
        for (TGraphicsPadItem* pad : libraryPackage->GraphicsPadItems())
            if (!pads.contains(pad->number))
                pads.insert(pad->number, pad);
    return libraryPads.insert(package, pads).value();
}

QString TBoardDefinesWriter::PackageGroup(TGraphicsPackageItem* package)
{
    QStringList overrides;
    QHash<QString, TGraphicsPadItem*> const& reference = LibraryPads(package->packageName);
    for (TGraphicsPadItem* pad : package->PadItems(true)) {
        TGraphicsPadItem* libraryPad = reference.value(pad->number);
        // A pad with no library pad of its number gets no override line.
        if (!libraryPad)
            continue;
        QString line;
        if (SizeDiffers(pad->rect.width(), libraryPad->rect.width()))
            line += RealToXml(QStringLiteral("width"), double(float(pad->rect.width())), true);
        if (SizeDiffers(pad->rect.height(), libraryPad->rect.height()))
            line += RealToXml(QStringLiteral("height"), double(float(pad->rect.height())), true);
        if (SizeDiffers(double(pad->drill), double(libraryPad->drill)))
            line += RealToXml(QStringLiteral("drill"), double(pad->drill), true);
        // Thermal is written one above the field, so 0 is written as 1.
        if (quint8(pad->thermal) != quint8(libraryPad->thermal))
            line += IntToXml(QStringLiteral("thermal"), pad->thermal + 1);
        if (quint8(pad->padShape) != quint8(libraryPad->padShape))
            line += IntToXml(QStringLiteral("shape"), pad->padShape);
        if (!line.isEmpty())
            overrides << QStringLiteral("<pad") + StrToXml(QStringLiteral("num"), pad->number) + line
                             + QStringLiteral("/>");
    }
    // ToXml leaves the package tag open. It is closed here with /> alone, or with > followed by
    // the override lines and the closing tag.
    const QString open = package->ToXml();
    if (overrides.isEmpty())
        return open + QStringLiteral("/>");
    return open + QStringLiteral(">\n") + overrides.join(QLatin1Char('\n')) + QStringLiteral("\n</package>");
}

void TBoardDefinesWriter::WriteFragment(QList<TGraphicsItem*> const& fragment)
{
    QList<TGraphicsItem*> traces;
    QList<TGraphicsItem*> junctions;
    QList<TGraphicsItem*> vias;
    QList<TGraphicsPadItem*> packagePads;
    QList<TGraphicsItem*> freePads;
    for (TGraphicsItem* item : fragment) {
        switch (item->type()) {
        case Selvane::ItemWire:
        case Selvane::ItemMeander:
            traces << item;
            break;
        case Selvane::ItemJunction:
            junctions << item;
            break;
        case Selvane::ItemVia:
            vias << item;
            break;
        case Selvane::ItemPad:
            // A pad with a parent is written as a reference to that parent through its package
            // index.
            if (item->parentItem())
                packagePads << static_cast<TGraphicsPadItem*>(item);
            else
                freePads << item;
            break;
        default:
            break;
        }
    }

    // The link targets in the order of their lines: referenced pads, free pads, vias, junctions.
    QHash<TGraphicsItem*, int> targets;
    lines << QStringLiteral("<fragment>");
    for (TGraphicsPadItem* pad : qAsConst(packagePads)) {
        // A pad whose owner has no index in this write gets no rpad line and no target, so traces
        // that reach it write n.
        const int id = packageIndex.value(dynamic_cast<TGraphicsItem*>(pad->parentItem()), -1);
        if (id < 0)
            continue;
        targets.insert(pad, targets.size());
        lines << QStringLiteral("<rpad") + IntToXml(QStringLiteral("id"), id)
                     + StrToXml(QStringLiteral("num"), pad->number) + QStringLiteral("/>");
    }
    // Target positions continue after the rpads, in the order in which the reader appends targets.
    for (QList<TGraphicsItem*> const* group : {&freePads, &vias, &junctions})
        for (TGraphicsItem* item : *group) {
            targets.insert(item, targets.size());
            lines << item->ToXml();
        }
    // Links to traces are left out, so the reader chains that end to the previous trace line. An
    // unlinked end, or one whose item is not a target, is written as n, and the reader leaves it
    // free.
    auto link = [&targets](char const* name, TGraphicsItem* item) {
        if (IsTrace(item))
            return QString(); // the next trace's line joins it again
        const int position = targets.value(item, -1);
        if (position < 0)
            return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"n\"");
        return IntToXml(QLatin1String(name), position);
    };
    for (TGraphicsItem* item : qAsConst(traces)) {
        auto* trace = static_cast<TGraphicsWireItem*>(item);
        // ToXml leaves the trace tag open for the link attributes.
        lines << trace->ToXml() + link("link1", trace->link1) + link("link2", trace->link2) + QStringLiteral("/>");
    }
    lines << QStringLiteral("</fragment>");
}
