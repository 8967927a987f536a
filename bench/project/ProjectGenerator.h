// Builds projects of realistic wired sheets for the project benchmark, the tests, the fuzz seed
// corpora and the round-trip tool: components of 2 to 40 pins (every fifth of two parts) in the
// library cache, and sheets of parts whose pins are joined pairwise by chained wires, with net
// labels, junctions and ports; and boards of packages whose pads are spread over nets, part of
// which are routed by chains of traces with vias. A written project adds to each sheet buses, a
// bus entry, a net tie and tags, and has a board with pours, keepouts and holes besides. The
// same seed gives the same project.
#pragma once

#include "graphics/board/TGraphicsHoleItem.h"
#include "graphics/board/TGraphicsKeepoutItem.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"

#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetLabelItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "graphics/schematic/TGraphicsTagItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPart.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"

#include <QRandomGenerator>
#include <QStringList>

namespace ProjectGenerator {

constexpr double mm = 300.0 / 25.4;
constexpr double pitch = 2.54 * mm;

inline QString ComponentName(int i)
{
    return QStringLiteral("GEN_%1").arg(i, 4, 10, QLatin1Char('0'));
}

// A component of `pins` pins numbered from 1, split over two parts when `twoParts`; the pins of
// a part stand in one column left of its body.
inline TComponent* MakeComponent(TLibrary& library, QString const& name, int pins, bool twoParts)
{
    auto* component = new TComponent(name);
    component->refDes = QStringLiteral("U");
    component->value = name;
    library.AddComponent(component, false);
    const int split = twoParts ? (pins + 1) / 2 : pins;
    for (int first = 0; first < pins; first += split) {
        TPart* part = component->CreatePart(QString());
        const int count = qMin(split, pins - first);
        auto* body = new TGraphicsRectItem();
        body->SetLayer(Selvane::SchPart);
        body->SetSize(float(10 * mm), float((count + 1) * pitch));
        QList<TGraphicsItem*> items{body};
        for (int i = 0; i < count; ++i) {
            auto* pin = new TGraphicsPinItem();
            pin->SetName(QStringLiteral("P%1").arg(first + i + 1));
            pin->SetNumber(QString::number(first + i + 1));
            pin->setPos(-10 * mm, (i - count / 2) * pitch);
            items << pin;
        }
        part->SetGraphicsItems(items);
    }
    return component;
}

// `count` components in the project's library cache, named by ComponentName.
inline void FillCache(TProject& project, int count, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int i = 0; i < count; ++i)
        MakeComponent(*project.cacheLibrary, ComponentName(i), 2 + int(random.bounded(39)), i % 5 == 0);
}

inline TGraphicsNetItem* Wire(QPointF const& a, QPointF const& b, QList<TGraphicsItem*>& items)
{
    auto* wire = new TGraphicsNetItem(nullptr);
    wire->SetPoint1(a);
    wire->SetPoint2(b);
    items << wire;
    return wire;
}

// The items of one sheet: `parts` parts of the cache's components on a grid. Pin i of every
// even part is joined to pin i of the next part by a chain of two wires through a junction that
// also leads to a port; the other pins of a part without partner get a wire to a port. The first
// wire of every net carries a net label.
inline QList<TGraphicsItem*> MakeSheetItems(TProject& project, int parts, quint32 seed, quint16 firstId = 1)
{
    QRandomGenerator random(seed);
    QList<TComponent*> const& components = project.cacheLibrary->components;
    QList<TGraphicsItem*> items;
    QList<TGraphicsPartItem*> placed;
    for (int k = 0; k < parts && !components.isEmpty(); ++k) {
        TComponent* component = components.at(int(random.bounded(components.size())));
        TGraphicsPartItem* part = component->parts.first()->CreatePartItem();
        part->componentName = component->Name();
        part->componentId = quint16(firstId + k);
        part->SetRefDes(QStringLiteral("U%1").arg(firstId + k));
        part->setPos((k % 20) * 60 * mm, (k / 20) * 140 * mm);
        items << part;
        placed << part;
    }
    int net = 0;
    auto port = [&](QPointF const& at, TGraphicsSectionItem* wire) {
        auto* symbol = new TGraphicsPortItem(nullptr);
        symbol->setPos(at);
        symbol->SetName(QStringLiteral("N%1").arg(net));
        items << symbol;
        wire->LinkToLast(symbol->pin);
    };
    for (int k = 0; k < placed.size(); k += 2) {
        QList<TGraphicsPinItem*> const left = placed.at(k)->PinItems();
        QList<TGraphicsPinItem*> const right = k + 1 < placed.size() ? placed.at(k + 1)->PinItems() : QList<TGraphicsPinItem*>();
        for (int i = 0; i < left.size(); ++i, ++net) {
            const QPointF a = left.at(i)->scenePos();
            const QPointF bend(a.x() - 5 * mm, a.y());
            auto* first = Wire(a, bend, items);
            first->LinkToFirst(left.at(i));
            auto* label = new TGraphicsNetLabelItem(nullptr);
            label->setPos(bend);
            label->wire = first;
            first->AddNetLabel(label);
            items << label;
            if (i >= right.size()) {
                port(bend, first);
                first->SetNet(QStringLiteral("N%1").arg(net));
                continue;
            }
            const QPointF b = right.at(i)->scenePos();
            const QPointF corner(bend.x(), b.y() - pitch);
            auto* second = Wire(bend, corner, items);
            second->LinkToFirst(first);
            auto* junction = new TGraphicsJunctionItem(nullptr);
            junction->SetLayer(Selvane::SchNet);
            junction->setPos(corner);
            items << junction;
            second->LinkToLast(junction);
            auto* third = Wire(corner, b, items);
            third->LinkToFirst(junction);
            third->LinkToLast(right.at(i));
            auto* stub = Wire(corner, corner + QPointF(0, -pitch), items);
            stub->LinkToFirst(junction);
            port(stub->Point2(), stub);
            for (TGraphicsItem* wire : {static_cast<TGraphicsItem*>(first), static_cast<TGraphicsItem*>(second),
                                        static_cast<TGraphicsItem*>(third), static_cast<TGraphicsItem*>(stub)})
                wire->SetNet(QStringLiteral("N%1").arg(net));
        }
    }
    return items;
}

