// Unlinks the traces at the pads of board packages and net ties; undo links exactly those again.
#pragma once

#include "properties/commands/TCmdPkgConnect.h"

class PROPERTIES_EXPORT TCmdPkgDisconnect : public TCmdPkgConnect
{
public:
    using TCmdPkgConnect::TCmdPkgConnect;

    void redo() override;
    void undo() override;
};
