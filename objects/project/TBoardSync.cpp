// The board following the schematic: packages and net ties made, redrawn, renamed and deleted by
// component and net-tie id, pad and trace nets re-derived, and new items packed beside the origin.
#include "objects/project/TBoard.h"

#include "application/TSettings.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "workspace/TWorkspace.h"

#include <QDebug>

#include <cmath>

namespace {

// The gap between packed items and between rows, in scene units.
constexpr float packingGap = 15.0f;

bool Listed(QList<unsigned short> const& ids, unsigned short id)
{
    return ids.isEmpty() || ids.contains(id);
}

// The packages and board net ties the workspace shows whose id is listed (all for an empty list).
void BoardItems(TWorkspace* workspace, QList<unsigned short> const& ids, QList<TGraphicsPackageItem*>& packages,
                QList<TGraphicsNetTiePcbItem*>& ties)
{
    for (QGraphicsItem* item : workspace->items()) {
        if (item->type() == Selvane::ItemPackage) {
            auto* package = static_cast<TGraphicsPackageItem*>(item);
            if (Listed(ids, package->componentId))
                packages << package;
        } else if (item->type() == Selvane::ItemNetTiePcb) {
            auto* tie = static_cast<TGraphicsNetTiePcbItem*>(item);
            if (Listed(ids, static_cast<unsigned short>(tie->cid)))
                ties << tie;
        }
    }
}

// The parts and net ties of the sheets whose id is listed, sheet by sheet in item order.
void SheetItems(TSchematic* schematic, QList<unsigned short> const& ids, QList<TGraphicsPartItem*>& parts,
                QList<TGraphicsNetTieSchItem*>& ties)
{
    for (TSchPage* page : schematic->pages)
        for (TGraphicsItem* item : page->items) {
            if (item->type() == Selvane::ItemPart) {
                auto* part = static_cast<TGraphicsPartItem*>(item);
                if (Listed(ids, part->componentId))
                    parts << part;
            } else if (item->type() == Selvane::ItemNetTieSch) {
                auto* tie = static_cast<TGraphicsNetTieSchItem*>(item);
                if (Listed(ids, static_cast<unsigned short>(tie->cid)))
                    ties << tie;
            }
        }
}

// Takes the ids at the far ends of the pad's rat lines into `ids`, then deletes the rat lines.
void TakeRatNeighbours(TBoard const* board, TGraphicsPadItem* pad, QList<unsigned short>& ids)
{
    for (unsigned short id : board->ComponentIdsOnRat(pad))
        if (!ids.contains(id))
            ids << id;
    pad->ClearRats();
}

// A width and height that are numbers; no size otherwise.
QSizeF FiniteSize(QRectF const& r)
{
    if (!std::isfinite(r.width()) || !std::isfinite(r.height()))
        return QSizeF(0, 0);
    return QSizeF(qMax(0.0, r.width()), qMax(0.0, r.height()));
}

// Moves an item by the packer; a package keeps its new flag, which only the user's moves clear.
void PackerMove(TGraphicsItem* item, QPointF const& offset)
{
    if (item->type() == Selvane::ItemPackage) {
        auto* package = static_cast<TGraphicsPackageItem*>(item);
        const bool wasNew = package->isNew;
        package->Move(offset);
        package->isNew = wasNew;
    } else {
        item->Move(offset);
    }
}

} // namespace

