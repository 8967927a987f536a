#include "properties/commands/TCmdPkgSide.h"

#include "graphics/board/TGraphicsPackageItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "objects/project/TBoard.h"
#include "workspace/TWorkspace.h"

#include <QGraphicsScene>
#include <QHash>

TCmdPkgSide::TCmdPkgSide(QList<TGraphicsPackageItem*> const& given, Selvane::Layer layer, TBoard* board)
    : board(board)
    , layer(layer)
{
    for (TGraphicsPackageItem* package : given)
        if (package && package->layer != layer && kept.Add(package)) {
            packages << package;
            oldLayers << Selvane::Layer(package->layer);
        }
}

TCmdPkgSide::~TCmdPkgSide()
{
    // Undone, the sections are off the scene and the command's; done, the scene's, or a later
    // command's that took one off again. Their scene is not asked: it may be gone already.
    if (!undone)
        return;
    for (TGraphicsSectionItem* section : qAsConst(inserted)) {
        section->link1 = nullptr;
        section->link2 = nullptr;
        delete section;
    }
}

void TCmdPkgSide::SetLayer(TGraphicsPackageItem* package, Selvane::Layer to) const
{
    package->SetLayer(to);
    if (!board)
        return;
    if (package->refDesText)
        package->SetRefDesVisible(board->showRefDes);
    if (package->valueText)
        package->SetValueVisible(board->showValue);
}

void TCmdPkgSide::ExistItems()
{
    // No kept pointer is compared or followed: a deleted package's address may hold a new one.
    const QList<TGraphicsItem*> found = kept.Find(board && board->workspace ? board->workspace->scene() : nullptr);
    for (int i = packages.size() - 1; i >= 0; --i) {
        packages[i] = static_cast<TGraphicsPackageItem*>(found.at(i));
        if (!packages.at(i)) {
            packages.removeAt(i);
            oldLayers.removeAt(i);
            kept.RemoveAt(i);
            if (i < links.size())
                links.removeAt(i);
        }
    }
}

void TCmdPkgSide::redo()
{
    undone = false;
    links.clear();
    ExistItems();
    QList<unsigned short> numbers;
    for (int i = 0; i < packages.size(); ++i) {
        TGraphicsPackageItem* package = packages.at(i);
        // The flip drags the trace ends still linked to the pads along: the bend follows the
        // angles the traces had before.
        const QHash<TGraphicsWireItem*, int> angles = firstRedo ? PadTraceAngles(package) : QHash<TGraphicsWireItem*, int>();
        links << package->Disconnect({}, true);
        kept.NotePads(i, package);
        SetLayer(package, layer);
        package->Connect({}, true);
        if (firstRedo)
            Reroute(package, angles);
        if (package->componentId != 0 && !numbers.contains(package->componentId))
            numbers << package->componentId;
    }
    if (firstRedo) {
        firstRedo = false;
    } else {
        TWorkspace* shown = board ? board->workspace : nullptr;
        for (int i = 0; i < inserted.size(); ++i)
            PutBack(i, shown);
        for (int i = 0; i < sections.size(); ++i)
            Exchange(i);
    }
    if (board)
        board->UpdateRats(numbers);
}

void TCmdPkgSide::undo()
{
    undone = true;
    ExistItems();
    // The lines first, from the last record to the first, so that a section recorded twice (its
    // trace joins two flipped pads) ends on the line recorded first. They were recorded with the
    // packages flipped: the flip back then carries the ends still linked to the pads home.
    for (int i = sections.size() - 1; i >= 0; --i)
        Exchange(i);
    QList<unsigned short> numbers;
    for (int i = 0; i < packages.size(); ++i) {
        TGraphicsPackageItem* package = packages.at(i);
        package->Disconnect({}, true);
        SetLayer(package, oldLayers.at(i));
        // Triples taken from pads that synchronisation has since replaced are dropped.
        if (i < links.size() && !links.at(i).isEmpty() && kept.SamePads(i, package))
            package->Connect(links.at(i), false);
        if (package->componentId != 0 && !numbers.contains(package->componentId))
            numbers << package->componentId;
    }
    links.clear();
    for (TGraphicsSectionItem* section : qAsConst(inserted)) {
        section->ReplaceLinkedItem(section->link1, section, section->link2);
        section->ReplaceLinkedItem(section->link2, section, section->link1);
        section->FromScene();
    }
    if (board)
        board->UpdateRats(numbers);
}

