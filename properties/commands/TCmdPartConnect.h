// Links the free wire ends touching the pins of schematic parts and keeps the links made, so that
// undo takes back exactly those; a synchronised board then takes the pad nets of the components.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"
#include "properties/commands/TCmdMerge.h"

#include <QList>
#include <QVector>

class TGraphicsItem;
class TGraphicsPartItem;
class TProject;

class PROPERTIES_EXPORT TCmdPartConnect : public TUndoCommand
{
public:
    // Keeps the parts among the items; other items are ignored.
    TCmdPartConnect(QList<TGraphicsItem*> const& items, TProject* project);

    void redo() override;
    void undo() override;
    int id() const override { return TCmdMerge::NoId; }

    // The board's pad nets of the components, while the project is synchronised and its board open.
    void UpdatePCB();

    TProject* project;
    QVector<TGraphicsPartItem*> parts;
    QVector<QVector<TGraphicsItem*> > links; // per part: the triples the last redo made or removed
    QList<unsigned short> ids;                // component numbers, each once

protected:
    // Connect (or disconnect) every part afresh and record the triples; then the reverse with them.
    void Apply(bool connect);
    void Revert(bool connect);
};