void TBoard::SynchronizeComponents(QList<unsigned short> ids)
{
    qDebug() << "SynchronizeComponents()";
    if (!workspace || !project || !project->editorSchematic)
        return;
    QList<TGraphicsPackageItem*> packages;
    QList<TGraphicsNetTiePcbItem*> boardTies;
    BoardItems(workspace, ids, packages, boardTies);
    TSchematic* schematic = project->editorSchematic;
    schematic->SaveTopItemsFromWorkspace();
    QList<TGraphicsPartItem*> parts;
    QList<TGraphicsNetTieSchItem*> sheetTies;
    SheetItems(schematic, ids, parts, sheetTies);
    TLibrary const* library = project->cacheLibrary;

    QList<unsigned short> seenTies;
    for (TGraphicsNetTieSchItem* sheetTie : qAsConst(sheetTies)) {
        const auto id = static_cast<unsigned short>(sheetTie->cid);
        if (!seenTies.contains(id))
            seenTies << id;
        TGraphicsNetTiePcbItem* tie = nullptr;
        for (TGraphicsNetTiePcbItem* candidate : qAsConst(boardTies))
            if (candidate->cid == sheetTie->cid) {
                tie = candidate;
                break;
            }
        if (!tie) {
            tie = CreateNetTie(sheetTie->cid);
            boardTies << tie;
        }
        if (tie->pad1 && sheetTie->pin1)
            tie->pad1->SetNet(sheetTie->pin1->Net());
        if (tie->pad2 && sheetTie->pin2)
            tie->pad2->SetNet(sheetTie->pin2->Net());
    }

    QList<unsigned short> seenParts;
    for (TGraphicsPartItem* part : qAsConst(parts)) {
        // Id 0 is no component: such a part has no package, and a package of id 0 (one placed
        // straight on the board) belongs to none.
        if (part->componentId == 0)
            continue;
        if (!seenParts.contains(part->componentId))
            seenParts << part->componentId;
        TPackage const* libraryPackage = library ? library->FindPackage(part->packageName) : nullptr;
        TGraphicsPackageItem* package = nullptr;
        for (TGraphicsPackageItem* candidate : qAsConst(packages))
            if (candidate->componentId == part->componentId) {
                package = candidate;
                break;
            }
        if (!package) {
            if (!libraryPackage)
                continue;
            package = libraryPackage->CreatePackageItem(part);
            AddPackageToScene(package);
            packages << package;
        } else if (package->packageName != part->packageName) {
            package->packageName = part->packageName;
            if (libraryPackage) {
                // Redrawn, the package keeps showing what it showed, not the board's defaults.
                const bool refDesShown = package->refDesVisible;
                const bool valueShown = package->valueVisible;
                package->UnlinkAll();
                package->FromScene();
                qDeleteAll(package->RemoveGraphicsItems());
                package->SetGraphicsItems(libraryPackage->items, true);
                package->packageName = part->packageName;
                AddPackageToScene(package);
                package->SetRefDesVisible(refDesShown);
                package->SetValueVisible(valueShown);
            }
        }
        package->componentId = part->componentId;
        package->SetRefDes(part->refDes);
        package->SetValue(part->value);

        TComponent const* component = library ? library->FindComponent(part->componentName) : nullptr;
        TPackageAssignation const* assignation = component ? component->PackageAssignation(part->packageName) : nullptr;
        if (!assignation)
            continue;
        const QStringList pairs = part->PinNets();
        for (TGraphicsPadItem* pad : package->PadItems(false)) {
            QString pinNumber;
            pad->name = assignation->ConnectedPinName(pad->number, &pinNumber);
            pad->UpdateTextPaths();
            if (pinNumber.isEmpty())
                continue;
            for (int i = 0; i + 1 < pairs.size(); i += 2)
                if (pairs.at(i) == pinNumber) {
                    pad->SetNet(pairs.at(i + 1));
                    break;
                }
        }
    }

    for (TGraphicsPackageItem* package : qAsConst(packages))
        if (package->componentId != 0 && !seenParts.contains(package->componentId)) {
            package->UnlinkAll();
            package->FromScene();
            delete package;
        }
    for (TGraphicsNetTiePcbItem* tie : qAsConst(boardTies))
        if (tie->cid != 0 && !seenTies.contains(static_cast<unsigned short>(tie->cid))) {
            tie->Disconnect({});
            tie->FromScene();
            delete tie;
        }
    UpdatePlacement();
    UpdateFragmentNets();
}

