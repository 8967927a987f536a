// Renames schematic ports and with them the nets of the wires joined to them: the net table gets
// a row for the new net and loses the rows of nets no wire carries any more, and a synchronised
// open board re-derives the pad nets of the components on those wires.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>

class TGraphicsPortItem;
class TSchematic;

class PROPERTIES_EXPORT TCmdPortName : public TUndoCommand
{
public:
    // The schematic must have a net table.
    TCmdPortName(QList<TGraphicsPortItem*> ports, QString const& name, TSchematic* schematic);

    void undo() override;
    void redo() override;

    // Re-derives the board's pad nets of the parts and net ties reached from the ports; nothing
    // while the project has no board or the board is closed.
    void UpdatePCB();
    // The component ids of the parts and the ids of the net ties whose pins are on the wiring at
    // the ports' pins, each once, in the order met; no component (id 0) is left out.
    QList<unsigned short> PadNetIds() const;

    TSchematic* schematic;
    QList<TGraphicsPortItem*> ports;
    QStringList oldNames;
    QString name;
    // The new name while a redo had to add its row.
    QString addedNet;
    // The rows redo removed, in the order of removal.
    QList<QVector<QVariant>> removedRows;

private:
    bool Synchronised() const;
};
