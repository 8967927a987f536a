// Sets the sheet colour of nets: the net table's colour and the colour of the nets' items on every
// sheet of the schematic.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QColor>
#include <QList>
#include <QStringList>

class TSchematic;

class PROPERTIES_EXPORT TCmdNetColorSch : public TUndoCommand
{
public:
    // An invalid colour takes a net's own colour away.
    TCmdNetColorSch(QStringList const& nets, QColor const& color, TSchematic* schematic);

    void undo() override;
    void redo() override;

    TSchematic* schematic;
    QStringList nets;
    QColor color;
    // Parallel to the nets; invalid for a net without a colour of its own.
    QList<QColor> oldColors;
};