TGraphicsNetTiePcbItem* TBoard::CreateNetTie(int id)
{
    auto* tie = new TGraphicsNetTiePcbItem(nullptr);
    tie->cid = id;
    if (tie->nameText) {
        tie->nameText->font = fontNetTie;
        tie->nameText->UpdatePath(true);
    }
    tie->SetPadSize(TSettings::LoadNetTieLength(QStringLiteral("TieSize"), 1.0));
    tie->SetPenWidth(float(TSettings::LoadNetTieLength(QStringLiteral("TieWire"), 0.5)));
    for (TGraphicsPadItem* pad : {tie->pad1, tie->pad2}) {
        pad->numberFont = fontPadNum;
        pad->UpdateTextPaths();
        pad->SetMaskClearance(float(maskClearance));
        pad->SetPasteClearance(float(pasteClearance));
    }
    tie->ToScene(workspace);
    return tie;
}

void TBoard::UpdatePadNets(QList<unsigned short> ids, bool texts)
{
    if (!workspace || ids.isEmpty() || !project)
        return;
    TSchematic* schematic = project->editorSchematic ? project->editorSchematic : project->schematic;
    if (!schematic)
        return;
    schematic->SaveTopItemsFromWorkspace();
    QList<TGraphicsPartItem*> parts;
    QList<TGraphicsNetTieSchItem*> sheetTies;
    SheetItems(schematic, ids, parts, sheetTies);
    QList<TGraphicsPackageItem*> packages;
    QList<TGraphicsNetTiePcbItem*> boardTies;
    BoardItems(workspace, ids, packages, boardTies);
    TLibrary const* library = project->cacheLibrary;

    for (TGraphicsPackageItem* package : qAsConst(packages)) {
        for (TGraphicsPadItem* pad : package->PadItems(false))
            TakeRatNeighbours(this, pad, ids);
        TGraphicsPartItem* handled = nullptr;
        for (TGraphicsPartItem* part : qAsConst(parts)) {
            if (part->componentId != package->componentId || package->componentId == 0)
                continue;
            TComponent const* component = library ? library->FindComponent(part->componentName) : nullptr;
            TPackageAssignation const* assignation =
                component ? component->PackageAssignation(package->packageName) : nullptr;
            if (!assignation)
                continue;
            for (TGraphicsPinItem* pin : part->PinItems()) {
                const QString number = pin->Number();
                if (number.isEmpty())
                    continue;
                const QString net = pin->Net();
                const QColor colour = project->NetColorPcb(net);
                for (QString const& name : TPackageAssignation::PadList(assignation->ConnectedPads(number)))
                    if (TGraphicsPadItem* pad = package->PadItem(name)) {
                        pad->SetNet(net);
                        pad->ChangeNet(net, colour);
                    }
            }
            handled = part;
        }
        if (texts && handled) {
            package->SetRefDes(handled->refDes);
            package->SetValue(handled->value);
        }
    }
    for (TGraphicsNetTiePcbItem* tie : qAsConst(boardTies))
        for (TGraphicsNetTieSchItem* sheetTie : qAsConst(sheetTies)) {
            if (sheetTie->cid != tie->cid)
                continue;
            for (auto end : {qMakePair(tie->pad1, sheetTie->pin1), qMakePair(tie->pad2, sheetTie->pin2)}) {
                if (!end.first || !end.second)
                    continue;
                TakeRatNeighbours(this, end.first, ids);
                const QString net = end.second->Net();
                end.first->SetNet(net);
                end.first->ChangeNet(net, project->NetColorPcb(net));
            }
        }
    UpdateRats(ids);
}

