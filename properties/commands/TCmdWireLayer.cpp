/*
 * Moves board trace sections to another copper layer and mends their ends: a neighbouring wire
 * left on its layer gets a via at the shared end, a junction moves too if all its sections end on
 * the layer or else a via takes its place, and a via or pad lacking the layer lets go of the
 * section. Each change is logged in index-aligned lists that undo walks back to front, and the
 * vias made stay in made for later redos to take again in order.
 */
#include "properties/commands/TCmdWireLayer.h"

#include "application/dialogs/tools/TToolLength.h"
#include "graphics/board/TGraphicsViaItem.h"
#include "graphics/board/TGraphicsWireItem.h"
#include "graphics/schematic/TGraphicsJunctionItem.h"
#include "objects/project/TBoard.h"
#include "objects/project/TProject.h"
#include "workspace/TWorkspace.h"

namespace {

// On the section's side only: the end that named `from` names `to`.
void Relink(TGraphicsSectionItem* section, TGraphicsItem* from, TGraphicsItem* to)
{
    section->ReplaceLinkedItem(section, from, to);
}

} // namespace

TCmdWireLayer::TCmdWireLayer(TProject* project, QList<TGraphicsWireItem*> const& list, Selvane::Layer layer)
    : project(project), layer(layer)
{
    if (project && project->board)
        workspace = project->board->workspace;
    for (TGraphicsWireItem* section : list) {
        // Null sections and those already on the layer are left out, so oldLayers stays
        // index-aligned with sections.
        if (section && section->layer != layer) {
            sections << section;
            oldLayers << Selvane::Layer(section->layer);
        }
    }
    // A board not shown in an editor has no workspace: the sections' own scene serves.
    if (!workspace && !sections.isEmpty())
        workspace = sections.first()->workspace;
}

TCmdWireLayer::~TCmdWireLayer()
{
    // While done, replaced junctions are off the scene and only made vias without a scene are
    // freed; otherwise all made vias are freed, since undo took them off the scene.
    if (done) {
        qDeleteAll(replacedJunctions);
        qDeleteAll(unshown);
    } else {
        qDeleteAll(made);
    }
}

bool TCmdWireLayer::Synchronised() const
{
    return project && project->sync == 1;
}

void TCmdWireLayer::AddNet(QString const& net)
{
    // Empty and repeated nets are skipped, so UpdateRats gets each net once.
    if (!net.isEmpty() && !nets.contains(net))
        nets << net;
}

void TCmdWireLayer::RebuildRats()
{
    if (project && project->board)
        project->board->UpdateRats(nets);
}

TGraphicsViaItem* TCmdWireLayer::AddVia(QPointF const& point)
{
    TGraphicsViaItem* via = nullptr;
    // E.g. if the first redo made 2 vias and a later redo needs 3, the first two come from made
    // and a third is built and appended.
    if (reused < made.size()) {
        via = made.at(reused++);
    } else {
        // A new via copies the first via placed by this command, else the first one that replaced
        // a junction; with neither, it takes the board tool's diameter and drill.
        TGraphicsViaItem* model = !vias.isEmpty() ? vias.first() : !junctionVias.isEmpty() ? junctionVias.first() : nullptr;
        if (model) {
            via = dynamic_cast<TGraphicsViaItem*>(model->CreateCopy());
        } else {
            via = new TGraphicsViaItem;
            const float diameter = float(TToolLength::ViaDiam.ReadBoardTool() * TWorkspace::SceneUnitsPerMm);
            via->SetSize(diameter, diameter);
            via->drill = float(TToolLength::ViaDrill.ReadBoardTool() * TWorkspace::SceneUnitsPerMm);
            via->update();
        }
        made << via;
        ++reused;
    }
    via->setPos(point);
    via->ToScene(workspace);
    return via;
}

