// The rat lines of a board and the searches for the vias and pads that copper joins.
#include "objects/project/TBoard.h"

#include "application/DiagnosticLog.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TRatLineSearch.h"
#include "objects/project/TSchematic.h"
#include "workspace/TWorkspace.h"

#include <QLabel>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

bool IsTrace(QGraphicsItem const* item)
{
    return item && (item->type() == Selvane::ItemWire || item->type() == Selvane::ItemMeander);
}

bool IsPadOrVia(QGraphicsItem const* item)
{
    return item && (item->type() == Selvane::ItemPad || item->type() == Selvane::ItemVia);
}

// What one pass over the shown items gathers.
struct Gathered {
    QList<QGraphicsItem*> shown;
    // Pads with a net, by net, in the order the view lists them.
    QHash<QString, QList<TGraphicsViaItem*>> pads;
    QList<TGraphicsRatLineItem*> rats;
    QList<TGraphicsPourItem*> pours;
};

Gathered Gather(TWorkspace* workspace, QSet<QString> const* only)
{
    Gathered gathered;
    gathered.shown = workspace->items();
    for (QGraphicsItem* item : qAsConst(gathered.shown)) {
        switch (item->type()) {
        case Selvane::ItemPad: {
            auto* pad = static_cast<TGraphicsPadItem*>(item);
            const QString net = pad->Net();
            if (!net.isEmpty() && (!only || only->contains(net)))
                gathered.pads[net] << pad;
            break;
        }
        case Selvane::ItemRatLine:
            gathered.rats << static_cast<TGraphicsRatLineItem*>(item);
            break;
        case Selvane::ItemPour:
            gathered.pours << static_cast<TGraphicsPourItem*>(item);
            break;
        default:
            break;
        }
    }
    return gathered;
}

// The component a pad belongs to: its package's id or its net tie's; 0 for a pad of neither.
int OwnerId(TGraphicsViaItem const* pad)
{
    QGraphicsItem const* parent = pad->parentItem();
    if (!parent)
        return 0;
    if (parent->type() == Selvane::ItemPackage)
        return static_cast<TGraphicsPackageItem const*>(parent)->componentId;
    if (parent->type() == Selvane::ItemNetTiePcb)
        return static_cast<TGraphicsNetTiePcbItem const*>(parent)->cid;
    return 0;
}

QString PadNumber(TGraphicsViaItem const* pad)
{
    return pad->type() == Selvane::ItemPad ? static_cast<TGraphicsPadItem const*>(pad)->number : QString();
}

// The order the rat lines take pads in, so that of two equally short lines the same one is drawn
// whatever order the view lists the pads in: by component id, then pad number, then place.
bool RatOrder(TGraphicsViaItem const* a, TGraphicsViaItem const* b)
{
    const int idA = OwnerId(a);
    const int idB = OwnerId(b);
    if (idA != idB)
        return idA < idB;
    const int numbers = QString::compare(PadNumber(a), PadNumber(b));
    if (numbers != 0)
        return numbers < 0;
    const QPointF pa = a->scenePos();
    const QPointF pb = b->scenePos();
    return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
}

// Net names in the order met, each once; the set keeps the look-up short on large boards.
struct NetList {
    QStringList names;
    QSet<QString> known;

    void Add(QString const& net)
    {
        if (!net.isEmpty() && !known.contains(net)) {
            known.insert(net);
            names << net;
        }
    }
};

// Deletes the rat lines from the last the view lists to the first. The scene removes an item from
// lists that run in that order (by address or by insertion), and taking items from their end
// moves the least; the order of the deletions changes nothing else.
void DeleteRats(QList<TGraphicsRatLineItem*> const& rats)
{
    for (auto rat = rats.crbegin(); rat != rats.crend(); ++rat)
        delete *rat;
}

void DeleteRatsOf(QList<TGraphicsRatLineItem*> const& rats, QSet<QString> const& nets, bool netless)
{
    QList<TGraphicsRatLineItem*> doomed;
    for (TGraphicsRatLineItem* rat : rats) {
        const QString net = rat->Net();
        if ((netless && net.isEmpty()) || nets.contains(net))
            doomed << rat;
    }
    DeleteRats(doomed);
}

} // namespace

int TBoard::NetPriority(QString const& net) const
{
    if (net.isEmpty() || !project)
        return 0;
    TSchematic const* schematic = project->editorSchematic ? project->editorSchematic : project->schematic;
    if (!schematic || !schematic->netModel)
        return 0;
    const QString text = schematic->netModel->Priority(net);
    if (text.isEmpty())
        return 0;
    return int(uchar(text.at(0).toLatin1())) - '0';
}

