// Tool lengths that code outside the tools setup dialog reads as well: key, bounds and default in
// one place, and the reading that falls back to the default, shared by the dialog and the commands.
#pragma once

#include "application/ApplicationExport.h"

#include <QString>

class QSettings;

class APPLICATION_EXPORT TToolLength
{
public:
    static TToolLength const ViaDiam;
    static TToolLength const ViaDrill;
    static TToolLength const TieSize;
    static TToolLength const TieWire;

    // The stored value in millimetres from the group open in the store; the default when the
    // key is missing, not a number or outside the bounds.
    double Read(QSettings* store) const;
    // As Read, from the board editor's tool settings of the project program, whatever group the
    // store has open; the store is left with the groups it had.
    double ReadBoardTool() const;

    QString key;
    double min;
    double max;
    double def;
};
