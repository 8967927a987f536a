// A board in a project with a four-pad package, a fixture of every kind of board item, and a
// dump of the links the traces and junctions hold, for the tests of the board readers and writers.
#pragma once

#include "bench/project/ProjectGenerator.h"
#include "graphics/board/TGraphicsHoleItem.h"
#include "graphics/board/TGraphicsKeepoutItem.h"
#include "graphics/board/TGraphicsMeanderItem.h"
#include "graphics/board/TGraphicsNetTiePcbItem.h"
#include "graphics/board/TGraphicsPourItem.h"
#include "graphics/measure/TGraphicsDimensionItem.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "objects/project/TBoard.h"
#include "tests/support/ItemLists.h"

#include <QTemporaryDir>

#include <memory>

namespace BoardFixture {

using ProjectGenerator::FromLines;
using ProjectGenerator::mm;

// A name that does not depend on the order of the list: kind and place, a pad by its owner.
inline QString Name(QGraphicsItem const* item)
{
    if (!item)
        return QStringLiteral("-");
    if (item->type() == Selvane::ItemPad && item->parentItem())
        return Name(item->parentItem()) + QStringLiteral("/pad") + static_cast<TGraphicsPadItem const*>(item)->number;
    QString name = QString::number(item->type() - QGraphicsItem::UserType) + Point(item->scenePos());
    if (TGraphicsSectionItem::IsSection(item))
        name += Point(static_cast<TGraphicsSectionItem const*>(item)->Point2());
    return name;
}

// Every link of every item, one per line, sorted.
inline QStringList Dump(QList<TGraphicsItem*> const& items)
{
    QStringList out;
    for (TGraphicsItem* item : items) {
        const QString name = Name(item);
        if (TGraphicsSectionItem::IsSection(item)) {
            auto* section = static_cast<TGraphicsSectionItem*>(item);
            out << name + QStringLiteral(" 1> ") + Name(section->link1) << name + QStringLiteral(" 2> ") + Name(section->link2);
        } else if (item->type() == Selvane::ItemJunction) {
            for (TGraphicsSectionItem* section : static_cast<TGraphicsJunctionItem*>(item)->linkedSections)
                out << name + QStringLiteral(" j ") + Name(section);
        } else {
            out << name;
        }
    }
    out.sort();
    return out;
}

inline TGraphicsWireItem* Trace(QPointF const& a, QPointF const& b, QList<TGraphicsItem*>& items, bool meander = false)
{
    TGraphicsWireItem* trace = meander ? new TGraphicsMeanderItem(nullptr) : new TGraphicsWireItem(nullptr);
    trace->SetPoint1(a * mm);
    trace->SetPoint2(b * mm);
    trace->SetLayer(Selvane::Top);
    items << trace;
    return trace;
}

// A project whose cache holds the package "GENPKG_0004" of four pads, with a board.
struct Board {
    QTemporaryDir dir;
    std::unique_ptr<TProject> project;
    TBoard* board = nullptr;

    Board()
    {
        project.reset(new TProject(dir.filePath("p.kpr")));
        ProjectGenerator::BoardPackage(*project, 4);
        board = project->CreateBoard(QStringLiteral("PCB"));
    }

    TGraphicsPackageItem* Package(QPointF const& at, QList<TGraphicsItem*>& items, int pads = 4)
    {
        TGraphicsPackageItem* package = ProjectGenerator::BoardPackage(*project, pads)->CreatePackageItem(nullptr);
        package->setPos(at * mm);
        items << package;
        return package;
    }

    QStringList Write(QList<TGraphicsItem*> const& items)
    {
        board->CreateItemDefines(items);
        return board->itemLines;
    }

