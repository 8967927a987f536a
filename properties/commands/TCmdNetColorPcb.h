// Sets the board colour of a net: in the net table of the open schematic editor and, while the
// board is open, on the net's items there. Nothing changes while no schematic editor is open.
#pragma once

#include "application/TUndoCommand.h"
#include "properties/PropertiesExport.h"

#include <QColor>
#include <QString>

class TNetModel;
class TProject;

class PROPERTIES_EXPORT TCmdNetColorPcb : public TUndoCommand
{
public:
    TCmdNetColorPcb(QString const& net, QColor const& color, TProject* project);

    void undo() override;
    void redo() override;

    void SetColor(QString const& net, QColor const& color);

    TProject* project;
    QString net;
    QColor color;
    // Invalid for a net without a board colour of its own.
    QColor oldColor;
    // Built while no schematic editor was open, the command records the old colour at the first
    // run that reaches a net table, so that undo always gives back what redo changed.
    bool oldRecorded = false;

private:
    TNetModel* NetTable() const;
    void RecordOldColor();
};
