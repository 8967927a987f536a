// The rat lines of a board and the searches for the vias and pads that copper joins.
#include "objects/project/TBoard.h"

#include "application/DiagnosticLog.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsRatLineItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "objects/project/TNetModel.h"
#include "objects/project/TProject.h"
#include "objects/project/TRatLineSearch.h"
#include "objects/project/TSchematic.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>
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
    // Pads with a net, by net, in the order the view lists them.
    QHash<QString, QList<TGraphicsViaItem*>> pads;
    QList<TGraphicsRatLineItem*> rats;
};

Gathered Gather(QList<QGraphicsItem*> const& shown, QSet<QString> const* only)
{
    Gathered gathered;
    for (QGraphicsItem* item : shown) {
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

// A pad with what orders it among the rat lines' pads, read once: sorting reads them many times.
struct RatPad {
    TGraphicsViaItem* pad;
    int owner;
    QString number;
    QPointF place;

    explicit RatPad(TGraphicsViaItem* p) : pad(p), owner(OwnerId(p)), number(PadNumber(p)), place(p->scenePos()) {}
};

// The order the rat lines take pads in, so that of two equally short lines the same one is drawn
// whatever order the view lists the pads in: by component id, then pad number, then place.
bool RatOrder(RatPad const& a, RatPad const& b)
{
    if (a.owner != b.owner)
        return a.owner < b.owner;
    const int numbers = QString::compare(a.number, b.number);
    if (numbers != 0)
        return numbers < 0;
    return a.place.x() != b.place.x() ? a.place.x() < b.place.x() : a.place.y() < b.place.y();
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

// The rat lines whose net is listed (and those without a net where `netless`), by net.
QHash<QString, QList<TGraphicsRatLineItem*>> RatsOf(QList<TGraphicsRatLineItem*> const& rats,
                                                    QSet<QString> const* nets, bool netless)
{
    QHash<QString, QList<TGraphicsRatLineItem*>> byNet;
    for (TGraphicsRatLineItem* rat : rats) {
        const QString net = rat->Net();
        if ((netless && net.isEmpty()) || !nets || nets->contains(net))
            byNet[net] << rat;
    }
    return byNet;
}

bool ShownPad(TGraphicsItem const* end, QGraphicsScene const* scene)
{
    return end && end->type() == Selvane::ItemPad && end->scene() == scene;
}

// The rat lines of the listed nets whose pads `gathered` holds, by net. A line takes the net of its
// first end, or of its second where the first has none: a line between two shown pads that the
// gathering left has none of the listed nets, which spares reading the net of every line.
QHash<QString, QList<TGraphicsRatLineItem*>> RatsOfNets(Gathered const& gathered, QSet<QString> const& nets,
                                                        QGraphicsScene const* scene)
{
    QSet<TGraphicsItem const*> taken;
    for (auto const& pads : gathered.pads)
        for (TGraphicsViaItem const* pad : pads)
            taken.insert(pad);
    QHash<QString, QList<TGraphicsRatLineItem*>> byNet;
    for (TGraphicsRatLineItem* rat : gathered.rats) {
        if (!taken.contains(rat->item1) && !taken.contains(rat->item2) && ShownPad(rat->item1, scene)
            && ShownPad(rat->item2, scene))
            continue;
        const QString net = rat->Net();
        if (nets.contains(net))
            byNet[net] << rat;
    }
    return byNet;
}

void DeleteRatsOf(QList<TGraphicsRatLineItem*> const& rats, QSet<QString> const& nets, bool netless)
{
    QList<TGraphicsRatLineItem*> doomed;
    for (auto const& list : RatsOf(rats, &nets, netless))
        doomed << list;
    DeleteRats(doomed);
}

// Deletes the lines of the nets that will not be renewed, so that they leave the pads' lists
// before the renewed nets compare theirs; `byNet` keeps the others.
void DeleteRatsBesides(QHash<QString, QList<TGraphicsRatLineItem*>>& byNet, QStringList const& renewed)
{
    const QSet<QString> kept(renewed.begin(), renewed.end());
    QList<TGraphicsRatLineItem*> doomed;
    for (auto net = byNet.begin(); net != byNet.end();) {
        if (kept.contains(net.key())) {
            ++net;
        } else {
            doomed << net.value();
            net = byNet.erase(net);
        }
    }
    DeleteRats(doomed);
}

// Whether a line left as it is looks and behaves as one made now: nothing marks it.
bool Plain(TGraphicsRatLineItem const* rat)
{
    constexpr quint16 marks = TGraphicsItem::FlagTemp | TGraphicsItem::FlagSelected
                              | TGraphicsItem::FlagHighlighted | TGraphicsItem::FlagMarked;
    return !rat->gradient && !(rat->flags & marks) && !rat->isSelected();
}

using Ends = QPair<TGraphicsViaItem*, TGraphicsViaItem*>;

// Keeps a net's lines when they join exactly the wanted pairs and each of their pads lists them
// in the order they would be made, so that the board is as a remake would leave it; the scene
// would otherwise remove and add every unchanged line, at a cost that grows with the board.
bool KeepRats(QVector<Ends> const& wanted, QList<TGraphicsRatLineItem*> const& previous, int priority)
{
    if (previous.isEmpty() || previous.size() != wanted.size())
        return false;
    QHash<QPair<TGraphicsItem*, TGraphicsItem*>, int> order;
    for (int i = 0; i < wanted.size(); ++i)
        order.insert(qMakePair<TGraphicsItem*, TGraphicsItem*>(wanted.at(i).first, wanted.at(i).second), i);
    QHash<TGraphicsRatLineItem*, int> place;
    QVector<bool> met(wanted.size(), false);
    for (TGraphicsRatLineItem* rat : previous) {
        const int at = order.value(qMakePair(rat->item1, rat->item2), -1);
        if (at < 0 || met.at(at) || !Plain(rat))
            return false;
        met[at] = true;
        place.insert(rat, at);
    }
    QSet<TGraphicsViaItem*> checked;
    for (Ends const& ends : wanted)
        for (TGraphicsViaItem* pad : {ends.first, ends.second}) {
            if (checked.contains(pad))
                continue;
            checked.insert(pad);
            int last = -1;
            for (TGraphicsRatLineItem* rat : qAsConst(pad->rats)) {
                const int at = place.value(rat, -1);
                if (at <= last)
                    return false;
                last = at;
            }
        }
    for (TGraphicsRatLineItem* rat : previous) {
        rat->UpdatePoints();
        if (rat->altColor != rat->item1->altColor)
            rat->SetAltColor(rat->item1->altColor);
        rat->priority = priority;
    }
    return true;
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
    RenewRatsForNet(pads, {});
}

void TBoard::RenewRatsForNet(QList<TGraphicsViaItem*> pads, QList<TGraphicsRatLineItem*> const& previous)
{
    if (pads.isEmpty() || !workspace) {
        DeleteRats(previous);
        return;
    }
    const QString net = pads.first()->Net();
    const int priority = NetPriority(net);
    qCDebug(lcDiagnostic) << "Net:" << net << "; Vias:" << pads.size();

    // Taken from the back, the first in rat order first: the lines then depend on the board alone.
    QVector<RatPad> sorted;
    sorted.reserve(pads.size());
    for (TGraphicsViaItem* pad : qAsConst(pads))
        sorted << RatPad(pad);
    std::stable_sort(sorted.begin(), sorted.end(), [](RatPad const& a, RatPad const& b) { return RatOrder(b, a); });
    // Pads that one piece of copper joins form a group; pours join nothing here.
    QVector<QVector<RatPad>> groups;
    QSet<TGraphicsViaItem*> taken;
    while (!sorted.isEmpty()) {
        const RatPad last = sorted.takeLast();
        TGraphicsViaItem* pad = last.pad;
        if (taken.contains(pad))
            continue;
        QVector<RatPad> group;
        if (pad->linkedWires.isEmpty()) {
            group << last;
            taken.insert(pad);
        } else {
            for (TGraphicsItem* item : pad->linkedWires.first()->Fragment())
                if (item->type() == Selvane::ItemPad) {
                    auto* member = static_cast<TGraphicsViaItem*>(item);
                    group << RatPad(member);
                    taken.insert(member);
                }
            std::stable_sort(group.begin(), group.end(), RatOrder);
        }
        groups << group;
    }
    qCDebug(lcDiagnostic) << "Connected groups" << groups.size();
    if (groups.size() < 2) {
        DeleteRats(previous);
        return;
    }

    QVector<QVector<QPointF>> points(groups.size());
    for (int g = 0; g < groups.size(); ++g)
        for (RatPad const& member : qAsConst(groups.at(g)))
            points[g] << member.place;
    // The pairs to join, in the order the lines are made; a pair met again (either way round) is
    // joined once.
    QVector<Ends> wanted;
    QSet<Ends> joined;
    for (TRatLineSearch::Pair const& pair : TRatLineSearch::Link(points)) {
        TGraphicsViaItem* a = groups.at(pair.groupA).at(pair.memberA).pad;
        TGraphicsViaItem* b = groups.at(pair.groupB).at(pair.memberB).pad;
        if (joined.contains(Ends(a, b)) || joined.contains(Ends(b, a))) {
            qCDebug(lcDiagnostic) << "rat finded";
            continue;
        }
        joined.insert(Ends(a, b));
        wanted << Ends(a, b);
    }
    if (KeepRats(wanted, previous, priority)) {
        qCDebug(lcDiagnostic) << "Rats:" << wanted.size();
        return;
    }
    DeleteRats(previous);
    for (Ends const& ends : qAsConst(wanted)) {
        auto* rat = new TGraphicsRatLineItem(ends.first, ends.second);
        ends.first->rats << rat;
        ends.second->rats << rat;
        rat->SetAltColor(ends.first->altColor);
        rat->priority = priority;
        rat->ToScene(workspace);
    }
    qCDebug(lcDiagnostic) << "Rats:" << wanted.size();
}

void TBoard::UpdateRats()
{
    qCDebug(lcDiagnostic) << "TBoard::UpdateRats()";
    if (!workspace)
        return;
    workspace->SettleScene();
    Gathered gathered = Gather(workspace->items(), nullptr);
    QStringList nets = gathered.pads.keys();
    std::sort(nets.begin(), nets.end());
    auto previous = RatsOf(gathered.rats, nullptr, true);
    DeleteRatsBesides(previous, nets);
    for (QString const& net : qAsConst(nets))
        RenewRatsForNet(gathered.pads.value(net), previous.take(net));
    RatPriority(-1);
}

void TBoard::UpdateRats(QStringList const& netNames)
{
    qCDebug(lcDiagnostic) << "TBoard::UpdateRats(const QStringList &netNames)";
    if (!workspace)
        return;
    workspace->SettleScene();
    const QSet<QString> only(netNames.begin(), netNames.end());
    Gathered gathered = Gather(workspace->items(), &only);
    auto previous = RatsOf(gathered.rats, &only, false);
    DeleteRatsBesides(previous, netNames);
    for (QString const& net : netNames)
        RenewRatsForNet(gathered.pads.value(net), previous.take(net));
    RatPriority(-1);
}

void TBoard::UpdateRats(QList<unsigned short> componentIds)
{
    UpdateRats(componentIds, {});
}

void TBoard::UpdateRats(QList<unsigned short> const& componentIds, QSet<TGraphicsRatLineItem*> const& loose)
{
    qCDebug(lcDiagnostic) << "TBoard::UpdateRats(QList<int> componentIds)";
    if (!workspace)
        return;
    workspace->SettleScene();
    const QList<QGraphicsItem*> shown = workspace->items();
    const QSet<unsigned short> ids(componentIds.begin(), componentIds.end());
    NetList nets;
    for (QGraphicsItem* item : shown) {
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
    Gathered gathered = Gather(shown, &nets.known);
    auto previous = RatsOfNets(gathered, nets.known, workspace->scene());
    // Loose lines of no renewed net have lost a pad to another net: they go.
    QList<TGraphicsRatLineItem*> stray;
    for (TGraphicsRatLineItem* rat : loose)
        if (!nets.known.contains(rat->Net()))
            stray << rat;
    DeleteRats(stray);
    DeleteRatsBesides(previous, nets.names);
    for (QString const& net : qAsConst(nets.names))
        RenewRatsForNet(gathered.pads.value(net), previous.take(net));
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
