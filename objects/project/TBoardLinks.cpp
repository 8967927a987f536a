// The links of an older binary board, rebuilt from its link vector.
#include "objects/project/TBoard.h"

#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsSectionItem.h"
#include "objects/project/TLinkVectorReader.h"

namespace {

// Sorts the given items into lists by type, each list keeping the order of the input.
struct BoardLists {
    QList<TGraphicsSectionItem*> traces;
    QList<TGraphicsJunctionItem*> junctions;
    QList<TGraphicsPackageItem*> packages;
    QList<TGraphicsNetTiePcbItem*> ties;
    QList<TGraphicsViaItem*> vias;

    explicit BoardLists(QList<TGraphicsItem*> const& items)
    {
        for (TGraphicsItem* item : items) {
            // A null entry is switched on 0 instead of being dereferenced.
            switch (item ? item->type() : 0) {
            case Selvane::ItemWire:
                traces << static_cast<TGraphicsSectionItem*>(item);
                break;
            case Selvane::ItemJunction:
                junctions << static_cast<TGraphicsJunctionItem*>(item);
                break;
            case Selvane::ItemPackage:
                packages << static_cast<TGraphicsPackageItem*>(item);
                break;
            case Selvane::ItemNetTiePcb:
                ties << static_cast<TGraphicsNetTiePcbItem*>(item);
                break;
            case Selvane::ItemVia:
            // Pads and vias share one list and are both read as via items.
            case Selvane::ItemPad:
                vias << static_cast<TGraphicsViaItem*>(item);
                break;
            default:
                break;
            }
        }
    }
};

} // namespace

// Reads the vector part by part in a fixed order: the package count, then for each package its pad
// count and each pad's pairs, then the vias, then the junctions, then the chains, and last the net
// ties with their pads. Each Group and Pairs call takes the next part of the vector, so the calls
// must stay in this order. The first call the reader rejects ends the method, and no item after
// that point is linked.
void TBoard::ApplyLinks(QVector<int> const& vector, QList<TGraphicsItem*> const& list)
{
    // An empty vector carries no links, so the items are left as they are.
    if (vector.isEmpty())
        return;
    const BoardLists lists(list);
    TLinkVectorReader reader(vector, lists.traces);

    // The count in the vector must match the number of packages found; the text is the message for
    // a mismatch.
    if (!reader.Group(lists.packages.size(), "Error (pkgCnt)"))
        return;
    for (TGraphicsPackageItem* package : lists.packages) {
        const QList<TGraphicsPadItem*> pads = package->PadItems(true);
        if (!reader.Group(pads.size(), "Error (padCnt)"))
            return;
        for (TGraphicsPadItem* pad : pads)
            if (!reader.Pairs(pad))
                return;
    }

    if (!reader.Group(lists.vias.size(), "Error (viaCnt)"))
        return;
    for (TGraphicsViaItem* via : lists.vias)
        if (!reader.Pairs(via))
            return;

    if (!reader.Group(lists.junctions.size(), "Error (juncCnt)"))
        return;
    for (TGraphicsJunctionItem* junction : lists.junctions) {
        // The junction is set so that it does not paint itself, and this is done before its pairs
        // are read.
        junction->setFlag(QGraphicsItem::ItemHasNoContents);
        if (!reader.Pairs(junction))
            return;
    }

    if (!reader.Chains())
        return;

    // A vector that ends after the chains holds no net ties; that is no fault.
    if (!reader.Group(lists.ties.size(), "Error (tieCnt)"))
        return;
    for (TGraphicsNetTiePcbItem* tie : lists.ties) {
        QList<TGraphicsPadItem*> pads;
        // Only the pads a tie has are counted, so a tie with just pad1 expects a group of 1.
        for (TGraphicsPadItem* pad : {tie->pad1, tie->pad2})
            if (pad)
                pads << pad;
        if (!reader.Group(pads.size(), "Error (padCnt)"))
            return;
        for (TGraphicsPadItem* pad : pads)
            if (!reader.Pairs(pad))
                return;
    }
}