void TCmdWireLayer::LinkRedo(TGraphicsWireItem* section, bool first)
{
    TGraphicsItem* linked = first ? section->link1 : section->link2;
    if (!linked)
        return;
    const QPointF end = first ? section->Point1() : section->Point2();

    if (linked->type() == Selvane::ItemWire) {
        auto* other = static_cast<TGraphicsWireItem*>(linked);
        // A neighbour already on the layer meets the section there: no via.
        if (sections.contains(other) || other->layer == layer)
            return;
        TGraphicsViaItem* via = AddVia(end);
        vias << via;
        Relink(section, other, via);
        Relink(other, section, via);
        via->AddLinkedWire(section);
        via->AddLinkedWire(other);
        via->SetNet(section->Net());
        return;
    }

    if (linked->type() == Selvane::ItemJunction) {
        auto* junction = static_cast<TGraphicsJunctionItem*>(linked);
        // The junction moves only if every section linked to it is on the layer already or is one
        // being moved.
        bool allMoved = true;
        for (TGraphicsSectionItem* s : junction->linkedSections)
            allMoved = allMoved && (s->layer == layer || sections.contains(static_cast<TGraphicsWireItem*>(s)));
        if (allMoved) {
            // A junction reached from two moved sections is logged once, so undo sets its old
            // layer once.
            if (!junctions.contains(junction)) {
                junctions << junction;
                junctionLayers << Selvane::Layer(junction->layer);
            }
            junction->SetLayer(layer);
            return;
        }
        TGraphicsViaItem* via = AddVia(end);
        junctionVias << via;
        replacedJunctions << junction;
        // Copied because RemoveLinkedSection changes the junction's list inside the loop.
        const QList<TGraphicsSectionItem*> linkedSections = junction->linkedSections;
        for (TGraphicsSectionItem* s : linkedSections) {
            Relink(s, junction, via);
            junction->RemoveLinkedSection(s);
            via->AddSectionLink(s);
        }
        via->SetNet(section->Net());
        // The junction stays in replacedJunctions; undo shows it again and the destructor frees it
        // while done.
        junction->FromScene();
        return;
    }

    if (linked->type() == Selvane::ItemVia || linked->type() == Selvane::ItemPad) {
        auto* target = static_cast<TGraphicsViaItem*>(linked);
        // A via or pad with the layer among its etch layers keeps the section.
        if (target->EtchLayers().contains(layer))
            return;
        // These three lists share indices so undo can link the same end of the same section back
        // to the same target.
        unlinkedSections << section;
        unlinkedFirst << first;
        unlinkedFrom << target;
        target->RemoveLinkedWire(section);
        (first ? section->link1 : section->link2) = nullptr;
        // The copper keeps its net: a section that lets go of a pad is still that net's trace, and
        // only the rat lines show the connection it no longer makes.
        if (Synchronised()) {
            AddNet(section->Net());
            AddNet(target->Net());
            RebuildRats();
        }
    }
}

void TCmdWireLayer::redo()
{
    reused = 0;
    for (TGraphicsWireItem* section : sections) {
        section->SetLayer(layer);
        LinkRedo(section, true);
        LinkRedo(section, false);
    }
    // Recomputed on every redo: a made via that ToScene left without a scene is one the destructor
    // must free.
    unshown.clear();
    for (TGraphicsViaItem* via : made) {
        if (!via->scene())
            unshown << via;
    }
    done = true;
}

void TCmdWireLayer::undo()
{
    for (int i = 0; i < sections.size(); ++i)
        sections.at(i)->SetLayer(oldLayers.at(i));

    // Back to front; a via with two or more wires joins its first and last wire to each other
    // again.
    for (int i = vias.size() - 1; i >= 0; --i) {
        TGraphicsViaItem* via = vias.at(i);
        if (via->linkedWires.size() >= 2) {
            TGraphicsWireItem* a = via->linkedWires.first();
            TGraphicsWireItem* b = via->linkedWires.last();
            Relink(a, via, b);
            Relink(b, via, a);
            via->RemoveLinkedWire(a);
            via->RemoveLinkedWire(b);
        }
        via->FromScene();
    }
    vias.clear();

    for (int i = junctions.size() - 1; i >= 0; --i)
        junctions.at(i)->SetLayer(junctionLayers.at(i));
    junctions.clear();
    junctionLayers.clear();

    // LinkToFirst or LinkToLast restores the end that LinkRedo cleared.
    for (int i = unlinkedSections.size() - 1; i >= 0; --i) {
        if (unlinkedFirst.at(i))
            unlinkedSections.at(i)->LinkToFirst(unlinkedFrom.at(i));
        else
            unlinkedSections.at(i)->LinkToLast(unlinkedFrom.at(i));
    }
    unlinkedSections.clear();
    unlinkedFirst.clear();
    unlinkedFrom.clear();

    // junctionVias and replacedJunctions share indices; the wires of each via go back to its
    // junction, which is shown again before the via leaves.
    for (int i = replacedJunctions.size() - 1; i >= 0; --i) {
        TGraphicsViaItem* via = junctionVias.at(i);
        TGraphicsJunctionItem* junction = replacedJunctions.at(i);
        // Copied because RemoveLinkedWire changes the via's list inside the loop.
        const QList<TGraphicsWireItem*> wires = via->linkedWires;
        for (TGraphicsWireItem* wire : wires) {
            Relink(wire, via, junction);
            via->RemoveLinkedWire(wire);
            junction->AddLinkedSection(wire);
        }
        junction->ToScene(workspace);
        via->FromScene();
    }
    replacedJunctions.clear();
    junctionVias.clear();

    if (Synchronised() && !nets.isEmpty())
        RebuildRats();
    done = false;
}