// A project at `path` with `sheets` sheets of `parts` parts each, its cache holding `components`
// components; every sheet's definition lines are made from its items.
inline void FillProject(TProject& project, int sheets, int parts, int components, quint32 seed)
{
    FillCache(project, components, seed);
    for (int s = 0; s < sheets; ++s) {
        TSchPage* page = project.CreateSchPage(QStringLiteral("Sheet%1").arg(s + 1), QSize(1189, 841));
        page->SetGraphicsItems(MakeSheetItems(project, parts, seed + quint32(s) + 1, quint16(s * parts + 1)));
        page->CreateItemDefines(page->items);
    }
}

inline QString PackageName(int pads)
{
    return QStringLiteral("GENPKG_%1").arg(pads, 4, 10, QLatin1Char('0'));
}

// The library package of `pads` through-hole pads numbered from 1, in two rows 2.54 mm apart;
// made once per pad count in the project's cache.
inline TPackage* BoardPackage(TProject& project, int pads)
{
    const QString name = PackageName(pads);
    if (TPackage* known = project.cacheLibrary->FindPackage(name))
        return known;
    auto* package = new TPackage(name);
    project.cacheLibrary->AddPackage(package, false);
    QList<TGraphicsItem*> items;
    const int row = (pads + 1) / 2;
    for (int i = 0; i < pads; ++i) {
        auto* pad = new TGraphicsPadItem();
        pad->SetNumber(i + 1);
        pad->setPos((i % row) * pitch, (i / row) * 3 * pitch);
        items << pad;
    }
    package->SetGraphicsItems(items);
    return package;
}

// An item read from its own lines, as the board and sheet readers make it.
template <class T>
inline T* FromLines(QStringList const& lines, QList<TGraphicsItem*>& items)
{
    auto* item = new T(nullptr);
    QString first = lines.first();
    int index = 1;
    item->FromXml(first, lines, index);
    items << item;
    return item;
}

