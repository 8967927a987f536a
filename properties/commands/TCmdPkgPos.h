// Moves one placed package to a position, the traces at its pads following. The first redo works
// the move out; later ones replay the geometry it reached, so redo after undo is exact.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QPointF>
#include <QPolygonF>

class TGraphicsPackageItem;

class PROPERTIES_EXPORT TCmdPkgPos : public TUndoCommand
{
public:
    // Records the package's present geometry; building changes nothing.
    TCmdPkgPos(TGraphicsPackageItem* package, QPointF const& position);

    void redo() override;
    void undo() override;
    int id() const override;
    // The same package: the older move takes the newer position and the geometry it reached.
    bool mergeWith(QUndoCommand const* other) override;

    TGraphicsPackageItem* package;
    QPointF position;
    QPolygonF before;
    QPolygonF after; // empty until the first redo
    // Whether the packer still placed the package: a move by the user clears it, undo gives it back.
    bool wasNew = false;
};
