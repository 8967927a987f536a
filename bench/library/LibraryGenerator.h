// Builds libraries of realistic packages and components for the library benchmark and tests:
// footprints with 2 to 200 numbered pads, outlines and placeholders, and components with parts of
// at most 50 pins, an assignation to their package and an alias for every third one.
#pragma once

#include "application/fonts/TFont.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "graphics/primitives/TGraphicsRectItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TPart.h"

#include <QRandomGenerator>
#include <QtMath>

namespace LibraryGenerator {

constexpr double mm = 300.0 / 25.4;

// Pin counts spread evenly on a log scale from 2 to 200, as small parts are the most common.
inline int PinCount(QRandomGenerator& random)
{
    return qBound(2, int(qRound(2.0 * qPow(100.0, random.generateDouble()))), 200);
}

inline TGraphicsLinkedTextItem* Placeholder(QString const& text, QPointF const& pos)
{
    auto* label = new TGraphicsLinkedTextItem(TFont(QString()));
    label->text = text;
    label->SetLayer(Selvane::TopSilk);
    label->setPos(pos);
    return label;
}

inline TGraphicsLineItem* Line(QPointF const& a, QPointF const& b, Selvane::Layer layer)
{
    auto* line = new TGraphicsLineItem();
    line->SetLayer(layer);
    line->SetPoint1(a);
    line->SetPoint2(b);
    return line;
}

// A two-row footprint with `pins` SMD pads on a 1.27 mm pitch.
inline TPackage* MakePackage(QString const& name, int pins)
{
    auto* package = new TPackage(name);
    package->description = QStringLiteral("Generated footprint, %1 pads").arg(pins);
    QList<TGraphicsItem*> items;
    const int perRow = (pins + 1) / 2;
    const double half = perRow * 1.27 * mm / 2;
    for (int i = 0; i < pins; ++i) {
        auto* pad = new TGraphicsPadItem();
        pad->SetNumber(i + 1);
        pad->SetPadShape(TGraphicsPadItem::PadRect);
        pad->SetTypeSMD(true);
        pad->SetSize(1.5 * mm, 0.6 * mm);
        const int row = i / perRow;
        pad->setPos((row ? 1 : -1) * 3 * mm, -half + (i % perRow) * 1.27 * mm);
        items << pad;
    }
    for (Selvane::Layer layer : {Selvane::TopSilk, Selvane::TopAssembly}) {
        items << Line({-2 * mm, -half}, {2 * mm, -half}, layer) << Line({2 * mm, -half}, {2 * mm, half}, layer)
              << Line({2 * mm, half}, {-2 * mm, half}, layer) << Line({-2 * mm, half}, {-2 * mm, -half}, layer);
    }
    auto* courtyard = new TGraphicsRectItem();
    courtyard->SetLayer(Selvane::TopCourtyard);
    courtyard->SetSize(float(8 * mm), float(2 * half + 2 * mm));
    items << courtyard;
    items << Placeholder(QStringLiteral("<RefDes>"), {0, -half - 2 * mm})
          << Placeholder(QStringLiteral("<Value>"), {0, half + 2 * mm});
    package->SetGraphicsItems(items);
    package->UpdateStatus();
    return package;
}

// A component of parts of at most 50 pins, assigned pin for pad to `package` (already in the library).
inline TComponent* MakeComponent(TLibrary& library, QString const& name, TPackage* package, int pins, bool alias)
{
    auto* component = new TComponent(name);
    component->refDes = QStringLiteral("U");
    component->value = name;
    component->description = QStringLiteral("Generated component with %1 pins").arg(pins);
    library.AddComponent(component, false);
    for (int first = 0; first < pins; first += 50) {
        TPart* part = component->CreatePart(QString());
        QList<TGraphicsItem*> items;
        const int count = qMin(50, pins - first);
        auto* body = new TGraphicsRectItem();
        body->SetLayer(Selvane::SchPart);
        body->SetSize(float(10 * mm), float((count + 1) * 2.54 * mm));
        items << body;
        for (int i = 0; i < count; ++i) {
            auto* pin = new TGraphicsPinItem();
            pin->SetName(QStringLiteral("IO%1").arg(first + i + 1));
            pin->SetNumber(QString::number(first + i + 1));
            pin->setPos(-5 * mm - 5 * mm, i * 2.54 * mm);
            items << pin;
        }
        part->SetGraphicsItems(items);
    }
    const QString packageName = package->treeItem.text(0);
    component->AddPackage(packageName);
    if (TPackageAssignation* assignation = component->PackageAssignation(packageName))
        for (int i = 1; i <= pins; ++i)
            assignation->ConnectPad(QString::number(i), QString::number(i));
    if (alias)
        component->AddAlias(name + QStringLiteral("-A"), QStringLiteral("alt"), QStringLiteral("Alias of ") + name,
                            packageName);
    component->UpdateStatus();
    return component;
}

// `count` packages and as many components, named in order, the same seed giving the same library.
inline void Fill(TLibrary& library, int count, quint32 seed = 1)
{
    QRandomGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        const int pins = PinCount(random);
        TPackage* package = MakePackage(QStringLiteral("PKG_%1").arg(i, 5, 10, QLatin1Char('0')), pins);
        library.AddPackage(package, false);
        MakeComponent(library, QStringLiteral("CMP_%1").arg(i, 5, 10, QLatin1Char('0')), package, pins, i % 3 == 0);
    }
    library.UpdateCountLabels();
}

} // namespace LibraryGenerator