void TBoard::UpdateRatsForNet(QList<TGraphicsViaItem*> pads, QList<TGraphicsPourItem*> const&)
{
    if (pads.isEmpty() || !workspace)
        return;
    const QString net = pads.first()->Net();
    const int priority = NetPriority(net);
    qCDebug(lcDiagnostic) << "Net:" << net << "; Vias:" << pads.size();

    // Taken from the back, the first in rat order first: the lines then depend on the board alone.
    std::stable_sort(pads.begin(), pads.end(),
                     [](TGraphicsViaItem const* a, TGraphicsViaItem const* b) { return RatOrder(b, a); });
    // Pads that one piece of copper joins form a group; pours join nothing here.
    QVector<QVector<TGraphicsViaItem*>> groups;
    QSet<TGraphicsViaItem*> taken;
    while (!pads.isEmpty()) {
        TGraphicsViaItem* pad = pads.takeLast();
        if (taken.contains(pad))
            continue;
        QVector<TGraphicsViaItem*> group;
        if (pad->linkedWires.isEmpty()) {
            group << pad;
            taken.insert(pad);
        } else {
            for (TGraphicsItem* item : pad->linkedWires.first()->Fragment())
                if (item->type() == Selvane::ItemPad) {
                    auto* member = static_cast<TGraphicsViaItem*>(item);
                    group << member;
                    taken.insert(member);
                }
            std::stable_sort(group.begin(), group.end(), RatOrder);
        }
        groups << group;
    }
    qCDebug(lcDiagnostic) << "Connected groups" << groups.size();
    if (groups.size() < 2)
        return;

    QVector<QVector<QPointF>> points(groups.size());
    for (int g = 0; g < groups.size(); ++g)
        for (TGraphicsViaItem* pad : qAsConst(groups.at(g)))
            points[g] << pad->scenePos();
    QList<TGraphicsRatLineItem*> made;
    for (TRatLineSearch::Pair const& pair : TRatLineSearch::Link(points)) {
        TGraphicsViaItem* a = groups.at(pair.groupA).at(pair.memberA);
        TGraphicsViaItem* b = groups.at(pair.groupB).at(pair.memberB);
        bool found = false;
        for (TGraphicsRatLineItem* rat : qAsConst(made))
            if (rat->HasItems(a, b)) {
                found = true;
                break;
            }
        if (found) {
            qCDebug(lcDiagnostic) << "rat finded";
            continue;
        }
        auto* rat = new TGraphicsRatLineItem(a, b);
        a->rats << rat;
        b->rats << rat;
        rat->SetAltColor(a->altColor);
        rat->priority = priority;
        rat->ToScene(workspace);
        made << rat;
    }
    qCDebug(lcDiagnostic) << "Rats:" << made.size();
}

void TBoard::UpdateRats()
{
    qCDebug(lcDiagnostic) << "TBoard::UpdateRats()";
    if (!workspace)
        return;
    workspace->SettleScene();
    Gathered gathered = Gather(workspace, nullptr);
    DeleteRats(gathered.rats);
    QStringList nets = gathered.pads.keys();
    std::sort(nets.begin(), nets.end());
    for (QString const& net : qAsConst(nets))
        UpdateRatsForNet(gathered.pads.value(net), gathered.pours);
    RatPriority(-1);
}

void TBoard::UpdateRats(QStringList const& netNames)
{
    qCDebug(lcDiagnostic) << "TBoard::UpdateRats(const QStringList &netNames)";
    if (!workspace)
        return;
    workspace->SettleScene();
    const QSet<QString> only(netNames.begin(), netNames.end());
    Gathered gathered = Gather(workspace, &only);
    DeleteRatsOf(gathered.rats, only, false);
    for (QString const& net : netNames)
        UpdateRatsForNet(gathered.pads.value(net), gathered.pours);
    RatPriority(-1);
}

void TBoard::UpdateRats(QList<unsigned short> componentIds)
{
    qCDebug(lcDiagnostic) << "TBoard::UpdateRats(QList<int> componentIds)";
    if (!workspace)
        return;
    workspace->SettleScene();
    Gathered gathered = Gather(workspace, nullptr);
    const QSet<unsigned short> ids(componentIds.begin(), componentIds.end());
    NetList nets;
    for (QGraphicsItem* item : qAsConst(gathered.shown)) {
        if (item->type() == Selvane::ItemPackage) {
            auto* package = static_cast<TGraphicsPackageItem*>(item);
            if (ids.contains(package->componentId))
                for (TGraphicsPadItem* pad : package->PadItems(true))
                    nets.Add(pad->Net());
        } else if (item->type() == Selvane::ItemNetTiePcb) {
            auto* tie = static_cast<TGraphicsNetTiePcbItem*>(item);
            if (ids.contains(static_cast<unsigned short>(tie->cid)))
                for (TGraphicsPadItem* pad : {tie->pad1, tie->pad2})
                    if (pad)
                        nets.Add(pad->Net());
        }
    }
    DeleteRatsOf(gathered.rats, nets.known, false);
    for (QString const& net : qAsConst(nets.names))
        UpdateRatsForNet(gathered.pads.value(net), gathered.pours);
    RatPriority(-1);
}