// While the command was undone the trace's end may have let go of the item beyond it, as
// synchronisation does before it deletes a package: the section's own link to that item is not
// followed, since it may name a deleted pad.
void TCmdPkgSide::PutBack(int index, TWorkspace* shown)
{
    TGraphicsSectionItem* section = inserted.at(index);
    const bool atLast = insertedAtLast.at(index);
    if (shown)
        section->ToScene(shown);
    TGraphicsSectionItem* trace = TGraphicsSectionItem::AsSection(atLast ? section->link1 : section->link2);
    if (!trace)
        return;
    TGraphicsItem*& end = atLast ? trace->link2 : trace->link1;
    TGraphicsItem* beyond = end;
    (atLast ? section->link2 : section->link1) = beyond;
    end = section;
    section->ReplaceLinkedItem(beyond, trace, section);
}

void TCmdPkgSide::Record(TGraphicsWireItem* section)
{
    sections << section;
    lines << QLineF(section->Point1(), section->Point2());
}

void TCmdPkgSide::Exchange(int index)
{
    TGraphicsWireItem* section = sections.at(index);
    const QLineF present(section->Point1(), section->Point2());
    const QLineF recorded = lines.at(index);
    section->SetPoint1(recorded.p1());
    section->SetPoint2(recorded.p2());
    lines[index] = present;
}

QHash<TGraphicsWireItem*, int> TCmdPkgSide::PadTraceAngles(TGraphicsPackageItem* package)
{
    QHash<TGraphicsWireItem*, int> angles;
    for (TGraphicsPadItem* pad : package->PadItems(false))
        for (TGraphicsWireItem* wire : pad->linkedWires)
            if (!angles.contains(wire))
                angles.insert(wire, wire->Angle());
    return angles;
}

// Each trace at a pad and the section beyond it become a two-leg path from the pad's new place to
// the far end of that section.
void TCmdPkgSide::Reroute(TGraphicsPackageItem* package, QHash<TGraphicsWireItem*, int> const& angles)
{
    for (TGraphicsPadItem* pad : package->PadItems(false)) {
        const QList<TGraphicsWireItem*> traces = pad->linkedWires;
        for (TGraphicsWireItem* wire : traces) {
            Record(wire);
            const bool fromPad = wire->link1 == pad;
            TGraphicsItem* far = fromPad ? wire->link2 : wire->link1;
            if (!far)
                continue;
            TGraphicsSectionItem* next = nullptr;
            if (far->type() == Selvane::ItemWire) {
                next = static_cast<TGraphicsWireItem*>(far);
                Record(static_cast<TGraphicsWireItem*>(far));
            } else {
                next = fromPad ? wire->InsertZeroLengthSectionToLast() : wire->InsertZeroLengthSectionToFirst();
                if (!next)
                    continue;
                inserted << next;
                insertedAtLast << fromPad;
            }
            const bool diagonalFirst = angles.value(wire, wire->Angle()) % 45 != 0;
            const QPointF p = pad->scenePos();
            const QPointF q = fromPad ? next->Point2() : next->Point1();
            const QPointF bend = MidPoint_0_135(p, q, diagonalFirst);
            if (fromPad) {
                wire->SetPoint1(p);
                wire->SetPoint2(bend);
                next->SetPoint1(bend);
            } else {
                wire->SetPoint2(p);
                wire->SetPoint1(bend);
                next->SetPoint2(bend);
            }
        }
    }
}
