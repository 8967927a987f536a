// Builds projects of realistic wired sheets for the project benchmark, the tests, the fuzz seed
// corpora and the round-trip tool: components of 2 to 40 pins (every fifth of two parts) in the
// library cache, and sheets of parts whose pins are joined pairwise by chained wires, with net
// labels, junctions and ports. The same seed gives the same project.
#pragma once

#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "graphics/schematic/TGraphicsNetItem.h"
#include "graphics/schematic/TGraphicsNetLabelItem.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "graphics/schematic/TGraphicsPortItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPart.h"
#include "objects/project/TProject.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"

#include <QRandomGenerator>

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

// Writes a new project of that size at `path` (".kpr", with its ".ksc"); false when a file could
// not be written.
inline bool WriteProject(QString const& path, int sheets, int parts, int components, quint32 seed)
{
    TProject project(path);
    if (project.LoadFailed())
        return false;
    FillProject(project, sheets, parts, components, seed);
    return project.SaveProject(true, false);
}

} // namespace ProjectGenerator