// What a sheet holds besides parts and nets, left of its parts: a bus of two sections through a
// cross, a bus entry whose wire leads to a net tie, the tie's other pin on a wire, and tags.
// The tie takes the component id `tieId`.
inline void AddSheetExtras(QList<TGraphicsItem*>& items, int sheet, quint16 tieId)
{
    const double x = -200 * mm;
    auto* b1 = new TGraphicsBusItem(nullptr);
    b1->SetPoint1({x, 0});
    b1->SetPoint2({x + 50 * mm, 0});
    auto* cross = new TGraphicsJunctionItem(nullptr);
    cross->SetLayer(Selvane::SchBus);
    cross->setPos(x + 50 * mm, 0);
    auto* b2 = new TGraphicsBusItem(nullptr);
    b2->SetPoint1({x + 50 * mm, 0});
    b2->SetPoint2({x + 50 * mm, 50 * mm});
    items << b1 << cross << b2;
    b1->LinkToLast(cross);
    b2->LinkToFirst(cross);
    auto* entry = new TGraphicsBusEntryItem(nullptr);
    entry->setPos(x + 50 * mm, 20 * mm);
    items << entry;
    b2->AddLinkedBusEntry(entry);
    entry->bus = b2;
    auto* tie = new TGraphicsNetTieSchItem(nullptr);
    tie->setPos(x + 100 * mm, 50 * mm);
    tie->cid = tieId;
    tie->SetName(QStringLiteral("NT%1").arg(sheet + 1));
    items << tie;
    auto* toTie = Wire(entry->pos() + QPointF(2.5 * mm, 2.5 * mm), tie->pin1->scenePos(), items);
    toTie->LinkToFirst(entry);
    toTie->LinkToLast(tie->pin1);
    toTie->SetNet(QStringLiteral("BUS%1").arg(sheet + 1));
    auto* fromTie = Wire(tie->pin2->scenePos(), tie->pin2->scenePos() + QPointF(10 * mm, 0), items);
    fromTie->LinkToFirst(tie->pin2);
    fromTie->SetNet(QStringLiteral("TIE%1").arg(sheet + 1));
    for (int i = 0; i < 2; ++i) {
        auto* tag = new TGraphicsTagItem(nullptr);
        tag->setPos(x, (80 + 10 * i) * mm);
        tag->SetName(i ? QStringLiteral("Rev") : QStringLiteral("Sheet"), false);
        tag->SetValue(i ? QStringLiteral("B") : QString::number(sheet + 1), false);
        items << tag;
    }
}

struct BoardShape {
    int packages = 200;
    int minPads = 2;
    int maxPads = 18;
    int minNet = 2;
    int maxNet = 400;
    // Nets are routed in turn, every other one, until this many traces are made; -1 routes every
    // other net whatever the count.
    int traces = -1;
};

// The items of a board: packages of the shape's pad counts on a grid, their pads spread over
// nets of random sizes, and every other net joined pad to pad by bent pairs of traces, a via on
// every fifth joint. The pads of each package are handed back in `pads` too.
inline QList<TGraphicsItem*> MakeBoardItems(TProject& project, BoardShape const& shape, quint32 seed,
                                            QList<TGraphicsPadItem*>* pads = nullptr)
{
    QRandomGenerator random(seed);
    QList<TGraphicsItem*> items;
    QList<TGraphicsPadItem*> all;
    for (int k = 0; k < shape.packages; ++k) {
        const int count = shape.minPads + int(random.bounded(shape.maxPads - shape.minPads + 1));
        TGraphicsPackageItem* package = BoardPackage(project, count)->CreatePackageItem(nullptr);
        package->componentId = quint16(k + 1);
        package->SetRefDes(QStringLiteral("D%1").arg(k + 1));
        package->setPos((k % 25) * 80 * mm, (k / 25) * 30 * mm);
        items << package;
        all << package->PadItems(true);
    }
    if (pads)
        *pads = all;
    int made = 0;
    int net = 0;
    for (int first = 0; first < all.size(); ++net) {
        const int size = qMin(all.size() - first, shape.minNet + int(random.bounded(shape.maxNet - shape.minNet + 1)));
        const QString name = QStringLiteral("NET%1").arg(net);
        for (int i = first; i < first + size; ++i)
            all.at(i)->SetNet(name);
        const bool routed = net % 2 == 0 && (shape.traces < 0 || made < shape.traces);
        for (int i = first; routed && i + 1 < first + size; ++i) {
            const QPointF a = all.at(i)->scenePos();
            const QPointF b = all.at(i + 1)->scenePos();
            const QPointF bend(b.x(), a.y());
            auto* w1 = new TGraphicsWireItem(nullptr);
            w1->SetPoint1(a);
            w1->SetPoint2(bend);
            w1->SetLayer(i % 3 == 0 ? Selvane::Bottom : Selvane::Top);
            w1->LinkToFirst(all.at(i));
            auto* w2 = new TGraphicsWireItem(nullptr);
            w2->SetPoint1(bend);
            w2->SetPoint2(b);
            w2->SetLayer(Selvane::Layer(w1->layer));
            w2->LinkToLast(all.at(i + 1));
            items << w1 << w2;
            made += 2;
            if (i % 5 == 4) {
                auto* via = new TGraphicsViaItem(nullptr);
                via->setPos(bend);
                via->SetNet(name);
                items << via;
                w1->LinkToLast(via);
                w2->LinkToFirst(via);
            } else {
                w2->LinkToFirst(w1);
            }
        }
        first += size;
    }
    return items;
}