    QList<TGraphicsItem*> Read(QStringList const& lines)
    {
        board->itemLines = lines;
        return board->CreateItemsFromDefines(nullptr);
    }
};

// Every kind the lines hold: a package with a pad override, a net tie, a chain of traces through
// a via and a junction to a free pad, a meander (or a plain trace), a loose via and pad, a pour,
// a keepout, a hole, a dimension and a line.
inline void MakeFixture(Board& board, QList<TGraphicsItem*>& items, bool meander = true)
{
    TGraphicsPackageItem* package = board.Package({10, 10}, items);
    package->componentId = 3;
    package->PadItem(QStringLiteral("2"))->drill = 0.8f * float(mm);
    auto* tie = new TGraphicsNetTiePcbItem(nullptr);
    tie->cid = 4;
    tie->setPos(60 * mm, 10 * mm);
    items << tie;

    const QPointF pad1 = package->PadItem(QStringLiteral("1"))->scenePos() / mm;
    TGraphicsWireItem* t1 = Trace(pad1, {20, 0}, items);
    t1->LinkToFirst(package->PadItem(QStringLiteral("1")));
    TGraphicsWireItem* t2 = Trace({20, 0}, {30, 0}, items);
    t2->LinkToFirst(t1);
    auto* via = new TGraphicsViaItem(nullptr);
    via->setPos(30 * mm, 0);
    items << via;
    t2->LinkToLast(via);
    TGraphicsWireItem* t3 = Trace({30, 0}, {40, 0}, items);
    t3->LinkToFirst(via);
    auto* junction = new TGraphicsJunctionItem(nullptr);
    junction->SetLayer(Selvane::Top);
    junction->setPos(40 * mm, 0);
    items << junction;
    t3->LinkToLast(junction);
    auto* free = new TGraphicsPadItem(nullptr);
    free->setPos(40 * mm, -20 * mm);
    items << free;
    TGraphicsWireItem* t4 = Trace({40, 0}, {40, -20}, items);
    t4->LinkToFirst(junction);
    t4->LinkToLast(free);
    const QPointF tiePad = tie->pad1->scenePos() / mm;
    TGraphicsWireItem* t5 = Trace({40, 0}, tiePad, items);
    t5->LinkToFirst(junction);
    t5->LinkToLast(tie->pad1);
    const QPointF pad3 = package->PadItem(QStringLiteral("3"))->scenePos() / mm;
    TGraphicsWireItem* last = Trace(tie->pad2->scenePos() / mm, pad3, items, meander);
    last->LinkToFirst(tie->pad2);
    last->LinkToLast(package->PadItem(QStringLiteral("3")));

    auto* looseVia = new TGraphicsViaItem(nullptr);
    looseVia->setPos(80 * mm, 80 * mm);
    items << looseVia;
    auto* loosePad = new TGraphicsPadItem(nullptr);
    loosePad->setPos(90 * mm, 80 * mm);
    items << loosePad;

    FromLines<TGraphicsPourItem>({"<pour layer=\"68\" net=\"GND\">", "<point x=\"0\" y=\"0\"/>", "<point x=\"50\" y=\"0\"/>",
                                  "<point x=\"50\" y=\"50\"/>", "</pour>"},
                                 items);
    FromLines<TGraphicsKeepoutItem>({"<keepout layers=\"tb\">", "<point x=\"0\" y=\"0\"/>", "<point x=\"5\" y=\"0\"/>",
                                     "<point x=\"5\" y=\"5\"/>", "</keepout>"},
                                    items);
    FromLines<TGraphicsHoleItem>({"<hole x=\"70\" y=\"-5\" diam=\"3.2\"/>"}, items);
    auto* dimension = new TGraphicsDimensionItem(nullptr);
    dimension->SetPoint0({0, 100 * mm});
    dimension->mode = 0;
    dimension->SetPoint1({40 * mm, 130 * mm});
    dimension->extension1 = -5 * mm;
    items << dimension;
    auto* line = new TGraphicsLineItem(nullptr);
    line->SetLayer(Selvane::TopSilk);
    line->SetPoint1({0, 0});
    line->SetPoint2({10 * mm, 10 * mm});
    items << line;
}

} // namespace BoardFixture
