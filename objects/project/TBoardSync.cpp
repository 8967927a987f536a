// The board following the schematic: packages and net ties made, redrawn, renamed and deleted by
// component and net-tie id, pad and trace nets re-derived, and new items packed beside the origin.
#include "objects/project/TBoard.h"

#include "application/DiagnosticLog.h"
#include "application/TSettings.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"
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

#include <QHash>
#include <QSet>

#include <algorithm>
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

// Library look-ups of one synchronisation. The library searches its lists by name one element
// after another, which a board of thousands of components would repeat thousands of times; here
// each list is indexed once, the first element of a name answering as in the library's search.
class LibraryCache
{
public:
    explicit LibraryCache(TLibrary const* library)
        : library(library)
    {
    }

    TPackage const* Package(QString const& name)
    {
        if (library && packages.isEmpty())
            packages = Index<TPackage>(library->packages);
        return packages.value(name);
    }

    TComponent const* Component(QString const& name)
    {
        if (library && components.isEmpty())
            components = Index<TComponent>(library->components);
        return components.value(name);
    }

    // What ConnectedPinName answers for each pad the assignation lists.
    QHash<QString, QPair<QString, QString>> const& PadPins(TPackageAssignation const* assignation)
    {
        auto found = padPins.constFind(assignation);
        if (found == padPins.constEnd())
            found = padPins.insert(assignation, assignation->PadPins());
        return found.value();
    }

private:
    template <class T>
    static QHash<QString, T const*> Index(QList<T*> const& list)
    {
        QHash<QString, T const*> index;
        for (T const* element : list) {
            const QString name = element->treeItem.text(0);
            if (!index.contains(name))
                index.insert(name, element);
        }
        return index;
    }

    TLibrary const* library;
    QHash<QString, TPackage const*> packages;
    QHash<QString, TComponent const*> components;
    QHash<TPackageAssignation const*, QHash<QString, QPair<QString, QString>>> padPins;
};

// The net of each pin number, from the first (pin number, net) pair that names it.
QHash<QString, QString> FirstNets(QStringList const& pairs)
{
    QHash<QString, QString> nets;
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        if (!nets.contains(pairs.at(i)))
            nets.insert(pairs.at(i), pairs.at(i + 1));
    return nets;
}

