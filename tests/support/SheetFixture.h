// A sheet in a project with a two-part component, a fixture of every kind of linked sheet item,
// and a dump of the links items hold, for the tests of the sheet readers and writers.
#pragma once

#include "bench/project/ProjectGenerator.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsBusEntryItem.h"
#include "graphics/schematic/TGraphicsBusItem.h"
#include "graphics/schematic/TGraphicsNetTieSchItem.h"
#include "graphics/schematic/TGraphicsTagItem.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "tests/support/ItemLists.h"

#include <QTemporaryDir>

#include <memory>

namespace SheetFixture {

using ProjectGenerator::mm;

// A name that does not depend on the order of the list: kind and place, a pin by its owner.
inline QString Name(QGraphicsItem const* item)
{
    // A null item, such as an unset link, prints as "-", so a missing link shows as a line in the
    // dump instead of being skipped.
    if (!item)
        return QStringLiteral("-");
    // A pin is named through its owner plus its number, so the same pin number on two parts gives
    // two different names.
    if (item->type() == Selvane::ItemPin) {
        auto const* pin = static_cast<TGraphicsPinItem const*>(item);
        return Name(item->parentItem()) + QStringLiteral("/pin") + pin->Number();
    }
    // The kind is the type counted from QGraphicsItem::UserType, followed by the scene position; a
    // section also adds its second end, so two wires that start at one point still get different
    // names.
    QString name = QString::number(item->type() - QGraphicsItem::UserType) + Point(item->scenePos());
    if (TGraphicsSectionItem::IsSection(item))
        name += Point(static_cast<TGraphicsSectionItem const*>(item)->Point2());
    return name;
}

inline void DumpPin(TGraphicsPinItem const* pin, QStringList& out)
{
    // Only a pin that holds a linked section gives a line; a null pin or an unlinked one gives
    // nothing.
    if (pin && pin->linkedSection)
        out << Name(pin) + QStringLiteral(" -> ") + Name(pin->linkedSection);
}

// Every link of every item, one per line, sorted.
inline QStringList Dump(QList<TGraphicsItem*> const& items)
{
    QStringList out;
    for (TGraphicsItem* item : items) {
        const QString name = Name(item);
        switch (item->type()) {
        case Selvane::ItemNet:
        case Selvane::ItemBus: {
            auto* section = static_cast<TGraphicsSectionItem*>(item);
            // Each net or bus section gives three lines (its first link, its second link and its
            // net), then one line per net label or bus entry it holds.
            out << name + QStringLiteral(" 1> ") + Name(section->link1) << name + QStringLiteral(" 2> ") + Name(section->link2)
                << name + QStringLiteral(" net ") + section->Net();
            if (item->type() == Selvane::ItemNet)
                for (TGraphicsNetLabelItem* label : static_cast<TGraphicsNetItem*>(item)->netLabels)
                    out << name + QStringLiteral(" label ") + Name(label);
            else
                for (TGraphicsBusEntryItem* entry : static_cast<TGraphicsBusItem*>(item)->linkedBusEntries)
                    out << name + QStringLiteral(" entry ") + Name(entry);
            break;
        }
        // A junction gives one line for each section linked to it, so the junction of the fixture,
        // with w2, w3 and w4, gives three.
        case Selvane::ItemJunction:
            for (TGraphicsSectionItem* section : static_cast<TGraphicsJunctionItem*>(item)->linkedSections)
                out << name + QStringLiteral(" j ") + Name(section);
            break;
        case Selvane::ItemBusEntry: {
            auto* entry = static_cast<TGraphicsBusEntryItem*>(item);
            out << name + QStringLiteral(" bus ") + Name(entry->bus) << name + QStringLiteral(" wire ") + Name(entry->wire);
            break;
        }
        case Selvane::ItemNetLabel:
            out << name + QStringLiteral(" on ") + Name(static_cast<TGraphicsNetLabelItem*>(item)->wire)
                       + QStringLiteral(" text ") + item->Net();
            break;
        case Selvane::ItemPart:
            for (TGraphicsPinItem* pin : static_cast<TGraphicsPartItem*>(item)->PinItems())
                DumpPin(pin, out);
            break;
        case Selvane::ItemNetTieSch:
            DumpPin(static_cast<TGraphicsNetTieSchItem*>(item)->pin1, out);
            DumpPin(static_cast<TGraphicsNetTieSchItem*>(item)->pin2, out);
            break;
        // Items of any other kind, such as the tag, title and line, give only their name, so
        // losing one still shows in the dump.
        case Selvane::ItemPort:
            DumpPin(static_cast<TGraphicsPortItem*>(item)->pin, out);
            break;
        default:
            out << name;
            break;
        }
    }
    // Sorting makes the dump independent of the list order, so items written and then read back in
    // another order still compare equal.
    out.sort();
    return out;
}

inline TGraphicsNetItem* NetWire(QPointF const& a, QPointF const& b, QList<TGraphicsItem*>& items)
{
    // Takes its ends in millimetres and scales them by mm before they reach the generator.
    return ProjectGenerator::Wire(a * mm, b * mm, items);
}

// A project with a two-part component "DD" (pins 1 to 3, then 4 to 6) in its cache and one sheet.
struct Sheet {
    // Declared before the project, so the project is destroyed first and the folder is removed
    // last.
    QTemporaryDir dir;
    std::unique_ptr<TProject> project;
    TSchPage* page = nullptr;

