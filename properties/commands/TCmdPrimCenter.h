// Centring step that the editor windows may build: it keeps no items and changes nothing, so it
// is obsolete from the start and an undo stack drops it after its redo instead of keeping a step
// that does nothing.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QList>
#include <QPointF>

class TGraphicsItem;

class PROPERTIES_EXPORT TCmdPrimCenter : public TUndoCommand
{
public:
    // The coordinates are not used.
    TCmdPrimCenter(QList<TGraphicsItem*> const& items, double x, double y);

    void undo() override;
    void redo() override;
    int id() const override;

    QList<TGraphicsItem*> items;    // stays empty
    QList<QPointF> oldPositions;    // parallel to items, so empty too
};