void TBoard::UpdateFragmentNets()
{
    if (!workspace)
        return;
    QList<TGraphicsPadItem*> pads;
    for (QGraphicsItem* shown : workspace->items()) {
        auto* item = dynamic_cast<TGraphicsItem*>(shown);
        if (!item)
            continue;
        switch (item->type()) {
        case Selvane::ItemPour:
            break;
        case Selvane::ItemPad:
            pads << static_cast<TGraphicsPadItem*>(item);
            break;
        case Selvane::ItemVia:
            // A via without traces keeps the net it was given.
            if (!static_cast<TGraphicsViaItem*>(item)->linkedWires.isEmpty())
                item->SetNet(QString());
            item->SetAltColor(QColor());
            break;
        default:
            item->SetNet(QString());
            item->SetAltColor(QColor());
            break;
        }
    }
    for (TGraphicsPadItem* pad : qAsConst(pads)) {
        const QString net = pad->Net();
        if (!net.isEmpty())
            pad->ChangeNet(net, project ? project->NetColorPcb(net) : QColor());
    }
    UpdateRats();
}

void TBoard::UpdateFragmentNets(QList<unsigned short>)
{
    UpdateFragmentNets();
}

void TBoard::UpdatePlacement()
{
    if (!workspace || !open)
        return;
    QList<TGraphicsItem*> items;
    for (QGraphicsItem* shown : workspace->items()) {
        if (shown->type() == Selvane::ItemPackage && static_cast<TGraphicsPackageItem*>(shown)->isNew)
            items << static_cast<TGraphicsItem*>(shown);
        else if (shown->type() == Selvane::ItemNetTiePcb && static_cast<TGraphicsNetTiePcbItem*>(shown)->isNew)
            items << static_cast<TGraphicsItem*>(shown);
    }
    const QRectF r = Placement(items);
    const QPointF shift(-(r.x() + r.width()), -(r.y() + r.height()));
    for (TGraphicsItem* item : qAsConst(items)) {
        PackerMove(item, shift);
        if (item->type() == Selvane::ItemPackage)
            static_cast<TGraphicsPackageItem*>(item)->UpdateRatsPos();
        else
            static_cast<TGraphicsNetTiePcbItem*>(item)->UpdateRatsPos();
    }
}

// Shelf packing from the right: the highest item first, rows growing leftwards from x 0 and
// stacking downwards. Items without a height (0, or a size that is no number) come last, as if
// their height were 0, so that the packing ends on every list.
QRectF TBoard::Placement(QList<TGraphicsItem*> items) const
{
    if (items.isEmpty())
        return QRectF();
    float area = 0;
    for (TGraphicsItem* item : qAsConst(items)) {
        const QSizeF size = FiniteSize(item->sceneBoundingRect());
        area += float(size.width() * size.height());
    }
    const float side = std::sqrt(area) * 1.5f;
    float top = -side;
    float cursor = 0;
    float firstTop = top;
    float firstHeight = 0;
    while (!items.isEmpty()) {
        int pick = -1;
        double highest = 0;
        for (int i = 0; i < items.size(); ++i) {
            const double h = FiniteSize(items.at(i)->sceneBoundingRect()).height();
            if (h > highest) {
                highest = h;
                pick = i;
            }
        }
        if (pick < 0)
            pick = 0; // only items without a height remain
        TGraphicsItem* item = items.takeAt(pick);
        const QRectF bound = item->sceneBoundingRect();
        const QSizeF size = FiniteSize(bound);
        const float width = float(size.width());
        const float height = float(size.height());
        if (cursor == 0) {
            firstTop = top;
            firstHeight = height;
        }
        if (cursor - width < -side) {
            top += firstHeight + packingGap;
            firstTop = top;
            firstHeight = height;
            cursor = 0;
        }
        // An item whose rectangle is no number is placed by its position, as an empty rectangle.
        const bool finite = std::isfinite(bound.right()) && std::isfinite(bound.top());
        const QPointF corner = finite ? QPointF(bound.right(), bound.top()) : item->scenePos();
        PackerMove(item, QPointF(double(cursor) - corner.x(), double(top) - corner.y()));
        cursor -= width + packingGap;
    }
    return QRectF(-double(side), -double(side), double(side), double(firstTop + firstHeight) + double(side));
}