    Sheet()
    {
        project.reset(new TProject(dir.filePath("p.kpr")));
        // Puts the component "DD" into the project's cache library, where Part looks it up by that
        // name.
        ProjectGenerator::MakeComponent(*project->cacheLibrary, QStringLiteral("DD"), 6, true);
        page = project->CreateSchPage(QStringLiteral("A"), QSize(297, 210));
    }

    TGraphicsPartItem* Part(int number, QPointF const& at, QList<TGraphicsItem*>& items)
    {
        TComponent* component = project->cacheLibrary->FindComponent(QStringLiteral("DD"));
        // The part number is 1-based, so Part(2, ...) builds the second part, with pins 4 to 6.
        TGraphicsPartItem* part = component->parts.at(number - 1)->CreatePartItem();
        part->componentName = QStringLiteral("DD");
        part->componentId = 1;
        part->setPos(at * mm);
        items << part;
        return part;
    }

    QStringList Write(QList<TGraphicsItem*> const& items)
    {
        // Turns the items into the page's lines and gives those lines, so a test can feed them to
        // Read.
        page->CreateItemDefines(items);
        return page->defines;
    }

    QList<TGraphicsItem*> Read(QStringList const& lines)
    {
        // Replaces the page's lines before building fresh items from them, so any lines written
        // before are not read again.
        page->defines = lines;
        return page->CreateItemsFromDefines();
    }
};

// Every kind that links: a part of a two-part component, a chain of wires, a junction, a port, a
// net label, a bus with a cross and an entry, a net tie, a tag, a title text and a primitive.
inline void MakeFixture(Sheet& sheet, QList<TGraphicsItem*>& items)
{
    // The second part is used, so pin "5" below is one of its pins.
    TGraphicsPartItem* part = sheet.Part(2, {50, 50}, items);
    auto* tie = new TGraphicsNetTieSchItem(nullptr);
    tie->setPos(100 * mm, 50 * mm);
    items << tie;
    auto* port = new TGraphicsPortItem(nullptr);
    port->setPos(70 * mm, 20 * mm);
    port->SetName(QStringLiteral("VCC"));
    items << port;

    TGraphicsNetItem* w1 = NetWire({40, 50}, {40, 40}, items);
    w1->LinkToFirst(part->PinItem(QStringLiteral("5")));
    TGraphicsNetItem* w2 = NetWire({40, 40}, {70, 40}, items);
    w2->LinkToFirst(w1);
    auto* junction = new TGraphicsJunctionItem(nullptr);
    junction->SetLayer(Selvane::SchNet);
    junction->setPos(70 * mm, 40 * mm);
    items << junction;
    // w2 ends on the junction, and w3 and w4 start on it.
    w2->LinkToLast(junction);
    TGraphicsNetItem* w3 = NetWire({70, 40}, {95, 50}, items);
    w3->LinkToFirst(junction);
    // w3 ends on the tie's first pin and w4 on the port's pin, so each of these pins holds a link
    // for DumpPin.
    w3->LinkToLast(tie->pin1);
    TGraphicsNetItem* w4 = NetWire({70, 40}, {70, 20}, items);
    w4->LinkToFirst(junction);
    w4->LinkToLast(port->pin);
    auto* label = new TGraphicsNetLabelItem(nullptr);
    label->setPos(45 * mm, 40 * mm);
    label->wire = w2;
    // The label is linked both ways, through its wire and the wire's list, since Dump reads each
    // direction on its own.
    w2->AddNetLabel(label);
    items << label;
    // Every wire of the chain carries the net "VCC", the same text as the port's name.
    for (TGraphicsNetItem* wire : {w1, w2, w3, w4})
        wire->SetNet(QStringLiteral("VCC"));

    auto* b1 = new TGraphicsBusItem(nullptr);
    b1->SetPoint1({10 * mm, 100 * mm});
    b1->SetPoint2({60 * mm, 100 * mm});
    auto* cross = new TGraphicsJunctionItem(nullptr);
    cross->SetLayer(Selvane::SchBus);
    cross->setPos(60 * mm, 100 * mm);
    auto* b2 = new TGraphicsBusItem(nullptr);
    b2->SetPoint1({60 * mm, 100 * mm});
    b2->SetPoint2({60 * mm, 150 * mm});
    items << b1 << cross << b2;
    // The two buses meet at (60, 100) through a junction on the bus layer, one linking it as its
    // last end, the other as its first.
    b1->LinkToLast(cross);
    b2->LinkToFirst(cross);
    auto* entry = new TGraphicsBusEntryItem(nullptr);
    entry->setPos(60 * mm, 120 * mm);
    items << entry;
    b2->AddLinkedBusEntry(entry);
    // The entry is linked both ways as well: b2 lists it, and it points back to b2.
    entry->bus = b2;
    TGraphicsNetItem* w5 = NetWire({62.5, 122.5}, {105, 50}, items);
    // w5 runs from the bus entry to the tie's second pin, so both pins of the net tie hold a link.
    w5->LinkToFirst(entry);
    w5->LinkToLast(tie->pin2);

    // The tag, title text and line hold no links and land in Dump's default case.
    auto* tag = new TGraphicsTagItem(nullptr);
    tag->setPos(200 * mm, 10 * mm);
    items << tag;
    auto* title = new TGraphicsTextItem(nullptr);
    title->SetLayer(Selvane::SchTitle);
    title->text = QStringLiteral("Title");
    title->setPos(250 * mm, 10 * mm);
    items << title;
    auto* line = new TGraphicsLineItem(nullptr);
    line->SetLayer(Selvane::SchPrimitive);
    line->SetPoint1({0, 0});
    line->SetPoint2({10 * mm, 10 * mm});
    items << line;
}

} // namespace SheetFixture