void TBoard::ClearRats(QList<unsigned short> const& componentIds)
{
    if (!workspace)
        return;
    workspace->SettleScene();
    QList<TGraphicsRatLineItem*> rats;
    NetList nets;
    for (QGraphicsItem* item : workspace->items()) {
        if (item->type() == Selvane::ItemRatLine) {
            rats << static_cast<TGraphicsRatLineItem*>(item);
        } else if (item->type() == Selvane::ItemPackage) {
            auto* package = static_cast<TGraphicsPackageItem*>(item);
            if (componentIds.contains(package->componentId))
                for (TGraphicsPadItem* pad : package->PadItems(true))
                    nets.Add(pad->Net());
        }
    }
    DeleteRatsOf(rats, nets.known, true);
}

void TBoard::RatPriority(int priority)
{
    int filter = ratLinesPriority;
    if (priority > 10) {
        filter = 10;
    } else if (priority >= 0) {
        ratLinesPriority = priority;
        filter = priority;
    }
    if (!workspace || !workspace->scene())
        return;
    int all = 0;
    int visible = 0;
    for (QGraphicsItem* item : workspace->scene()->items()) {
        if (item->type() != Selvane::ItemRatLine)
            continue;
        const bool shown = filter == 0 || filter == static_cast<TGraphicsRatLineItem*>(item)->priority;
        item->setVisible(shown);
        ++all;
        visible += shown ? 1 : 0;
    }
    if (ratLinesLabel)
        ratLinesLabel->setText(tr("Ratlines: ") + QString::number(visible) + QStringLiteral(" / ")
                               + QString::number(all));
}

QList<unsigned short> TBoard::ComponentIdsOnRat(TGraphicsPadItem* pad) const
{
    QList<unsigned short> ids;
    if (!pad)
        return ids;
    for (TGraphicsRatLineItem* rat : qAsConst(pad->rats))
        for (TGraphicsItem* end : {rat->item1, rat->item2}) {
            if (!end || end->type() != Selvane::ItemPad)
                continue;
            QGraphicsItem* parent = end->parentItem();
            if (parent && parent->type() == Selvane::ItemPackage) {
                const unsigned short id = static_cast<TGraphicsPackageItem*>(parent)->componentId;
                if (!ids.contains(id))
                    ids << id;
            }
        }
    return ids;
}

// Beyond the via itself only traces on `layer` are followed from a pad or via, so that the result
// is what the copper of that layer joins; ConnectedVias asks every item found for each of its layers.
QList<TGraphicsViaItem*> TBoard::ConnectedViasOnLayer(TGraphicsViaItem* via, Selvane::Layer layer) const
{
    QList<TGraphicsViaItem*> result;
    if (!via)
        return result;
    result << via;
    QList<TGraphicsSectionItem*> traces;
    QSet<TGraphicsSectionItem*> known;
    auto addTrace = [&](TGraphicsSectionItem* trace) {
        if (trace && !known.contains(trace)) {
            known.insert(trace);
            traces << trace;
        }
    };
    for (TGraphicsWireItem* trace : qAsConst(via->linkedWires))
        addTrace(trace);
    // Follows a run of traces from `from` through its end item `at` to the first item that is no trace.
    auto follow = [&](TGraphicsSectionItem* from, TGraphicsItem* at) {
        QSet<TGraphicsSectionItem*> walked{from};
        while (IsTrace(at)) {
            auto* trace = static_cast<TGraphicsSectionItem*>(at);
            if (walked.contains(trace))
                return;
            walked.insert(trace);
            addTrace(trace);
            at = trace->link1 == from ? trace->link2 : trace->link1;
            from = trace;
        }
        if (!at)
            return;
        if (IsPadOrVia(at)) {
            auto* end = static_cast<TGraphicsViaItem*>(at);
            if (!result.contains(end))
                result << end;
            for (TGraphicsWireItem* trace : qAsConst(end->linkedWires))
                if (trace->layer == layer)
                    addTrace(trace);
        } else if (at->type() == Selvane::ItemJunction) {
            for (TGraphicsSectionItem* section : static_cast<TGraphicsJunctionItem*>(at)->linkedSections)
                addTrace(section);
        }
    };
    for (int i = 0; i < traces.size(); ++i) {
        TGraphicsSectionItem* trace = traces.at(i);
        follow(trace, trace->link1);
        follow(trace, trace->link2);
    }
    return result;
}

QList<TGraphicsViaItem*> TBoard::ConnectedVias(TGraphicsViaItem* via) const
{
    QList<TGraphicsViaItem*> result;
    if (!via)
        return result;
    result << via;
    QSet<TGraphicsViaItem*> known{via};
    for (int i = 0; i < result.size(); ++i) {
        TGraphicsViaItem* item = result.at(i);
        for (Selvane::Layer layer : item->EtchLayers())
            for (TGraphicsViaItem* found : ConnectedViasOnLayer(item, layer))
                if (!known.contains(found)) {
                    known.insert(found);
                    result << found;
                }
    }
    return result;
}