// Board items besides packages and traces, below them: a pour on each copper side, keepouts and
// holes, and a net tie of component id `tieId`.
inline void AddBoardExtras(QList<TGraphicsItem*>& items, quint16 tieId)
{
    const QString layers[] = {QStringLiteral("68"), QStringLiteral("75")};
    for (int side = 0; side < 2; ++side)
        FromLines<TGraphicsPourItem>({QStringLiteral("<pour layer=\"%1\" net=\"NET0\">").arg(layers[side]),
                                      "<point x=\"-60\" y=\"-40\"/>", "<point x=\"-10\" y=\"-40\"/>",
                                      "<point x=\"-10\" y=\"-90\"/>", "<point x=\"-60\" y=\"-90\"/>", "</pour>"},
                                     items);
    for (int k = 0; k < 3; ++k) {
        const QString x = QString::number(-60 + 20 * k);
        FromLines<TGraphicsKeepoutItem>({k % 2 ? QStringLiteral("<keepout layers=\"t\">") : QStringLiteral("<keepout layers=\"tb\">"),
                                         QStringLiteral("<point x=\"%1\" y=\"-100\"/>").arg(x),
                                         QStringLiteral("<point x=\"%1.5\" y=\"-100\"/>").arg(x),
                                         QStringLiteral("<point x=\"%1.5\" y=\"-105\"/>").arg(x), "</keepout>"},
                                        items);
        FromLines<TGraphicsHoleItem>({QStringLiteral("<hole x=\"%1\" y=\"-115\" diam=\"3.2\"/>").arg(x)}, items);
    }
    auto* tie = new TGraphicsNetTiePcbItem(nullptr);
    tie->cid = tieId;
    tie->setPos(-30 * mm, -130 * mm);
    items << tie;
}

// Fills a new project: the sheets of FillProject with their extras, and a board of `packages`
// packages (half the parts of the sheets when -1) with its extras, all kept as lines.
inline void MakeProject(TProject& project, int sheets, int parts, int components, quint32 seed, int packages = -1)
{
    FillProject(project, sheets, parts, components, seed);
    // The ties take the ids after the parts'; the board's follows the first sheet's.
    const quint16 firstTie = quint16(sheets * parts + 1);
    for (int s = 0; s < sheets; ++s) {
        TSchPage* page = project.schematic->pages.at(s);
        QList<TGraphicsItem*> extras;
        AddSheetExtras(extras, s, quint16(firstTie + s));
        page->items << extras;
        page->CreateItemDefines(page->items);
    }
    BoardShape shape;
    shape.packages = packages < 0 ? qMax(1, sheets * parts / 2) : packages;
    QList<TGraphicsItem*> items = MakeBoardItems(project, shape, seed + 100);
    AddBoardExtras(items, firstTie);
    project.CreateBoard(QStringLiteral("PCB"))->CreateItemDefines(items);
    while (!items.isEmpty())
        delete items.takeLast();
}

// Writes a new project made by MakeProject at `path` (".kpr", ".ksc" and ".kbo"); false when a
// file could not be written.
inline bool WriteProject(QString const& path, int sheets, int parts, int components, quint32 seed, int packages = -1)
{
    TProject project(path);
    if (project.LoadFailed())
        return false;
    MakeProject(project, sheets, parts, components, seed, packages);
    return project.SaveProject(true, false);
}

// A schematic for the board to follow: `components` one-part components of 2 to 100 pins in the
// cache, each with its package of as many pads (pin n on pad n), placed once on one sheet, every
// pin on a wire of one of about three nets per component. Returns the sheet.
inline TSchPage* FillSyncProject(TProject& project, int components, quint32 seed)
{
    QRandomGenerator random(seed);
    TSchPage* page = project.CreateSchPage(QStringLiteral("Sync"), QSize(1189, 841));
    const int nets = 3 * components;
    for (int k = 0; k < components; ++k) {
        const int pins = 2 + int(random.bounded(99));
        const QString name = QStringLiteral("SYNC_%1").arg(k, 5, 10, QLatin1Char('0'));
        TComponent* component = MakeComponent(*project.cacheLibrary, name, pins, false);
        BoardPackage(project, pins);
        auto* assignation = new TPackageAssignation(component, PackageName(pins));
        for (int n = 1; n <= pins; ++n)
            assignation->ConnectPad(QString::number(n), QString::number(n));
        component->AddPackageAssignation(assignation);
        TGraphicsPartItem* part = component->parts.first()->CreatePartItem();
        part->componentName = name;
        part->componentId = quint16(k + 1);
        part->packageName = PackageName(pins);
        part->SetRefDes(QStringLiteral("U%1").arg(k + 1));
        part->setPos((k % 40) * 40 * mm, (k / 40) * 300 * mm);
        page->items << part;
        for (TGraphicsPinItem* pin : part->PinItems()) {
            auto* wire = Wire(pin->scenePos(), pin->scenePos() - QPointF(5 * mm, 0), page->items);
            wire->LinkToFirst(pin);
            wire->SetNet(QStringLiteral("S%1").arg(random.bounded(nets)));
        }
    }
    return page;
}

} // namespace ProjectGenerator
