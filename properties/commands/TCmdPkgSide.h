// Moves board packages to the other side: their single-layer pads let go of the traces and take
// again those that touch after the flip, and the traces at the pads are bent to reach them.
#pragma once

#include "application/Selvane.h"
#include "application/TUndoCommand.h"
#include "graphics/board/FuncTrace.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdMerge.h"
#include "properties/commands/TKeptBoardItems.h"

#include <QHash>
#include <QLineF>
#include <QList>
#include <QVector>

class TBoard;
class TGraphicsItem;
class TGraphicsPackageItem;
class TGraphicsPadItem;
class TGraphicsSectionItem;
class TGraphicsWireItem;
class TWorkspace;

class PROPERTIES_EXPORT TCmdPkgSide : public TUndoCommand, public FuncTrace
{
public:
    // The target is the package layer of a side; packages already on it are not kept.
    TCmdPkgSide(QList<TGraphicsPackageItem*> const& packages, Selvane::Layer layer, TBoard* board);
    // While undone the inserted sections are off the scene and go with the command; while done
    // they are not its own.
    ~TCmdPkgSide() override;

    void redo() override;
    void undo() override;
    int id() const override { return TCmdMerge::NoId; }

    // The layer, then the texts shown as the board's visible parameters say.
    void SetLayer(TGraphicsPackageItem* package, Selvane::Layer layer) const;
    // Finds the packages again (the same ones, or those that synchronisation made for their
    // components in their place) and drops those no longer on the board, with their former layers
    // and pad links.
    void ExistItems();

    TBoard* board;
    QList<TGraphicsPackageItem*> packages;
    QList<Selvane::Layer> oldLayers; // parallel to the packages
    Selvane::Layer layer;
    QList<QVector<TGraphicsItem*> > links; // per package: the pad links the last redo removed
    // The re-routed sections and, index by index, the line the next undo or replay gives them.
    QList<TGraphicsWireItem*> sections;
    QList<QLineF> lines;
    QList<TGraphicsSectionItem*> inserted;
    bool firstRedo = true;
    bool undone = false;

private:
    // The angle of every trace at the package's pads, before the flip moves their ends.
    static QHash<TGraphicsWireItem*, int> PadTraceAngles(TGraphicsPackageItem* package);
    // The angles are those from before the flip; a trace linked only afterwards keeps its own.
    void Reroute(TGraphicsPackageItem* package, QHash<TGraphicsWireItem*, int> const& angles);
    void Record(TGraphicsWireItem* section);
    // Gives the recorded section its recorded line and keeps the present one in its place.
    void Exchange(int index);
    // Puts an inserted section back on the scene between its trace and what the trace's end names.
    void PutBack(int index, TWorkspace* shown);

    TKeptBoardItems kept; // parallel to the packages
    QList<bool> insertedAtLast; // parallel to the inserted sections: beyond the trace's second end
};
