// Base of every edit command: a flags word the editor windows read and a serial number
// that orders the commands of one process.
#pragma once

#include "application/ApplicationExport.h"

#include <QUndoCommand>

class APPLICATION_EXPORT TUndoCommand : public QUndoCommand
{
public:
    explicit TUndoCommand(QUndoCommand* parent = nullptr);
    ~TUndoCommand() override;

    quint16 flags = 0;
    qint32 serial = 0;
};