// Takes the ids at the far ends of the pad's rat lines into `ids` and the lines into `loose`: the
// rat-line update that follows renews them with their nets, and deletes those of no net it renews.
void TakeRatNeighbours(TBoard const* board, TGraphicsPadItem* pad, QList<unsigned short>& ids,
                       QSet<TGraphicsRatLineItem*>& loose)
{
    for (unsigned short id : board->ComponentIdsOnRat(pad))
        if (!ids.contains(id))
            ids << id;
    for (TGraphicsRatLineItem* rat : qAsConst(pad->rats))
        loose.insert(rat);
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
    qCDebug(lcDiagnostic) << "SynchronizeComponents()";
    if (!workspace || !project || !project->editorSchematic)
        return;
    workspace->SettleScene();
    QList<TGraphicsPackageItem*> packages;
    QList<TGraphicsNetTiePcbItem*> boardTies;
    BoardItems(workspace, ids, packages, boardTies);
    TSchematic* schematic = project->editorSchematic;
    schematic->SaveTopItemsFromWorkspace();
    QList<TGraphicsPartItem*> parts;
    QList<TGraphicsNetTieSchItem*> sheetTies;
    SheetItems(schematic, ids, parts, sheetTies);
    LibraryCache library(project->cacheLibrary);

    // The first collected item of each id; the items made below join them.
    QHash<int, TGraphicsNetTiePcbItem*> tieOf;
    for (TGraphicsNetTiePcbItem* tie : qAsConst(boardTies))
        if (!tieOf.contains(tie->cid))
            tieOf.insert(tie->cid, tie);
    QHash<unsigned short, TGraphicsPackageItem*> packageOf;
    for (TGraphicsPackageItem* package : qAsConst(packages))
        if (!packageOf.contains(package->componentId))
            packageOf.insert(package->componentId, package);

    QSet<unsigned short> seenTies;
    for (TGraphicsNetTieSchItem* sheetTie : qAsConst(sheetTies)) {
        // Id 0 is no net tie: such a sheet tie has no board tie, and a board tie of id 0 (one
        // placed straight on the board) belongs to none.
        if (sheetTie->cid == 0)
            continue;
        seenTies.insert(static_cast<unsigned short>(sheetTie->cid));
        TGraphicsNetTiePcbItem* tie = tieOf.value(sheetTie->cid);
        if (!tie) {
            tie = CreateNetTie(sheetTie->cid);
            boardTies << tie;
            tieOf.insert(sheetTie->cid, tie);
        }
        if (tie->pad1 && sheetTie->pin1)
            tie->pad1->SetNet(sheetTie->pin1->Net());
        if (tie->pad2 && sheetTie->pin2)
            tie->pad2->SetNet(sheetTie->pin2->Net());
    }

    QSet<unsigned short> seenParts;
    for (TGraphicsPartItem* part : qAsConst(parts)) {
        // Id 0 is no component: such a part has no package, and a package of id 0 (one placed
        // straight on the board) belongs to none.
        if (part->componentId == 0)
            continue;
        seenParts.insert(part->componentId);
        TPackage const* libraryPackage = library.Package(part->packageName);
        TGraphicsPackageItem* package = packageOf.value(part->componentId);
        if (!package) {
            if (!libraryPackage)
                continue;
            package = libraryPackage->library == project->cacheLibrary
                          ? libraryPackage->CreatePackageItem(part, library.Component(part->componentName))
                          : libraryPackage->CreatePackageItem(part);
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
        if (!packageOf.contains(part->componentId))
            packageOf.insert(part->componentId, package);
        package->SetRefDes(part->refDes);
        package->SetValue(part->value);

        TComponent const* component = library.Component(part->componentName);
        TPackageAssignation const* assignation = component ? component->PackageAssignation(part->packageName) : nullptr;
        if (!assignation)
            continue;
        QHash<QString, QPair<QString, QString>> const& padPins = library.PadPins(assignation);
        const QHash<QString, QString> nets = FirstNets(part->PinNets());
        for (TGraphicsPadItem* pad : package->PadItems(false)) {
            const auto pin = padPins.constFind(pad->number);
            pad->name = pin == padPins.constEnd() ? QString() : pin->second;
            pad->UpdateTextPaths();
            if (pin == padPins.constEnd() || pin->first.isEmpty())
                continue;
            const auto net = nets.constFind(pin->first);
            if (net != nets.constEnd())
                pad->SetNet(net.value());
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
    workspace->SettleScene();
    schematic->SaveTopItemsFromWorkspace();
    QList<TGraphicsPartItem*> parts;
    QList<TGraphicsNetTieSchItem*> sheetTies;
    SheetItems(schematic, ids, parts, sheetTies);
    QList<TGraphicsPackageItem*> packages;
    QList<TGraphicsNetTiePcbItem*> boardTies;
    BoardItems(workspace, ids, packages, boardTies);
    TLibrary const* library = project->cacheLibrary;
    QSet<TGraphicsRatLineItem*> loose;

    for (TGraphicsPackageItem* package : qAsConst(packages)) {
        for (TGraphicsPadItem* pad : package->PadItems(false))
            TakeRatNeighbours(this, pad, ids, loose);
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
            if (sheetTie->cid != tie->cid || tie->cid == 0)
                continue;
            for (auto end : {qMakePair(tie->pad1, sheetTie->pin1), qMakePair(tie->pad2, sheetTie->pin2)}) {
                if (!end.first || !end.second)
                    continue;
                TakeRatNeighbours(this, end.first, ids, loose);
                const QString net = end.second->Net();
                end.first->SetNet(net);
                end.first->ChangeNet(net, project->NetColorPcb(net));
            }
        }
    UpdateRats(ids, loose);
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
    // An item's height does not change until the item itself is moved, so the highest-first pick,
    // earliest among equals, is a stable sort by height measured once.
    struct Measured {
        TGraphicsItem* item;
        QSizeF size;
    };
    QVector<Measured> measured;
    measured.reserve(items.size());
    float area = 0;
    for (TGraphicsItem* item : qAsConst(items)) {
        const QSizeF size = FiniteSize(item->sceneBoundingRect());
        area += float(size.width() * size.height());
        measured.append({item, size});
    }
    std::stable_sort(measured.begin(), measured.end(),
                     [](Measured const& a, Measured const& b) { return a.size.height() > b.size.height(); });
    const float side = std::sqrt(area) * 1.5f;
    float top = -side;
    float cursor = 0;
    float firstTop = top;
    float firstHeight = 0;
    for (Measured const& next : qAsConst(measured)) {
        const QRectF bound = next.item->sceneBoundingRect();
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
        const QPointF corner = finite ? QPointF(bound.right(), bound.top()) : next.item->scenePos();
        PackerMove(next.item, QPointF(double(cursor) - corner.x(), double(top) - corner.y()));
        cursor -= width + packingGap;
    }
    return QRectF(-double(side), -double(side), double(side), double(firstTop + firstHeight) + double(side));
}
