// Moves board trace sections to another copper layer and keeps the trace connected: vias where a
// moved section meets one that stays, junctions re-layered or replaced by vias, and ends on vias
// or pads that do not reach the new layer let go.
#pragma once

#include "application/Selvane.h"
#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QList>
#include <QPointF>
#include <QStringList>

class TGraphicsItem;
class TGraphicsJunctionItem;
class TGraphicsViaItem;
class TGraphicsWireItem;
class TProject;
class TWorkspace;

class PROPERTIES_EXPORT TCmdWireLayer : public TUndoCommand
{
public:
    // Sections already on the layer are left out.
    TCmdWireLayer(TProject* project, QList<TGraphicsWireItem*> const& sections, Selvane::Layer layer);
    // Deletes the vias and junctions it holds off the scene.
    ~TCmdWireLayer() override;

    void redo() override;
    void undo() override;

    // A via at the point in the board's workspace: the one made for this place by the first redo,
    // else a copy of a via made before, else one of the board tools' diameter and drill.
    TGraphicsViaItem* AddVia(QPointF const& point);
    void LinkRedo(TGraphicsWireItem* section, bool first);

    TProject* project;
    TWorkspace* workspace = nullptr;
    QList<TGraphicsWireItem*> sections;
    QList<Selvane::Layer> oldLayers;
    Selvane::Layer layer;
    QList<TGraphicsViaItem*> vias;
    QList<TGraphicsJunctionItem*> junctions;
    QList<Selvane::Layer> junctionLayers;
    QList<TGraphicsViaItem*> junctionVias;
    QList<TGraphicsJunctionItem*> replacedJunctions;
    QList<TGraphicsWireItem*> unlinkedSections;
    QList<bool> unlinkedFirst;
    QList<TGraphicsItem*> unlinkedFrom;
    QStringList nets;

private:
    bool Synchronised() const;
    void AddNet(QString const& net);
    void RebuildRats();

    // Every via made, in the order the first redo asked for them; later redos take them again in
    // that order, since undo brings back the same items in the same state.
    QList<TGraphicsViaItem*> made;
    int reused = 0;
    bool done = false;
    // Vias shown in no scene after the redo, which stay the command's.
    QList<TGraphicsViaItem*> unshown;
};
